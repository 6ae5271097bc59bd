// Points the applet at the built-in scripts, sprite sheets and save points.
#include <algorithm>

#include "applet/core/applet.h"
#include "data/save_points.h"

using actor_data::kSheets;
using actor_data::Sheet;

void APPLET::SetActionData() { actionSet = actor_data::kScripts; }

// Writes one element per sheet into storage that must already be large enough, since transform
// does not grow its target.
void APPLET::SetConvData() { std::ranges::transform(kSheets, cutSet.begin(), &Sheet::cuts); }

void APPLET::SetConvPatData() {
  std::ranges::transform(kSheets, patternSet.begin(), &Sheet::patterns);
}

void APPLET::SetConvPatMaxData() {
  std::ranges::transform(kSheets, patternSize.begin(), &Sheet::patternSizes);
}

void APPLET::SetSavePointData() { savePointList = kSavePoints; }

void APPLET::SetSavePointCorrectionData() {
  for (int stage = 0; stage < kStageCount; ++stage) {
    std::vector<int16_t>& corrections = savePointCorrection[stage];
    // Sized first because transform writes through begin(). SavePointNum must therefore be no
    // smaller than the stage's list in kSavePoints.
    corrections.resize(SavePointNum[stage]);
    std::ranges::transform(kSavePoints[stage], corrections.begin(), &SavePoint::correction);
  }
}

void APPLET::SetSavePointCheckData() {
  const bool everyPoint = gameMode == Mode::kNormal;
  for (int stage = 0; stage < kStageCount; ++stage) {
    std::vector<SavePointCheck> checks;
    checks.reserve(everyPoint ? SavePointNum[stage] : SavePointNumHard[stage]);
    // The stored i is the index in the full list, not in the shortened one. If point 1 of three is
    // not inHard, the hard list holds two checks, with indices 0 and 2.
    for (int16_t i = 0; i < SavePointNum[stage]; ++i) {
      const SavePoint& point = kSavePoints[stage][i];
      if (everyPoint || point.inHard) checks.push_back({point.column, point.row, i});
    }
    // Replaces the stage's old list, so calling this again after gameMode changes leaves no stale
    // points.
    savePointCheck[stage] = std::move(checks);
  }
}

void APPLET::ReleaseActionData() { actionSet = {}; }

void APPLET::ReleaseConvPatData() { patternSet = {}; }

void APPLET::ReleaseSavePointData() { savePointList = {}; }

void APPLET::ReleaseSavePointCheckData() { savePointCheck = {}; }
