// A beam search over the real game. All candidates advance move by move together; of those that
// are in much the same place only the best lives on, which keeps waiting and detours in the beam.

#include "route/search.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <unordered_set>

#include "route/distance_map.h"
#include "route/judge.h"
#include "route/sandbox.h"

namespace route {
namespace {

using desktop::Keys;
namespace Key = desktop::Key;

// Each failure at one place backs up further and tries harder.
struct Effort {
  int width;
  int backUp;    // moves
  int patience;  // moves without getting further
};
// The effort is raised before backing up, so the first retry starts 25 moves short of the furthest
// point with a beam of 96.
constexpr Effort kEfforts[] = {{24, 0, 70},     {96, 25, 110},   {240, 60, 160},
                               {240, 200, 200}, {600, 120, 260}, {600, 600, 300}};
constexpr int kDesperateEffort = 2;
constexpr int kPastTheTrouble = 200;  // pixels
constexpr int kMovesToBetterAnArrival = 24;
// An arrival 10 moves later than another must be worth more than 40 points extra to replace it.
constexpr int kCostPerLateMove = 4;
constexpr int kLongestLeg = 9000;
constexpr int kBranches = 6;

// What is known of a line of play, beside the game's state at its end.
struct Line {
  int trail = -1;  // Its last move, in Search::trail_.
  int length = 0;
  Keys keys = Key::kNone;
  int weapon = Weapon::kBuster;  // The one it is switching to.
  int distance = 0;
  int gains = 0;
  int progress = 0;
  int score = 0;
};

// A snapshot is large, so candidates do without one and point to their parent node instead.
struct BeamNode {
  Line line;
  GameState state;
};

struct Candidate {
  Line line;
  const BeamNode* parent;
  uint64_t place;
  // Twice the weapon, plus one on a footing; thinOut shares out the beam by it.
  int niche;
};

class Search {
 public:
  Search(APPLET& game, uint32_t seed, bool verbose)
      : game_(game), map_(game), random_(seed), verbose_(verbose), startedInFight_(inFight(game)) {
    root_.state = game;
    root_.line.weapon = game.curWeapon;
    root_.line.distance = map_.ofHero(game).value_or(0);
    assess(root_.line);
    furthest_ = root_.line;
  }

  Leg run() {
    // explore goes on from the game's present state, which is why backUp has to leave the game at
    // the very line it returns.
    for (Line from = root_.line; !explore(from); from = backUp(kEfforts[effort_].backUp)) {
      if (verbose_) {
        std::fprintf(stderr, "  effort %d: stuck after %d moves, progress %d\n", effort_,
                     furthest_.length, furthest_.progress);
      }
      troubleAt_ = furthest_.progress;
      if (++effort_ == std::ssize(kEfforts)) return {false, movesOf(furthest_)};
    }
    return {true, movesOf(*arrival_)};
  }

 private:
  struct Step {
    int previous;
    Keys keys;
  };

  void restore(const BeamNode& node) { rewind(game_, node.state, node.line.keys); }

  void play(Line& line, Keys keys) {
    // A lost game is not stepped further, so the last move of a losing line may be cut short.
    for (int frame = 0; frame < kFramesPerMove && !isLost(game_); ++frame) {
      playFrame(game_, keys);
      line.gains += frameGains(game_);
    }
    line.keys = keys;
    ++line.length;
    // Where the map has no distance for the hero, the last known one stands.
    line.distance = map_.ofHero(game_).value_or(line.distance);
  }

  void assess(Line& line) const {
    // The way still to go counts against a line: with nothing else gained, coming from 500 to 480
    // lifts progress from -500 to -480. In a boss fight the distance is left out, except in
    // kFortress1.
    const bool travelling = !game_.bossFightOn || game_.stageNo == Stage::kFortress1;
    line.progress = bossProgress(game_) + line.gains - (travelling ? line.distance : 0);
    line.score = line.progress + assets(game_);
  }

  bool hasArrived() const {
    if (game_.stageClearState) return hasFooting(game_);
    if (game_.stageNo != Stage::kFortress5) return false;
    // In this stage a leg that began in a fight ends with the fight; any other ends when the hero
    // stops taking keys, as in a teleport or a boss intro.
    return startedInFight_ ? !game_.bossFightOn : !isInPlay(game_);
  }

  // Lines with the same value here are too alike to keep more than one.
  uint64_t placeOf(const Line& line) const {
    const GT_PARAM& hero = *game_.playerTask->param;
    // Three bands of vertical speed, so that a jump on its way up is not merged with a fall
    // through the same spot.
    const int rise = hero.vy < px(-8) ? 0 : hero.vy < px(8) ? 1 : 2;
    uint64_t place = 0;
    // Positions are rounded to 7 by 8 pixels: x 98 to 104 all give 14, and 105 gives 15.
    for (const int part : {hero.pixelX() / 7, hero.pixelY() >> 3, rise, int{hero.dir}, line.weapon,
                           int{game_.curWeapon}, int{game_.playerShotCount > 0},
                           int{hasFooting(game_)}, int{hero.has(StateBit::kOnLadder)}}) {
      place = place * 1000003 + static_cast<uint32_t>(part);
    }
    return place;
  }

  bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

  Keys inventMove(const BeamNode& node, int branch, int weapon) {
    constexpr Keys kSteering[] = {Key::kRight, Key::kLeft, Key::kNone};
    const GT_PARAM& hero = *game_.playerTask->param;
    Keys keys = kSteering[branch % std::size(kSteering)];
    // Branches 0 to 2 steer right, left and nowhere; 3 to 5 do the same with a jump.
    if (branch >= std::ssize(kSteering)) keys |= Key::kJump;
    if (hero.has(StateBit::kOnLadder)) {
      // On a ladder branches 0 and 3 climb, 1 descends and 2 waits, while 4 and 5 keep their jump.
      if (branch < 4) keys = branch % 3 == 0 ? Key::kUp : branch == 1 ? Key::kDown : Key::kNone;
    } else if (!inFight(game_) && chance(40)) {
      keys |= chance(70) ? Key::kUp : Key::kDown;
    }
    // The weapon key is pressed only if the last move did not hold it, so switching through
    // several weapons gives separate presses. No shot is added meanwhile.
    if (game_.curWeapon != weapon) return keys | (~node.line.keys & Key::kWeapon);
    return chance(weapon == Weapon::kBuster ? 60 : 25) ? keys | Key::kShot : keys;
  }

  void branchOut(const BeamNode& node, std::vector<Candidate>& candidates) {
    for (int branch = 0; branch < kBranches; ++branch) {
      // The branch before has moved the game on, so each one starts from the node's snapshot
      // again.
      restore(node);
      const std::vector<int> weapons = usefulWeapons(game_, effort_ >= kDesperateEffort);
      Line line = node.line;
      // The line's weapon may have dropped out of the useful ones since it was chosen. The list
      // must not be empty.
      if (std::ranges::count(weapons, line.weapon) == 0) line.weapon = weapons.front();
      if (game_.curWeapon == line.weapon && chance(4)) {
        line.weapon = weapons[random_() % weapons.size()];
      }
      play(line, inventMove(node, branch, line.weapon));
      if (isLost(game_)) continue;
      assess(line);
      if (hasArrived()) {
        noteArrival(line);
        continue;
      }
      // Up to 7 points of noise vary the order of near equals. They do not pile up, as assess sets
      // the score afresh after the next move.
      line.score += random_() % 8;
      candidates.push_back({line, &node, placeOf(line), 2 * line.weapon + hasFooting(game_)});
    }
  }

  // Lines share their common beginnings in trail_, which only grows, so an index stays valid for
  // later explorations. Of the candidates, just the survivors and the improved arrivals are
  // recorded.
  void record(Line& line) {
    trail_.push_back({line.trail, line.keys});
    line.trail = std::ssize(trail_) - 1;
  }

  void noteArrival(Line line) {
    line.score -= line.length * kCostPerLateMove;
    // Set once, so later and better arrivals do not extend the time allowed for improvement.
    if (!arrival_) firstArrival_ = line.length;
    if (arrival_ && line.score <= arrival_->score) return;
    record(line);
    arrival_ = line;
  }

  // The best of each place, with an equal share for every weapon, in the air and on a footing.
  static void thinOut(std::vector<Candidate>& candidates, int width) {
    std::ranges::stable_sort(candidates, std::greater{},
                             [](const Candidate& each) { return each.line.score; });
    std::array<int, 2 * kWeaponSlots> taken{};
    std::unordered_set<int> niches;
    for (const Candidate& each : candidates) niches.insert(each.niche);
    // A width of 24 gives three niches 8 lines each. A single niche gets 12 at most, as the
    // divisor is at least 2.
    const int share = width / std::max<int>(std::ssize(niches), 2);
    std::unordered_set<uint64_t> places;
    // Runs from the best score down, so the first line at a place is its best. A duplicate is
    // dropped before the count and uses up none of its niche's share.
    std::erase_if(candidates, [&](const Candidate& each) {
      return !places.insert(each.place).second || taken[each.niche]++ >= share;
    });
  }

  // Plays on from the game's present state. False when the beam dies out or stops getting further.
  bool explore(const Line& from) {
    if (from.length == 0) restore(root_);
    // The beam's storage is kept between moves; alive tells how many of its nodes count.
    beam_.resize(std::max<size_t>(beam_.size(), 1));
    beam_[0] = {from, game_};
    int alive = 1;
    // Measured from the starting line and not from the furthest point, so winning back lost ground
    // also renews the patience.
    int best = from.progress;
    std::vector<Candidate> candidates;
    for (int idle = 0; alive > 0 && idle < kEfforts[effort_].patience; ++idle) {
      // The lines in the beam are all equally long, so the first speaks for them all.
      const int length = beam_[0].line.length;
      if (length > kLongestLeg || (arrival_ && length > firstArrival_ + kMovesToBetterAnArrival)) {
        break;
      }
      candidates.clear();
      for (int i = 0; i < alive; ++i) branchOut(beam_[i], candidates);
      thinOut(candidates, kEfforts[effort_].width);
      alive = advance(candidates);

      const auto leader =
          std::ranges::max_element(beam_.begin(), beam_.begin() + alive, {},
                                   [](const BeamNode& node) { return node.line.progress; });
      // With no survivors leader points at no live node, so alive must be tested first.
      if (alive == 0 || leader->line.progress <= best) continue;
      best = leader->line.progress;
      idle = 0;
      if (best > furthest_.progress) furthest_ = leader->line;
      // Well past the trouble the small beam will do again. Width and patience are looked up by
      // effort_ at each move, so this takes effect at once.
      if (best > troubleAt_ + kPastTheTrouble) effort_ = 0;
    }
    return arrival_.has_value();
  }

  // Only the survivors are worth a snapshot, so their moves are played again.
  int advance(const std::vector<Candidate>& survivors) {
    // Written to a second buffer, because the survivors still point to their parents in beam_; the
    // swap comes after the last replay. This relies on the same snapshot and keys giving the same
    // result.
    next_.resize(std::max(next_.size(), survivors.size()));
    for (size_t i = 0; i < survivors.size(); ++i) {
      Line again = survivors[i].parent->line;
      restore(*survivors[i].parent);
      play(again, survivors[i].line.keys);
      next_[i].line = survivors[i].line;
      next_[i].state = game_;
      record(next_[i].line);
    }
    std::swap(beam_, next_);
    return std::ssize(survivors);
  }

  std::vector<Keys> movesOf(const Line& line) const {
    std::vector<Keys> moves;
    for (int step = line.trail; step >= 0; step = trail_[step].previous) {
      moves.push_back(trail_[step].keys);
    }
    std::ranges::reverse(moves);
    return moves;
  }

  // Leaves the game at least that many moves short of the furthest point, on a footing.
  Line backUp(int count) {
    // With 100 moves and a count of 25 it replays 75 and returns to the last footing among them.
    // If the count covers all the moves, or no footing turns up, the root is used.
    const std::vector<Keys> moves = movesOf(furthest_);
    BeamNode footing = root_;
    restore(root_);
    Line line = root_.line;
    for (int i = 0; i < std::ssize(moves) - count; ++i) {
      play(line, moves[i]);
      record(line);
      if (hasFooting(game_)) footing = {line, game_};
    }
    restore(footing);
    // play does not keep track of the weapon, so the line takes the one in hand.
    footing.line.weapon = game_.curWeapon;
    assess(footing.line);
    return footing.line;
  }

  APPLET& game_;
  const DistanceMap map_;
  std::mt19937 random_;
  const bool verbose_;
  const bool startedInFight_;
  BeamNode root_;
  std::vector<BeamNode> beam_, next_;
  std::vector<Step> trail_;
  int effort_ = 0;
  int troubleAt_ = 0;
  Line furthest_;
  std::optional<Line> arrival_;
  int firstArrival_ = 0;
};

}  // namespace

bool isInPlay(const APPLET& game) {
  if (game.ctrlFunc != scene<&APPLET::GameMainCtrl> || !game.playerTask) return false;
  // Relies on the order of HeroAnim: the animations after kHurt are taken for teleports.
  const bool teleporting = game.playerTask->param->reqAnim > HeroAnim::kHurt || game.warpRequest;
  return !teleporting && !game.bossIntroOn && !game.roundBannerRequest;
}

Leg findLeg(APPLET& game, uint32_t seed, bool verbose) {
  const std::unique_ptr<FILE, int (*)(FILE*)> result(std::tmpfile(), std::fclose);
  // Output still in the buffers would otherwise be copied by the fork and could be written twice.
  std::fflush(nullptr);
  const pid_t child = result ? fork() : -1;
  if (child == 0) {
    const Leg leg = std::make_unique<Search>(game, seed, verbose)->run();
    std::fwrite(leg.moves.data(), sizeof(Keys), leg.moves.size(), result.get());
    // _exit does not flush stdio buffers, so the moves must be written out before it.
    std::fflush(result.get());
    _exit(leg.arrived ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  // A child killed by a signal lands here too, unlike a stuck search, which exits normally with
  // EXIT_FAILURE and still hands over its moves.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    throw std::runtime_error("the search broke down");
  }
  Leg leg{.arrived = WEXITSTATUS(status) == EXIT_SUCCESS, .moves = {}};
  // Parent and child share the file offset, which the child's writing has left at the end.
  std::rewind(result.get());
  for (Keys keys = 0; std::fread(&keys, sizeof keys, 1, result.get()) == 1;) {
    leg.moves.push_back(keys);
  }
  return leg;
}

}  // namespace route
