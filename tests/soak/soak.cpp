/*
 * Drives a headless game with random keys and touches, and throws when something looks wrong. Each
 * step first steers the visit, then may interrupt it, then advances the game by the monkey's keys,
 * and last hands the new state to the lock watch and the tallies. A visit begins at
 * StartReadyInit, where its stage, save point and style of play are drawn; its save point is
 * applied a little later, at StartReadyCtrl. Since the draws share one seeded generator, adding or
 * reordering one changes all the play that follows.
 */
#include "soak/soak.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "applet/core/applet.h"
#include "applet/core/scene_names.h"
#include "data/save_points.h"
#include "platform/engine/run_loop.h"
#include "soak/shortcuts.h"

// Present under AddressSanitizer, whose heap the C library knows nothing of.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace soak {
namespace {

constexpr int kHangSeconds = 120;
constexpr int kFramesPerAlarm = 256;
constexpr int kLongestStay = 4000;  // frames without progress
constexpr int kLongestFight = 8000;
constexpr int kLongestExit = 30000;
constexpr int kFramesPerWindow = 50;
constexpr size_t kHeapSlack = 256 << 10;
constexpr size_t kVisitsToJudgeHeap = 60;

size_t heapInUse() {
  // A weak symbol that nothing defines has a null address, so this tests whether the sanitizer is
  // linked in.
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const auto heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks and are counted in
  // hblkhd.
  return heap.uordblks + heap.hblkhd;
}

// Pictures come and go, so it is the lowest mark of a stretch that tells.
size_t lowestOfThird(std::span<const size_t> marks, int third) {
  // With 62 marks each third has 20, and the last two marks are left out. Fewer than 3 marks would
  // give an empty range, so callers check the number first.
  return std::ranges::min(marks.subspan(third * (marks.size() / 3), marks.size() / 3));
}

}  // namespace

Soak::Soak(const engine::HostOptions& options) : game_(options), monkey_(options.seed) {
  game_.step();
}

void Soak::run(int frames) {
  while (game_.frame() < frames) {
    // A new alarm replaces the one pending, so the signal comes only when 120 seconds pass without
    // a renewal.
    if (game_.frame() % kFramesPerAlarm == 1) alarm(kHangSeconds);
    step();
  }
  checkMemory();
}

void Soak::step() {
  APPLET& game = game_.applet();
  // Steering comes before the step because it may replace the scene function or the stage that the
  // step is about to use.
  steer(game);
  interrupt(game);
  game_.step(monkey_.keys(game));
  if (game_.hasEnded()) throw std::runtime_error("the application ended unasked");
  if (engine::isDrawing() && game_.frame() % kFramesPerWindow == 0) game_.host().window();
  watch_.check(game);
  count(game);
}

void Soak::steer(APPLET& game) {
  if (game.ctrlFunc == scene<&APPLET::StartReadyInit>) beginVisit(game);
  // Save point 0 is the ordinary start and needs no restart. The exchange clears the request, so
  // that it is carried out once.
  if (game.ctrlFunc == scene<&APPLET::StartReadyCtrl> && savePointDue_ > 0) {
    restartAt(game, std::exchange(savePointDue_, 0));
  }
  if (game.ctrlFunc != scene<&APPLET::GameMainCtrl>) return;

  if (explorer_) {
    explorer_->step(game, monkey_);
    const int patience = game.bossFightOn ? kLongestFight : kLongestStay;
    // Without its explorer the visit falls to the countdown below, which stands at 0 then, so the
    // monkey may leave at once and has kLongestExit frames to do so.
    if (explorer_->framesWithoutProgress() > patience) explorer_.reset();
  } else if (--framesToStay_ < -kLongestExit) {
    throw std::runtime_error("the stage cannot be left");
  }
  monkey_.staysInStage = explorer_ || framesToStay_ > 0;
}

void Soak::beginVisit(APPLET& game) {
  explorer_.reset();
  // Measured after the explorer is gone, or its trail of saved games would count as growth.
  heapAtVisits_.push_back(heapInUse());
  if (!monkey_.oneIn(3)) explorer_.emplace();
  framesToStay_ = explorer_ ? 0 : monkey_.below(kLongestStay);
  cleared_ = false;

  if (game.gameMode != Mode::kBossRush) {
    if (tour_.empty()) {
      for (int stage = 0; stage < kStageCount; ++stage) {
        for (int point = 0; point < std::ssize(kSavePoints[stage]); ++point) {
          // Inserting at any of size + 1 places shuffles the tour while it is built. It is
          // refilled only when empty, so each restart point comes up once a round.
          tour_.insert(tour_.begin() + monkey_.below(tour_.size() + 1), {stage, point});
        }
      }
    }
    const auto [stage, savePoint] = tour_.back();
    tour_.pop_back();
    game.stageNo = stage;
    savePointDue_ = savePoint;
    // For a boss stage, each other boss stage is granted by the toss of a coin. For a later stage,
    // all those before it are granted.
    for (int other = 0; other < std::max(stage, kBossStageCount); ++other) {
      if (stage >= kBossStageCount || (other != stage && monkey_.oneIn(2))) grantStage(game, other);
    }
  }
  ++stages_[game.stageNo].visits;
}

// Trips to the background, and a finger that lands anywhere on the glass.
void Soak::interrupt(APPLET& game) {
  const engine::Size glass = engine::runLoop().visibleSize();
  const auto anywhere = [&] {
    return engine::Vec2{static_cast<float>(monkey_.below(static_cast<int>(glass.width))),
                        static_cast<float>(monkey_.below(static_cast<int>(glass.height)))};
  };
  // A touch does not pass through the monkey's filter, so in these scenes none begins and one
  // already down is lifted.
  const bool mayQuit = game.ctrlFunc == scene<&APPLET::GameEndMenuInit> ||
                       game.ctrlFunc == scene<&APPLET::GameEndMenuCtrl> ||
                       game.ctrlFunc == scene<&APPLET::MenuCtrl>;
  if (monkey_.oneIn(1000)) {
    game_.enterBackground();
    game_.step(desktop::Key::kJump);
    game_.enterForeground();
    // The finger is forgotten without a touchEnded, and a later touch asks for a free one.
    strayFinger_ = -1;
    ++backgroundTrips_;
  } else if (strayFinger_ < 0) {
    if (mayQuit || !monkey_.oneIn(200)) return;
    strayFinger_ = engine::freeFinger();
    engine::touchBegan(strayFinger_, anywhere());
  } else if (mayQuit || monkey_.oneIn(4)) {
    engine::touchEnded(std::exchange(strayFinger_, -1));
  } else {
    engine::touchMoved(strayFinger_, anywhere());
  }
}

void Soak::count(APPLET& game) {
  scenes_.insert(game.ctrlFunc);
  if (game.ctrlFunc != scene<&APPLET::GameMainCtrl>) return;
  Tally& stage = stages_[game.stageNo];
  ++stage.frames;
  stage.fightFrames += game.bossFightOn;
  // The flag stays up for many frames. The exchange runs only while it is up, and makes the first
  // such frame of a visit the only one counted.
  stage.clears += game.stageClearState && !std::exchange(cleared_, true);
  ++framesInMode_[game.gameMode];
  framesWithShots_[game.curWeapon] += game.playerShotCount > 0 || game.timeStopOn;
}

void Soak::checkMemory() const {
  if (heapAtVisits_.size() < kVisitsToJudgeHeap) return;
  // The first third is left out, so growth early in the run does not count. If the middle third's
  // lowest mark is 10000 KiB, the last third's may reach 10256 KiB.
  if (lowestOfThird(heapAtVisits_, 2) > lowestOfThird(heapAtVisits_, 1) + kHeapSlack) {
    throw std::runtime_error("the heap keeps growing");
  }
}

void Soak::writeCoverage(std::ostream& out) const {
  out << game_.frame() << " frames, " << backgroundTrips_ << " trips to the background\n"
      << "stage\tvisits\tframes\tfighting\tclears\n";
  for (int stage = 0; const auto& [visits, frames, fightFrames, clears] : stages_) {
    out << stage++ << '\t' << visits << '\t' << frames << '\t' << fightFrames << '\t' << clears
        << '\n';
  }
  out << "frames by mode:";
  for (const int frames : framesInMode_) out << ' ' << frames;
  out << "\nframes with shots, by weapon:";
  for (const int frames : std::span(framesWithShots_).first(Weapon::kEnergyTank)) {
    out << ' ' << frames;
  }
  out << '\n' << scenes_.size() << " scenes:";
  for (const SCENE_FUNC step : scenes_) out << ' ' << sceneName(step);
  if (heapAtVisits_.size() >= kVisitsToJudgeHeap) {
    out << "\nlowest heap in each third of the run, KiB:";
    for (int third = 0; third < 3; ++third)
      out << ' ' << lowestOfThird(heapAtVisits_, third) / 1024;
  }
  out << '\n';
}

void Soak::writePosition(std::ostream& out) const {
  APPLET& game = game_.applet();
  out << "frame " << game_.frame() << ", " << sceneName(game.ctrlFunc) << ", mode "
      << int{game.gameMode} << ", stage " << game.stageNo << ", view " << game.viewLeft() << ','
      << game.viewTop() << ", hero " << game.hero().pixelX() << ',' << game.hero().pixelY()
      << " with life " << int{game.hero().hp} << " and weapon " << int{game.curWeapon} << '\n';
}

}  // namespace soak
