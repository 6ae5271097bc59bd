#pragma once

#include <array>
#include <cstdint>

// The back buffers in which the gauges are built, each at its place on the screen. The weapon page
// builds its page of gauges in the weapon gauge's, which play builds again when it comes back.
enum GaugeImage : int {
  kWeaponGauge = 8,
  kLowChargeGauge,
  kHighChargeGauge,
  kLifeGauge,
  kBossGauge
};

// Handset colours, 0xBBGGRR00.
struct GaugeColours {
  uint32_t body;
  uint32_t highlight;
};

// Row 0 is the hero's life and row w weapon w. Bosses name theirs in bossGaugeKind.
inline constexpr std::array<GaugeColours, 20> GageColor = {{
    {0xa3e7ff00, 0xffffff00}, {0x75757500, 0xffffff00}, {0xef730000, 0xffffff00},
    {0xb777ff00, 0xffc7ff00}, {0x5b00e700, 0x3fbff300}, {0x00970000, 0xa3e7ff00},
    {0x00738b00, 0xabdbff00}, {0xbf00bf00, 0xffc7ff00}, {0x6377ff00, 0xffffff00},
    {0x002bdb00, 0xffffff00}, {0x002bdb00, 0xffffff00}, {0x002bdb00, 0xffffff00},
    {0xef3b2300, 0xffffff00}, {0x5b00e700, 0x3fbff300}, {0x0f4fcb00, 0xb3bfff00},
    {0xef730000, 0x3fbff300}, {0x3b9bff00, 0xffffff00}, {0x3b9bff00, 0xabdbff00},
    {0x98f85800, 0xffffff00}, {0x5b00e700, 0xb777ff00},
}};
