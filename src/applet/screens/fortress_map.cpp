// The map on which a fortress stage is chosen.
//
// A caller sets sceneStep to -1, or to the frame at which to start if the path to the next stage
// is to be drawn, and sceneArg to the stage just played. From then on sceneTimer is the frame,
// sceneFlag the number of stages cleared, and sceneStep 0 for a map that draws the path.
#include "applet/screens/fortress_map.h"

#include <algorithm>
#include <array>
#include <span>

#include "applet/screens/menu_kit.h"

namespace {

constexpr int kFortressStages = kStageCount - kBossStageCount;
constexpr int kLastPath = kFortressStages - 1;
constexpr int kCastleHeight = 214;

constexpr int kFlashStart = 52;
constexpr int kFlashEnd = 61;
constexpr int kPathStart = 78;
constexpr int kLastNodeShown = 87;
constexpr int kReady = 126;
constexpr int kRetraceStart = 127;
constexpr int kRetracePause = 6;

struct Point {
  int x, y;
};
// The entrance, then the six stages. Path i leads from node i to the next.
constexpr std::array<Point, kFortressStages + 1> kNodes{
    {{16, 191}, {64, 135}, {96, 159}, {136, 167}, {152, 111}, {180, 139}, {216, 195}}};
constexpr int kFirstTowerNode = 5;
// Where a path leaves its node: at the right, but the last one from below.
constexpr Point kPathOut{8, 0};
constexpr Point kLastPathOut{4, 12};

struct Piece {
  int cut;
  Point step;
};
constexpr Piece kRight{cut::kPathAcross, {8, 0}};
constexpr Piece kUp{cut::kPathUpright, {0, -8}};
constexpr Piece kDown{cut::kPathUpright, {0, 8}};
constexpr Piece kUpRight{cut::kPathTopLeft, {8, 0}};
constexpr Piece kRightDown{cut::kPathTopRight, {0, 8}};
constexpr Piece kDownRight{cut::kPathBottomLeft, {8, 0}};
constexpr Piece kRightUp{cut::kPathBottomRight, {0, -8}};

constexpr Piece kPath0[] = {kRight,   kRightUp, kUp,      kUp, kUp,      kUp,
                            kUpRight, kRight,   kRightUp, kUp, kUpRight, kRight};
constexpr Piece kPath1[] = {kRightDown, kDownRight, kRightDown, kDown, kDownRight, kRight};
constexpr Piece kPath2[] = {kRight, kRightDown, kDownRight, kRight, kRight};
constexpr Piece kPath3[] = {kRightUp, kUp, kUp, kUp, kUp, kUpRight, kRightUp, kUp};
constexpr Piece kPath4[] = {kRight, kRightDown, kDown, kDown, kDown, kDownRight, kRight};
constexpr Piece kPath5[] = {kDown, kDown,      kDown,  kDown,  kDown,
                            kDown, kDownRight, kRight, kRight, kRight};
constexpr std::array<std::span<const Piece>, kFortressStages> kPaths{kPath0, kPath1, kPath2,
                                                                     kPath3, kPath4, kPath5};

int lengthOf(int path) { return std::ssize(kPaths[path]); }
int newestPath(const APPLET& applet) { return std::min(applet.sceneFlag, kLastPath); }

// How many pieces of the cursor's path have grown by `frame`, counting on past its length.
int piecesGrown(int frame) {
  return frame >= kRetraceStart ? frame - kRetraceStart : frame - kPathStart;
}

// The path sounds while it grows towards the next stage. Once the cursor's path is whole the map
// takes keys, and after a pause traces it again.
void paceTrace(APPLET& applet) {
  int32_t& frame = applet.sceneTimer;
  const int length = lengthOf(applet.menuCursor);
  const int grown = piecesGrown(frame);
  if (frame - kPathStart == lengthOf(newestPath(applet)) - 1) {
    applet.media.StopRequest(Sound::kMapPath);
    applet.playSound(Sound::kMapArrive);
  }
  if (frame >= kRetraceStart && grown >= length + kRetracePause) frame = kReady;
  if (grown > length) frame = std::max(frame, kReady);
}

void drawPath(APPLET& applet, int path, int pieces) {
  const Point node = kNodes[path];
  const Point out = path == kLastPath ? kLastPathOut : kPathOut;
  Point pen{node.x + out.x, node.y + out.y};
  for (const Piece& piece : kPaths[path].first(pieces)) {
    applet.Draw(pen.x, pen.y, ConvData[piece.cut]);
    pen = {pen.x + piece.step.x, pen.y + piece.step.y};
  }
}

void drawNode(APPLET& applet, int node) {
  const auto [x, y] = kNodes[node];
  const bool blinks = node == applet.menuCursor + 1 && applet.sceneTimer % 2 != 0;
  if (node < kFirstTowerNode) {
    applet.Draw(x, y, ConvData[blinks ? cut::kMapNodeLit : cut::kMapNode]);
    return;
  }
  applet.Draw(x, y, ConvData[cut::kMapTower]);
  if (blinks) return;
  applet.Draw(x, y, ConvData[cut::kMapTowerLeftLight]);
  applet.Draw(x, y, ConvData[cut::kMapTowerRightLight]);
}

// Every path reached and every node; of the cursor's path only `traced` pieces.
void drawMap(APPLET& applet, int traced) {
  for (int path = 0; path <= newestPath(applet); ++path) {
    drawPath(applet, path, path == applet.menuCursor ? traced : lengthOf(path));
  }
  // The last stage is a secret until its path has been drawn.
  const bool showsLast = applet.sceneFlag >= kLastPath && applet.sceneTimer >= kLastNodeShown;
  for (int node = 0; node < kFortressStages + showsLast; ++node) drawNode(applet, node);
}

void takeKeys(APPLET& applet) {
  const int before = applet.menuCursor;
  if (applet.CursolCtrl2()) {
    applet.keyTrigger = 0;
    applet.playSound(Sound::kCursor);
    if (applet.menuCursor != before) applet.sceneTimer = kReady;
  }
  if (triggered(applet, KEY_SELECT)) {
    applet.stageNo = Stage::kFortress1 + applet.menuCursor;
    applet.media.AllStop();
    applet.slstFunc = scene<&APPLET::SLST_None>;
    applet.ctrlFunc = scene<&APPLET::StartReadyInit>;
    applet.InitVoltDataAll();
    applet.keyTrigger = 0;
  }
}

}  // namespace

void drawCastle(APPLET& applet, int y, DibSlot colours) {
  applet.Draw(0, y, 0, 0, kScreenSize, kCastleHeight, colours, ggz::kCastle);
}

void APPLET::GormStageSelectInit() {
  SystemFree();
  scrollX = scrollY = 0;
  SetPalette(slot::kCastleMap, pal::kFortressMap);
  sceneFlag = std::count(stageCleared.begin() + kBossStageCount, stageCleared.end(), 1);

  const bool drawsPath = sceneStep >= 0;
  const int cursor = drawsPath ? sceneFlag : sceneArg - Stage::kFortress1;
  SetCursor(newestPath(*this) + 1, std::clamp(cursor, 0, kLastPath));
  sceneTimer = drawsPath ? sceneStep : 0;
  sceneStep = drawsPath ? 0 : -1;
  sceneArg = 0;

  if (!musicPlays(*this)) {
    dropStockMusic(*this);
    playSound(Music::kFortressMap);
  }
  menuRedraw = true;
  pad->set(PAD_MODE_MENU);
  offerBackTo(*this, scene<&APPLET::StageSelectInit>);
  runAlone(*this, scene<&APPLET::GormStageSelectCtrl>, scene<&APPLET::GormStageSelectDraw>);
}

void APPLET::GormStageSelectCtrl() {
  int32_t& frame = sceneTimer;
  const bool drawsPath = sceneStep == 0;
  if (frame == kPathStart && !drawsPath) frame = kRetraceStart;
  if (frame == kPathStart && sceneFlag < kFortressStages) playSound(Sound::kMapPath);

  const bool flashes = frame >= kFlashStart && frame <= kFlashEnd && frame % 2 != 0;
  fillScreen(flashes ? kColorWhite : kColorBlack);
  drawCastle(*this, 0, frame < kMapColoursFrame ? slot::kCastle : slot::kCastleMap);
  if (frame >= kPathStart) {
    const int traced = std::min(piecesGrown(frame), lengthOf(menuCursor));
    paceTrace(*this);
    drawMap(*this, traced);
  }

  if (frame >= kReady) takeKeys(*this);
  if (!drawsPath && triggered(*this, KEY_SELECT)) frame = kPathStart - 1;
  ++frame;
}

// The map draws in its step. The back key knows the screen by this function.
void APPLET::GormStageSelectDraw() {}

void APPLET::gormStageSelectBack() {
  for (auto sound : {Music::kFortressMap, Sound::kCraftHum, Sound::kMapPath, Sound::kMapArrive}) {
    media.StopRequest(sound);
  }
}
