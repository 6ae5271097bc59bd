/*
 * Takes a stage from its sources to the bytes of its stage file. The constructor reads tiles and
 * plan, numbers the chips and checks the rules; stageFile() then hands the result to a writer,
 * which sorts actors and swarms into lists by kind and writes the sections one after another. The
 * order of the puts is the file's layout, so moving one changes the format.
 */
#include "stage/compiled_stage.h"

#include <algorithm>

#include "data/spawn_tables.h"

namespace content::stages {
namespace {

constexpr int kPositionStep = 8;  // Pixels.

struct Entry {
  std::array<int, 4> bytes;
  // Written apart from the bytes, at the end of the file, and for enemies only.
  int parameter = 0;
};

struct List {
  int kind;
  std::vector<Entry> entries;
};

// The kind written to the file is the role's index in the table. A list's length goes into one
// byte, so the 256th entry of a kind opens another list of that kind.
template <typename Table>
void enlist(std::vector<List>& lists, const Table& kinds, const Role& role, const Entry& entry) {
  const int kind = static_cast<int>(std::ranges::find(kinds, role.number) - kinds.begin());
  auto list = std::ranges::find_if(lists, [&](const List& candidate) {
    return candidate.kind == kind && candidate.entries.size() < UINT8_MAX;
  });
  if (list == lists.end()) list = lists.insert(list, {kind, {}});
  list->entries.push_back(entry);
}

class StageWriter {
 public:
  explicit StageWriter(const CompiledStage& stage)
      : plan_(stage.plan), chips_(stage.chips), blocks_(plan_.facts.route.screens) {
    // The sections of chips, attributes and pits follow the block numbers, not the order of the
    // route.
    std::ranges::sort(blocks_, {}, &Screen::block);
    for (const Actor& actor : plan_.actors) {
      const auto [x, y] = actor.corner;
      // First the place within the block in steps of 8 pixels, then the block's cell in the grid:
      // an x that lies 40 pixels into the third column gives 5 and 2.
      const Entry entry{{x % kBlockWidth / kPositionStep, y % kBlockHeight / kPositionStep,
                         x / kBlockWidth, y / kBlockHeight},
                        actor.parameter};
      actor.role->is(Role::kItem) ? enlist(items_, ItemDataTbl, *actor.role, entry)
                                  : enlist(enemies_, EnemyCharaTbl, *actor.role, entry);
    }
    for (const Swarm& swarm : plan_.swarms) {
      enlist(swarms_, EnemyCharaTbl, *swarm.role, {{swarm.from, swarm.row, swarm.to, 0}});
    }
  }

  Bytes write() {
    const Point size = plan_.facts.route.size();
    put(blocks_.size());
    for (const Screen& screen : blocks_) {
      for (int chip = 0; chip < kBlockChips; ++chip) put(chips_.number(screen, chip));
    }
    for (const Screen& screen : blocks_) {
      for (int chip = 0; chip < kBlockChips; ++chip) {
        put(plan_.attribute(screen.place(chip % kBlockColumns, chip / kBlockColumns)));
      }
    }
    put(size.x);
    put(size.y);
    putGrid(&Screen::block);
    for (const auto* lists : {&enemies_, &swarms_, &items_}) putLists(*lists);
    putGrid(&Screen::order);
    for (const Screen& screen : blocks_) {
      for (int x = 0; x < kBlockColumns; ++x) put(plan_.isPit(screen.place(x, kLastRow)));
    }
    // Nothing but the order ties a parameter to its enemy, so this walk must match the one in
    // putLists().
    for (const List& list : enemies_) {
      for (const Entry& entry : list.entries) put(entry.parameter);
    }
    return bytes_;
  }

 private:
  void put(size_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }

  void putGrid(int Screen::*number) {
    const Route& route = plan_.facts.route;
    const Point size = route.size();
    for (int cell = 0; cell < size.x * size.y; ++cell) {
      const Screen* screen = route.inCell({cell % size.x, cell / size.x});
      put(screen ? screen->*number : kNoBlock);
    }
  }

  void putLists(const std::vector<List>& lists) {
    put(lists.size());
    for (const List& list : lists) {
      put(list.kind);
      put(list.entries.size());
      for (const Entry& entry : list.entries) {
        for (const int byte : entry.bytes) put(byte);
      }
    }
  }

  const Plan& plan_;
  const ChipSheet& chips_;
  std::vector<Screen> blocks_;
  std::vector<List> enemies_, swarms_, items_;
  Bytes bytes_;
};

}  // namespace

// The members are built in the order of their declaration, which matters: the plan needs the
// tiles, and the chips need both and add their complaints to the plan.
CompiledStage::CompiledStage(int stage, const PictureFile& tileSource, const std::string& planName,
                             const std::vector<Line>& planSource)
    : tiles(tileSource), plan(readPlan(stage, planName, planSource, tiles)), chips(plan, tiles) {
  if (const size_t layers = plan.facts.layers.size(); tiles.palettes.size() != layers + 1) {
    tiles.layersLine.fail("this stage takes its plain palette and " + std::to_string(layers) +
                          " more");
  }
  checkRules(plan);
}

Bytes CompiledStage::stageFile() const { return StageWriter(*this).write(); }

}  // namespace content::stages
