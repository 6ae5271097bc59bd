#include <string>
#include <utility>

#include "applet/core/applet.h"
#include "platform/engine/system.h"

namespace {

// One enemy of the third fortress stage stands a pixel lower than the file's steps of 8 can say.
constexpr int kLoweredEnemy = makeSpawnLink(5, 17);

}  // namespace

int APPLET::LoadStageData() {
  ReleaseMapData();
  const int entry = ggz::kStages + stageNo;
  std::vector<uint8_t> file;
  fileManager.LoadGGZData(LOAD_FILE_NAME, entry, &file);

  const char* problem = nullptr;
  std::optional<MAP_DATA> map = parseStage(file, &problem);
  if (!map) {
    // The caller tries again every frame.
    if (!std::exchange(stageErrorReported, true)) {
      engine::logError("cannot load the stage file " + std::string(GGZ_ENTRY_NAME[entry]) + ": " +
                       problem);
    }
    return 0;
  }
  stageErrorReported = false;
  static_cast<MAP_DATA&>(*this) = std::move(*map);

  if (stageNo == Stage::kFortress3) {
    if (MAP_ENTRY* enemy = linkedEntry(enemyList, kLoweredEnemy)) ++enemy->y;
  }
  return 1;
}

void APPLET::ReleaseMapData() { static_cast<MAP_DATA&>(*this) = {}; }
