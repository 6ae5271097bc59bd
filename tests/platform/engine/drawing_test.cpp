/*
 * Draws small scenes of sprites, shapes, labels and render targets into a headless window and
 * compares the pixels, mostly as rows of letters. Nodes go into the run loop's scene, so a
 * HeadlessHost has to exist before add() is used. Positions count upwards from the bottom left,
 * while rows are listed from the top. The texture tests at the end cover decoding and the mode
 * without drawing.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/engine/compositor.h"
#include "platform/engine/files.h"
#include "platform/engine/headless_host.h"
#include "platform/engine/label.h"
#include "platform/engine/render_target.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/shape.h"
#include "platform/engine/sprite.h"
#include "platform/engine/test_pictures.h"

namespace engine::testing {
namespace {

template <typename T, typename... Arguments>
std::shared_ptr<T> add(int z, Vec2 at, Arguments... arguments) {
  auto node = std::make_shared<T>(arguments...);
  node->setPosition(at);
  runLoop().scene()->addChild(node, z);
  return node;
}

TEST(Drawing, SpritesAreCutMirroredScaledAndClipped) {
  // The window is 4 x 3, so a top left corner at {1, 3} touches its upper edge. The doubled sprite
  // at {-1, 4} loses one column and one row to clipping. In the cut {1, -1, 3, 4} only "g" and "w"
  // lie inside the picture, and mirroring moves them to the third column. The last case would
  // overflow an integer if its coordinates were converted unclipped.
  const struct {
    Vec2 at;
    Rect cut;
    bool flipX, flipY;
    Vec2 scale;
    Rows expected;
  } cases[] = {
      {{1, 3}, {0, 0, 2, 2}, false, false, {1, 1}, {".rg.", ".bw.", "...."}},
      {{1, 3}, {0, 0, 2, 2}, true, false, {1, 1}, {".gr.", ".wb.", "...."}},
      {{1, 3}, {0, 0, 2, 2}, false, true, {1, 1}, {".bw.", ".rg.", "...."}},
      {{1, 0}, {0, 0, 2, 2}, false, false, {1, -1}, {"....", ".bw.", ".rg."}},
      {{-1, 4}, {0, 0, 2, 2}, false, false, {2, 2}, {"rgg.", "bww.", "bww."}},
      {{0, 3}, {1, -1, 3, 4}, true, false, {1, 1}, {"....", "..g.", "..w."}},
      {{0.5F, 2.5F}, {0, 0, 2, 2}, false, false, {1, 1}, {"....", ".rg.", ".bw."}},
      {{1e30F, 0}, {0, 0, 2, 2}, false, false, {1e30F, 0}, {"....", "....", "...."}},
  };
  HeadlessHost host({.deviceSize = {4, 3}});
  for (const auto& test : cases) {
    const auto sprite = add<Sprite>(0, test.at, textureOf({"rg", "bw"}));
    sprite->setAnchor(kAnchorTopLeft);
    sprite->setTextureRect(test.cut);
    sprite->setFlipped(test.flipX, test.flipY);
    sprite->setScale(test.scale.x, test.scale.y);
    EXPECT_EQ(rowsOf(host.window()), test.expected) << "case " << &test - cases;
    // The scene outlives the loop body, so without this the sprite would show in later cases.
    sprite->removeFromParent();
  }
}

TEST(Drawing, TargetShowsUprightAsANodeAndBottomRowFirstAsATexture) {
  HeadlessHost host({.deviceSize = {4, 2}});
  const auto target = add<RenderTarget>(0, {1, 1}, 2, 2);
  add<Sprite>(0, {3, 1}, target->texture());
  Sprite picture(textureOf({"r ", "b "}));
  picture.setPosition({1, 1});

  target->beginWithClear({0, 1, 0, 1});
  // A second target is begun and ended inside the first. Drawing must return to the outer one
  // afterwards, or the picture would miss it.
  RenderTarget inner(2, 2);
  inner.beginWithClear(kWhite);
  inner.end();
  picture.draw();
  target->end();
  // The left half is the target as a node, "rg" over "bg", with the green clear colour showing
  // through the blanks. The right half is its texture, with the two rows exchanged.
  EXPECT_EQ(rowsOf(host.window()), (Rows{"rgbg", "bgrg"}));
}

TEST(Drawing, OpacityIsTheSameThroughATransparentTarget) {
  HeadlessHost host({.deviceSize = {2, 2}});
  const auto target = add<RenderTarget>(1, {1, 1}, 2, 2);
  add<Shape>(0, {})->addRect({0, 0, 2, 2}, {0, 0, 1, 1});
  Shape veil;
  veil.addRect({0, 0, 2, 2}, {1, 0, 0, 0.2F});
  target->begin();
  veil.draw();
  target->end();
  // Red at 0.2 gives 51 (0x33) and blue keeps 0.8, which is 204 (0xCC). Applying the opacity twice
  // on the way through the target would leave red at only about 10.
  EXPECT_EQ(host.windowPixel(0, 0), 0x3300CCU);
}

TEST(Drawing, RepaintingOnlyChangesGivesTheSamePixelsAsPaintingEverything) {
  const Size size{12, 12};
  HeadlessHost host({.deviceSize = size});
  const auto target = add<RenderTarget>(0, {6, 6}, 4, 4);
  const std::vector<std::shared_ptr<Node>> nodes{
      target, add<Sprite>(0, {}, textureOf({"r g", " w "})), add<Sprite>(0, {}, textureOf({"bb"})),
      add<Label>(0, {}, "x", "arial", 10.0F)};
  // The fixed seed repeats the same sequence of changes, so a failing round can be reproduced. The
  // braces around paired calls of below() also fix their order of evaluation.
  std::mt19937 random(1);
  const auto below = [&](unsigned limit) { return static_cast<float>(random() % limit); };

  for (int round = 0; round < 1000; ++round) {
    const auto& node = nodes[random() % nodes.size()];
    Shape dot;
    dot.addDot({below(4), below(4)}, 1, kWhite);
    switch (random() % 5) {
      case 0:
        node->setPosition({below(12), below(12)});
        break;
      case 1:
        node->setScale(0.5F + below(6) / 2);
        break;
      case 2:
        node->setVisible(random() % 3 != 0);
        break;
      case 3:
        // Adds a node that is already in the scene again, so that its place in the drawing order
        // changes.
        runLoop().scene()->addChild(node, static_cast<int>(below(3)));
        break;
      default:
        // Alters the target's content while its node stays as it was, so the repaint has to notice
        // the new pixels. The opacity is 0, 0.5 or 1.
        target->beginWithClear({0, 1, 0, below(3) / 2});
        dot.draw();
        target->end();
    }
    // A new compositor has nothing to build on and paints the whole scene, which gives the
    // reference for the window that was patched round after round.
    Compositor fresh;
    fresh.compose(size, {runLoop().scene()});
    const Bitmap& patched = host.window();
    ASSERT_TRUE(std::equal(patched.row(0), patched.row(12), fresh.canvas().row(0))) << round;
  }
}

TEST(Drawing, LabelHangsFromItsAnchorInItsColour) {
  HeadlessHost host({.deviceSize = {120, 80}});
  const auto label = add<Label>(0, {60, 50}, "HI", "arial", 30.0F);
  label->setAnchor(kAnchorTopLeft);
  label->setColor({1, 0, 0, 1});
  Area ink;
  const Rows rows = rowsOf(host.window());
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      // Only pure red counts. Blended pixels at the edges of the letters read as '?', so the hull
      // covers the solid ink.
      if (rows[y][x] == 'r') ink = ink.hull({x, y, x + 1, y + 1});
    }
  }
  // The anchor is 50 above the bottom of an 80 high window, which is row 30 from the top.
  EXPECT_TRUE((Area{60, 30, 92, 60}.contains(ink)));
  EXPECT_NEAR(ink.height(), 21, 2);
}

TEST(Texture, DecodesPngsAndSurvivesDamagedOnes) {
  HeadlessHost host;
  const Rows rows{"rgb", "w.r"};
  ASSERT_TRUE(savePng(bitmapOf(rows), writablePath() + "a.png"));
  const std::vector<uint8_t> png = readFile(writablePath() + "a.png");
  EXPECT_EQ(rowsOf(Texture::fromPng(png)->bitmap()), rows);
  EXPECT_FALSE(Texture::fromPng(std::span(png).first(png.size() / 2)));
  EXPECT_FALSE(Texture::fromPng({}));
  // Flips one bit in each byte in turn. A damaged file may still decode, but then only at its true
  // size, so a changed header must not slip through.
  for (size_t at = 0; at < png.size(); ++at) {
    std::vector<uint8_t> damaged = png;
    damaged[at] ^= 0x40;
    if (const auto texture = Texture::fromPng(damaged)) {
      EXPECT_EQ(texture->size(), (Size{3, 2}));
    }
  }
}

// Layout needs sizes even when nothing is drawn, so the sprite still measures 3 x 1 while its
// bitmap stays empty.
TEST(Texture, HasASizeButNoPixelsWhileDrawingIsOff) {
  HeadlessHost host({.drawing = false});
  ASSERT_TRUE(savePng(bitmapOf({"rgb"}), writablePath() + "a.png"));
  const auto sprite = Sprite::fromFile(writablePath() + "a.png");
  EXPECT_EQ(sprite->contentSize(), (Size{3, 1}));
  EXPECT_TRUE(sprite->texture()->bitmap().bounds().empty());
  EXPECT_TRUE(RenderTarget(240, 240).texture()->bitmap().bounds().empty());
}

}  // namespace
}  // namespace engine::testing
