/*
 * Settles how a new actor starts. SetFunc takes a kind, looks up the matching state function in a
 * switch, hands it to changeState and then picks the draw procedure, so one number decides both
 * behaviour and drawing. GT_MANAGER::Entry calls it for actors made by kind, before it fills in
 * their GT_PARAM; the Entry that is given a StateFunc bypasses the table. The kind is not stored
 * here, so later code has to tell actors apart by state function, as AllFuncKill does, or by
 * chara.
 */
#include "actors/core/general_task.h"

namespace {

// The states are all members of GENERAL_TASK, so there is no class per kind: a new kind needs a
// member function there and a case here. state<> turns the member into the StateFunc that
// changeState takes and AllFuncKill compares. The order of the cases has no effect, but two labels
// with the same value will not compile.
StateFunc firstStateOf(int kind) {
  using T = GENERAL_TASK;
  // clang-format off
  switch (kind) {
    // The player's states have kinds of their own, so an actor can be made directly in one of
    // them: kPlayerWarp begins in GTS_P_Warp without passing through GTS_P_Stand.
    case Kind::kPlayerStand:             return state<&T::GTS_P_Stand>;
    case Kind::kPlayerMove:              return state<&T::GTS_P_Move>;
    case Kind::kPlayerJump:              return state<&T::GTS_P_Jump>;
    case Kind::kPlayerLadder:            return state<&T::GTS_P_Ladder>;
    case Kind::kPlayerScroll:            return state<&T::GTS_P_Scroll>;
    case Kind::kPlayerDamage:            return state<&T::GTS_P_Damage>;
    case Kind::kPlayerDie:               return state<&T::GTS_P_Die>;
    case Kind::kPlayerAppear:            return state<&T::GTS_P_Apper>;
    case Kind::kPlayerWarp:              return state<&T::GTS_P_Warp>;
    case Kind::kPlayerWarpEnd:           return state<&T::GTS_P_WarpEnd>;
    case Kind::kPlayerClear:             return state<&T::GTS_P_Clear>;
    // Kind and function names do not always match, so search by the function named here when
    // following a kind to its code.
    case Kind::kPlayerCarrier:           return state<&T::GTS_P_Exception>;
    // Shots are actors like the rest. Each one made through Entry takes a pool record, and when
    // the pool is at its limit Entry answers null and there is no shot.
    case Kind::kVoltShot:                return state<&T::GTS_S_VoltShot>;
    case Kind::kRollingBubble:           return state<&T::GTS_S_Rolling_Bubble>;
    case Kind::kTornadoVolley:           return state<&T::GTS_S_Tornado_Volley>;
    case Kind::kBoomerang:               return state<&T::GTS_S_Boomerang>;
    case Kind::kChargedFlame:            return state<&T::GTS_S_Charged_Flame>;
    case Kind::kOrbitShield:             return state<&T::GTS_S_Orbit_Shield>;
    case Kind::kAimedBlade:              return state<&T::GTS_S_Aimed_Blade>;
    case Kind::kTimeFreeze:              return state<&T::GTS_S_Time_Freeze>;
    case Kind::kStickyBomb:              return state<&T::GTS_S_Sticky_Bomb>;
    // The kind alone does not decide whether such an actor shows at once: Entry tests the chara it
    // is given, which is a separate argument.
    case Kind::kItem1:                   return state<&T::GTS_S_Item_1>;
    case Kind::kItem2:                   return state<&T::GTS_S_Item_2>;
    case Kind::kItem3:                   return state<&T::GTS_S_Item_3>;
    case Kind::kFrog:                    return state<&T::GTS_E_Frog>;
    case Kind::kFrogMini:                return state<&T::GTS_E_Frog_Mini>;
    case Kind::kSnail:                   return state<&T::GTS_E_Snail>;
    case Kind::kShrimp:                  return state<&T::GTS_E_Shrimp>;
    case Kind::kAngler:                  return state<&T::GTS_E_Angler>;
    // A part with its own kind is a separate actor. Entry by kind leaves parent null, so
    // AllUnActive and AllActive on the main actor reach the part only once its parent has been
    // set.
    case Kind::kAnglerBody:              return state<&T::GTS_E_Angler_Muteki>;
    case Kind::kGoblin:                  return state<&T::GTS_E_Goblin>;
    case Kind::kGoblinHorn:              return state<&T::GTS_E_Goblin_Tuno>;
    case Kind::kGoblinMini:              return state<&T::GTS_E_Goblin_Mini>;
    case Kind::kCloud:                   return state<&T::GTS_E_Cloud>;
    case Kind::kCloudRider:              return state<&T::GTS_E_Cloud_Ene>;
    case Kind::kCloudShot:               return state<&T::GTS_S_Cloud_Sho>;
    case Kind::kWormPipe:                return state<&T::GTS_E_WormPipe>;
    case Kind::kWorm:                    return state<&T::GTS_E_WormPipe_Kune>;
    case Kind::kFan:                     return state<&T::GTS_E_Fan>;
    case Kind::kSpring:                  return state<&T::GTS_E_Spring>;
    case Kind::kArmour:                  return state<&T::GTS_E_Armour>;
    case Kind::kSoldierShot:             return state<&T::GTS_S_Soldier_Tama>;
    case Kind::kPropeller:               return state<&T::GTS_E_Propeller>;
    case Kind::kFlier:                   return state<&T::GTS_E_Flier>;
    case Kind::kBat:                     return state<&T::GTS_E_Bat>;
    case Kind::kRabbit:                  return state<&T::GTS_E_Rabbit>;
    case Kind::kRabbitShot:              return state<&T::GTS_S_Rabbit_Tama>;
    case Kind::kFireDog:                 return state<&T::GTS_E_FireDog>;
    case Kind::kFireDogShot:             return state<&T::GTS_S_FireDog_Tama>;
    case Kind::kMonkey:                  return state<&T::GTS_E_Monkey>;
    case Kind::kPress:                   return state<&T::GTS_E_Press>;
    case Kind::kGear:                    return state<&T::GTS_E_Gear>;
    case Kind::kGearRider:               return state<&T::GTS_E_Gear_Ch>;
    case Kind::kBlockStack:              return state<&T::GTS_E_BlockStack>;
    case Kind::kBlockStackBody:          return state<&T::GTS_E_BlockStack_Body>;
    case Kind::kBlockStackShard:         return state<&T::GTS_E_BlockStack_Hahen>;
    case Kind::kMortar:                  return state<&T::GTS_E_Mortar>;
    case Kind::kMortarShot:              return state<&T::GTS_S_Mortar_Tama>;
    case Kind::kHardHat:                 return state<&T::GTS_E_HardHat>;
    case Kind::kHardHatShot:             return state<&T::GTS_S_HardHat_Tama>;
    case Kind::kFish:                    return state<&T::GTS_E_Fish>;
    // Left and right start in different functions, so an AllFuncKill for one side leaves the other
    // running.
    case Kind::kLaserLeft:               return state<&T::GTS_E_Reza_l>;
    case Kind::kLaserRight:              return state<&T::GTS_E_Reza_r>;
    case Kind::kRhythmBlock:             return state<&T::GTS_E_Banissyukyubu>;
    case Kind::kRideBlock:               return state<&T::GTS_E_Ride_Block>;
    case Kind::kBombBlock:               return state<&T::GTS_E_Bom_Block>;
    case Kind::kDragonBlock:             return state<&T::GTS_E_Doragon_Block>;
    case Kind::kLift:                    return state<&T::GTS_E_Rihuto>;
    case Kind::kAcidDripper:             return state<&T::GTS_E_Akaieki>;
    // Stepped like other actors, although SetFunc takes away its draw procedure.
    case Kind::kSpikes:                  return state<&T::GTS_E_Hari>;
    case Kind::kSoldier:                 return state<&T::GTS_E_Soldier>;
    case Kind::kThrower:                 return state<&T::GTS_E_Thrower>;
    case Kind::kThrowerShot:             return state<&T::GTS_S_Thrower_Tama>;
    case Kind::kBird:                    return state<&T::GTS_E_Bird>;
    case Kind::kBirdEgg:                 return state<&T::GTS_E_Bird_Tamago>;
    case Kind::kBirdMini:                return state<&T::GTS_E_Bird_Mini>;
    case Kind::kRunner:                  return state<&T::GTS_E_Runner>;
    case Kind::kMole:                    return state<&T::GTS_E_Mole>;
    case Kind::kJellyfish:               return state<&T::GTS_E_Jellyfish>;
    case Kind::kBouncer:                 return state<&T::GTS_E_Bouncer>;
    // The one pair of kinds that shares a state function. AllFuncKill cannot tell them apart and
    // removes both, so code that must distinguish them needs another field, such as chara.
    case Kind::kExplosion:
    case Kind::kExplosion2:              return state<&T::GTS_E_Exprosion>;
    case Kind::kMarineBoss:              return state<&T::GTS_E_Dirudidid>;
    case Kind::kMarineBubble:            return state<&T::GTS_S_Marine_Awa>;
    case Kind::kMarineShot:              return state<&T::GTS_S_Marine_Tama>;
    case Kind::kSwiftBoss:               return state<&T::GTS_E_ZorudEda>;
    case Kind::kSwiftShot:               return state<&T::GTS_S_Swift_Tama>;
    case Kind::kLavaBoss:                return state<&T::GTS_E_ZizoVaz>;
    case Kind::kLavaShot:                return state<&T::GTS_S_Lava_Tama>;
    case Kind::kFernBoss:                return state<&T::GTS_E_VizaRev>;
    // The GTF_ prefix makes no difference here: these members pass through state<> just as the
    // GTS_ ones do.
    case Kind::kFernShield:              return state<&T::GTF_E_Fern_Shield>;
    case Kind::kFernShot:                return state<&T::GTS_S_Fern_Tama>;
    case Kind::kSteelBoss:               return state<&T::GTS_E_RedevAvi>;
    // Controllers get DrawTask from SetFunc as well. Keeping one off the screen is up to its
    // flags, its drawPri or a pattern of -1, not to this table.
    case Kind::kSteelController:         return state<&T::GTS_PR_SteelL_Lift>;
    case Kind::kSteelLift:               return state<&T::GTS_O_Steel_Lift>;
    case Kind::kSteelShot:               return state<&T::GTF_S_Steel_Tama>;
    case Kind::kSkyBoss:                 return state<&T::GTS_E_DedEzo>;
    case Kind::kSkyTornado:              return state<&T::GTF_E_Sky_Tama>;
    case Kind::kSkyController:           return state<&T::GTF_PR_Sky_Tama>;
    case Kind::kPrismBoss:               return state<&T::GTS_E_VididIdo>;
    case Kind::kPrismShot:               return state<&T::GTS_S_Prism_Tama>;
    case Kind::kBlastBoss:               return state<&T::GTS_E_ZozezOro>;
    case Kind::kBlastShot:               return state<&T::GTS_S_Blast_Tama>;
    // Has its own function rather than the one kExplosion uses, so an AllFuncKill for
    // GTS_E_Exprosion does not touch it.
    case Kind::kBlastExplosion:          return state<&T::GTS_S_Blast_Exprosion>;
    case Kind::kDragon:                  return state<&T::GTS_E_Dragon>;
    case Kind::kDragonShot:              return state<&T::GTF_S_Dragon_Tama>;
    case Kind::kBlockPair:               return state<&T::GTS_E_BlockPair>;
    case Kind::kBlockPairController:     return state<&T::GTS_PR_BlockPair>;
    case Kind::kTurret:                  return state<&T::GTS_E_Turret>;
    case Kind::kTurretController:        return state<&T::GTS_PR_Turret>;
    case Kind::kTurretShot:              return state<&T::GTS_S_Turret_Tama>;
    case Kind::kTank:                    return state<&T::GTS_E_Tank>;
    case Kind::kTankHelmet:              return state<&T::GTF_S_Tank_Helmet>;
    case Kind::kTankShot:                return state<&T::GTS_S_Tank_Tama>;
    case Kind::kHologram:                return state<&T::GTS_E_Horoguramu>;
    case Kind::kGorm:                    return state<&T::GTS_E_Gorm>;
    case Kind::kGormMachineShot:         return state<&T::GTS_S_Gorm_Machine_Tama>;
    case Kind::kGormPhantomShot:         return state<&T::GTS_S_Gorm_Horo_Tama>;
    case Kind::kSpark1:                  return state<&T::GTS_E_Spark1>;
    case Kind::kSpark2:                  return state<&T::GTS_E_Spark2>;
    case Kind::kDeathOrb:                return state<&T::GTS_E_Die>;
    case Kind::kSplinter:                return state<&T::GTS_E_SPlinter>;
    case Kind::kWater:                   return state<&T::GTS_E_Water>;
    // Ordinary and boss items start in separate functions, so a change to one does not carry over
    // to the other.
    case Kind::kItem:                    return state<&T::GTS_Item>;
    case Kind::kBossItem:                return state<&T::GTS_ItemBoss>;
    case Kind::kStar:                    return state<&T::GTS_O_Star>;
    case Kind::kPressBlock1:             return state<&T::GTS_O_Press_Block1>;
    case Kind::kPressBlock2:             return state<&T::GTS_O_Press_Block2>;
    case Kind::kTitleHero:               return state<&T::GTS_O_Start_Voltboy>;
    case Kind::kGormBowing:              return state<&T::GTS_O_Gorm_Dogeza>;
    case Kind::kEndingHero:              return state<&T::GTS_O_End_Voltboy>;
    case Kind::kEndingObject:            return state<&T::GTS_O_End_Obj>;
    case Kind::kTeleporter:              return state<&T::GTS_O_Wapu_Tenmetu>;
    // An unlisted kind is not refused: SetFunc passes the null on to changeState, and Entry still
    // returns a live actor. Callers therefore cannot use Entry's result to check a kind.
    default:                             return nullptr;
  }
  // clang-format on
}

}  // namespace

// During Entry this runs before chara, position and animation are written, so nothing here may
// depend on them. It needs only the kind.
void GENERAL_TASK::SetFunc(int kind) {
  changeState(firstStateOf(kind));
  drawProc = &GENERAL_TASK::DrawTask;
  // Has to follow the default above, which would otherwise overwrite it. DrawCaller skips a null
  // drawProc, yet the actor can still take a place in the draw list.
  if (kind == Kind::kSpikes) drawProc = nullptr;  // The map shows them.
}
