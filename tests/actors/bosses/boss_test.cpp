/*
 * Builds small stages around the boss rooms, plays into them until the fight is on, and supplies
 * the blows and the records that the boss tests rely on. Each way in starts a stage, waits for the
 * introduction and ends in awaitFight(). From then on watch() runs the frames and fills poses,
 * made and harmful; frames run by a bare step() or stepUntil() leave no trace there. strike() goes
 * through watch(), so a blow costs one recorded frame.
 */
#include "actors/bosses/boss_test.h"

#include <algorithm>

#include "applet/stage/test_stages.h"
#include "data/boss_rooms.h"

namespace {

// A screen walled on both sides, with a door at the foot of one or both of them.
TestStage::Picture arena(int floorY, bool doorAhead) {
  // Each resize() only appends the rows still missing: wall down to the door, kDoorHeight rows of
  // door, then solid ground from the floor to the bottom.
  TestStage::Picture picture(floorY / kChipSize - kDoorHeight, "#..............#");
  picture.resize(floorY / kChipSize, doorAhead ? "D..............D" : "D..............#");
  picture.resize(kBlockRows, "################");
  return picture;
}

// A room, the screen before its door, and where the hero starts in that.
std::pair<TestStage, GameTest::Start> behindDoor(int stage, int doorOrder, int x, int floorY) {
  const int column = x / kBlockWidth;
  // Rounds down for floors above zero height too: for floorY -48, floor is kBlockHeight - 48 and
  // row is -1, where a plain % and / would give -48 and 0.
  const int floor = (floorY % kBlockHeight + kBlockHeight) % kBlockHeight;
  const int row = (floorY - floor) / kBlockHeight;
  return {TestStage()
              .screen(column - 1, row, doorOrder, arena(floor, true))
              .screen(column, row, doorOrder + 1, arena(floor, false)),
          {.stage = stage, .x = (column - 1) * kBlockWidth + 127, .y = floorY}};
}

}  // namespace

void BossTest::enterStageBoss(int stage, int mode) {
  auto [rooms, where] = behindDoor(stage, StageDoorDataTbl[DoorRow::kSecondScreen][stage],
                                   kStageBosses[stage].x, kStageBosses[stage].landingY);
  where.mode = mode;
  start(rooms, where);
  stepUntil([] { return applet().bossIntroOn; }, Key::kRight);
  awaitFight();
}

void BossTest::enterFortressBoss(int stage) {
  if (stage == Stage::kFortress1) {
    start(TestStage().corridor(5, 11, -6, 20), {.stage = stage, .x = 3199, .y = -1248});
    // awaitFight() sets this as well, but here three waits come before it.
    applet().playerNoHit = true;
    stepUntil([] { return applet().dragonFight; }, Key::kRight);
    stepUntil([] { return applet().bossFightOn; });
    stepUntil([] { return !boss().guard; });
    return awaitFight();
  }
  if (stage == Stage::kFortress5) return enterRematch(kCentrePad);

  if (stage == Stage::kFortress2) {
    start(TestStage().screen(10, 6, 16, test_stages::kHole).screen(10, 7, 17),
          {.stage = stage, .x = 2687, .y = 1632});
    // The way in is a drop through the hole, so the hero walks right until the view starts to
    // scroll vertically; the wait for the introduction follows below.
    stepUntil([] { return applet().udScrollFlag != Flip::kNone; }, Key::kRight);
  } else {
    const auto [x, floorY] = stage == Stage::kFortress3   ? std::pair{1920, 2112}
                             : stage == Stage::kFortress4 ? std::pair{1408, -48}
                                                          : std::pair{1664, 928};
    auto [rooms, where] = behindDoor(stage, fortressDoorScreen(stage), x, floorY);
    start(rooms, where);
  }
  stepUntil([] { return applet().bossIntroOn; }, Key::kRight);
  awaitFight();
}

TestStage BossTest::teleporterRoom() {
  const TestStage::Picture hub(2, "################");
  TestStage::Picture closed(12, "#..............#");
  closed.resize(kBlockRows, "################");
  return TestStage()
      .screen(0, 0, 0, hub)
      .screen(1, 0, 10, closed)
      .screen(2, 0, 20, closed)
      .screen(0, 1, kGormRoomOrder)
      .screen(0, 2, 40, hub)
      .screen(1, 1, 50);
}

void BossTest::enterRematch(int pad) {
  start(teleporterRoom(), {.stage = Stage::kFortress5, .x = 72, .y = 208});
  // Asks for the warp directly instead of walking the hero onto the pad.
  applet().warpPad = pad;
  applet().warpRequest = true;
  stepUntil([] { return applet().bossIntroOn; });
  awaitFight();
}

void BossTest::awaitFight() {
  applet().playerNoHit = true;
  // The two records are cleared at different times: poses keeps what the boss shows during the
  // rest of its introduction, while made starts empty with the fight. Actors already present stay
  // in known_ and are not counted later.
  poses.clear();
  watchUntil([] { return !applet().bossIntroOn && applet().doorState == 0; });
  made.clear();
}

// The answer is negative when the hit gives the target life. The current weapon is the buster
// afterwards, whatever it was before.
int BossTest::strike(GENERAL_TASK* target, int weapon, int charge) {
  const ActorRef struck = target;
  const int before = target->param->hp;
  applet().curWeapon = weapon;

  // It is put in the middle of the target's rectangle after the target has moved.
  GENERAL_TASK& shot = dummy(Group::kShot, Chara::kVoltShot + weapon, HitSide::kPlayer,
                             EventBit::kHurts, kSmallRect, 0, 0);
  shot.parent = target;
  shot.param->work[3] = charge;
  shot.changeState([](GENERAL_TASK* task) {
    const GT_PARAM& aim = *task->parent->param;
    GT_PARAM& p = *task->param;
    // The rectangle's offset marks its foot, so half its height is taken off to reach the middle;
    // forward() turns the sideways offset the way the target faces. Equal old and new places leave
    // the shot no travel.
    p.x = p.oldX = aim.x + px(aim.forward(aim.rectOffX));
    p.y = p.oldY = aim.y + px(aim.rectOffY - aim.hitSize().h / 2);
    applet().gtManager.AttackRequest(task);
    return kStay;
  });
  watch(1);
  shot.markForRemoval();
  applet().curWeapon = Weapon::kBuster;
  return before - struck->param->hp;
}

void BossTest::beatWith(int weapon, int charge) {
  // The limit makes a weapon that does no harm fail the test instead of looping forever. Blows
  // that land while the boss cannot be hurt merely use up frames.
  for (int i = 0; i < 1000 && boss().hp > 0; ++i) strikeBoss(weapon, charge);
  ASSERT_LT(boss().hp, 1);
}

void BossTest::fireTimeFreeze() {
  applet().curWeapon = Weapon::kTimeFreeze;
  applet().WeaponEnergy[Weapon::kTimeFreeze] = kFullEnergy;
  watchUntil([] { return applet().timeStopOn; }, Key::kShot, 5);
}

void BossTest::doomHero() {
  // Undoes the protection that awaitFight() gave him.
  applet().playerNoHit = false;
  hero().hp = 1;
  GENERAL_TASK& hazard = hazardOnHero(Chara::kFrog);
  hazard.changeState([](GENERAL_TASK* task) {
    if (task->counter < 0) return kRemove;
    applet().gtManager.AttackRequest(task);
    return kStay;
  });
}

void BossTest::watch(int frames, Keys keys) {
  for (int i = 0; i < frames; ++i) {
    step(keys);
    if (applet().bossTask) poses.insert(boss().reqAnim);
    std::erase(known_, nullptr);
    applet().gtManager.forEach([&](GENERAL_TASK& task) {
      const GT_PARAM& p = *task.param;
      // Stands before the check for known actors, because an actor may become harmful some time
      // after it appeared.
      if (p.hitSide == HitSide::kEnemy && (p.eventBits & EventBit::kHurts)) harmful.insert(p.chara);
      if (std::ranges::find(known_, &task, &ActorRef::get) != known_.end()) return;
      known_.emplace_back(&task);
      ++made[task.param->chara];
    });
  }
}

std::string BossTest::sceneAfterPlay() {
  // Twice the usual limit, as the end of a fight has to play out before the scene changes.
  watchUntil([] { return sceneNow() != "GameMainCtrl"; }, Key::kNone, 1000);
  return sceneNow();
}
