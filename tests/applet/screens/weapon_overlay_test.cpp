/*
 * Opens the weapon page over a running stage, and changes weapons both there and with the quick
 * switch key. The fixture starts play and then grants all nine weapon bits. Tests narrow those
 * bits or set the cursor in place, and press keys through walk. The results are read from the
 * cursor, the current weapon, the hero's palette and his life.
 */
#include "applet/screens/screens_test.h"
#include "data/weapon_menu.h"

namespace {

class WeaponOverlayTest : public ScreensTest {
 protected:
  void SetUp() override {
    start(TestStage().corridor(1));
    applet().ownedWeapons = 0x1ff;
  }
  static int heroPalette() {
    return applet().dibManager.slotAt(slot::kHeroMirrored).lockEntry - ggz::kFirstPalette;
  }
  static bool heroHasOwnColours() { return applet().dibManager.slotAt(slot::kHero).lockEntry < 0; }
};

// Each case sets its own cursor and weapons, so none depends on the one before. Slot 12 can be
// reached even with weapon 1 alone. Slots are not in bit order: bit 16 opens slot 7.
TEST_F(WeaponOverlayTest, TheCursorWrapsBetweenColumnsAndSkipsWhatIsNotOwned) {
  const struct {
    int owned, from;
    const char* key;
    int to;
  } cases[] = {
      {0x1ff, 0, "up", 11},    {0x1ff, 11, "down", 0},  {0x1ff, 12, "down", 1},
      {0x1ff, 1, "up", 12},    {0x1ff, 10, "down", 12}, {0x1ff, 0, "left", 12},
      {0x1ff, 12, "right", 0}, {1, 0, "up", 12},        {1, 12, "down", 0},
      {1 | 16, 0, "up", 7},    {1 | 16, 2, "right", 7},
  };
  walk("menu WeaponSelectCtrl");
  for (const auto& c : cases) {
    applet().ownedWeapons = c.owned;
    applet().menuCursor = c.from;
    walk(c.key);
    EXPECT_EQ(applet().menuCursor, c.to) << c.key << " from " << c.from << " owning " << c.owned;
  }
}

TEST_F(WeaponOverlayTest, OkEquipsAndBackKeepsWhatWasEquipped) {
  // Taken before the page is first opened, so that a figure left behind by one of the three visits
  // would raise the count at the end.
  const int actors = applet().gtManager.liveCount();
  walk("menu WeaponSelectCtrl down ok GameMainCtrl");
  EXPECT_EQ(applet().curWeapon, Weapon::kFlame);
  EXPECT_EQ(heroPalette(), 35);
  walk("menu WeaponSelectCtrl down back GameMainCtrl");
  EXPECT_EQ(applet().curWeapon, Weapon::kFlame);
  walk("menu WeaponSelectCtrl up ok GameMainCtrl");
  EXPECT_TRUE(heroHasOwnColours());
  EXPECT_EQ(applet().gtManager.liveCount(), actors) << "the page's figure is gone";
}

TEST_F(WeaponOverlayTest, ATankRefillsLifeWhileThePageIsDeaf) {
  hero().hp = 8;
  applet().energyTanks = 1;
  // Back and Up come during the refill and must neither close the page nor move the cursor.
  walk("menu WeaponSelectCtrl left ok back up");
  EXPECT_EQ(applet().menuCursor, kTankSlot);
  stepUntil([] { return !applet().refillOn; });
  EXPECT_EQ(hero().hp, 28);

  hero().hp = 8;
  // No tank is left, so OK does nothing, and Back works at once because no refill is running.
  walk("ok back GameMainCtrl");
  EXPECT_EQ(hero().hp, 8);
  EXPECT_EQ(applet().energyTanks, 0);
  EXPECT_EQ(applet().curWeapon, Weapon::kBuster);
}

TEST_F(WeaponOverlayTest, TheQuickSwitchGoesRoundTheOwnedWeapons) {
  // Presses until the buster comes round again, with the slot count as a limit in case it never
  // does.
  const auto lap = [this] {
    std::vector<int> weapons;
    do {
      walk("weapon");
      weapons.push_back(applet().curWeapon);
    } while (weapons.back() != Weapon::kBuster && weapons.size() < kWeaponSlots);
    return weapons;
  };
  EXPECT_THAT(lap(), testing::ElementsAre(7, 4, 6, 2, 8, 5, 9, 1, 10, 3, 11, 0));
  applet().ownedWeapons = 1 | 4;
  // Bit 4 brings two entries, 2 and 10, so the lap has three stops.
  EXPECT_THAT(lap(), testing::ElementsAre(2, 10, 0));
  applet().ownedWeapons = 1;
  EXPECT_THAT(lap(), testing::ElementsAre(0));
}

}  // namespace
