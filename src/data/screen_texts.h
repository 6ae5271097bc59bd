// What the menus and screens say. The bitmap font has capitals only; it draws '&' as "r." and '@'
// as the copyright sign.
#pragma once

#include <array>

inline constexpr char kMakerName[] = "NORVEX";

/// The opening: two captions, then two lines for each step of the story.
inline constexpr std::array<const char*, 10> kOpeningTexts{
    "2026",
    kMakerName,
    "Street by street,",
    "the city's lights are going out.",
    "Gorm has turned its eight utility robots",
    "and is drinking the grid dry.",
    "Ro.Varar, who keeps the lines alive,",
    "has one charged cell left.",
    "She gives it to her repair robot.",
    "Bring back the light, Voltboy!",
};

inline constexpr std::array<const char*, 2> kTitleNotice{"VOLTBOY @2026", "MADE BY NORVEX"};
inline constexpr std::array<const char*, 2> kTitleMenu{"GAME", "OPTION"};
inline constexpr std::array<const char*, 3> kModeMenu{"NORMAL MODE", "HARD MODE", "BOSS RUSH"};
inline constexpr std::array<const char*, 3> kSpeedMenu{"NORMAL SPEED", "HIGH SPEED", "TURBO"};
inline constexpr std::array<const char*, 2> kStartMenu{"START", "CONTINUE"};
inline constexpr std::array<const char*, 2> kBossRushStartMenu{"START", "TOP5"};

/// The rows of the option and pause menus, then the values of their switches.
inline constexpr std::array<const char*, 9> OptionMenu{
    "SOUND", "VIBRATION", "ATTACK", "SPEED", "KEY CONFIG", "OFF", "ON", "MANUAL", "AUTO"};
inline constexpr std::array<const char*, 6> kVolumeLabels{"OFF", "1", "2", "3", "4", "5"};
inline constexpr std::array<const char*, 3> kSpeedLabels{"NORMAL", "HIGH", "TURBO"};

inline constexpr std::array<const char*, 9> StageSelectMenu{
    "MARINE", "SKY", "SWIFT", "LAVA", "D&", "FERN", "STEEL", "PRISM", "BLAST"};

inline constexpr std::array<const char*, 5> kRankLabels{"1ST", "2ND", "3RD", "4TH", "5TH"};

/// The weapon overlay, by cell.
inline constexpr std::array<const char*, 13> WeaponSlotName{
    "V.BUSTER",  "PRISM",  "LAVA",      "STEEL", "SKY",       "BLAST", "FERN",
    "ITEM NO.1", "MARINE", "ITEM NO.2", "SWIFT", "ITEM NO.3", " "};
inline constexpr std::array<const char*, 13> WeaponSlotText{
    "Voltboy's own plug. Fires sparks straight ahead and never runs dry.",
    "Rovi Devavuv: fire once to freeze enemies until its energy is gone.",
    "Rerive Duro: hold fire to heat the flame, then let go. Hotter costs more.",
    "Vezez Uvavi: a cheap blade. Hold a direction as you fire to aim it eight ways.",
    "Duz Ivavazi: three gusts that curve upwards. Fire from below your target.",
    "Zuziz Irodaz: a bomb that sticks, then bursts. Fire it at cracked walls.",
    "Ride Dirade: fire to raise a shield, then press a direction to throw it.",
    "A platform that floats up for a while. Fire to place up to three, and jump on.",
    "Vadaze Vedi: a bubble that rolls along the floor. Fire it at whatever lurks low.",
    "A jet sled. Fire and jump on: it flies ahead until it hits a wall or runs dry.",
    "Vezor Aruzaruvo: a quick boomerang that loops back. Fire it at close range.",
    "A climber. Fire it towards a wall, then jump on and ride it to the top.",
    "Energy tank: choose it to refill your life. Each tank works once.",
};

/// The weapon-get screen: the weapons by stage, then the three items. "$n" breaks the line.
inline constexpr std::array<const char*, 11> strWepGet{
    "-MARINE-$n VADAZE VEDI", "-SKY-$n DUZ IVAVAZI",    "-SWIFT-$n VEZOR$n ARUZARUVO",
    "-LAVA-$n RERIVE DURO",   "-FERN-$n RIDE DIRADE",   "-STEEL-$n VEZEZ UVAVI",
    "-PRISM-$n ROVI DEVAVUV", "-BLAST-$n ZUZIZ IRODAZ", "-ITEM No.1-$n ITEM-1",
    "-ITEM No.2-$n ITEM-2",   "-ITEM No.3-$n ITEM-3",
};
