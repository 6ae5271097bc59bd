// Enemies and items appear as the view's leading edge reaches them; generators send waves at the
// hero while he is in their stretch.
#include "actors/core/shared_words.h"
#include "applet/core/applet.h"
#include "data/spawn_tables.h"

namespace {

// From the view's left edge, both ends included.
struct Window {
  int min, max;
};

// The two largest enemies appear further out.
struct Pass {
  Window usual, angler, wormPipe;

  Window windowFor(int chara) const {
    if (chara == Chara::kAngler) return angler;
    return chara == Chara::kWormPipe ? wormPipe : usual;
  }
};

// Strips of 49 positions, or 17 for the angler. A view that moves more than 17 pixels between two
// calls could carry an angler's entry right across its strip without creating it.
constexpr Pass kRightEdge = {{232, 280}, {280, 296}, {248, 296}};
constexpr Pass kLeftEdge = {{-40, 8}, {-56, -40}, {-56, -8}};
constexpr Pass kWholeView = {{-24, 264}, {-24, 264}, {-24, 264}};

constexpr int kMoleDiggingDownAnim = 1;
constexpr int kParameterWord = 3;  // of exWork
constexpr int kGeneratorUnit = 128;
constexpr int kDropInterval = 20;
constexpr int kMaxMoleDelay = 30;

// Entry heights include the stage's ScrollOffY and world heights do not. So it is added here for
// comparing, and spawnInWindow subtracts it again for the position it passes on.
int viewTopInGrid(const APPLET& applet) { return ScrollOffY[applet.stageNo] + applet.viewTop(); }

// Calls create(entry index, x, y) for each waiting entry in the window, with the bottom centre of
// the entry's chip. An entry that the pool refuses goes on waiting.
template <class Create>
void spawnInWindow(APPLET& applet, MAP_LIST<MAP_ENTRY>& list, Window window, Create create) {
  for (int i = 0; i < std::ssize(list.entries); ++i) {
    MAP_ENTRY& entry = list.entries[i];
    const int x = entry.x - applet.viewLeft();
    const int y = entry.y - viewTopInGrid(applet);
    // A set flag means that the entry has already been spawned. The vertical test takes in both
    // ends, as the window does.
    if (entry.flag || x < window.min || x > window.max || y < 0 || y > kBlockHeight) continue;
    if (create(i, entry.x + kChipSize / 2, entry.y - ScrollOffY[applet.stageNo] + kChipSize)) {
      entry.flag = 1;
    }
  }
}

void spawnEnemies(APPLET& applet, const Pass& pass) {
  for (int list = 0; list < std::ssize(applet.enemyList); ++list) {
    const int chara = EnemyCharaTbl[applet.enemyList[list].kind];
    spawnInWindow(applet, applet.enemyList[list], pass.windowFor(chara), [&](int i, int x, int y) {
      GENERAL_TASK* enemy = applet.EnemyCreate(makeSpawnLink(list, i), chara, x, y, Dir::kLeft);
      // enemyParam runs parallel to enemyList, so the same list and entry indices must fit both.
      if (enemy) enemy->param->exWork[kParameterWord] = applet.enemyParam[list][i];
      // The pointer serves as the answer to spawnInWindow: null leaves the entry's flag unset, so
      // it is tried again.
      return enemy;
    });
  }
}

void spawnItems(APPLET& applet, const Pass& pass) {
  for (int list = 0; list < std::ssize(applet.itemList); ++list) {
    const int type = ItemDataTbl[applet.itemList[list].kind];
    spawnInWindow(applet, applet.itemList[list], pass.usual, [&](int i, int x, int y) {
      return applet.ItemCreate(makeSpawnLink(list, i), type, x, y);
    });
  }
}

// The margins widen or shift the stretch. With units 2 and 3, from is 256 and to is 384: a mole's
// generator works while the hero is at 232 to 492, the others while he is at 280 to 540.
bool isInStretch(const MAP_EX_ENTRY& entry, int chara, int heroX) {
  const int from = entry.fromUnit * kGeneratorUnit;
  const int to = entry.toUnit * kGeneratorUnit;
  if (chara == Chara::kMole) return from <= heroX + 24 && heroX - 20 <= to + 88;
  return from < heroX - 23 && heroX - 20 <= to + 136;
}

// A generator of enemies that come down from the top of the view, on either side of the hero in
// turn.
struct Dropper {
  // The references point into the applet, because a Dropper is built anew for each call and the
  // tallies must last.
  int32_t& count;
  int32_t& timer;
  int32_t& side;
  int mostAlive;
  int distance;
};

// With none counted, an enemy drops at once. The timer then rises by one a call and must pass 20,
// so the second comes on the 22nd call after the first. At the limit the function returns before
// the timer, which therefore stands still.
void drop(APPLET& applet, const Dropper& dropper, int link, int chara) {
  if (dropper.count >= dropper.mostAlive) return;
  const bool first = dropper.count <= 0;
  if (first || dropper.timer > kDropInterval) {
    dropper.timer = 0;
    // Side 0 is to the right of the hero and side 1 to his left; the toggle below makes them
    // alternate.
    const int x = applet.hero().pixelX() + (dropper.side == 1 ? -1 : 1) * dropper.distance;
    applet.EnemyCreate(link, chara, x, applet.viewTop(), Dir::kLeft);
    ++dropper.count;
    dropper.side ^= 1;
  }
  if (!first) ++dropper.timer;
}

// The bird enters at the edge the hero is facing and is turned towards him: if he faces left, it
// starts one chip outside the left edge, facing right.
void sendBird(APPLET& applet, int link) {
  if (applet.genCount37 > 0 || applet.genLimit37 > 0) return;
  ++applet.genCount37;
  const bool fromLeft = applet.hero().facingLeft();
  applet.EnemyCreate(link, Chara::kBird, applet.viewLeft() + (fromLeft ? -kChipSize : kBlockWidth),
                     applet.viewTop() + 60, fromLeft ? Dir::kRight : Dir::kLeft);
}

void sendRunner(APPLET& applet, int link) {
  if (applet.genCount38 > 0) return;
  ++applet.genCount38;
  applet.EnemyCreate(link, Chara::kRunner, applet.viewLeft() + kBlockWidth, applet.viewTop() + 80,
                     Dir::kLeft);
}

// Each free slot is a chip column ahead of the hero; its mole digs in from the floor or the
// ceiling.
void fillSwarm(APPLET& applet, int link) {
  for (int slot = 0; slot < std::ssize(applet.swarmSlot); ++slot) {
    // A slot stays taken until its entry is zeroed again, so a call tops up only the free ones.
    if (applet.swarmSlot[slot]) continue;
    const bool fromBelow = applet.random.randMT() % 2 == 1;
    GENERAL_TASK* mole =
        applet.EnemyCreate(link, Chara::kMole, applet.hero().pixelX() + (slot + 1) * kChipSize,
                           applet.viewTop() + (fromBelow ? kBlockHeight : 0), Dir::kLeft);
    // The slot is still free here, so a refused mole is tried again on a later call.
    if (!mole) continue;
    if (!fromBelow) mole->param->reqAnim = kMoleDiggingDownAnim;
    mole->param->work[Work::kMoleSlot] = slot;
    // The + 1 lets kMaxMoleDelay itself come up. Enemies from the map lists get their parameter in
    // this same word.
    mole->param->exWork[kParameterWord] = applet.random.randMT() % (kMaxMoleDelay + 1);
    applet.swarmSlot[slot] = 1;
  }
}

}  // namespace

void APPLET::MapObjCreate() {
  // scrollX falls as the view moves right: from -100 to -103 gives 3, which picks the right edge.
  // A view at rest creates nothing from the lists, yet the generators still run.
  const int moved = prevScrollX - scrollX;
  prevScrollX = scrollX;
  // Takes precedence over the direction of movement and lasts for a single call.
  if (spawnWholeView) {
    spawnWholeView = false;
    MapEnemyCreateS();
    MapItemCreateS();
  } else if (moved > 0) {
    MapEnemyCreateR();
    MapItemCreateR();
  } else if (moved < 0) {
    MapEnemyCreateL();
    MapItemCreateL();
  }
  MapObjCreateEx();
}

void APPLET::MapEnemyCreateR() { spawnEnemies(*this, kRightEdge); }
void APPLET::MapEnemyCreateL() { spawnEnemies(*this, kLeftEdge); }
void APPLET::MapEnemyCreateS() { spawnEnemies(*this, kWholeView); }
void APPLET::MapItemCreateR() { spawnItems(*this, kRightEdge); }
void APPLET::MapItemCreateL() { spawnItems(*this, kLeftEdge); }
void APPLET::MapItemCreateS() { spawnItems(*this, kWholeView); }

void APPLET::MapObjCreateEx() {
  // Comes before the delay, so stopped time also holds up the countdown.
  if (timeStopOn) return;
  if (genDelay > 0) {
    --genDelay;
    return;
  }
  for (int list = 0; list < std::ssize(exList); ++list) {
    const int chara = EnemyCharaTbl[exList[list].kind];
    for (int i = 0; i < std::ssize(exList[list].entries); ++i) {
      const MAP_EX_ENTRY& entry = exList[list].entries[i];
      // An exact match, so a view that is between two rows during a flip sets off no generator.
      if (entry.row * kBlockHeight == viewTopInGrid(*this) &&
          isInStretch(entry, chara, hero().pixelX())) {
        EneExCreate(list, i, chara);
      }
    }
  }
}

void APPLET::EneExCreate(int list, int entry, int chara) {
  // Four neighbouring entries share one link: 0 to 3 give 0, 4 to 7 give 1.
  const int link = makeSpawnLink(list, entry / 4);
  switch (chara) {
    case Chara::kJellyfish:
      // Up to 3 counted at once, each 70 pixels to one side of the hero.
      drop(*this, {genCount6, genTimer6, genSide6, 3, 70}, link, chara);
      break;
    case Chara::kBouncer:
      drop(*this, {genCount7, genTimer7, genSide7, 2, 60}, link, chara);
      break;
    case Chara::kBird:
      sendBird(*this, link);
      break;
    case Chara::kRunner:
      sendRunner(*this, link);
      break;
    case Chara::kMole:
      fillSwarm(*this, link);
      break;
    default:
      break;
  }
}
