/*
 * Explores a stage by random walks and reports where the hero gets trapped or out of bounds and
 * which items were not collected. Each place he stands on becomes a Footing with a snapshot;
 * walkFrom rewinds to it and walk plays on, adding footings and the links between them.
 * spreadExits then carries the known exits backwards along those links. Footings still without one
 * get many more walks, and what these discover is explored in the next round, until nothing new
 * turns up.
 */
#include "route/survey.h"

#include <deque>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>

#include "route/judge.h"
#include "route/sandbox.h"
#include "route/search.h"

namespace route {
namespace {

using desktop::Keys;
namespace Key = desktop::Key;

constexpr int kMovesPerWalk = 30;
// Moves in transit do not use up a walk's 30, but more than 100 of them in one walk count as a
// leak.
constexpr int kLongestTransit = 100;  // moves
constexpr int kWalksPerFooting = 48;
constexpr int kWalksFromASuspect = 400;
constexpr int kAids[] = {Weapon::kItem1, Weapon::kItem2, Weapon::kItem3, Weapon::kBomb};

struct Footing {
  std::string name;
  GameState state;
  Keys held;
  bool aided;  // He rides with an item out.
  bool hasExit = false;
  std::set<int> cameFrom{};  // The footings from which the buster alone has led here.
};

class Surveyor {
 public:
  Surveyor(APPLET& game, uint32_t seed) : game_(game), random_(seed) {}

  SurveyReport run() {
    visit(Key::kNone);
    // Walks from suspects can add footings, which sends the outer loop round again.
    for (size_t explored = 0; explored < footings_.size();) {
      for (; explored < footings_.size(); ++explored) walkFrom(explored, kWalksPerFooting, true);
      spreadExits();
      for (size_t i = 0; i < explored; ++i) {
        if (!isSuspect(footings_[i])) continue;
        walkFrom(i, kWalksFromASuspect, false);
        // Done after each suspect, since an exit found for one may clear others further down the
        // list and save their walks.
        spreadExits();
      }
    }
    return report();
  }

 private:
  static bool isSuspect(const Footing& footing) { return !footing.hasExit && !footing.aided; }

  bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

  bool aidIsOut() const { return game_.curWeapon != Weapon::kBuster && game_.playerShotCount > 0; }

  bool heroIsOutOfSight() const {
    const int x = game_.hero().pixelX() - game_.viewLeft();
    const int y = game_.hero().pixelY() - game_.viewTop();
    return x < 0 || x > kBlockWidth || y <= 0 || y > kBlockHeight + kChipSize;
  }

  // The footing that the hero is on, which may be a new one.
  int visit(Keys held) {
    // The first visit supplies the snapshot, and later ones just return the index. Riding an item,
    // columns count in pairs, so 6 and 7 are one footing. The number of bomb blocks standing is
    // part of the key, so a place becomes a new footing once a block is gone.
    const GT_PARAM& hero = game_.hero();
    const bool aided = aidIsOut();
    int barriers = 0;
    game_.gtManager.forEach(
        [&](const GENERAL_TASK& task) { barriers += task.param->chara == Chara::kBombBlock; });
    const auto [found, isNew] =
        index_.try_emplace({toChips(hero.x) & (aided ? ~1 : ~0), toChips(hero.y - 1),
                            aided ? game_.curWeapon : 0, barriers},
                           std::ssize(footings_));
    if (isNew)
      footings_.push_back({placeName(game_, hero.pixelX(), hero.pixelY() - 1), game_, held, aided});
    return found->second;
  }

  Keys vary(Keys keys) {
    constexpr Keys kSteering[] = {Key::kNone,  Key::kNone,  Key::kLeft, Key::kLeft, Key::kRight,
                                  Key::kRight, Key::kRight, Key::kUp,   Key::kDown};
    // In 30 of 100 moves the direction is drawn anew, with right in 3 of the 9 entries; otherwise
    // it is kept, which makes for longer runs. Jump is toggled, so it tends to last over several
    // moves, while the shot is drawn afresh each time.
    if (chance(30))
      keys = (keys & ~desktop::kDirections) | kSteering[random_() % std::size(kSteering)];
    if (chance(keys & Key::kJump ? 30 : 25)) keys ^= Key::kJump;
    return chance(30) ? keys | Key::kShot : keys & ~Key::kShot;
  }

  void walkFrom(int start, int walks, bool withAids) {
    for (int i = 0; i < walks; ++i) {
      rewind(game_, footings_[start].state, footings_[start].held);
      if (!footings_[start].aided && game_.playerShotCount == 0) {
        // Odd walks take the aids in turn: walks 1, 3, 5 and 7 use the four of them and 9 starts
        // over, so 48 walks give each aid 6. With a shot or an item still out the weapon is left
        // alone.
        game_.curWeapon =
            withAids && i % 2 ? kAids[i / 2 % std::size(kAids)] : int{Weapon::kBuster};
      }
      game_.WeaponEnergy.fill(kFullEnergy);
      walk(start, game_.curWeapon == Weapon::kBuster);
    }
  }

  // from moves along with the hero, so links, exits and leaks are booked to the footing he stood
  // on last, not to the start of the walk.
  void walk(int from, bool unaided) {
    Keys keys = footings_[from].held;
    for (int move = 0, carried = 0; move < kMovesPerWalk + carried; ++move) {
      keys = vary(keys);
      game_.hero().hp = kFullLife;
      for (int frame = 0; frame < kFramesPerMove && !isLost(game_); ++frame) playFrame(game_, keys);
      noteItems();

      const bool teleporting = game_.hero().reqAnim == HeroAnim::kWarpOut;
      const bool arrived = game_.bossFightOn || game_.bossIntroOn || teleporting;
      reachedBoss_ |= arrived;
      // Losing counts as an exit just like reaching the boss, because a trap is a place that holds
      // him for good. Walks with an aid prove no exit, as he must manage with the buster.
      if (arrived || isLost(game_)) {
        footings_[from].hasExit |= unaided;
        return;
      }
      const bool inTransit = isInTransit(game_);
      if (inTransit ? ++carried > kLongestTransit : game_.hero().onGround() && heroIsOutOfSight()) {
        leaks_.insert(footings_[from].name);
        return;
      }
      // With an item out, ground counts as a footing only while he rides.
      if (!inTransit && hasFooting(game_) && (!aidIsOut() || game_.hero().has(StateBit::kRiding))) {
        const int here = visit(keys);
        if (unaided) footings_[here].cameFrom.insert(from);
        from = here;
      }
    }
  }

  void noteItems() {
    for (int list = 0; list < std::ssize(game_.itemTakenCopy); ++list) {
      const auto& entries = game_.itemTakenCopy[list].entries;
      for (int i = 0; i < std::ssize(entries); ++i) {
        if (entries[i].flag) taken_.insert(makeSpawnLink(list, i));
      }
    }
  }

  // If A led to B and B to C, an exit at C marks B and then A. A footing is queued only when its
  // mark changes, so loops among the links come to an end.
  void spreadExits() {
    std::vector<int> open;
    for (int i = 0; i < std::ssize(footings_); ++i) {
      if (footings_[i].hasExit) open.push_back(i);
    }
    while (!open.empty()) {
      const int exit = open.back();
      open.pop_back();
      for (const int earlier : footings_[exit].cameFrom) {
        if (!std::exchange(footings_[earlier].hasExit, true)) open.push_back(earlier);
      }
    }
  }

  SurveyReport report() const {
    SurveyReport report;
    report.footings = std::ssize(footings_);
    report.reachedBoss = reachedBoss_;
    for (const Footing& footing : footings_) {
      if (isSuspect(footing)) report.traps.insert(footing.name);
    }
    report.leaks = leaks_;
    for (int list = 0; list < std::ssize(game_.itemList); ++list) {
      const auto& entries = game_.itemList[list].entries;
      for (int i = 0; i < std::ssize(entries); ++i) {
        if (taken_.contains(makeSpawnLink(list, i))) continue;
        // placeName adds the start row, so it is taken off first from the item's y.
        report.itemsMissed.insert(placeName(game_, entries[i].x, entries[i].y - game_.startRowY));
      }
    }
    return report;
  }

  APPLET& game_;
  std::mt19937 random_;
  // A deque does not move its elements when it grows at the end, which spares copying the
  // snapshots.
  std::deque<Footing> footings_;
  std::map<std::tuple<int, int, int, int>, int> index_;  // column, row, aid, barriers standing
  std::set<int> taken_;
  std::set<std::string> leaks_;
  bool reachedBoss_ = false;
};

}  // namespace

SurveyReport survey(APPLET& game, uint32_t seed) { return Surveyor(game, seed).run(); }

std::string placeName(const GameState& game, int x, int y) {
  y += game.startRowY;
  return std::to_string(game.orderGrid.at(x / kBlockWidth, y / kBlockHeight)) + ':' +
         std::to_string(x % kBlockWidth / kChipSize) + ',' +
         std::to_string(y % kBlockHeight / kChipSize);
}

}  // namespace route
