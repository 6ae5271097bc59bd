// The hero is fitted with a beaten boss's weapon. After three of the stages an alarm follows, and
// Ro.Varar sends a support item, which is fitted in the same way.
#include <algorithm>
#include <string>

#include "applet/screens/achievements.h"
#include "applet/screens/menu_kit.h"
#include "applib/device_system.h"
#include "data/weapon_menu.h"

namespace {

// The fields of sceneFlag.
enum Flag : int32_t {
  // The low four bits hold the step as a number, not as separate flags: kFitted is 5 and shares
  // bits with kTyping and kFlashing. Mask before comparing. Bits 4 to 6 hold the message in the
  // same way, and bits 9 and 10 the index of the item.
  kStepMask = 0xf,
  kChoosing = 0,
  kTyping = 1,
  kFlashing = 3,
  kFitted = 5,
  kMentor = 8,

  kMessageMask = 0x70,
  kEquipMessage = 0x40,
  kGreeting = 0x50,
  kCompletionMessage = 0x60,

  kAlarm = 0x80,
  kMentorDue = 0x100,
  kItemShift = 9,
  kItemMask = 3 << kItemShift,
  kItemFollows = 0x800,
  kNamesItem = 0x1000,
};

// messageTimer counts the letters typed. From kWhole on it times the pause after them.
constexpr int kWhole = 256;
constexpr int kFlashEnd = kWhole + 14;
constexpr int kMentorEnd = kWhole + 14;
constexpr int kFittedEnd = kWhole + 32;
constexpr int kAlarmFrames = 12;

constexpr int kWindowRows = 6;
constexpr int kWindowY = 56;
constexpr _AEERect kHero{60, 86, 34, 63};
constexpr _AEERect kPortrait{55, 96, 34, 34};

// Where each message starts.
struct TextSpot {
  int x, y;
};
constexpr TextSpot kEquipText{100, 76};
constexpr TextSpot kGreetingText{96, 100};
constexpr TextSpot kCompletionText{88, 76};

// An item follows when it has the same WeaponNom2 entry as the weapon of the stage. For the second
// item the result is 0x800 | 1 << 9 = 0xa00.
int startingFlags(int stage) {
  for (int item = 0; item <= Weapon::kItem3 - Weapon::kItem1; ++item) {
    if (WeaponNom2[Weapon::kItem1 + item] == WeaponNom2[weaponOfStage(stage)]) {
      return kItemFollows | item << kItemShift;
    }
  }
  return 0;
}

// Sets the step, the message and the alarm at once.
void enter(APPLET& applet, int phase) {
  // The item's bits and kMentorDue survive. As the phase is only or-ed in, it can set kMentorDue
  // but not clear it, so callers clear that bit themselves.
  applet.sceneFlag = (applet.sceneFlag & ~(kStepMask | kMessageMask | kAlarm)) | phase;
}

struct Message {
  TextSpot at;
  std::string text;
};

// The message that sceneFlag names.
Message messageOf(const APPLET& applet) {
  const int flags = applet.sceneFlag;
  const int item = (flags & kItemMask) >> kItemShift;
  // The names of the items stand after those of the boss weapons in strWepGet, so the second item
  // is found at kBossStageCount + 1.
  const std::string name = strWepGet[flags & kNamesItem ? kBossStageCount + item : applet.stageNo];
  switch (flags & kMessageMask) {
    case kGreeting:
      return {kGreetingText, "MESSAGE FROM$nRO.VARAR."};
    case kCompletionMessage:
      return {kCompletionText, name + "$n COMPLETED!$n TAKE IT$nINTO BATTLE!"};
    default:
      return {kEquipText, "NOW FITTED$n WITH $n" + name};
  }
}

// Types one letter more of the message each frame. Answers whether it is whole.
bool typeMessage(APPLET& applet) {
  // Without a message the timer is left alone, which lets WeaponGetDraw use it to count the frames
  // of the alarm.
  if (!(applet.sceneFlag & kMessageMask)) return false;
  const auto [at, text] = messageOf(applet);
  const bool whole = applet.DrawTextSPString(text, at.x, at.y, kColorWhite, applet.messageTimer);
  ++applet.messageTimer;
  return whole;
}

void drawHero(APPLET& applet, bool newColours) {
  const DibSlot colours = newColours ? slot::kWeaponGetAfter : slot::kWeaponGetBefore;
  applet.Draw(kHero.x, kHero.y, 0, 0, kHero.dx, kHero.dy, colours, ggz::kWeaponGetVolt);
}

void drawMentor(APPLET& applet) {
  applet.Draw(kPortrait.x, kPortrait.y, 0, 0, kPortrait.dx, kPortrait.dy, slot::kMentor,
              ggz::kMentor);
}

// Decides by what is still to come. With no mentor due it starts the fitting text; with one due it
// waits until the alarm bit is gone and then starts the greeting.
void chooseMessage(APPLET& applet) {
  if (!(applet.sceneFlag & kMentorDue)) {
    enter(applet, kTyping | kEquipMessage);
  } else if (!(applet.sceneFlag & kAlarm)) {
    enter(applet, kMentor | kGreeting);
    applet.sceneFlag &= ~kMentorDue;
  }
}

void holdMentorMessage(APPLET& applet) {
  // Lifts the timer from the letter count to 256, from where typeMessage adds one a frame until
  // the pause ends at 270. The greeting then leads to the completion text, and that one to
  // kChoosing with no mentor due, which starts the fitting of the item.
  applet.messageTimer = std::max(applet.messageTimer, kWhole);
  if (applet.messageTimer < kMentorEnd) return;
  const bool greeted = (applet.sceneFlag & kMessageMask) == kGreeting;
  applet.sceneFlag &= ~kMentorDue;
  enter(applet, greeted ? kMentor | kCompletionMessage | kMentorDue : kChoosing);
  applet.messageTimer = 0;
}

void announceItem(APPLET& applet) {
  applet.SetPalette(slot::kWeaponGetBefore, pal::kWeaponGet + applet.stageNo);
  applet.SetPalette(slot::kWeaponGetAfter, pal::kWeaponGetItem);
  // Assigning the whole word drops kItemFollows, so the second fitting ends in keepWeapon instead
  // of announcing the item again.
  applet.sceneFlag = (applet.sceneFlag & kItemMask) | kNamesItem | kMentorDue | kAlarm;
  applet.messageTimer = 0;
}

void keepWeapon(APPLET& applet) {
  dropStockMusic(applet);
  applet.media.silence();
  applet.ownedWeapons |= WeaponNom[kWonBits + applet.stageNo];
  applet.saveStageClear();
  unlockAchievement(applet.gameMode, kStageAchievement[applet.stageNo]);
  applet.ctrlFunc = scene<&APPLET::StageSelectInit>;
}

void runStep(APPLET& applet, bool messageWhole) {
  const auto goOnTo = [&](Flag step) {
    // The message stays set and the timer starts at 256, past the typed letters, so the text
    // remains on screen while the step is timed.
    enter(applet, step | kEquipMessage);
    applet.messageTimer = kWhole;
  };
  switch (applet.sceneFlag & kStepMask) {
    case kChoosing:
      chooseMessage(applet);
      break;
    case kTyping:
      drawHero(applet, false);
      if (messageWhole) goOnTo(kFlashing);
      break;
    case kFlashing:
      // Old and new colours take turns frame by frame until the timer reaches 270.
      drawHero(applet, applet.messageTimer % 2 == 0);
      if (applet.messageTimer >= kFlashEnd) goOnTo(kFitted);
      break;
    case kFitted:
      drawHero(applet, true);
      if (applet.messageTimer < kFittedEnd) break;
      if (applet.sceneFlag & kItemFollows) {
        announceItem(applet);
      } else {
        keepWeapon(applet);
      }
      break;
    case kMentor:
      drawMentor(applet);
      if (messageWhole) holdMentorMessage(applet);
      break;
  }
}

// One press shows the message whole, and another ends the pause after it.
void hurry(APPLET& applet) {
  if ((applet.sceneFlag & kStepMask) != kMentor) {
    applet.sceneFlag = (applet.sceneFlag & ~kStepMask) | kFitted;
  }
  applet.messageTimer = applet.messageTimer < kWhole ? kWhole : kFittedEnd;
}

}  // namespace

void APPLET::WeaponGetInit() {
  tamo_lib::Lib_DeviceSystem::setFps(kMenuFps);
  emptyActorPool();
  sceneFlag = startingFlags(stageNo);
  messageTimer = 0;
  SetPalette(WeaponNom[stageNo], pal::kNone);
  SetPalette(slot::kWeaponGetBefore, pal::kNone);
  SetPalette(slot::kWeaponGetAfter, pal::kWeaponGet + stageNo);
  disableSoftKeys();
  pad->set(PAD_MODE_MENU);
  media.playAsStock(Music::kWeaponGet, kLoopForever);
  runAlone(*this, scene<&APPLET::WeaponGetCtrl>, scene<&APPLET::WeaponGetDraw>);
}

// Empty because typing advances the timer as it draws, so the steps run in WeaponGetDraw.
void APPLET::WeaponGetCtrl() {}

void APPLET::WeaponGetDraw() {
  const bool red = (sceneFlag & kAlarm) && messageTimer % 2 != 0;
  const int palette = red ? pal::kWindowRed : pal::kNone;
  SetPalette(slot::kMenuBackdrop, palette);
  drawBackdrop(*this);
  WindowDraw(kWindowRows, kWindowY, true, palette);

  const bool messageWhole = typeMessage(*this);
  // Counts from 0 and ends on the thirteenth frame. kChoosing is entered before runStep, so the
  // greeting is chosen in that same frame.
  if ((sceneFlag & kAlarm) && ++messageTimer > kAlarmFrames) {
    messageTimer = 0;
    enter(*this, kChoosing);
  }
  runStep(*this, messageWhole);
  // Comes after runStep, so a press takes effect in the next frame.
  if (triggered(*this, KEY_SELECT)) hurry(*this);
  menuRedraw = false;
}
