// Everything that changes while the game runs, grouped by owner. APPLET inherits all of it.
//
// GameState is plain data: assigning it takes a snapshot of the game, and assigning the snapshot
// back to the same applet restores it. Positions are in pixels unless marked fix8 (8.8 fixed
// point).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "actors/core/gt_manager.h"
#include "actors/core/random.h"
#include "applet/core/save_record.h"
#include "applet/stage/map_data.h"
#include "data/stages.h"
#include "data/weapons.h"
#include "handset/media_manager.h"
#include "handset/vibrate_manager.h"

class APPLET;

using SCENE_FUNC = void (*)(APPLET*);

// ---- Frame loop ---------------------------------------------------------------------------------

struct SceneSlots {
  // Called every frame, in this order.
  SCENE_FUNC ctrlFunc = nullptr;
  SCENE_FUNC bgCtrlFunc = nullptr;
  SCENE_FUNC slstFunc = nullptr;  // left soft key
  SCENE_FUNC srstFunc = nullptr;  // right soft key
  SCENE_FUNC bgDrawFunc = nullptr;
  SCENE_FUNC drawFunc = nullptr;
  SCENE_FUNC ckptFunc = nullptr;  // overlay

  SCENE_FUNC nextTask = nullptr;  // follows a wait, or the title hero's teleport
  SCENE_FUNC backTask = nullptr;  // where the back key leads
  SCENE_FUNC sldtFunc = nullptr;  // the soft keys' labels; the pad has no place to show them
  SCENE_FUNC srdtFunc = nullptr;

  int32_t frameCount = 0;
  int32_t waitCounter = 0;
  int32_t errorWord = 0;
  bool blackFrame = false;  // paint over the whole frame
};

// The entries of actKeyConfig.
namespace Action {
enum Number { kUp, kDown, kLeft, kRight, kWeapon, kShot, kJump, kCount };
}  // namespace Action

struct KeyState {
  int32_t keyHeld = 0;
  int32_t keyTrigger = 0;     // pressed in this frame
  int32_t keyHeldFrames = 0;  // since the held keys last changed
  std::array<int16_t, 5> keyOneShot{};
  std::array<int32_t, Action::kCount> actKeyConfig{};

  bool held(Action::Number action) const { return (keyHeld & actKeyConfig[action]) != 0; }
  bool pressed(Action::Number action) const { return (keyTrigger & actKeyConfig[action]) != 0; }

  // Menus act on a press, and again in every frame once a key has been held for a while.
  bool menuKeysAct() const { return keyTrigger != 0 || keyHeldFrames >= 4; }
};

// ---- Screens ------------------------------------------------------------------------------------

// Work words that every screen may use; none carries meaning from one screen to the next.
struct SceneWork {
  int32_t sceneTimer = 0;
  int32_t sceneCount = 0;  // in play, counts frames from 0 to 255
  int32_t sceneStep = 0;
  int32_t sceneFlag = 0;
  int32_t sceneArg = 0;
  int8_t menuCursor = 0;
  int8_t menuItemCount = 0;
  bool menuRedraw = false;

  void countPlayFrame() { sceneCount = (sceneCount + 1) % 256; }
};

// What single screens keep.
struct ScreenState {
  bool achievementThreadStarted = false;
  bool canVibrate = false;
  bool gameServiceTried = false;
  bool pauseOpen = false;
  bool titleHeroRequest = false;
  bool fortressReturn = false;  // the next map or stage select was entered from play
  int8_t savedTitleCursor = 0;
  int32_t menuInputLock = 0;
  int32_t messageTimer = 0;
  int32_t selectFlash = 0;
  int8_t padSelectRow = 0;
  ActorRef overlayFigure;  // the hero on the weapon overlay
  int32_t tickerWait = 0;  // the overlay's description scrolls once this is above 0
  int32_t tickerX = 0;
  std::array<char, 16> bossNameText{};
};

// The values that the gauge images were last built for.
struct GaugeState {
  int32_t bossGaugeKind = 0;  // a row of GageColor; any other value hides the boss gauge
  int16_t weaponShown = 0;
  int8_t lifeShown = 0;
  int8_t bossShown = 0;
};

// ---- One game -----------------------------------------------------------------------------------

struct ProgressState {
  SaveRecord NV_DATA;
  int8_t savedGameSpeed = 0;
  int8_t gameMode = Mode::kNormal;
  bool newGame = false;  // the first stage clear wipes the mode's saved progress
  int16_t stageNo = 0;
  int8_t energyTanks = 0;
  int32_t livesLeft = 0;
  int32_t ownedWeapons = 0;
  int32_t fortressIntroSeen = 0;
  std::array<int32_t, kStageCount> stageCleared{};

  // A Save::Progress word of the mode being played. BOSS RUSH keeps no progress.
  bool keepsProgress() const { return gameMode != Mode::kBossRush; }
  SaveWord& progressWord(int word) {
    return NV_DATA[(gameMode == Mode::kHard ? Save::kHardProgress : Save::kNormalProgress) + word];
  }
};

struct BossRushState {
  std::array<int32_t, kBossStageCount> bossRushStageList{};
  int32_t bossRushIndex = 0;  // bosses beaten in this round
  int32_t bossRushRound = 0;
  int32_t winStreak = 0;
  bool roundBannerRequest = false;
};

struct WeaponState {
  std::array<int16_t, kWeaponSlots> WeaponEnergy{};
  int8_t curWeapon = Weapon::kBuster;
  int8_t playerShotCount = 0;
  bool refillOn = false;
  int8_t lifeRefill = 0;  // gauge ticks still to add
  int8_t weaponRefill = 0;
  uint32_t* heroWeaponPalette = nullptr;  // null: the picture's own colours
  uint32_t* iconWeaponPalette = nullptr;
};

// ---- One visit to a stage -----------------------------------------------------------------------

struct VisitState {
  int32_t startX = 0;  // the restart point, fix8
  int32_t startY = 0;
  int32_t startXOffset = 0;
  bool doorPassed = false;
  bool restartAtDoor = false;
  std::vector<MAP_LIST<MAP_ENTRY>> itemTakenCopy;  // itemList again, flagging only what was taken
  std::array<bool, kBossStageCount> warpBossBeaten{};

  bool stageClearState = false;
  bool clearHandled = false;
  bool playerNoHit = false;
  int32_t clearCounter = 0;
  int32_t clearWaitLimit = 0;
  int32_t palAniCount = 0;  // the period of the stage's palette animation; 0 for none
};

// The values of udScrollFlag.
namespace Flip {
enum Direction { kNone = 0, kUp = 1, kDown = 2, kEither = kUp | kDown };

// A flip starts when the hero's feet leave this band, measured from the top of the view.
inline constexpr int kBandTop = 12;
inline constexpr int kBandBottom = 252;
}  // namespace Flip

struct CameraState {
  int32_t scrollX = 0;  // minus the view's left edge, fix8
  int32_t scrollY = 0;  // minus the view's top edge
  int32_t udScrollFlag = Flip::kNone;
  int32_t flipStartY = 0;
  int32_t prevScrollX = 0;  // at the spawner's last pass
  bool spawnWholeView = false;
  int32_t queryCol = 0;  // the cell that the last map query found
  int32_t queryRow = 0;

  int viewLeft() const { return -(scrollX >> 8); }
  int viewTop() const { return -scrollY; }
  void setViewLeft(int x) { scrollX = -x * 256; }
  void moveView(int dx) { scrollX -= dx * 256; }
};

inline constexpr int kPaletteLayers = 3;

// Members ending in P belong to the palette layers, their twins to the plain layer.
struct RendererState {
  bool mapFirstDraw = false;
  bool mapFirstDrawP = false;
  bool mapFullRedraw = false;
  std::array<bool, kPaletteLayers> mapFullRedrawP{};
  bool flipFirstDraw = false;
  std::array<bool, kPaletteLayers> flipFirstDrawP{};
  int32_t mapDrawnX = 0;  // the view at the last draw
  int32_t mapDrawnY = 0;
  int32_t mapDrawnXP = 0;
  int32_t mapDrawnYP = 0;
  int32_t ringLeft = 0;

  void requestFullRedraw() {
    mapFullRedraw = true;
    mapFullRedrawP.fill(true);
  }
};

// ---- One attempt at a stage: GameInitSet resets all of these ------------------------------------

struct ScrollState {
  bool scrollHold = false;  // a flip or a middle scroll carries the hero
  bool flipUpKey = false;   // the up key is held back during a downward flip
  bool middleScroll = false;
  bool dragonFight = false;  // from the start of the chase to the end of the stage
  bool keepInView = false;   // from the start of the chase until the dragon attacks
  int32_t middleScrollCount = 0;
  int32_t autoScrollSpeed = 0;
};

// The values of doorKind. A door that holds the view is named by its row of StageDoorDataTbl.
namespace DoorKind {
enum Number { kFirst = 2, kSecond = 5, kBehindSecond = 11, kNone = 12 };
}  // namespace DoorKind

struct DoorState {
  int32_t doorState = 0;
  int32_t doorKind = DoorKind::kNone;
  int32_t doorStep = 0;
  int32_t doorCol = 0;
  bool doorHold = false;  // the hero takes no input
  bool doorChipRedraw = false;
  bool doorChipRedrawP = false;
  bool doorRedrawEnd = false;
  bool doorRedrawEndP = false;

  bool doorMoving() const { return doorChipRedraw || doorChipRedrawP; }
};

struct BossRoomState {
  ActorRef bossTask;
  bool bossIntroOn = false;
  bool bossFightOn = false;
  int32_t bossStartState = 0;
  int32_t bossLifeBar = 0;  // the gauge's fill during an introduction
};

// The values of warpPad after the eight rematch pads.
inline constexpr int kReturnPad = 8;
inline constexpr int kCentrePad = 9;
// The one rematch that has a room of its own, under water.
inline constexpr int kFloodedPad = 3;
// In BOSS RUSH the first pad stands for the next boss of the round, whichever it is.
inline constexpr int kNextRushBossPad = 0;

struct TeleporterState {
  // The teleporter that stands on each pad until the pad's boss is beaten.
  std::array<ActorRef, kBossStageCount> padTeleporter{};
  ActorRef returnPad;
  int32_t warpPad = 0;
  int32_t lastWarpPad = 0;
  bool returnPadOn = false;
  bool rushWarpTaken = false;
  bool warpRequest = false;
  bool warpArrive = false;
  bool warpAway = false;  // the hero is in a rematch room
};

struct EffectState {
  int32_t palAniFrame = 0;  // 0 shows the plain map layer, f palette layer f - 1
  bool starsOff = false;
  bool darkPalette = false;
  bool darkOn = false;
  int32_t darkLevel = 0;
  bool whiteFlash = false;
  bool flashOn = false;
  uint32_t flashColor = 0;
  int32_t flashAlpha = 0;
  int32_t clearEventCount = 0;
};

// A screen flip resets these as well.
struct GeneratorState {
  std::array<uint8_t, 6> swarmSlot{};
  int32_t genCount6 = 0;
  int32_t genTimer6 = 0;
  int32_t genSide6 = 0;
  int32_t genCount7 = 0;
  int32_t genTimer7 = 0;
  int32_t genSide7 = 0;
  int32_t genCount37 = 0;
  int32_t genLimit37 = 0;
  int32_t genCount38 = 0;
  int32_t genDelay = 0;
  int32_t propellerCount = 0;
  int32_t flierCount = 0;
};

// The values of windPush.
namespace Wind {
enum Direction : int8_t { kNone, kLeft, kRight };
}  // namespace Wind

struct HeroState {
  ActorRef playerTask;
  bool playerFrozen = false;

  // Terrain.
  ActorRef ridePlatform;
  bool playerTerrainPass = false;
  bool playerInWater = false;
  bool splashDone = true;  // no splash for a hero who starts in water
  bool onIce = false;
  bool conveyorLeft = false;
  bool conveyorRight = false;
  bool landedFlag = false;
  bool ladderJumpOff = false;
  bool iceSlide = false;
  int8_t iceLastDir = 0;
  int8_t windPush = Wind::kNone;
  bool windLatch = false;
  int32_t windSpeed = 0;

  // Firing.
  std::array<ActorRef, 3> lastShot{};
  int32_t autoFireWait = 0;
  bool fireLatch = false;
  bool boomerangHold = false;
  bool flameCharging = false;
  bool flameCancel = false;
  int32_t flameChargeLevel = 0;
  bool timeStopOn = false;

  // Damage and death.
  std::array<ActorRef, 12> deathOrbs{};
  bool deathOrbDrift = false;
  bool playerDead = false;
  bool ladderHurt = false;
  int32_t hurtIceVx = 0;
};

struct EnemyState {
  int32_t miniFrogCount = 0;
  int32_t shrimpCount = 0;
  int32_t goblinImpCount = 0;
  int32_t kuneCount = 0;
  int32_t kunePending = 0;

  // Bosses.
  std::array<ActorRef, 2> bossDeathFx{};
  std::array<ActorRef, 6> skyTornado{};
  std::array<ActorRef, 14> pairBlock{};
  std::array<ActorRef, 5> trapTurret{};
  uint8_t dragonShotCount = 0;
  bool tankEntering = false;
};

struct AttemptState : ScrollState,
                      DoorState,
                      BossRoomState,
                      TeleporterState,
                      EffectState,
                      GeneratorState,
                      HeroState,
                      EnemyState {};

// ---- All of it ----------------------------------------------------------------------------------

struct GameState : SceneSlots,
                   KeyState,
                   SceneWork,
                   ScreenState,
                   GaugeState,
                   ProgressState,
                   BossRushState,
                   WeaponState,
                   VisitState,
                   CameraState,
                   RendererState,
                   AttemptState,
                   MAP_DATA {
  GT_MANAGER gtManager;
  Random random;
  MEDIA_MANAGER media;
  VIBRATE_MANAGER vibrate;
};
