#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/core/fix8.h"
#include "actors/core/gt_param.h"

class APPLET;
struct GENERAL_TASK;

/// One frame of an actor's behaviour. Answers kStay or kRemove.
using StateFunc = uint16_t (*)(GENERAL_TASK*);
using DrawProc = void (*)(GENERAL_TASK*);

inline constexpr uint16_t kStay = 0;
inline constexpr uint16_t kRemove = TaskFlag::kDelete;

template <uint16_t (GENERAL_TASK::*kMember)()>
uint16_t forwardState(GENERAL_TASK* task) {
  return (task->*kMember)();
}

/// A member as a StateFunc: `stateFunc = state<&GENERAL_TASK::GTS_P_Stand>;`
template <uint16_t (GENERAL_TASK::*kMember)()>
inline constexpr StateFunc state = &forwardState<kMember>;

/// How one actor is remembered beyond the current call. It is used like a pointer, and reads as
/// null once that actor has been freed, even if its record has gone to another since:
/// `if (parent) p.x = parent->param->x;`
class ActorRef {
 public:
  constexpr ActorRef() = default;
  ActorRef(GENERAL_TASK* task);

  GENERAL_TASK* get() const;
  operator GENERAL_TASK*() const { return get(); }
  GENERAL_TASK* operator->() const { return get(); }

 private:
  GENERAL_TASK* task_ = nullptr;
  uint32_t serial_ = 0;
};

/// One actor: a record of the pool. Its functions are listed under the file that defines them.
struct GENERAL_TASK {
  APPLET* applet = nullptr;
  StateFunc stateFunc = nullptr;
  DrawProc drawProc = nullptr;
  StateFunc prevStateFunc = nullptr;
  GENERAL_TASK* prev = nullptr;  ///< Neighbours in the group's list.
  GENERAL_TASK* next = nullptr;
  ActorRef parent;
  std::array<ActorRef, 6> child;
  int16_t group = -1;
  int16_t drawPri = DrawPri::kNotDrawn;
  uint16_t flags = 0;         ///< TaskFlag
  int16_t counter = 0;        ///< Drops by one after every step.
  uint32_t serial = 0;        ///< Counts the actors that have left this record.
  GT_PARAM* param = nullptr;  ///< Null while the record is free.

  template <uint16_t (GENERAL_TASK::*kMember)()>
  bool inState() const {
    return stateFunc == state<kMember>;
  }
  void changeState(StateFunc newState) {
    prevStateFunc = stateFunc;
    stateFunc = newState;
  }
  void changeState(StateFunc newState, int anim) {
    changeState(newState);
    param->reqAnim = anim;
  }
  /// The next pool step frees the actor, as if its state had answered kRemove.
  void markForRemoval() { flags |= TaskFlag::kDelete; }
  void setHidden(bool hidden) {
    flags = hidden ? flags | TaskFlag::kHidden : flags & ~TaskFlag::kHidden;
  }

  // core/general_task.cpp
  void TaskInit();
  void ReleaseParam();
  void CreateParam(GT_PARAM& block);
  void Initialize(int priority, int dir, int hp, int link);
  uint16_t Ctrl();
  void playSound(int sound) const;
  /// A draw from the game's generator, 0 to `count` - 1.
  int randomBelow(int count) const;
  /// The hero's parameters; while there is no hero, a blank block whose changes mean nothing.
  GT_PARAM& hero() const;
  bool heroDying() const;
  void faceHero();
  /// Sets off at `speed` towards the point `offsetY` below the hero's feet.
  void aimAtHero(fix8 speed, fix8 offsetY = 0);
  /// Makes an actor of the effects group at a point in world pixels. Null when the pool is full.
  GENERAL_TASK* createEffect(int chara, int x, int y, int imageSet, int anim, int kind,
                             int priority) const;

  // core/kind_table.cpp
  void SetFunc(int kind);

  // core/animation.cpp
  void ActionSub();
  void ActionInitSub();
  void DrawTask();
  static void DrawTask(GENERAL_TASK* task);

  // core/terrain.cpp
  void LandHit();
  void WallHit();
  int WallPassCheck(int column, fix8 height, int block);
  void TikeiCheck();
  void WaterCheck();
  void LandCheck();

  // core/platforms.cpp
  /// How fast the hero may be rising, against the platform, and still land on it.
  enum RideMode : int { kRideStrict, kRideLoose, kRideAnySpeed };
  int RideOnCheck(fix8 left, fix8 top, int width, int mode);
  void BlockAtbSet();
  void BlockAtbReset();
  void BlockAtbSet_FireDog();
  void BlockAtbReset_FireDog();
  void BlockAtbSet_DB();
  void BlockAtbReset_DB();

  // player/movement.cpp
  uint16_t GTS_P_Stand();
  uint16_t GTS_P_Move();
  uint16_t GTS_P_Jump();
  uint16_t GTS_P_Scroll();
  void Common00();
  void KeyAction();
  void CalMove();
  void CalMove_child();
  void CalMove_Ice(bool moving);
  void SetLimitSetMoveY();
  void Common10();
  void ShotAnimCheck();

  // player/ladder.cpp
  uint16_t GTS_P_Ladder();
  void LadderCheck();
  void TopCheck();
  void DownCheck();

  // player/carrier.cpp
  uint16_t GTS_P_Exception();

  // player/damage.cpp
  uint16_t GTS_P_Damage();
  uint16_t GTS_P_Die();

  // player/teleport.cpp
  uint16_t GTS_P_Apper();
  uint16_t GTS_P_Warp();
  uint16_t GTS_P_Warp_Test();
  uint16_t GTS_P_WarpEnd();
  uint16_t GTS_P_Clear();
  void OrderMomentMove(int order);

  // player/firing.cpp
  GENERAL_TASK* PShotCreate(int kind, int chara, int x, int y, fix8 vx, fix8 vy, int dir, int anim,
                            bool enemySide);
  void PlayerShot(int keys);
  uint16_t GTS_S_VoltShot();
  /// A shot has left the screen: if the hero is asking for another of `weapon`, it is fired now.
  void refire(int weapon);
  bool heroMayRefire() const;
  /// Takes one off the count of the hero's shots, if any are counted.
  void uncountShot() const;

  // player/weapons/, a file each
  uint16_t GTS_S_Rolling_Bubble();
  uint16_t GTS_S_Tornado_Volley();
  uint16_t GTS_S_Boomerang();
  uint16_t GTS_S_Charged_Flame();
  uint16_t GTS_S_Orbit_Shield();
  uint16_t GTS_S_Aimed_Blade();
  uint16_t GTS_S_Time_Freeze();
  void TimeFreezeSub(int x, int y);
  uint16_t GTS_S_Sticky_Bomb();
  uint16_t GTS_S_Item_1();
  uint16_t GTS_S_Item_2();
  uint16_t GTS_S_Item_3();

  // enemies/common.cpp
  /// Explodes and leaves a random pick-up.
  void Common01();
  /// Only the explosion: at an offset, or at a point, in pixels.
  void Common01(int dx, int dy);
  void Common01Ex(int x, int y);
  /// The flash that stays on an actor who has been hit.
  GENERAL_TASK* createHitSpark();
  /// Only the pick-up, from the middle of the hit rectangle.
  void dropItem();
  int GetDropItemNo();
  /// Animates, then joins the attackers and the targets of this frame.
  void Common03();
  /// Sets `flag` and answers true the first time. An actor born while time stands still is
  /// animated once here, or it would stay invisible.
  bool firstFrame(int32_t& flag);
  /// True while time stands still; the actor then still hurts and can be hurt.
  bool FreezeEnemy();
  bool FreezeEnemy2();
  bool GTF_Shot_Die();
  /// 1 when the actor is beyond one of the given Edges of the view.
  int ScreenOutCheck(int sides);
  int ScreenOutHitCheck();
  uint16_t removeIfOutside(int sides = Edge::kAny) {
    return ScreenOutCheck(sides) ? kRemove : kStay;
  }
  /// Lets the enemy list entry that spawned the actor, if there is one, spawn again.
  void releaseSpawnEntry();

  // enemies/plain_shots.cpp
  uint16_t GTF_E_Normal();
  uint16_t GTS_S_Cloud_Sho();
  uint16_t GTS_S_Soldier_Tama();
  uint16_t GTS_S_Rabbit_Tama();
  uint16_t GTS_S_FireDog_Tama();
  uint16_t GTS_S_Mortar_Tama();
  uint16_t GTS_S_HardHat_Tama();
  uint16_t GTS_S_Thrower_Tama();

  // enemies/effects.cpp
  uint16_t GTS_E_Exprosion();
  uint16_t GTS_E_Spark1();
  uint16_t GTS_E_Spark2();
  uint16_t GTS_E_Die();
  uint16_t GTS_E_SPlinter();
  uint16_t GTS_E_Water();

  // enemies/items.cpp
  uint16_t GTS_Item();
  uint16_t GTS_ItemBoss();

  // enemies/: walkers
  uint16_t GTS_E_Frog();  // frog.cpp
  uint16_t GTS_E_Frog_Mini();
  uint16_t GTS_E_Snail();    // snail.cpp
  uint16_t GTS_E_Spring();   // spring.cpp
  uint16_t GTS_E_Rabbit();   // rabbit.cpp
  uint16_t GTS_E_Monkey();   // monkey.cpp
  uint16_t GTS_E_Runner();   // runner.cpp
  uint16_t GTS_E_Mole();     // mole.cpp
  uint16_t GTS_E_Bouncer();  // bouncer.cpp
  uint16_t GTS_E_Armour();   // armour.cpp
  uint16_t GTS_E_Soldier();  // soldier.cpp
  uint16_t GTS_E_Gear();     // gear.cpp
  uint16_t GTS_E_Gear_Ch();
  uint16_t GTS_E_BlockStack();  // block_stack.cpp
  uint16_t GTS_E_BlockStack_Body();
  uint16_t GTS_E_BlockStack_Hahen();
  uint16_t GTS_E_HardHat();  // hard_hat.cpp

  // enemies/: fliers and swimmers
  uint16_t GTS_E_Shrimp();  // shrimp.cpp
  uint16_t GTS_E_Cloud();   // cloud.cpp
  uint16_t GTS_E_Cloud_Ene();
  uint16_t GTS_E_Propeller();  // propeller.cpp
  uint16_t GTS_E_Flier();      // flier.cpp
  uint16_t GTS_E_Bat();        // bat.cpp
  uint16_t GTS_E_Fish();       // fish.cpp
  uint16_t GTS_E_Bird();       // bird.cpp
  uint16_t GTS_E_Bird_Tamago();
  uint16_t GTS_E_Bird_Mini();
  uint16_t GTS_E_Jellyfish();  // jellyfish.cpp

  // enemies/: turrets, spawners and hazards
  uint16_t GTS_E_Angler();  // angler.cpp
  uint16_t GTS_E_Angler_Muteki();
  uint16_t GTS_E_Goblin();  // goblin.cpp
  uint16_t GTS_E_Goblin_Tuno();
  uint16_t GTS_E_Goblin_Mini();
  uint16_t GTS_E_WormPipe();  // worm_pipe.cpp
  uint16_t GTS_E_WormPipe_Kune();
  uint16_t GTS_E_Fan();      // fan.cpp
  uint16_t GTS_E_FireDog();  // fire_dog.cpp
  uint16_t GTS_E_Press();    // press.cpp
  uint16_t GTS_O_Press_Block1();
  uint16_t GTS_O_Press_Block2();
  uint16_t GTS_E_Mortar();  // mortar.cpp
  uint16_t GTS_E_Reza_l();  // laser.cpp
  uint16_t GTS_E_Reza_r();
  uint16_t GTS_E_Akaieki();  // acid_dripper.cpp
  uint16_t GTS_E_Thrower();  // thrower.cpp
  uint16_t GTS_E_Hari();     // spikes.cpp

  // enemies/: platforms and scenery
  uint16_t GTS_E_Banissyukyubu();  // rhythm_block.cpp
  uint16_t GTS_E_Ride_Block();     // ride_block.cpp
  uint16_t GTS_E_Bom_Block();      // bomb_block.cpp
  uint16_t GTS_E_Doragon_Block();  // dragon_block.cpp
  uint16_t GTS_E_Rihuto();         // lift.cpp
  uint16_t GTS_O_Wapu_Tenmetu();   // teleporter.cpp
  uint16_t GTS_O_Star();           // star.cpp
  uint16_t GTS_O_Start_Voltboy();  // title_hero.cpp
  uint16_t GTS_O_Gorm_Dogeza();    // craft_part.cpp
  uint16_t GTS_O_End_Voltboy();    // ending_actors.cpp
  uint16_t GTS_O_End_Obj();

  // bosses/boss.cpp
  void BossDamageSet();
  void BossDie();
  void BoosKO();

  // bosses/marine.cpp
  uint16_t GTS_E_Dirudidid();
  uint16_t GTS_S_Marine_Awa();
  uint16_t GTS_S_Marine_Tama();

  // bosses/swift.cpp
  uint16_t GTS_E_ZorudEda();
  uint16_t GTS_S_Swift_Tama();

  // bosses/lava.cpp
  uint16_t GTS_E_ZizoVaz();
  uint16_t GTS_S_Lava_Tama();

  // bosses/sky.cpp
  uint16_t GTS_E_DedEzo();
  uint16_t GTF_E_Sky_Tama();
  uint16_t GTF_PR_Sky_Tama();

  // bosses/fern.cpp
  uint16_t GTS_E_VizaRev();
  uint16_t GTF_E_Fern_Shield();
  uint16_t GTS_S_Fern_Tama();

  // bosses/steel.cpp
  uint16_t GTS_E_RedevAvi();
  uint16_t GTS_PR_SteelL_Lift();
  uint16_t GTS_O_Steel_Lift();
  uint16_t GTF_S_Steel_Tama();

  // bosses/prism.cpp
  uint16_t GTS_E_VididIdo();
  uint16_t GTS_S_Prism_Tama();

  // bosses/blast.cpp
  uint16_t GTS_E_ZozezOro();
  uint16_t GTS_S_Blast_Tama();
  uint16_t GTS_S_Blast_Exprosion();

  // bosses/dragon.cpp
  uint16_t GTS_E_Dragon();
  uint16_t GTF_S_Dragon_Tama();

  // bosses/block_pair.cpp
  uint16_t GTS_E_BlockPair();
  uint16_t GTS_PR_BlockPair();

  // bosses/turret.cpp
  uint16_t GTS_E_Turret();
  uint16_t GTS_PR_Turret();
  uint16_t GTS_S_Turret_Tama();

  // bosses/tank.cpp
  uint16_t GTS_E_Tank();
  uint16_t GTF_S_Tank_Helmet();
  uint16_t GTS_S_Tank_Tama();

  // bosses/gorm.cpp, gorm_machine.cpp, gorm_phantom.cpp
  uint16_t GTS_E_Horoguramu();
  uint16_t GTS_E_Gorm();
  uint16_t GTS_S_Gorm_Machine_Tama();
  uint16_t GTS_S_Gorm_Horo_Tama();
};

inline ActorRef::ActorRef(GENERAL_TASK* task)
    : task_(task && task->param ? task : nullptr), serial_(task ? task->serial : 0) {}

inline GENERAL_TASK* ActorRef::get() const {
  return task_ && task_->serial == serial_ ? task_ : nullptr;
}
