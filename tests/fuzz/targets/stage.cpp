// A stage file that loads must be safe to play. Three bytes in front of it choose the stage's
// number, the restart point and the keys. VOLTBOY_FUZZ_DRAW in the environment turns drawing on.
#include <cstdlib>

#include "applet/core/applet.h"
#include "data/save_points.h"
#include "fuzz/target.h"
#include "soak/monkey.h"
#include "soak/shortcuts.h"

namespace {

constexpr size_t kChoices = 3;
constexpr int kFrames = 250;

}  // namespace

void fuzz(Bytes input) {
  if (input.size() < kChoices || !parseStage(input.subspan(kChoices))) return;
  const int stage = input[0] % kStageCount;
  putFile("gz/" + std::string(GGZ_ENTRY_NAME[ggz::kStages + stage]), input.subspan(kChoices));

  desktop::HeadlessGame& game = freshGame(std::getenv("VOLTBOY_FUZZ_DRAW") != nullptr);
  APPLET& applet = game.applet();
  for (int boss = 0; boss < kBossStageCount; ++boss) soak::grantStage(applet, boss);
  applet.SetCtrlActKC();
  applet.stageNo = stage;
  applet.StartReadyInit();
  soak::restartAt(applet, input[1] % kSavePoints[stage].size());

  soak::Monkey monkey(input[2]);
  monkey.staysInStage = true;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.step(monkey.keys(applet));
    if (applet.ctrlFunc == scene<&APPLET::GameContinueInit>) break;
    soak::refresh(applet);
  }
}
