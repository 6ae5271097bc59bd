/*
 * Builds the achievements page as one node: a background, a heading with the number unlocked, two
 * columns of plates and a hint. Shapes go into the root itself and texts become its children, so
 * both are placed from the middle of the page. The list is read once, so a page already built does
 * not follow later unlocks.
 */
#include "platform/activity/achievements_view.h"

#include <algorithm>

#include "platform/activity/activity.h"
#include "platform/engine/label.h"
#include "platform/engine/shape.h"

namespace activity {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kNight{0.05F, 0.06F, 0.09F, 1};
constexpr Color kPlate{0.11F, 0.12F, 0.17F, 1};
constexpr Color kAmber{1, 0.74F, 0.22F, 1};
constexpr Color kUnlit{0.5F, 0.53F, 0.62F, 1};

constexpr float kHeadingSize = 44;
constexpr float kTextSize = 26;
constexpr float kHeadingY = 295;  // From the middle, like the next two.
constexpr float kFirstRowY = 210;
constexpr float kHintY = -300;
// Plates 47 high leave gaps of 8 at this pitch. Nine rows fit above the hint: the ninth is at 210
// - 55 * 8 = -230, and a tenth, at -285, would run into it.
constexpr float kRowPitch = 55;
constexpr float kPlateWidth = 460;
constexpr float kPlateHeight = 47;
constexpr float kColumnGap = 24;
constexpr float kLampX = 28;  // From the plate's left edge, like the next one.
constexpr float kTitleX = 56;
constexpr float kLampRadius = 10;
constexpr Vec2 kAnchorLeft{0, 0.5F};

void addText(engine::Node& view, std::string text, float size, Color color, Vec2 at,
             Vec2 anchor = engine::kAnchorCentre) {
  auto label = std::make_shared<engine::Label>(std::move(text), "arial", size);
  label->setColor(color);
  label->setAnchor(anchor);
  label->setPosition(at);
  view.addChild(std::move(label));
}

// `left` is the middle of the plate's left edge, so the rectangle starts half a plate, 23.5, below
// it.
void addRow(engine::Shape& view, const Achievement& achievement, Vec2 left) {
  view.addRect({left.x, left.y - kPlateHeight / 2, kPlateWidth, kPlateHeight}, kPlate);
  // The lamp of a locked achievement has the page's background colour and looks like a hole in the
  // plate.
  view.addDot({left.x + kLampX, left.y}, kLampRadius, achievement.unlocked ? kAmber : kNight);
  addText(view, achievement.title, kTextSize, achievement.unlocked ? engine::kWhite : kUnlit,
          {left.x + kTitleX, left.y}, kAnchorLeft);
}

}  // namespace

std::shared_ptr<engine::Node> makeAchievementsView(engine::Size size) {
  auto view = std::make_shared<engine::Shape>();
  view->setPosition({size.width / 2, size.height / 2});
  view->addRect({-size.width / 2, -size.height / 2, size.width, size.height}, kNight);

  const std::vector<Achievement> list = achievements();
  const auto unlocked = std::ranges::count(list, true, &Achievement::unlocked);
  addText(*view, "ACHIEVEMENTS   " + std::to_string(unlocked) + " / " + std::to_string(list.size()),
          kHeadingSize, kAmber, {0, kHeadingY});
  // Rounded up, so that an odd entry goes to the left column: 7 give 4 and 3.
  const size_t rows = (list.size() + 1) / 2;
  for (size_t i = 0; i < list.size(); ++i) {
    const bool left = i < rows;
    // The columns mirror each other: left plates run from -472 to -12, right ones from 12 to 472.
    // Rows count from 0 again on the right, so of 7 entries the one at index 4 is back at y 210.
    addRow(*view, list[i],
           {left ? -kColumnGap / 2 - kPlateWidth : kColumnGap / 2,
            kFirstRowY - kRowPitch * static_cast<float>(left ? i : i - rows)});
  }
  addText(*view, "Press any key to go back", kTextSize, kUnlit, {0, kHintY});
  return view;
}

}  // namespace activity
