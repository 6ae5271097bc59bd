/*
 * Copies the parent's position while told to follow, then still adds the part's own speed.
 */
#include "actors/enemies/craft_part.h"

#include "actors/core/general_task.h"

uint16_t GENERAL_TASK::GTS_O_Gorm_Dogeza() {
  GT_PARAM& p = *param;
  if (p.work[craft_part::kFollows] == 1 && parent) {
    p.x = parent->param->x;
    p.y = parent->param->y;
  }
  p.Move();
  ActionSub();
  return kStay;
}
