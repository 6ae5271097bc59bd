// The numbers by which the game asks for its files, palettes and picture slots.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// An index into GGZ_ENTRY_NAME.
using GgzEntry = int16_t;
/// Palette n is the resource entry ggz::kFirstPalette + n.
using PaletteNo = int16_t;
/// A picture slot of DIB_MANAGER. A mirrored drawing uses the slot after it.
using DibSlot = int16_t;

inline constexpr char LOAD_FILE_NAME[] = "data.ggz";
inline constexpr char SAVE_FILE_NAME[] = "database2";

// clang-format off

/// The files of the asset folder "gz/". Entries from ggz::kFirstUnused on are empty.
inline constexpr std::array<std::string_view, 312> GGZ_ENTRY_NAME = {
    // 0 to 10: title, menu and stage-select pictures
    "title.png", "title_bill.png", "font.png", "back_menu.png", "window.png", "select_cursor.png",
    "stage_select_waku.png", "stage_select_icon.png", "g_stage_icon.png", "gorm_castro.png",
    "gorm_mapobj.png",
    // 11 to 59: character sheets
    "ch_volt.png", "ch_frog.png", "ch_snail.png", "ch_shrimp.png", "ch_angler.png",
    "ch_jellyfish.png", "ch_bouncer.png", "ch_goblin.png", "ch_cloud.png", "ch_wormpipe.png",
    "ch_fan.png", "ch_spring.png", "ch_armour.png", "ch_propeller.png", "ch_flier.png",
    "ch_bat.png", "ch_rabbit.png", "ch_firedog.png", "ch_monkey.png", "ch_press.png", "ch_gear.png",
    "ch_blockstack.png", "ch_mortar.png", "ch_hardhat.png", "ch_fish.png", "ch_reza.png",
    "ch_banissyukyubu.png", "ch_otirublock.png", "ch_breakblock.png", "ch_doragonburokku.png",
    "ch_rihuto.png", "ch_oiru.png", "ch_thrower.png", "ch_bird.png", "ch_runner.png", "ch_mole.png",
    "ch_vizarev.png", "ch_zizovaz.png", "ch_dirudidid.png", "ch_dedezo.png", "ch_redevavi.png",
    "ch_zorudeda.png", "ch_vididido.png", "ch_zozezoro.png", "ch_dragon.png", "ch_blockpair.png",
    "ch_turret.png", "ch_tank.png", "ch_horoguramu.png",
    // 60 to 74: further sheets and pictures
    "gorm.png", "ch_sho_dirudidid.png", "ch_tama.png", "ch_weapon.png", "item.png", "eff_water.png",
    "chr_o_star.png", "ch_press_obj1.png", "ch_press_obj2.png", "ch_m_lift_arrow.png",
    "chr_start_voltboy.png", "end_volt.png", "end_obj.png", "ch_wapu_tenmetu.png", "waku.png",
    // 75 to 87: weapon icons
    "icon_w1.png", "icon_w2.png", "icon_w3.png", "icon_w4.png", "icon_w5.png", "icon_w6.png",
    "icon_w7.png", "icon_w8.png", "icon_w9.png", "icon_w10.png", "icon_w11.png", "icon_w12.png",
    "icon_w13.png",
    // 88 to 101: map chip sheets of stages 0 to 13
    "chip_b.png", "chip_a.png", "chip_q.png", "chip_h.png", "chip_w.png", "chip_m.png",
    "chip_f.png", "chip_c.png", "chip_g1.png", "chip_g2.png", "chip_g3.png", "chip_g4.png",
    "chip_g5.png", "chip_g6.png",
    // 102 to 107: further pictures
    "Infinity.png", "getwep_right.png", "getwep_volt.png", "end_bg.png", "op_bg.png", "norlogo.png",
    // 108 to 112: font palettes
    "font_k.dat", "font_o.dat", "font_b.dat", "font_r.dat", "font_g.dat",
    // 113 to 117: colour palettes
    "cha_red.dat", "cha_red2.dat", "cha_blue.dat", "cha_green.dat", "cha_orange.dat",
    // 118 to 126: boss palettes
    "ch_dragon_1.dat", "ch_dragon_2.dat", "ch_dragon_3.dat", "ch_tank_1.dat", "ch_tank_2.dat",
    "ch_tank_3.dat", "ch_gorm_machine_1.dat", "ch_gorm_machine_2.dat", "ch_gorm_machine_3.dat",
    // 127 to 138: small-enemy palettes
    "ch_zaco_01.dat", "ch_zaco_02.dat", "ch_zaco_03.dat", "ch_zaco_04.dat", "ch_zaco_05.dat",
    "ch_zaco_06.dat", "ch_zaco_07.dat", "ch_zaco_08.dat", "ch_zaco_09.dat", "ch_zaco_10.dat",
    "ch_zaco_11.dat", "ch_zaco_12.dat",
    // 139: icon palette
    "icon_arm.dat",
    // 140 to 148: player palettes
    "player_b.dat", "player_a.dat", "player_q.dat", "player_h.dat", "player_w.dat", "player_m.dat",
    "player_f.dat", "player_c.dat", "player_i.dat",
    // 149 to 157: item palettes
    "item_b.dat", "item_a.dat", "item_q.dat", "item_h.dat", "item_w.dat", "item_m.dat",
    "item_f.dat", "item_c.dat", "item_i.dat",
    // 158 to 179: map chip palettes
    "chip_b_1.dat", "chip_b_2.dat", "chip_a_1.dat", "chip_a_2.dat", "chip_q.dat", "chip_m_1.dat",
    "chip_c_1.dat", "chip_c_2.dat", "chip_h_1.dat", "chip_h_2.dat", "chip_f_1.dat", "chip_f_2.dat",
    "chip_g2_1.dat", "chip_g2_2.dat", "chip_g5_1.dat", "chip_g5_2.dat", "chip_g5_3.dat",
    "chip_g6_f.dat", "chip_g6_1.dat", "chip_g6_2.dat", "chip_g6_3.dat", "chip_g6_4.dat",
    // 180 to 186: cursor, window and fortress palettes
    "stage_cursor_select.dat", "window.dat", "window_red.dat", "g_stg.dat", "gorm_plt_2.dat",
    "gorm_plt_3.dat", "gorm_plt_4.dat",
    // 187 to 204: weapon-get and ending palettes
    "getwep_volt_p.dat", "getwep_volt_b.dat", "getwep_volt_a.dat", "getwep_volt_q.dat",
    "getwep_volt_h.dat", "getwep_volt_w.dat", "getwep_volt_m.dat", "getwep_volt_f.dat",
    "getwep_volt_c.dat", "getwep_volt_i.dat", "end_volt_f.dat", "end_volt_w.dat", "end_volt_s.dat",
    "end_volt_r.dat", "end_bg_f.dat", "end_bg_w.dat", "end_bg_s.dat", "end_bg_r.dat",
    // 205 to 218: stage data files of stages 0 to 13
    "bc.dat", "ac.dat", "qc.dat", "hc.dat", "wc.dat", "mc.dat", "fc.dat", "cc.dat", "g1.dat",
    "g2.dat", "g3.dat", "g4.dat", "g5.dat", "g6.dat",
};

/// Resource entries, in the order of GGZ_ENTRY_NAME.
namespace ggz {
enum : GgzEntry {
  kTitle = 0, kTower, kFont, kMenuBackdrop, kWindow, kCursor, kStageFrame, kStagePortraits,
  kFortressIcon, kCastle, kMapObjects,

  kVolt = 11, kFrog, kSnail, kShrimp, kAngler, kJellyfish, kBouncer, kGoblin, kCloud,
  kWormPipe = 20, kFan, kSpring, kArmour, kPropeller, kFlier, kBat, kRabbit, kFireDog, kMonkey,
  kPress = 30, kGear, kBlockStack, kMortar, kHardHat, kFish, kLaser, kVanishingBlock,
  kFallingBlock, kBreakBlock,
  kDragonBlock = 40, kLift, kOil, kThrower, kBird, kRunner, kMole, kVizarev, kZizovaz, kDirudidid,
  kDedezo = 50, kRedevavi, kZorudeda, kVididido, kZozezoro, kDragon, kBlockPair, kTurret, kTank,
  kHologram,
  kGorm = 60, kDirudididShot, kShots, kWeapons, kItems, kWater, kStars, kPressObject1,
  kPressObject2, kLiftArrow,
  kStartVolt = 70, kEndingVolt, kEndingObjects, kWarpLight, kWeaponFrame,

  kWeaponIcons = 75,  // + WeaponNo
  kChips = 88,        // + stageNo
  kInfinity = 102, kMentor, kWeaponGetVolt, kEndingLandscape, kOpeningBackdrop, kMakerLogo,

  kStages = 205,  // + stageNo
  kFirstUnused = 219,
};
inline constexpr GgzEntry kFirstPalette = 108;  // + PaletteNo
}  // namespace ggz

/// Palette numbers, in the order of GGZ_ENTRY_NAME.
namespace pal {
enum : PaletteNo {
  kNone = -1,  // the picture's own colours
  kFontBlack = 0, kFontOrange, kFontBlue, kFontRed, kFontGreen,
  kRed = 5, kRed2, kBlue, kGreen, kOrange,
  kDragon1 = 10, kDragon2, kDragon3, kTank1, kTank2, kTank3,
  kGormMachine1 = 16, kGormMachine2, kGormMachine3,
  kEnemy1 = 19, kEnemy2, kEnemy3, kEnemy4, kEnemy5, kEnemy6, kEnemy7, kEnemy8, kEnemy9, kEnemy10,
  kEnemy11, kEnemy12,
  kIconArm = 31,
  kHeroWeapons = 32,  // nine: weapons 1 to 8, then the support items
  kItemWeapons = 41,  // the same nine for pick-ups and the gauge icon

  // Chip sheets, by the stage codes of their files.
  kChipB1 = 50, kChipB2, kChipA1, kChipA2, kChipQ, kChipM1, kChipC1, kChipC2, kChipH1, kChipH2,
  kChipF1 = 60, kChipF2, kChipG2First, kChipG2Second, kChipG5First, kChipG5Second, kChipG5Third,
  kChipG6Flash = 67, kChipG6First, kChipG6Second, kChipG6Third, kChipG6Fourth,

  kStageSelectFlash = 72, kWindow, kWindowRed, kFortressMap, kGorm2, kGorm3, kGorm4,
  kWeaponGetPlain = 79,
  kWeaponGet = 80,  // + stageNo
  kWeaponGetItem = 88,
  kEndingVoltF = 89, kEndingVoltW, kEndingVoltS, kEndingVoltR,
  kEndingLandF = 93, kEndingLandW, kEndingLandS, kEndingLandR,
};
}  // namespace pal

// clang-format on

/// The picture slots that code names. Those of the other actors appear only in their cuts.
namespace slot {
enum : DibSlot {
  kTitle = 0,
  kTower = 1,
  kFont = 2,
  kMenuBackdrop = 3,
  kWindow = 4,
  kCursor = 5,
  kStageFrame = 6,
  kStagePortraits = 7,
  kFortressIcon = 8,
  kCastle = 9,
  kCastleMap = 10,
  kMapObjects = 11,
  kHero = 12,
  kHeroMirrored = 13,
  kDragon = 99,
  kTank = 105,
  kGorm = 109,
  kItems = 117,
  kEndingVolt = 125,
  kWeaponFrame = 128,
  kWeaponIcons = 129,  // + WeaponNo
  kChips = 142,        // + stageNo
  kInfinity = 156,
  kMentor = 157,
  kWeaponGetBefore = 158,
  kWeaponGetAfter = 159,
  kEndingLandscape = 160,
  kOpeningBackdrop = 161,
  kCount = 163,
};
}  // namespace slot
