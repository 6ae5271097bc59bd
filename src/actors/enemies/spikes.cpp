// Spikes are drawn by the map; this actor only gives them their deadly rectangle.

#include "actors/enemies/enemy.h"

uint16_t GENERAL_TASK::GTS_E_Hari() {
  constexpr int kDoubleWidth = 1;
  const Enemy spikes{*this};
  if (spikes.placement() == kDoubleWidth) param->reqAnim = kDoubleWidth;
  ActionSub();
  return spikes.leaveIfOutside();
}
