/*
 * Launches the application shell on a headless host and checks what it does for a game: the design
 * size, the order of tasks, the background, the frame rate and the calls to the activity. Probe
 * tasks take the game's place and write their events to one shared log. The shell gets its first
 * task from createFirstTask, so a test that wants another probe than the fixture's must set
 * firstTask before the launch.
 */
#include <gmock/gmock.h>

#include <functional>

#include "applib/device_system.h"
#include "applib/game_service.h"
#include "applib/global_data_manager.h"
#include "applib/lib_display.h"
#include "applib/task_manager.h"
#include "platform/activity/activity.h"
#include "platform/engine/headless_host.h"
#include "platform/engine/run_loop.h"

using tamo_lib::Lib_DeviceSystem;
using tamo_lib::Lib_TaskManager;
using testing::ElementsAre;
using Service = tamo_lib::GooglePlayGamesManager;

namespace {

/// Tells `log` what happens to it.
struct Probe : Lib_TaskManager::TaskObject {
  void init() override { note("init"); }
  // Adds the successor before ending, so its init is logged ahead of this task's exit. A probe
  // with a successor that does not end adds it again at its next update.
  void update() override {
    note("update");
    if (successor != nullptr) manager->addScene(2, successor);
    if (ends) endTask();
  }
  void exit() override { note("exit"); }
  void note(const char* what) const { log.push_back(std::to_string(id) + " " + what); }

  // One log for all probes, so that their events stand in order. It outlives a test, hence the
  // clearing in the fixture.
  static inline std::vector<std::string> log;
  Probe* successor = nullptr;
  bool ends = false;
};

Probe* firstTask = nullptr;

class Shell : public testing::Test {
 protected:
  Shell() {
    Probe::log.clear();
    firstTask = &resident;
  }
  Probe resident;
};

}  // namespace

// Stands outside the unnamed namespace because the shell's code has to link to it.
Lib_TaskManager::TaskObject* createFirstTask() { return firstTask; }

TEST_F(Shell, FitsTheDesignAreaToTheDevice) {
  // The first four keep the device's proportions on a width of 1280, as in 1280 * 1536 / 2048 =
  // 960. The last three do not: for 1024 x 768 that sum would give 960 too, but 810 is expected.
  const struct {
    engine::Size device;
    float designHeight;
  } cases[] = {{{1920, 1080}, 720}, {{1280, 720}, 720}, {{1280, 800}, 800}, {{2048, 1536}, 960},
               {{2400, 1080}, 900}, {{1024, 768}, 810}, {{800, 480}, 765}};
  for (const auto& [device, designHeight] : cases) {
    SCOPED_TRACE(testing::Message() << device.width << " x " << device.height);
    engine::HeadlessHost host({.deviceSize = device});
    ASSERT_TRUE(host.launch(engine::startUp()));
    const auto* display = tamo_lib::Lib_Display::getInstance();
    EXPECT_EQ(display->screenSize, device);
    EXPECT_EQ(display->visibleSize.width, 1280);
    EXPECT_NEAR(display->visibleSize.height, designHeight, 0.01);
  }
}

TEST_F(Shell, TheFirstTasksSuccessorFirstRunsInTheSecondFrameWhereverItLies) {
  for (const bool starterIsLower : {true, false}) {
    auto* lower = new Probe;
    auto* higher = new Probe;
    // std::less orders unrelated pointers, which a plain < does not promise. Tasks run by address,
    // so the starter is tried on both sides of its successor.
    if (std::less<>()(higher, lower)) std::swap(lower, higher);
    const std::unique_ptr<Probe> successor(starterIsLower ? higher : lower);
    firstTask = starterIsLower ? lower : higher;
    firstTask->successor = successor.get();
    firstTask->ends = true;

    Probe::log.clear();
    engine::HeadlessHost host;
    host.launch(engine::startUp());
    host.step();
    // The successor gets its init in the first frame but no update, even when its address is the
    // higher one.
    EXPECT_THAT(Probe::log, ElementsAre("0 init", "0 update", "2 init", "0 exit"));
    Probe::log.clear();
    host.step(2);
    EXPECT_THAT(Probe::log, ElementsAre("2 update", "2 update"));
  }
}

TEST_F(Shell, TasksRunInAddressOrderAndOneAddedBehindRunsInTheSamePass) {
  std::array<Probe, 3> probes;
  Lib_TaskManager manager;
  manager.owner = &manager;
  // Added first and with the lower id, yet it runs second, because probes[0] has the lower
  // address.
  manager.addScene(1, &probes[1]);
  manager.addScene(9, &probes[0]);
  probes[1].successor = &probes[2];
  Probe::log.clear();
  manager.runTasks();
  // probes[2] lies behind the task that adds it, so the same pass still reaches it and updates it.
  EXPECT_THAT(Probe::log, ElementsAre("9 update", "1 update", "2 init", "2 update"));
}

TEST_F(Shell, NothingRunsInTheBackgroundAndComingBackIsNoted) {
  engine::HeadlessHost host;
  host.launch(engine::startUp());
  GlobalDataManager::getInstance()->resumed = false;
  host.enterBackground();
  host.step(3);
  EXPECT_FALSE(GlobalDataManager::getInstance()->resumed);
  host.enterForeground();
  host.step();
  // The single update belongs to the step after the return; the three steps in the background left
  // no trace.
  EXPECT_THAT(Probe::log, ElementsAre("0 init", "0 update"));
  EXPECT_TRUE(GlobalDataManager::getInstance()->resumed);
}

TEST_F(Shell, TheFrameRateStartsAtTwelveAndTheApplicationCanEnd) {
  engine::HeadlessHost host;
  host.launch(engine::startUp());
  host.step(12);
  Lib_DeviceSystem::setFps(20);
  host.step(10);
  Lib_DeviceSystem::ApplicationEnd();
  host.step(10);
  // 12 frames of 1/12 second and 10 of 1/20 make 1.5 seconds. The ten steps after the end add
  // nothing.
  EXPECT_NEAR(engine::runLoop().elapsedSeconds(), 1.5, 1e-5);
}

TEST_F(Shell, EveryServiceCallFindsItsMethod) {
  engine::HeadlessHost host({.hasVibrator = true});
  Service::activityResultCode = 3;
  host.launch(engine::startUp());
  // The launch has to replace the 3 set before it.
  EXPECT_EQ(Service::activityResultCode, Service::kNoResult);

  Service::GooglePlayGamesSignIn();
  Service::GooglePlayGamesConnect();
  EXPECT_EQ(Service::activityResultCode, 0);
  EXPECT_NE(Service::isSignInConnect(), 0);
  EXPECT_TRUE(Service::GooglePlayGamesShowAchievement());
  Service::GooglePlayGamesShowAchievementUnlock("first-spark");
  Service::GooglePlayGamesSignOut();
  EXPECT_TRUE(Lib_DeviceSystem::isVibrator());
  Lib_DeviceSystem::setVibrator(250);
  Lib_DeviceSystem::cancelVibrator();
  Lib_DeviceSystem::getLocaleId();

  const auto calls = activity::calls();
  // The test makes ten calls by hand and eleven are recorded, so a call added to the launch or to
  // one of the methods changes this number.
  EXPECT_EQ(calls.size(), 11U);
  EXPECT_THAT(calls, testing::IsSupersetOf(
                         {activity::Call{"setVibrator", 250},
                          activity::Call{"GooglePlayGamesAchievementUnlock", "first-spark"}}));
}

TEST_F(Shell, WithoutAnActivityTheServicesAnswerNo) {
  // No host is made in this test. Init must then leave the code as it was, and the questions are
  // answered with 0 or false.
  Service::activityResultCode = 3;
  Service::GooglePlayGamesInit();
  EXPECT_EQ(Service::activityResultCode, 3);
  EXPECT_EQ(Service::isSignInConnect(), 0);
  EXPECT_FALSE(Service::GooglePlayGamesShowAchievement());
  EXPECT_FALSE(Lib_DeviceSystem::isVibrator());
}

TEST_F(Shell, AResultCodeIsReadAsFarAsItIsANumber) {
  // The order matters: the null text changes nothing, so it expects the -12 of the case before it.
  // A leading space is skipped, a sign is read, reading stops at the x, and a number too large for
  // 32 bits becomes the largest that fits.
  const std::pair<const char*, int> cases[] = {
      {" -12x", -12}, {nullptr, -12}, {"abc", 0}, {"+255", 255}, {"99999999999", INT32_MAX}};
  for (const auto& [text, code] : cases) {
    tamo_lib::getActivityResultCode(text);
    EXPECT_EQ(Service::activityResultCode, code);
  }
}
