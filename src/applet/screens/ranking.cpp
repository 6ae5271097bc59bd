// The five best win streaks of BOSS RUSH.
#include <algorithm>
#include <string>

#include "applet/screens/menu_kit.h"
#include "applib/multi_input.h"

namespace {

constexpr int kWindowRows = 6;
constexpr int kWindowY = 56;
constexpr int kHeadingY = 70;
constexpr int kRowsY = 95;
constexpr int kRowHeight = 16;
constexpr int kRankX = 70;
constexpr int kScoreX = 130;
constexpr int kHighestShown = 999;

// A score of 0 is an empty place and shows as dashes. Larger scores are capped for display only:
// 1200 reads 999, while the saved value stays as it is.
std::string scoreText(int score) {
  return score == 0 ? "--" : std::to_string(std::min(score, kHighestShown));
}

}  // namespace

void APPLET::RankingInit() {
  SystemFree();
  pad->set(PAD_MODE_MENU);
  offerBackTo(*this, scene<&APPLET::MenuInit>);
  // Must follow offerBackTo, which has just shown the button. Only the button goes; the back task
  // stays set.
  pad->back_disp(false, 0);
  runAlone(*this, scene<&APPLET::RankingCtrl>, scene<&APPLET::RankingDraw>);
  showTitlePicture(*this, false);
}

void APPLET::RankingCtrl() {
  // With its back button hidden, the pad leaves the device's back key to the screen.
  const bool back = tamo_lib::Lib_MultiInput::getInstance()->backKeyReleased;
  // The back key and KEY_SELECT both lead to the title, so the screen needs no cursor.
  if (!back && !triggered(*this, KEY_SELECT)) return;
  media.silence();
  playSound(Sound::kCursor);
  titleHeroRequest = true;
  ctrlFunc = scene<&APPLET::MenuInit>;
}

void APPLET::RankingDraw() {
  drawBackdrop(*this);
  WindowDraw(kWindowRows, kWindowY, false, pal::kNone);
  drawHeading(*this, "TOP5", kHeadingY);
  for (int rank = 0; rank < Save::kTopScoreCount; ++rank) {
    const int y = kRowsY + kRowHeight * rank;
    drawLabel(*this, kRankLabels[rank], kRankX, y);
    // The scores lie in consecutive words from kTopScores and are shown in stored order, with no
    // sorting here.
    drawLabel(*this, scoreText(NV_DATA[Save::kTopScores + rank]).c_str(), kScoreX, y);
  }
}
