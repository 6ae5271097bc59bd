/*
 * Ties step functions to their names in one constant table and looks it up both ways: by function
 * for the name, by name for the function. Both lookups walk the table from the front, and a miss
 * gives an empty name or a null function instead of an error. A step that is not entered in the
 * table is therefore reported as unknown, with nothing to flag the gap.
 */
#include "applet/core/scene_names.h"

#include <algorithm>

#include "applet/core/applet.h"

namespace {

struct NamedScene {
  std::string_view name;
  SCENE_FUNC function;
};

// Makes the text and the pointer from one identifier, so the two cannot drift apart:
// SCENE(MenuInit) gives the text MenuInit and scene<&APPLET::MenuInit>. ReturnTask is entered by
// hand because it goes in as it stands, not through scene.
#define SCENE(name) \
  NamedScene { #name, scene < &APPLET::name> }
constexpr std::array kScenes = {
    NamedScene{"ReturnTask", APPLET::ReturnTask},
    SCENE(WaitInit),
    SCENE(WaitCtrl),
    SCENE(GameMainInit),
    SCENE(GameMainCtrl),
    SCENE(GameStartInit),
    SCENE(GameStartCtrl),
    SCENE(StartReadyInit),
    SCENE(ReadyInit),
    SCENE(StartReadyCtrl),
    SCENE(Loading00),
    SCENE(Loading01),
    SCENE(Loading02),
    SCENE(NorvexLogoInit),
    SCENE(NorvexLogoCtrl),
    SCENE(OpeningInit),
    SCENE(OpeningCtrl),
    SCENE(MenuInit),
    SCENE(MenuCtrl),
    SCENE(GameEndMenuInit),
    SCENE(GameEndMenuCtrl),
    SCENE(GameEndMenuEnd),
    SCENE(GameModeSelectInit),
    SCENE(GameModeSelectCtrl),
    SCENE(GameModeSelectEnd),
    SCENE(FpsSpeedSelectInit),
    SCENE(FpsSpeedSelectCtrl),
    SCENE(ContinueSelectInit),
    SCENE(ContinueSelectCtrl),
    SCENE(OptionInit),
    SCENE(OptionCtrl),
    SCENE(OptionEnd),
    SCENE(KeyConfigInit),
    SCENE(KeyConfigCtrl),
    SCENE(KeyConfigEnd),
    SCENE(GameOptionInit),
    SCENE(GameOptionCtrl),
    SCENE(GameOptionEnd),
    SCENE(StageSelectInit),
    SCENE(StageSelectCtrl),
    SCENE(SC_GormAnimInit),
    SCENE(SC_GormAnim),
    SCENE(GormStageSelectInit),
    SCENE(GormStageSelectCtrl),
    SCENE(WeaponSelectInit),
    SCENE(WeaponSelectCtrl),
    SCENE(WeaponSelectEnd),
    SCENE(GameContinueInit),
    SCENE(GameContinueCtrl),
    SCENE(GameOverInit),
    SCENE(GameOverCtrl),
    SCENE(WeaponGetInit),
    SCENE(WeaponGetCtrl),
    SCENE(SC_RoundDispInit),
    SCENE(SC_RoundDisp),
    SCENE(RankingInit),
    SCENE(RankingCtrl),
    SCENE(EndingInit),
    SCENE(EndingCtrl),
};
#undef SCENE

}  // namespace

std::string_view sceneName(SCENE_FUNC function) {
  const auto* found = std::ranges::find(kScenes, function, &NamedScene::function);
  return found == kScenes.end() ? "" : found->name;
}

SCENE_FUNC findScene(std::string_view name) {
  // The whole name must match, case included.
  const auto* found = std::ranges::find(kScenes, name, &NamedScene::name);
  return found == kScenes.end() ? nullptr : found->function;
}
