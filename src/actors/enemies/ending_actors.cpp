// The hero on his way home, and the leaves, snow, petals and rain that fall around him.
#include "actors/enemies/ending_actors.h"

#include "applet/core/applet.h"
#include "data/ending_timeline.h"

namespace {

fix8 fallSpeed(int shape) {
  // Relies on the order of Shape: up to kSnow 3 px, the two petal shapes 4 px, and the rain shapes
  // 18 px.
  if (shape <= ending_object::kSnow) return px(3);
  return shape <= ending_object::kPetal ? px(4) : px(18);
}

bool seasonEnds(const APPLET& applet) {
  const int step = applet.sceneStep;
  // The timer must match the step's entry exactly, so that a season's end is seen in one frame and
  // moves each shape on only once.
  return applet.sceneTimer == iSceneStep[step] &&
         (step == ending::kHeroAlone || step == ending::kAutumn || step == ending::kWinter ||
          step == ending::kSpring || step == ending::kRain);
}

}  // namespace

uint16_t GENERAL_TASK::GTS_O_End_Voltboy() {
  GT_PARAM& p = *param;
  if (p.work[ending_hero::kLeaves]) return kRemove;
  if (p.atActionPoint() && p.reqAnim < ending_hero::kHome) ++p.reqAnim;
  ActionSub();
  return kStay;
}

uint16_t GENERAL_TASK::GTS_O_End_Obj() {
  GT_PARAM& p = *param;
  int32_t& shape = p.work[ending_object::kShape];
  // A leaf (0) becomes kToSnow (1) when its season ends, and the action point of that animation
  // makes it kSnow (2).
  if (p.atActionPoint()) ++shape;
  if (seasonEnds(*applet)) ++shape;
  if (shape >= ending_object::kGone) return kRemove;

  if (p.y > px(kScreenSize)) p.y = 0;
  // This shape is -1 and has no animation, so the object stays hidden and still until the first
  // season's end raises it to kLeaf.
  if (shape == ending_object::kNotYet) {
    flags |= TaskFlag::kHidden;
    return kStay;
  }
  p.reqAnim = shape;
  p.vy = fallSpeed(shape);
  p.Move();
  ActionSub();
  flags &= ~TaskFlag::kHidden;
  return kStay;
}
