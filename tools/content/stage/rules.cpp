/*
 * Checks a finished plan against what the game can play and files a complaint for each breach
 * found. Screens come first, with their cells, edges, doors and gates, then footings, arenas and
 * single actors, and last the number of actors alive together. Screens that are not drawn yet are
 * passed over, so a half-written stage can be checked too. Many checks stop at their first
 * complaint, which keeps one mistake from being reported chip by chip.
 */
#include <algorithm>
#include <cstdlib>

#include "data/doors.h"
#include "data/lift_tracks.h"
#include "stage/plan.h"

namespace content::stages {
namespace {

// The pool holds 127 actors; the rest are left for the hero, shots, swarms and effects.
constexpr int kMostLiveActors = 80;
// In pixels: a screen and four chips more, measured to the right from a view's left edge.
constexpr int kLiveWidth = kBlockWidth + 4 * kChipSize;
constexpr int kGateReach = 3;  // Columns that the hero is carried into the next screen.

class Rules {
 public:
  explicit Rules(Plan& plan) : plan_(plan), problems_(plan), route_(plan.facts.route) {}

  void check() {
    for (const Screen& screen : route_.screens) {
      if (!drawn(&screen)) continue;
      checkCells(screen);
      checkRightEdge(screen);
      checkBottomEdge(screen);
      checkDoor(screen);
      checkGate(screen);
    }
    for (const Footing& footing : plan_.facts.footings) checkFooting(footing);
    for (const Arena& arena : plan_.facts.arenas) checkArena(arena);
    for (const Actor& actor : plan_.actors) checkActor(actor);
    checkCrowding();
  }

 private:
  void complain(Point place, const std::string& what) { problems_.complain(place, what); }
  // The cell in a screen's top left corner stands for the whole screen: if it has a source line,
  // the screen is drawn. Null counts as not drawn, so the results of route lookups can be passed
  // straight in.
  bool drawn(const Screen* screen) const { return screen && plan_.cell(screen->place(0, 0)).line; }
  bool is(Point place, Nature nature) const { return plan_.cell(place).nature == nature; }
  // Places off the route or in a screen not yet drawn count as closed.
  bool isOpen(Point place) const { return drawn(route_.holding(place)) && !plan_.isWall(place); }
  // The hero takes up two chips, the one at his feet and the one above it.
  bool roomToStand(Point feet) const { return !plan_.isWall(feet) && !plan_.isWall(feet + kUp); }

  void checkCells(const Screen& screen) {
    for (int chip = 0; chip < kBlockChips; ++chip) {
      const int column = chip % kBlockColumns;
      const Point place = screen.place(column, chip / kBlockColumns);
      // The door of screen n fills its last column and column 0 of screen n + 1, hence the
      // question about the order before.
      const bool doorway = (column == kLastColumn && plan_.facts.hasDoor(screen.order)) ||
                           (column == 0 && plan_.facts.hasDoor(screen.order - 1));
      if (is(place, Nature::kDoor) && !doorway) return complain(place, "the game has no door");
      if (is(place, Nature::kIce) && plan_.facts.stage != Stage::kPrism) {
        return complain(place, "ice is slippery in stage 6 only");
      }
      // It stops him only from the side: through an open end he would get in, and then behind it.
      if (is(place, Nature::kBarrier) && (isOpen(place + kUp) || isOpen(place + kDown))) {
        return complain(place, "a barrier needs a wall at each end");
      }
    }
  }

  // Looks at any neighbour on the right, linked or not. On the route, one row with standing room
  // on both sides is enough. Off the route, a single open pair of chips is already a fault.
  void checkRightEdge(const Screen& screen) {
    const Screen* next = route_.inCell(screen.cell + kRight);
    if (!drawn(next)) return;
    const bool onRoute = route_.linked(screen, kRight);
    for (int row = 0; row < kBlockRows; ++row) {
      const Point here = screen.place(kLastColumn, row);
      // Row 0 is left out because the head would be in the screen above.
      if (onRoute && row > 0 && roomToStand(here) && roomToStand(here + kRight)) return;
      if (!onRoute && !plan_.isWall(here) && !plan_.isWall(here + kRight)) {
        return complain(here, "the hero can walk out of view, into a screen off the route");
      }
    }
    if (onRoute) complain(screen.place(kLastColumn, 0), "no way leads on to the right");
  }

  void checkBottomEdge(const Screen& screen) {
    const Screen* below = route_.linked(screen, kDown);
    // With no linked screen underneath, openings in the last row are not ways on, and the pit rule
    // applies instead.
    if (!below) return checkPits(screen);
    if (!drawn(below)) return;
    // A lower order underneath means that the route comes up from there into this screen.
    const bool climbing = below->order < screen.order;
    bool passable = false;
    for (int column = 0; column < kBlockColumns; ++column) {
      const Point upper = screen.place(column, kLastRow), lower = upper + kDown;
      if (plan_.isWall(upper)) continue;
      if (plan_.isGround(lower) && !is(upper, Nature::kSpikes)) {
        return complain(upper, "this opening ends on the roof of the screen below");
      }
      if (plan_.isWall(lower)) continue;
      const bool ladder = is(lower, Nature::kLadder);
      // Doesn't return: the column still counts as a way through, and the others are still looked
      // at.
      if (ladder && !is(upper, Nature::kLadder)) complain(upper, "the ladder below stops short");
      checkViewRests(screen, upper);
      // A ladder can be taken both ways, so the view has to rest in the lower screen as well.
      if (ladder) checkViewRests(*below, lower);
      // Going down, any open column will do. Going up takes a ladder.
      passable |= ladder || !climbing;
    }
    if (passable) return;
    complain(screen.place(0, kLastRow), climbing ? "no ladder comes up from the screen below"
                                                 : "no way leads down to the next screen");
  }

  void checkViewRests(const Screen& screen, Point place) {
    const Columns resting = plan_.facts.restingColumns(screen);
    // The remainder turns a place on the grid into a column of its screen: 35 becomes 3.
    if (resting.contains(place.x % kBlockColumns)) return;
    complain(place, "the view is still scrolling: leave this screen in columns " +
                        std::to_string(resting.first) + "-" + std::to_string(resting.last));
  }

  // Feet in the last row die as soon as any part of them is over a pit.
  void checkPits(const Screen& screen) {
    for (int column = 0; column < kBlockColumns; ++column) {
      const Point floor = screen.place(column, kLastRow);
      // A wall on top of the floor makes it two chips thick. At the first and last columns, the
      // neighbour asked about is a chip of the next screen.
      if (plan_.isGround(floor) && !plan_.isWall(floor + kUp) &&
          !is(floor + kUp, Nature::kSpikes) &&
          (plan_.isPit(floor + kLeft) || plan_.isPit(floor + kRight))) {
        complain(floor, "a floor beside a pit must be two chips thick");
      }
    }
  }

  void checkDoor(const Screen& screen) {
    const Screen* next = route_.linked(screen, kRight);
    if (!plan_.facts.hasDoor(screen.order) || !drawn(next)) return;
    std::vector<Point> door;
    for (int row = 0; row < kBlockRows; ++row) {
      const Point here = screen.place(kLastColumn, row);
      // Both halves must agree row by row, so neither screen can have a door chip that the other
      // lacks.
      if (is(here, Nature::kDoor) != is(here + kRight, Nature::kDoor)) {
        return complain(here, "a door is written in column 15 and in the next screen's column 0");
      }
      if (is(here, Nature::kDoor)) {
        door.push_back(here);
      } else if (!plan_.isWall(here)) {
        return complain(here, "the wall above and below a door must be whole");
      }
    }
    // The right count and the right span together mean no holes: rows 5, 6, 7 and 9 are four chips
    // but span 4, not 3. The count is tested first, so back() is not called on an empty list.
    if (door.size() != kDoorHeight || door.back().y - door.front().y != kDoorHeight - 1) {
      return complain(screen.place(kLastColumn, 0), "this screen needs a door, four chips high");
    }
    const Point sill = door.back();
    // Steps are columns from the lowest door chip: -1 is in front of it, 1 is its other half, 2
    // and 3 lie beyond. Step 0 is known to be door already. A floor is asked for only up to step
    // 1.
    for (const int step : {-1, 1, 2, 3}) {
      const Point feet = sill + Point{step, 0};
      if (!roomToStand(feet)) complain(feet, "the way through the door is blocked");
      if (step <= 1 && !plan_.isGround(feet + kDown)) complain(feet, "a door needs a floor");
    }
  }

  // A gate carries the hero on at whatever height he meets it, through anything.
  void checkGate(const Screen& screen) {
    if (!plan_.facts.hasGate(screen.order) || !drawn(route_.linked(screen, kRight))) return;
    for (int row = 1; row < kBlockRows; ++row) {
      const Point here = screen.place(kLastColumn, row);
      // Rows where he cannot stand at the gate are skipped by the loop's own condition.
      for (int step = 1; roomToStand(here) && step <= kGateReach; ++step) {
        const Point feet = here + Point{step, 0};
        if (!roomToStand(feet)) return complain(feet, "the gate carries the hero into a wall");
      }
    }
  }

  void checkFooting(const Footing& footing) {
    const Box floor = footing.floor();
    // right() is one past the last chip, hence the - 1. Only the two end chips are tested, and
    // ground under either of them is floor enough.
    const Point left{floor.x, floor.y}, right{floor.right() - 1, floor.y};
    if (!drawn(route_.holding(left))) return;
    if (!roomToStand(left + kUp) || !roomToStand(right + kUp)) {
      complain(left + kUp, "the " + footing.what + " is inside a wall");
    } else if (footing.needsFloor && !plan_.isGround(left) && !plan_.isGround(right)) {
      complain(left, "the " + footing.what + " has no floor");
    }
    if (!footing.restart) return;
    for (const Actor& actor : plan_.actors) {
      // Distances in pixels, across and down. An actor is too near only if it falls short in both:
      // one 30 across and 40 down from the feet passes, since 40 is not below 32.
      const Point clear = actor.role == &kSpikes ? Point{24, 16} : Point{40, 32};
      const Point apart = actor.feet() - footing.feet;
      if (!actor.role->is(Role::kHarmless) && std::abs(apart.x) < clear.x &&
          std::abs(apart.y) < clear.y) {
        complain(actor, "is too near a restart point");
      }
    }
  }

  void checkArena(const Arena& arena) {
    // The arena's order must be on the route, because the result is used without a test for null.
    const Screen& room = *route_.withOrder(arena.order);
    if (!drawn(&room)) return;
    // A negative column means that there is no wall on that side.
    for (const int wall : {arena.leftWall, arena.rightWall}) {
      for (int row = 0; wall >= 0 && row < kBlockRows; ++row) {
        const Point place = room.place(wall, row);
        if (!plan_.isGround(place)) return complain(place, "the boss room needs a wall");
      }
    }
    if (!arena.floorRow) return;
    const int end = arena.rightWall >= 0 ? arena.rightWall : kLastColumn;
    // Covers the columns strictly between the walls: 3 to 12 for walls at 2 and 13. With no walls
    // it runs from column 1 to the last but one.
    for (int column = std::max(arena.leftWall, 0) + 1; column < end; ++column) {
      const Point floor = room.place(column, *arena.floorRow);
      if (!plan_.isGround(floor) || !roomToStand(floor + kUp)) {
        return complain(floor, "the boss room needs a flat floor in this row");
      }
      if (arena.flooded && plan_.attribute(floor + kUp) != Chip::kDeepWater) {
        return complain(floor + kUp, "the boss room must be flooded");
      }
      if (arena.conveyor && !is(floor, Nature::kBeltLeft) && !is(floor, Nature::kBeltRight)) {
        return complain(floor, "the boss room's floor must be a conveyor");
      }
    }
  }

  // Points at the actor's own source line, and gives its place on the route in the text.
  void complain(const Actor& actor, const std::string& what) {
    problems_.complain(actor.line, "at " + route_.name(actor.place()) + ", '" +
                                       std::string(actor.role->name) + "' " + what);
  }

  void checkActor(const Actor& actor) {
    const Role& role = *actor.role;
    if (role.is(Role::kRowZero) && ScrollOffY[plan_.facts.stage] != 0) {
      complain(actor, "loses its way in a stage that climbs above its start");
    }
    if (role.is(Role::kMakesWall) && actor.place().x % kBlockColumns == 0) {
      complain(actor, "cannot stand in column 0");
    }
    if (role.plays(Chara::kLift)) checkLift(actor);
  }

  // Rides the lift once round. It knows only the corners, and only those of its own screen.
  void checkLift(const Actor& lift) {
    const int stage = plan_.facts.stage;
    if (liftTrackSet(stage) < 0) return complain(lift, "runs in stages 7 and 11 only");
    const Screen* screen = route_.holding(lift.place());
    Point place = lift.place(), heading = stage == Stage::kBlast ? kDown : kUp;
    // A closed track inside one screen cannot be longer than the screen has chips, so this bound
    // also ends a ride that circles without meeting the start.
    for (int steps = 0; steps < kBlockChips; ++steps) {
      place = place + heading;
      if (!is(place, Nature::kTrack) || route_.holding(place) != screen) break;
      if (place == lift.place()) return;
      if (!plan_.terrain.trackCorner(place)) continue;
      // Swapping x and y gives one of the two sideways directions, and its negative the other.
      // Heading up, (0,-1), `turn` is (-1,0), left; if there is no track on that side, the lift
      // goes right.
      const Point turn{heading.y, heading.x};
      heading = is(place + turn, Nature::kTrack) ? turn : Point{} - turn;
    }
    complain(lift, "needs an upright stretch of a closed track that stays in its screen");
  }

  // Tries a view that begins at each actor in turn. That is enough, since a view can be moved
  // right as far as its first actor without losing any. Actors to the left of it count only if
  // their role lingers.
  void checkCrowding() {
    for (const Actor& first : plan_.actors) {
      int live = 0;
      for (const Actor& other : plan_.actors) {
        const int apart = other.corner.x - first.corner.x;
        const bool sameRow = other.corner.y / kBlockHeight == first.corner.y / kBlockHeight;
        if (sameRow && apart < kLiveWidth && (apart >= 0 || other.role->is(Role::kLingers))) {
          live += other.role->actors;
        }
      }
      if (live > kMostLiveActors) {
        return complain(first, "begins a view with " + std::to_string(live) +
                                   " live actors, spikes included; there is room for " +
                                   std::to_string(kMostLiveActors));
      }
    }
  }

  // `plan_` and `problems_` are the same plan: the checks read through the first and only add
  // complaints through the second.
  const Plan& plan_;
  Plan& problems_;
  const Route& route_;
};

}  // namespace

void checkRules(Plan& plan) { Rules(plan).check(); }

}  // namespace content::stages
