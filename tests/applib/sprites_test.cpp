/*
 * Draws sprites and filled rectangles on a test layer and reads single pixels back, so that
 * position, size and removal are pinned by the colours at a shape's edges. Screen y grows upward
 * in these checks, and a pixel with nothing drawn on it reads as 0.
 */
#include "applib/graphics.h"
#include "applib/layer_test.h"
#include "applib/sprite_2d.h"

using tamo_lib::Lib_Graphics;

namespace {

using Sprites = LayerTest;

TEST_F(Sprites, AWrapperShowsOnePictureCentredOnItsPosition) {
  using namespace test_png;
  assets.put("a.png", picture({"12", "34"}, rgb({0, 0x10, 0x20, 0x30, 0x40})));
  tamo_lib::Lib_2DSprite wrapper;
  wrapper.LoadFromFile(layer, "a.png", 5, true);
  wrapper.LoadFromFile(layer, "a.png", 5, true);
  wrapper.setPos(100, 200);
  EXPECT_EQ(layer->children().size(), 1U);
  // The 2x2 picture covers x 99 to 100 and y 199 to 200: its upper left dot, ink 1, is 0x10 and
  // its lower right, ink 4, is 0x40.
  EXPECT_EQ(colorAt(99, 200), 0x10U);
  EXPECT_EQ(colorAt(100, 199), 0x40U);
  wrapper.setVisible(false);
  EXPECT_EQ(colorAt(99, 200), 0U);

  wrapper.LoadFromFile(layer, "missing.png", 5, true);
  wrapper.setPos(1, 1);
  EXPECT_TRUE(layer->children().empty());
  wrapper.LoadFromeBatchNode(7, "a.png", 0, true);
  EXPECT_EQ(wrapper.sprite, nullptr);
}

TEST_F(Sprites, AFilledRectangleIsCentredAndReplacesTheOneBefore) {
  Lib_Graphics cover;
  cover.setFillRect(layer, {100, 100, 20, 20}, 1, engine::kWhite, true);
  cover.setFillRect(layer, {640, 360, 720, 720}, 1, engine::kWhite, true);
  EXPECT_EQ(colorAt(100, 100), 0U);
  EXPECT_EQ(colorAt(279, 0), 0U);
  EXPECT_EQ(colorAt(280, 0), 0xffffffU);
  EXPECT_EQ(colorAt(999, 719), 0xffffffU);
  EXPECT_EQ(colorAt(1000, 719), 0U);
  cover.Destroy();
  EXPECT_EQ(colorAt(640, 360), 0U);
}

TEST_F(Sprites, OnlyOneFrameShapesAreCleanedAway) {
  Lib_Graphics::drawFillRect(layer, {10, 200, 30, 20}, 0, engine::kWhite);
  Lib_Graphics::drawFillRectClear(layer, 100, 20, 10, 10, 0, engine::kWhite, true, 0);
  // The y of 20 counts down from the top here: 720 - 20 - 10 = 690 is the lowest row of the shape.
  EXPECT_EQ(colorAt(100, 690), 0xffffffU);
  Lib_Graphics::drawClean();
  EXPECT_EQ(colorAt(100, 690), 0U);
  EXPECT_EQ(colorAt(39, 180), 0xffffffU);
  EXPECT_EQ(colorAt(39, 200), 0U);
}

}  // namespace
