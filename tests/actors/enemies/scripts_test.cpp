// What the animation scripts must say about hurting and being hurt.
#include "actors/enemy_test.h"

namespace {

// Plays animation scripts on bare dummy tasks, apart from the enemies' own behaviour, to see which
// contact bits the scripts raise by themselves.
class EnemyScripts : public EnemyTest {
 protected:
  static constexpr int kBoth = EventBit::kHurts | EventBit::kHittable;

  // The contact bits that an animation has raised after a few seconds.
  static int contactBits(int chara, int anim) {
    GENERAL_TASK& task = dummy(Group::kEnemy, chara, HitSide::kEnemy, 0, 0, 0, 0);
    task.param->restartAnim(anim);
    // Advancing the animation directly leaves out the control code, which could otherwise change
    // the animation or move the task. The bits are read as they stand after the sixtieth frame.
    for (int frame = 0; frame < 60; ++frame) task.ActionSub();
    const int bits = task.param->eventBits & kBoth;
    // The dummy is removed so that it cannot take part in later checks.
    applet().gtManager.Delete(&task);
    return bits;
  }
};

TEST_F(EnemyScripts, MoversNestsAndScenerySitOutTheCollisions) {
  begin();
  for (const auto& [chara, anim] : {std::pair{Chara::kGear, 0},
                                    {Chara::kMole, 0},
                                    {Chara::kMole, 1},
                                    {Chara::kFlier, 0},
                                    {Chara::kPropeller, 0},
                                    {Chara::kCloud, 0},
                                    {Chara::kBirdEgg, 1},
                                    {Chara::kBirdEgg, 2},
                                    {Chara::kFireDog, 4},
                                    {Chara::kRhythmBlock, 0},
                                    {Chara::kRideBlock, 0},
                                    {Chara::kDragonBlock, 0},
                                    {Chara::kLift, 0},
                                    {Chara::kExplosion, 0},
                                    {Chara::kTimeFreeze, 0},
                                    {Chara::kTimeFreeze, 1}}) {
    // Zero means that neither bit is up: the animation does not hurt the hero and shots do not
    // count against it.
    EXPECT_EQ(contactBits(chara, anim), 0) << chara << ", animation " << anim;
  }
}

TEST_F(EnemyScripts, EveryShotHurtsTheHeroAndCannotBeShotDown) {
  for (const auto& [chara, damage] : {std::pair{Chara::kCloudShot, 2},
                                      {Chara::kThrowerShot, 3},
                                      {Chara::kArmourShot, 2},
                                      {Chara::kSoldierShot, 2},
                                      {Chara::kFireDogShot, 4},
                                      {Chara::kRabbitShot, 2},
                                      {Chara::kMortarShot, 2},
                                      {Chara::kHardHatShot, 2}}) {
    // A fresh start for each shot restores the hero's life, so the damages do not add up.
    begin();
    hero().guard = 0;
    applet().timeStopOn = true;  // So that it stays where it is put.
    applet().EnemyShotCreate(chara, kHeroX, kFloorY - 4, Dir::kLeft);
    step();
    EXPECT_EQ(hero().hp, kFullLife - damage) << chara;
    // Equality with the hurting bit alone also proves that the hittable bit is down, which is why
    // the hero's shots cannot destroy it.
    EXPECT_EQ(contactBits(chara, 0), EventBit::kHurts) << chara;
  }
}

}  // namespace
