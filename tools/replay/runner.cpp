/*
 * Drives the game frame by frame through the steps of a script, and describes its state as JSON.
 * Each step holds its keys for a number of frames, or until the game's step slot holds the wanted
 * scene function. The trace only reads the game, so the callback that follows each frame can ask
 * for it.
 */
#include "replay/runner.h"

#include <nlohmann/json.hpp>

#include "applet/core/applet.h"
#include "applet/core/scene_names.h"

namespace replay {
namespace {

using Json = nlohmann::ordered_json;

// Without an actor the value is null, so each trace line has the same keys.
template <typename Number>
Json fieldOf(const ActorRef& actor, Number GT_PARAM::*field) {
  return actor ? Json((*actor->param).*field) : Json();
}

}  // namespace

const Step* run(desktop::HeadlessGame& game, const Script& script,
                const std::function<void()>& afterFrame) {
  for (const Step& step : script) {
    const SCENE_FUNC goal = step.until.empty() ? nullptr : findScene(step.until);
    // Before the first frame no scene counts as reached, whatever the slot holds.
    const auto arrived = [&] { return goal && game.frame() > 0 && game.applet().ctrlFunc == goal; };
    for (int left = goal ? kUntilLimit : step.frames; left > 0; --left) {
      if (arrived() || game.hasEnded()) break;
      game.step(step.keys);
      if (afterFrame) afterFrame();
    }
    // The loop also ends at the limit or when the game has ended, so arrival is tested again.
    // Counted steps of an ended game are passed over without complaint.
    if (goal && !arrived()) return &step;
  }
  return nullptr;
}

std::string traceLine(const desktop::HeadlessGame& game) {
  const APPLET& applet = game.applet();
  const ActorRef& hero = applet.playerTask;
  return Json{{"frame", game.frame()},
              {"scene", sceneName(applet.ctrlFunc)},
              {"stage", applet.stageNo},
              {"music", applet.media.currentBgm},
              {"actors", applet.gtManager.liveCount()},
              {"scrollX", applet.scrollX},
              {"scrollY", applet.scrollY},
              {"x", fieldOf(hero, &GT_PARAM::x)},
              {"y", fieldOf(hero, &GT_PARAM::y)},
              {"vx", fieldOf(hero, &GT_PARAM::vx)},
              {"vy", fieldOf(hero, &GT_PARAM::vy)},
              {"hp", fieldOf(hero, &GT_PARAM::hp)},
              {"state", fieldOf(hero, &GT_PARAM::stateBits)},
              {"bossHp", fieldOf(applet.bossTask, &GT_PARAM::hp)}}
      .dump();
}

}  // namespace replay
