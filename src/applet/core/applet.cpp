// Start-up, the frame loop and the key words.
#include "applet/core/applet.h"

#include "applib/device_system.h"
#include "applib/game_manager.h"
#include "applib/global_data_manager.h"
#include "applib/graphics.h"
#include "applib/lib_display.h"
#include "applib/sprite_2d.h"
#include "applib/virtual_pad.h"
#include "handset/render_manager.h"

using namespace tamo_lib;

namespace {

constexpr char kPadBackgroundFile[] = "pad/tex/voltboy_1_bg.png";
constexpr int kSpareActors = 10;
constexpr int kWaitFrames = 10;

// A press of these counts once, however the other keys change while it is held.
constexpr std::array<KeyMask, 5> kOneShotKeys = {KEY_WEAPON, KEY_SHOT, KEY_JUMP, KEY_SOFT_LEFT,
                                                 KEY_SOFT_RIGHT};

// Not owned here. Null until Initialize() sets it, so GetAPP() is of no use before then.
APPLET* theApplet = nullptr;

// Runs only when the held keys have changed. Keys that stay down are not copied again, and keyHeld
// keeps its value from frame to frame.
void takeOverKeys(APPLET& applet, GlobalDataManager& keys) {
  applet.keyHeld = keys.heldKeys;
  applet.keyTrigger = keys.triggerKeys;
  // Has to follow the copy above, because KeyCheck strips repeated presses from keyTrigger.
  for (int i = 0; i < std::ssize(kOneShotKeys); ++i) applet.KeyCheck(i, kOneShotKeys[i]);
  applet.keyHeldFrames = 0;
  keys.triggerKeys = 0;
  // Marks this state as seen, so update() does not come back here until a key changes.
  keys.prevHeldKeys = keys.heldKeys;

  if (!applet.held(Action::kShot)) {
    applet.autoFireWait = 0;
    applet.boomerangHold = false;
  }
  if (!applet.held(Action::kUp)) applet.flipUpKey = false;
}

}  // namespace

APPLET::APPLET()
    : padBackground(std::make_unique<Lib_2DSprite>()), pad(std::make_unique<VirtualPad>()) {}

// Defined here because the header only declares the sprite and pad classes, and unique_ptr needs
// the full types to delete them.
APPLET::~APPLET() = default;

APPLET* APPLET::GetAPP() { return theApplet; }

void APPLET::init() {
  padBackground->LoadFromFile(Lib_GameManager::game_layer, kPadBackgroundFile, 0, true);
  const engine::Vec2 centre = Lib_Display::getInstance()->centre();
  padBackground->setPos(centre.x, centre.y);
  pad->set(PAD_MODE_NONE);
  Initialize(this);
  keyOneShot.fill(0);
}

// The result is 1 even after a failure. Failures are left in errorWord, and start-up carries on.
int APPLET::Initialize(APPLET* applet) {
  theApplet = applet;
  applet->errorWord = 0;
  applet->SetFPSRate(100);
  applet->CreateInterface();

  // Gives the scene slots a function that does nothing, since AppMain() calls them without a null
  // test.
  applet->FuncInit();
  applet->bgCtrlFunc = applet->bgDrawFunc = ReturnTask;
  if (!applet->gtManager.Initialize(GT_MANAGER::kPoolSize, Group::kCount, kSpareActors)) {
    applet->errorWord = 1;
  }
  // Must come after FuncInit(), which would set ctrlFunc back to ReturnTask.
  applet->ctrlFunc = scene<&APPLET::Loading00>;

  applet->dibManager.Initialize(applet->displayHandle, &applet->fileManager, slot::kCount);
  applet->LoadCursorFontPalette();
  applet->LoadDataBase();
  applet->GameInitSet();
  return 1;
}

int APPLET::CreateInterface() {
  display.Initialize(this);
  // If the graphics fail, the file manager is not initialized at all.
  if (!graphics.Initialize(this) || !fileManager.Initialize(this)) {
    errorWord = 1;
    return 0;
  }
  vibrate = {};
  return 1;
}

void APPLET::update() {
  pad->update();
  GlobalDataManager& keys = *GlobalDataManager::getInstance();
  // Compares the held keys only, so a press is taken over once, in the first update that sees the
  // change.
  if (keys.heldKeys != keys.prevHeldKeys) takeOverKeys(*this, keys);
  AppMain(this);
}

void APPLET::AppMain(APPLET* applet) {
  Lib_Render_Manager& renderer = *Lib_Render_Manager::getInstance();
  renderer.clear();
  Lib_Graphics::drawClean();

  // Each slot is read when its turn comes, so a step can change what the same frame draws.
  applet->ctrlFunc(applet);
  applet->bgCtrlFunc(applet);
  applet->slstFunc(applet);
  applet->srstFunc(applet);
  applet->bgDrawFunc(applet);
  applet->drawFunc(applet);
  applet->ckptFunc(applet);
  applet->DrawScreenMask();

  applet->media.StopControl();
  applet->media.PlayControl();
  applet->vibrate.countDown();

  // A press lasts for one frame. Every step above has had its chance to read it by now.
  applet->keyTrigger = 0;
  ++applet->frameCount;
  // Reads 0 in the frame the keys change, 1 in the next, and so on while they stay the same.
  if (applet->keyHeld != 0) ++applet->keyHeldFrames;

  // Drawn last, so it covers everything the scene has put on the screen.
  if (applet->blackFrame) applet->fillScreen(kColorBlack);
  renderer.normal_update();
}

void APPLET::KeyCheck(int index, unsigned mask) {
  const bool triggered = (keyTrigger & mask) == mask;
  if (triggered && keyOneShot[index] != 0) keyTrigger &= ~mask;
  // Keeps what was seen before the stripping. A trigger that comes again at the next key change is
  // therefore dropped too, until one check finds it absent and the press after that counts.
  keyOneShot[index] = triggered;
}

// As far as play can tell every key has been let go, so the next press of a one-shot key counts.
void APPLET::KeyReset() {
  keyHeld = keyTrigger = keyHeldFrames = 0;
  keyOneShot.fill(0);
  GlobalDataManager& keys = *GlobalDataManager::getInstance();
  // The held and previous keys are made equal, so update() sees no change until the pad reports a
  // key again.
  keys.triggerKeys = keys.heldKeys = keys.prevHeldKeys = 0;
}

// Leaves the scene idle. The caller has to set ctrlFunc afterwards, or nothing more happens.
void APPLET::FuncInit() {
  ctrlFunc = drawFunc = ckptFunc = ReturnTask;
  disableSoftKeys();
}

void APPLET::SystemFree() {
  // The draw and control slots are emptied first, so that none of them still points at a scene
  // whose actors and images are about to go.
  FuncInit();
  emptyActorPool();
  dibManager.AllRelease();
  dibManager.PaletteAllRelease();
  pauseOpen = false;
}

void APPLET::applyGameSpeed() {
  // In range: the load puts back the default for a word outside it, and the menus offer no other.
  Lib_DeviceSystem::setFps(Save::kPlayFps[NV_DATA[Save::kGameSpeed]]);
}

void APPLET::emptyActorPool() {
  gtManager.ClearLists();
  gtManager.AllDelete();
}

void APPLET::stepActors() {
  gtManager.ClearLists();
  gtManager.Caller();
}

// nextTask must be set before the count runs out, because WaitCtrl() jumps to it without a test.
void APPLET::WaitInit() {
  waitCounter = kWaitFrames;
  ctrlFunc = scene<&APPLET::WaitCtrl>;
}

void APPLET::WaitCtrl() {
  // From 10, the tenth call brings the counter to 0. nextTask then runs for the first time in the
  // following frame.
  if (--waitCounter <= 0) ctrlFunc = nextTask;
}

void APPLET::WaitDraw() { ClearScreen(); }
