// Work words, steps and animations that are set or read from outside the actor's own file: by its
// maker, the collision pass or the stage. All others are named where the actor is written.
#pragma once

/// Indices into GT_PARAM::work.
namespace Work {

inline constexpr int kStep = 0;

// The hero's shots.
inline constexpr int kShotAge = 7;
inline constexpr int kBladeDeflected = 2;
inline constexpr int kBombFuse = 1;
inline constexpr int kBubbleDeflected = 2;
inline constexpr int kFlamePhase = 1;
inline constexpr int kFlameLevel = 3;
inline constexpr int kFlameDeflected = 4;
inline constexpr int kShieldUsedUp = 1;
inline constexpr int kShieldHeroLeft = 2;

// Bosses.
inline constexpr int kBossRole = 1;  ///< BossRole, or GormRole in Gorm's actors
// A boss on show drops to its floor, lands, and strikes its pose after a while.
inline constexpr int kShowPoseTimer = 2;
inline constexpr int kShowLanded = 3;
inline constexpr int kDragonIntro = 2;
inline constexpr int kLavaTargetX = 3;
inline constexpr int kLavaWeaving = 4;
inline constexpr int kSwiftDeflected = 6;
inline constexpr int kGormLeg = 2;  ///< GormLeg, of his craft over the castle

// Enemies and effects.
inline constexpr int kBatHasBitten = 3;
inline constexpr int kMoleSlot = 1;
inline constexpr int kTeleporterPad = 1;
inline constexpr int kMortarShellSteep = 2;
inline constexpr int kOrbCircling = 1;
inline constexpr int kOrbMirrored = 2;

}  // namespace Work

namespace FlamePhase {
enum : int { kCharging, kReleased, kFlying, kCancelled };
}

namespace ShieldStep {
enum : int { kFired, kWhole, kDeflected };
}

namespace BubbleStep {
enum Step : int { kFired, kHopping, kLoose, kDeflected };
}

namespace BoomerangStep {
enum Step : int { kFired, kThrown, kFlying };
}

/// A stage boss is only on show, in its stage's introduction or the ending, until it is made to
/// fight.
namespace BossRole {
enum Role : int { kOnShow, kFighting };
}

/// Gorm is one kind of actor in five roles.
namespace GormRole {
enum Role : int { kOverCastle, kMachine, kArriving, kPhantom, kBeaten };
}

namespace GormLeg {
enum Leg : int { kBowing = 0, kFlyingIn = 1, kSweepingRight = 10, kSweepingLeft = 12 };
}

namespace DragonIntro {
enum : int { kChasing, kStopRequested, kRoaring };
}

// Animations, by their numbers in the actors' scripts.

/// The ring stays on the hero while it forms and while it circles him.
namespace ShieldAnim {
enum Pose : int { kForming, kCircling, kThrown, kDeflected };
}

/// Core and outer blasts do a blast's damage, side blasts the bomb's. All end as smoke.
namespace BombAnim {
enum Pose : int { kFlying, kStuck, kFuse, kExploding, kCoreBlast, kSmoke, kSideBlast, kOuterBlast };
}

namespace TornadoAnim {
enum Pose : int { kRising, kDeflected };
}

namespace BoomerangAnim {
enum Pose : int { kSpinning, kDeflected };
}

namespace SnailAnim {
enum Pose : int { kWithShell, kBare, kFlyingShell };
}

namespace LavaBossAnim {
enum Pose : int { kThrowing = 3, kWaiting, kBoiling, kWindingUp, kDashing, kStopping, kTurning };
}
