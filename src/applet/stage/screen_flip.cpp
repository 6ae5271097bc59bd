// The view moves between screen rows only by a flip of one whole screen.
#include <cstdlib>

#include "actors/player/hero.h"
#include "applet/core/applet.h"

namespace {

constexpr int kFlipSpeed = 24;

// The hero is not animated during a flip, so he would keep his arm out all the way.
void lowerWeapon(GT_PARAM& hero, int weapon) {
  if (!hero.has(StateBit::kShooting)) return;
  hero.clear(StateBit::kShooting);
  hero.poseTimer = 0;
  hero.pattern = hero::plainPattern(hero, weapon);
}

// Puts the applet into the flip in order: hold the scrolling, note the start, stop the hero, then
// draw the blocks for the direction of travel.
void startFlip(APPLET& applet) {
  applet.scrollHold = true;
  applet.flipFirstDraw = true;
  applet.flipFirstDrawP.fill(true);
  applet.flipStartY = applet.scrollY;
  applet.ObjectInit();

  GT_PARAM& hero = applet.hero();
  // Read before the state change below, so it is the speed he arrived with.
  hero::speedBeforeFlip(hero) = hero.vy;
  applet.changeHeroState(state<&GENERAL_TASK::GTS_P_Scroll>);
  lowerWeapon(hero, applet.curWeapon);

  const bool down = applet.udScrollFlag != Flip::kUp;
  applet.DrawBlock_H(down, 1);
  applet.DrawBlockP_H(down, 1);
  // Assigns through the base class, so only the GeneratorState part of the applet returns to its
  // defaults.
  static_cast<GeneratorState&>(applet) = {};
  applet.Map_G2_BossFloorCheck();
}

}  // namespace

// Tests the hero's position one step ahead, but MapUDScrollCheck decides from the present one, so
// getting past the band test does not yet mean a flip.
void APPLET::SetScroolH() {
  if (!playerTask) return;
  const int nextFeet = toPixels(hero().y + hero().vy) - viewTop();
  const bool below = nextFeet > Flip::kBandBottom;
  if (below && held(Action::kUp)) {
    // Or he would catch the ladder he is falling past and climb straight back.
    keyHeld &= ~actKeyConfig[Action::kUp];
    flipUpKey = true;
  }
  if (!below && nextFeet > Flip::kBandTop) return;
  if (heroDying() || udScrollFlag != Flip::kNone) return;

  MapUDScrollCheck();
  if (udScrollFlag != Flip::kNone) startFlip(*this);
}

void APPLET::MapUDScrollCheck() {
  udScrollFlag = Flip::kNone;
  heroOrder();
  // Order numbers that differ by exactly one are joined: from screen 7 the hero may reach 6 or 8,
  // not 9. Rows outside the grid are refused before the lookup.
  const auto pathLeadsTo = [this](int row) {
    const int order = orderGrid.at(queryCol, queryRow);
    return row >= 0 && row < gridH && std::abs(orderGrid.at(queryCol, row) - order) == 1;
  };

  GT_PARAM& p = hero();
  const int feet = p.pixelY() - viewTop();
  if (feet > Flip::kBandBottom && pathLeadsTo(queryRow + 1)) {
    p.y = p.oldY = px(viewTop() + Flip::kBandBottom);
    udScrollFlag |= Flip::kDown;
  }
  // Going up takes a ladder; a jump across the top edge does not flip the view.
  if (feet <= Flip::kBandTop && p.has(StateBit::kOnLadder) && pathLeadsTo(queryRow - 1)) {
    udScrollFlag |= Flip::kUp;
  }
}

void APPLET::MoveScroolH() {
  if (udScrollFlag != Flip::kUp && udScrollFlag != Flip::kDown) return;
  const int sign = udScrollFlag == Flip::kUp ? 1 : -1;
  scrollY += sign * kFlipSpeed;
  // A step that lands exactly on one block height does not end the flip; the next overshoots, and
  // the snap below takes off the excess.
  if (std::abs(scrollY - flipStartY) <= kBlockHeight) return;

  if (flipUpKey) keyHeld |= actKeyConfig[Action::kUp];
  scrollHold = false;
  scrollY = flipStartY + sign * kBlockHeight;
  udScrollFlag = Flip::kNone;
  stageNo == Stage::kBlast || stageNo == Stage::kFortress4 ? UpDataBlockInitC() : UpDataBlockInit();
  StagePalChangeBomBlock();
  if (sign < 0) Map_G2_BossStartCheck();
}
