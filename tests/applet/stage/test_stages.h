// Screens that several of these tests are built from.
#pragma once

#include "data/doors.h"
#include "fixture/test_stage.h"

namespace test_stages {

// A shaft in the floor, around x = 176.
inline const TestStage::Picture kHole(3, "##########..####");

// A ladder at x = 168, through the whole screen or down to the floor.
inline TestStage::Picture ladder(bool throughFloor) {
  TestStage::Picture picture(12, "..........H.....");
  picture.resize(kBlockRows, throughFloor ? "##########H#####" : "################");
  return picture;
}

inline TestStage::Picture doorRoom(bool behind, bool ahead) {
  TestStage::Picture picture(kDoorHeight, behind && ahead ? "D..............D"
                                          : behind        ? "D..............#"
                                                          : "...............D");
  picture.resize(kDoorHeight + 3, "################");
  return picture;
}

// Columns 0 to 3: a plain screen, the first door's, the second door's, and the boss's room.
inline TestStage bossDoors(int stage) {
  const int first = StageDoorDataTbl[DoorRow::kFirstScreen][stage];
  return TestStage()
      .screen(0, 0, first - 1)
      .screen(1, 0, first, doorRoom(false, true))
      .screen(2, 0, first + 1, doorRoom(true, true))
      .screen(3, 0, first + 2, doorRoom(true, false));
}

}  // namespace test_stages
