// The texts whose wording is free have to fit where they are shown.
#include "applet/screens/screens_test.h"
#include "data/screen_texts.h"
#include "platform/engine/label.h"

namespace {

class TextsTest : public ScreensTest {
 protected:
  void SetUp() override {
    drawing = true;
    boot();
  }
  // In the menus' system font, in pixels of the handset screen.
  static float widthOf(const char* text) {
    constexpr float kScale = 3;
    return engine::Label(text, "arial", 12 * kScale).contentSize().width / kScale;
  }
};

TEST_F(TextsTest, TheStoryFitsTheScreenAndEveryDescriptionScrollsToItsEnd) {
  using namespace testing;
  for (const char* line : kOpeningTexts) EXPECT_THAT(widthOf(line), AllOf(Gt(0), Le(232))) << line;
  for (const char* text : WeaponSlotText) {
    const int letters = std::ssize(std::string_view(text));
    EXPECT_LE(letters, 82) << text;
    // The ticker starts 30 pixels into its box, and starts over after 6 a letter and 120 more.
    EXPECT_LE(30 + widthOf(text), 6 * letters + 120) << text;
  }
}

}  // namespace
