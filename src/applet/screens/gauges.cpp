// The gauges. Each is built at its screen position in a back buffer of its own, so showing it is
// one copy of that buffer.
#include "data/gauges.h"

#include <algorithm>

#include "applet/core/applet.h"

namespace {

constexpr int kTickPitch = 2;
constexpr int kBarHeight = 6;

constexpr COLOR_WORD kLowChargeGround = 0xffe7ab00;
constexpr COLOR_WORD kHighChargeGround = 0xdbc7ff00;
constexpr COLOR_WORD kHighChargeBody = 0xdbeb0000;

// The white rim is one pixel thick. Inside it, one row of ground stays free above and below the
// bar, which starts at y + 1.
constexpr _AEERect rimAt(int x, int y) { return makeRect(x - 2, y - 1, 59, 10); }

struct Look {
  GaugeColours colours;
  COLOR_WORD ground = kColorBlack;
};

// Level 0 changes only the ground behind the row's own colours. Higher levels also replace the
// body and keep just the row's highlight.
Look chargeLook(int row, int level) {
  if (level == 0) return {GageColor[row], kLowChargeGround};
  return {{kHighChargeBody, GageColor[row].highlight}, kHighChargeGround};
}

// Painted from back to front: rim, ground, bar, highlight, then a ground line over every second
// column, which splits the bar into ticks. A value of 5 gives a bar 10 wide, seen as five lines at
// x, x + 2 and so on to x + 8. Negative values show an empty gauge, but nothing limits large ones:
// the caller must not exceed kFullLife.
void paintGauge(APPLET& applet, int x, int y, int value, Look look) {
  const auto [colours, ground] = look;
  const _AEERect rim = rimAt(x, y);
  const int width = std::max(value, 0) * kTickPitch;
  applet.FillTest(rim.x, rim.y, rim.dx, rim.dy, kColorWhite);
  applet.FillTest(rim.x + 1, rim.y + 1, rim.dx - 2, rim.dy - 2, ground);
  applet.FillTest(x, y + 1, width, kBarHeight, colours.body);
  applet.FillTest(x, y + 3, width, 2, colours.highlight);
  for (int tick = 0; tick < kFullLife; ++tick) {
    applet.FillTest(x + tick * kTickPitch + 1, y + 1, 1, kBarHeight, ground);
  }
}

// The painting goes to the bound buffer, so it has to happen between the clear and the release.
void buildImage(APPLET& applet, GaugeImage image, int x, int y, int value, Look look) {
  applet.dibManager.SetDestinationClear(image);
  paintGauge(applet, x, y, value, look);
  applet.dibManager.ReleaseDestination(image);
}

void showImage(APPLET& applet, GaugeImage image) { applet.DrawBackBuf2(0, 0, image, kWholeScreen); }

}  // namespace

void APPLET::VoltboyLifeGuageCreate(int x, int y, int value, int row) {
  buildImage(*this, kLifeGauge, x, y, value, {GageColor[row]});
}

void APPLET::VoltboyLifeGuageDraw() { showImage(*this, kLifeGauge); }

void APPLET::BossLifeGuageCreate(int x, int y, int value, int row) {
  buildImage(*this, kBossGauge, x, y, value, {GageColor[row]});
}

void APPLET::BossLifeGuageDraw() { showImage(*this, kBossGauge); }

// All three images are built from the same value, so blinking only changes which one is copied.
// They have to be rebuilt together when the value changes.
void APPLET::WeaponGuageCreate(int x, int y, int value, int row) {
  buildImage(*this, kWeaponGauge, x, y, value, {GageColor[row]});
  buildImage(*this, kLowChargeGauge, x, y, value, chargeLook(row, 0));
  buildImage(*this, kHighChargeGauge, x, y, value, chargeLook(row, 1));
}

// While the flame charges its gauge blinks, brighter with each level.
void APPLET::WeaponGuageDraw(int x, int y, int row) {
  // Even frames show the plain gauge, odd ones the charge. From level 2 a white block replaces the
  // image; it alone uses x and y, which must therefore match those given to WeaponGuageCreate.
  if (row != Weapon::kFlame || !flameCharging || sceneCount % 2 == 0) {
    showImage(*this, kWeaponGauge);
  } else if (flameChargeLevel >= 2) {
    Fill(rimAt(x, y), kColorWhite);
  } else {
    showImage(*this, flameChargeLevel == 0 ? kLowChargeGauge : kHighChargeGauge);
  }
}

// Into whichever back buffer is bound.
void APPLET::GaugeDrawWS(int x, int y, int value, int row) {
  paintGauge(*this, x, y, value, {GageColor[row]});
}
