/*
 * Reads a stage's source, already split into lines, into a Plan. Lines are taken in order and used
 * at once: a legend must precede the maps that use its characters, and a scenery the screens that
 * name it. Each map sets `strip_`, the box of chips that the details after it are placed in and
 * clipped to. Mistakes of form end the reading through fail(), while a misshapen map or a stray
 * stamp is noted in the plan and patched over. Spikes get their actors last, from the finished
 * cells.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "stage/plan.h"

namespace content::stages {
namespace {

constexpr int kHalfScreen = kBlockColumns / 2;

// What a character of a map stands for.
struct Symbol {
  const Material* material = nullptr;
  Nature nature = Nature::kNone;
  const Role* role = nullptr;
  int parameter = 0;
};

// "screen:column,row+WxH", of which the screen and the size may be left out.
struct Place {
  Point corner;
  bool half = false;  // The column ended in ".5".
  std::optional<Point> size;
};

// A minus sign isn't a digit, so "-3" is no number here. Places hold a comma, which keeps them
// apart from parameters.
bool isNumber(const std::string& word) {
  return std::ranges::all_of(word, [](unsigned char c) { return std::isdigit(c); });
}

int readParameter(const Line& line, const std::string& word) {
  const int value = line.toInteger(word);
  // Both callers have checked that the word is made of digits, so there is no lower bound to test.
  if (value > UINT8_MAX) line.fail("a parameter is at most 255");
  return value;
}

class PlanReader {
 public:
  PlanReader(Plan& plan, TileSet& tiles) : plan_(plan), route_(plan.facts.route), tiles_(tiles) {}

  void read(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      const std::string& keyword = line.word(0);
      if (keyword == "legend") {
        for (const Line& entry : line.body) readSymbol(entry);
      } else if (keyword == "scenery") {
        // Just remembered here. Its details are read anew for each map that names it, since they
        // depend on that map's strip.
        sceneries_[line.word(1)] = &line;
      } else if (keyword == "screens" || keyword == "screen") {
        readScreens(line);
      } else {
        readDetail(line);
      }
    }
    for (const Screen& screen : route_.screens) {
      if (!drawn_.contains(screen.order)) {
        // No line is to blame for a missing screen, so the last one of the source is given.
        plan_.complain(lines.empty() ? 0 : lines.back().number,
                       "screen " + std::to_string(screen.order) + " is missing");
      }
      addSpikes(screen);
    }
  }

 private:
  void readSymbol(const Line& line) {
    if (line.word(0).size() != 1) line.fail("a legend's line begins with one character");
    Symbol symbol;
    for (size_t i = 1; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      // With a role already chosen, a further role name is tried as a nature or a material
      // instead.
      if (const Role* role = findRole(word); role && !symbol.role) {
        symbol.role = &placeable(word, line);
      } else if (isNumber(word)) {
        symbol.parameter = readParameter(line, word);
      } else if (const auto nature = findNature(word);
                 nature && (symbol.material || !tiles_.materials().contains(word))) {
        symbol.nature = *nature;
      } else {
        symbol.material = &tiles_.get(word, line);
        // This replaces a nature given earlier on the line, so one that is to differ from the
        // material's own must come after it.
        symbol.nature = symbol.material->nature;
      }
    }
    legend_[line.text[0]] = symbol;
  }

  static const Role& placeable(const std::string& name, const Line& line) {
    const Role* role = findRole(name);
    if (!role) line.fail("there is no enemy, object or item '" + name + "'");
    if (role->is(Role::kSwarm)) line.fail("'" + name + "' comes as a swarm, and has no place");
    return *role;
  }

  const Screen& screen(const Line& line, const std::string& order) const {
    const Screen* found = route_.withOrder(line.toInteger(order));
    if (!found) line.fail("the route has no screen " + order);
    return *found;
  }

  void readScreens(const Line& line) {
    const std::vector<std::string> ends = split(line.word(1), '-');
    if (ends.empty()) line.fail("which screens?");
    // A single screen has one end, which is then both first and last.
    const Screen &first = screen(line, ends.front()), &last = screen(line, ends.back());
    const int count = last.order - first.order + 1;
    // For "3-5" the count is 3, so screen 5 must lie two cells to the right of screen 3 and in the
    // same row.
    if (count < 1 || last.cell - first.cell != Point{count - 1, 0}) {
      line.fail("the route does not put screens " + line.word(1) + " side by side");
    }
    for (int order = first.order; order <= last.order; ++order) {
      if (!drawn_.insert(order).second) line.fail("screen " + std::to_string(order) + " again");
    }
    // In chips of the whole grid. It must be set before the map and the sceneries are read, as
    // both are placed by it.
    strip_ = {first.place(0, 0).x, first.place(0, 0).y, count * kBlockColumns, kBlockRows};
    plan_.terrain.addStretch(strip_);
    if (line.body.size() != kBlockRows) {
      plan_.complain(line.number, "a map has 15 rows, not " + std::to_string(line.body.size()));
    }
    readMap(line, 0, [&](Point place, const Symbol& symbol, const Line& row) {
      plan_.terrain.set(place, symbol.material);
      // Assigning the whole cell also makes it dry; water is added by details, which come after
      // the map.
      plan_.cell(place) = {.nature = symbol.nature, .line = row.number};
      if (!symbol.role) return;
      const Point corner{place.x * kChipSize, place.y * kChipSize};
      plan_.actors.push_back({symbol.role, corner, symbol.parameter, row.number});
    });
    for (size_t i = 2; i < line.words.size(); ++i) {
      const auto scenery = sceneries_.find(line.words[i]);
      if (scenery == sceneries_.end()) line.fail("there is no scenery '" + line.words[i] + "'");
      for (const Line& detail : scenery->second->body) readDetail(detail);
    }
  }

  template <typename Visit>
  void readMap(const Line& map, int firstRow, Visit visit) {
    const size_t screens = strip_.w / kBlockColumns;
    // Rows past the bottom of the screen are dropped: a map of 8 rows that starts at row 10 is
    // read as far as row 14, its fifth.
    for (int y = firstRow; y < std::min<int>(firstRow + map.body.size(), kBlockRows); ++y) {
      const Line& row = map.body[y - firstRow];
      if (row.words.size() != screens) {
        plan_.complain(row.number, "this row should be " + std::to_string(screens) +
                                       " screens of 16, with a blank between them");
      }
      // A row with too few screens leaves the rest of its cells untouched, and surplus ones are
      // ignored.
      for (size_t i = 0; i < std::min(screens, row.words.size()); ++i) {
        const Point start{strip_.x + static_cast<int>(i) * kBlockColumns, strip_.y + y};
        std::string word = row.words[i];
        if (word.size() != kBlockColumns) {
          plan_.complain(row.number, "at " + route_.name(start) + ", '" + word + "' is " +
                                         std::to_string(word.size()) + " wide, not 16");
          // Cuts a long word and fills a short one with its last character, so that the loop below
          // can count on 16. A word of 14 ends with that character twice more.
          word.resize(kBlockColumns, word.back());
        }
        for (int x = 0; x < kBlockColumns; ++x) {
          const auto symbol = legend_.find(word[x]);
          if (symbol == legend_.end()) row.fail("the legend has no '" + word.substr(x, 1) + "'");
          visit(start + Point{x, 0}, symbol->second, row);
        }
      }
    }
  }

  void readDetail(const Line& line) {
    const std::string& keyword = line.word(0);
    using Reader = void (PlanReader::*)(const Line&);
    static const std::map<std::string, Reader> kReaders = {
        {"back", &PlanReader::readBand},   {"behind", &PlanReader::readBehind},
        {"put", &PlanReader::readStamps},  {"front", &PlanReader::readStamps},
        {"water", &PlanReader::readWater}, {"actor", &PlanReader::readActors},
        {"swarm", &PlanReader::readSwarm},
    };
    const auto reader = kReaders.find(keyword);
    if (reader == kReaders.end()) line.fail("a stage has no '" + keyword + "'");
    // The strip is empty until the first map, and a detail would have nothing to be placed in.
    if (strip_.empty()) line.fail("'" + keyword + "' belongs after a map, or in a scenery");
    (this->*reader->second)(line);
  }

  static int readRow(const Line& line, size_t index) {
    // The row may be left out, which means the top one.
    const int row = line.words.size() > index ? line.integer(index) : 0;
    if (row < 0 || row > kLastRow) line.fail("rows run from 0 to 14");
    return row;
  }

  // Takes the text apart from the outside in. "3:4,12+5x2" gives up its screen, then its size, and
  // "4,12" is left to be added to the corner of screen 3. Without a screen, places count from the
  // strip's corner. The column and row aren't held to the screen, so callers check where the
  // result lies.
  Place readPlace(const Line& line, std::string text) const {
    Place place{{strip_.x, strip_.y}, false, {}};
    const auto pair = [&](const std::string& both, char separator) {
      std::vector<std::string> halves = split(both, separator);
      if (halves.size() != 2) line.fail("a place is written 3:4,12 or 3:4,12+5x2");
      return halves;
    };
    if (text.find(':') != std::string::npos) {
      place.corner = screen(line, pair(text, ':')[0]).place(0, 0);
      text = pair(text, ':')[1];
    }
    if (text.find('+') != std::string::npos) {
      const std::vector<std::string> size = pair(pair(text, '+')[1], 'x');
      // Sizes are held to 1 up to the strip's width, and to twice its height.
      place.size = {std::clamp(line.toInteger(size[0]), 1, strip_.w),
                    std::clamp(line.toInteger(size[1]), 1, 2 * strip_.h)};
      text = pair(text, '+')[0];
    }
    std::vector<std::string> at = pair(text, ',');
    // "4.5" is column 4 and half a chip more; the ending has to go before the rest is read as an
    // integer.
    place.half = at[0].ends_with(".5");
    if (place.half) at[0].resize(at[0].size() - 2);
    place.corner = place.corner + Point{line.toInteger(at[0]), line.toInteger(at[1])};
    return place;
  }

  void addLayer(std::vector<Layer>& layers, Layer layer) const {
    // The strip clips the layer to the map above, and lets shapes that pass its border go on
    // without an edge.
    layer.addStretch(strip_);
    layers.push_back(std::move(layer));
  }

  void readBand(const Line& line) {
    const int row = readRow(line, 2);
    const int rows =
        line.words.size() > 3 ? std::clamp(line.integer(3), 1, kBlockRows) : kBlockRows;
    const Box area{strip_.x, strip_.y + row, strip_.w, rows};
    // The anchor is the grid's left end, not the strip's, so a band's pattern runs on from one map
    // to the next. From row 10 without a count it gets 15 rows; the strip shows five, and no lower
    // edge.
    addLayer(plan_.behind, {area, {0, area.y}, &tiles_.get(line.word(1), line)});
  }

  void readBehind(const Line& line) {
    Layer layer(strip_, {});
    // Just the materials of the symbols are used; their natures and roles have no effect behind
    // the terrain.
    readMap(line, readRow(line, 1), [&](Point place, const Symbol& symbol, const Line&) {
      layer.set(place, symbol.material);
    });
    addLayer(plan_.behind, std::move(layer));
  }

  void readStamps(const Line& line) {
    const Material& material = tiles_.get(line.word(1), line);
    // Without a size, a stamp is as large as its frame, or its fill if it has none, but at least
    // one chip each way.
    const Point pixels = material.frame ? material.frame.size : material.fill.size;
    const Point ownSize{std::max(1, pixels.x / kChipSize), std::max(1, pixels.y / kChipSize)};
    for (size_t i = 2; i < line.words.size(); ++i) {
      const Place place = readPlace(line, line.words[i]);
      const Point size = place.size.value_or(ownSize);
      const Box area{place.corner.x, place.corner.y, size.x, size.y};
      if (area.right() <= strip_.x || area.x >= strip_.right() || area.bottom() <= strip_.y ||
          area.y >= strip_.bottom()) {
        plan_.complain(line.number, line.words[i] + " is outside the map above");
      }
      // Each stamp is a layer of its own, so neighbouring ones of the same material don't join,
      // and later ones cover earlier ones. Its picture is counted from its own corner.
      addLayer(line.word(0) == "put" ? plan_.behind : plan_.inFront,
               {area, place.corner, &material});
    }
  }

  void readWater(const Line& line) {
    // Growing the box puts its top row above the map, so "all" has no surface in view and every
    // cell is under water.
    Box area = strip_.grown(1);
    if (isNumber(line.word(1))) {
      area.y = strip_.y + readRow(line, 1);
    } else if (line.word(1) != "all") {
      const Place place = readPlace(line, line.word(1));
      const Point size = place.size.value_or(Point{strip_.w, strip_.h});
      area = {place.corner.x, place.corner.y, size.x, size.y};
    }
    for (int y = strip_.y; y < strip_.bottom(); ++y) {
      for (int x = strip_.x; x < strip_.right(); ++x) {
        if (!area.contains(x, y)) continue;
        // The top row of the area is the surface. "water 5" makes row 5 the surface and rows 6 to
        // 14 deep.
        plan_.cell({x, y}).water = y == area.y ? Cell::Water::kSurface : Cell::Water::kUnder;
      }
    }
  }

  void readActors(const Line& line) {
    const Role& role = placeable(line.word(1), line);
    int parameter = 0;
    for (size_t i = 2; i < line.words.size(); ++i) {
      if (isNumber(line.words[i])) {
        // A parameter holds for the places after it until the next number, so one line can place
        // actors with different ones.
        parameter = readParameter(line, line.words[i]);
        continue;
      }
      const Place place = readPlace(line, line.words[i]);
      if (!route_.holding(place.corner)) line.fail(line.words[i] + " is off the route");
      // The half chip moves the corner, and with it the feet, but dividing by the chip size still
      // finds the same cell.
      const Point corner{place.corner.x * kChipSize + (place.half ? kChipSize / 2 : 0),
                         place.corner.y * kChipSize};
      plan_.actors.push_back({&role, corner, parameter, line.number});
    }
  }

  // "screen" or "screen:column", as a number of half screens.
  int readHalfScreen(const Line& line, size_t index, int usualColumn) const {
    const std::vector<std::string> at = split(line.word(index), ':');
    if (at.empty()) line.fail("which screen?");
    const Screen& where = screen(line, at[0]);
    if (where.place(0, 0).y != strip_.y) line.fail("a swarm keeps to the row of the map above");
    const int column = at.size() > 1 ? line.toInteger(at[1]) : usualColumn;
    // With halves of 8 columns, column 9 of a screen that starts at 48 gives 57 / 8 = 7, its right
    // half.
    return where.place(std::clamp(column, 0, kLastColumn), 0).x / kHalfScreen;
  }

  void readSwarm(const Line& line) {
    const Role* role = findRole(line.word(1));
    if (!role || !role->is(Role::kSwarm)) line.fail("there is no swarm of '" + line.word(1) + "'");
    // Without screens the swarm spans the strip. One from 32 to 64 has the halves 4 to 7; the 1 is
    // taken off because `to` is included.
    Swarm swarm{role, strip_.y / kBlockRows, strip_.x / kHalfScreen,
                strip_.right() / kHalfScreen - 1};
    if (line.words.size() > 2) {
      // The usual columns differ so that bare screen numbers take in the first and the last screen
      // whole.
      swarm.from = readHalfScreen(line, 2, 0);
      swarm.to = readHalfScreen(line, 3, kLastColumn);
    }
    plan_.swarms.push_back(swarm);
  }

  // Spikes are only a picture; unseen actors, each one or two chips wide, do the harm.
  void addSpikes(const Screen& screen) {
    const auto spiked = [&](int column, int row) {
      // The column is tested first, so a pair can't reach into the next screen.
      return column <= kLastColumn &&
             plan_.cell(screen.place(column, row)).nature == Nature::kSpikes;
    };
    for (int row = 0; row < kBlockRows; ++row) {
      for (int column = 0; column < kBlockColumns; ++column) {
        if (!spiked(column, row)) continue;
        const Point place = screen.place(column, row);
        const int wide = spiked(column + 1, row) ? 1 : 0;
        // Actors stand on the middle of their cell, so half a chip to the right centres a wide one
        // on its two chips.
        const Point corner{place.x * kChipSize + wide * kChipSize / 2, place.y * kChipSize};
        plan_.actors.push_back({&kSpikes, corner, wide, plan_.cell(place).line});
        // Skips the second chip of a pair. Spikes in columns 3 to 7 become actors at 3 and 5, two
        // chips wide, and a single one at 7.
        column += wide;
      }
    }
  }

  Plan& plan_;
  const Route& route_;
  TileSet& tiles_;
  // These two are there without a legend, though a legend's line for the same character replaces
  // them.
  std::map<char, Symbol> legend_ = {{'.', {}}, {'D', {.nature = Nature::kDoor}}};
  // Points into the lines given to read(), which must outlive their use here.
  std::map<std::string, const Line*> sceneries_;
  std::set<int> drawn_;
  Box strip_;  // The screens of the latest map.
};

}  // namespace

Plan readPlan(int stage, const std::string& sourceName, const std::vector<Line>& lines,
              TileSet& tiles) {
  Plan plan(stage, sourceName);
  // The reader works on `plan` by reference and is gone before it is returned. checkRules() isn't
  // called here; that is left to the caller.
  PlanReader(plan, tiles).read(lines);
  return plan;
}

}  // namespace content::stages
