// Stars that stream by at three depths.
#include <span>

#include "applet/core/applet.h"

namespace {

struct Star {
  int16_t x, y;
};

// The speed becomes the star's vx. It is divided after px(), so px(5) / 2 keeps its half and means
// 2.5 pixels.
struct Depth {
  std::span<const Star> stars;
  fix8 speed;
  int anim;
};

enum Anim { kNear = 0, kMiddle = 3, kFar = 6, kSecret = 9 };

// In the three band tables no star has a y between 84 and 164; a star added there would break the
// gap.
constexpr Star kBandNear[] = {{44, 38},  {130, 67},  {215, 58}, {119, 167},
                              {45, 179}, {120, 217}, {215, 235}};
constexpr Star kBandMiddle[] = {{108, 8},  {108, 28}, {108, 84}, {89, 57},   {25, 24},
                                {46, 34},  {188, 35}, {230, 65}, {208, 164}, {150, 183},
                                {38, 193}, {80, 199}, {225, 202}};
constexpr Star kBandFar[] = {{40, 15},   {75, 21},   {51, 55},   {136, 17},  {153, 29},
                             {128, 47},  {210, 16},  {177, 65},  {235, 76},  {155, 165},
                             {154, 193}, {82, 176},  {235, 174}, {117, 200}, {44, 210},
                             {127, 214}, {195, 213}, {221, 219}, {204, 229}, {110, 228}};

constexpr Star kRoomNear[] = {{45, 45}, {177, 48}, {206, 97}, {120, 144}, {75, 178}, {235, 217}};
constexpr Star kRoomMiddle[] = {{208, 30}, {12, 80},   {90, 63}, {162, 113},
                                {60, 125}, {218, 180}, {30, 200}};
constexpr Star kRoomFar[] = {{100, 20},  {160, 36}, {225, 53},  {133, 87}, {43, 98},   {232, 120},
                             {119, 134}, {15, 146}, {218, 167}, {60, 185}, {107, 220}, {190, 205}};

// The band set leaves room for a title band across the middle; the room set fills the room.
constexpr Depth kBandSet[] = {
    {kBandNear, px(20), kNear}, {kBandMiddle, px(5), kMiddle}, {kBandFar, px(5) / 2, kFar}};
// Must have as many depths as kBandSet: the loop in StarBackDrawInit picks one of the two arrays
// with a conditional, which needs them to be of the same type.
constexpr Depth kRoomSet[] = {
    {kRoomNear, px(20), kNear}, {kRoomMiddle, px(10), kMiddle}, {kRoomFar, px(5), kFar}};

}  // namespace

void APPLET::StarBackDrawInit(int set, int variant, int relative) {
  int left = 0;
  int top = 0;
  if (set == kRoomStars && relative == kFromViewBlock) {
    // Called for its effect on queryCol and queryRow, which the next lines read. In the other
    // cases the table positions count from the world's origin.
    viewOrder();
    left = queryCol * kBlockWidth;
    top = rowTopY(queryRow);
  }
  for (const Depth& depth : set == kBandStars ? kBandSet : kRoomSet) {
    // The secret variant changes only the picture, at all three depths of the band set; speeds and
    // positions stay, and the room set ignores it.
    const int anim = set == kBandStars && variant == kSecretStars ? kSecret : depth.anim;
    for (const auto& [x, y] : depth.stars) {
      GENERAL_TASK* star =
          ObjCreate(Kind::kStar, Chara::kStar, ImageSet::kStar, left + x, top + y, anim);
      if (star) star->param->vx = depth.speed;
    }
  }
}
