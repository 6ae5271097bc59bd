/*
 * Runs drawing commands, line by line, on the canvas of one part. A drawing command first yields a
 * Stroke, which lay() then copies, fills, edges and blends into the canvas, while `use`, `shift`
 * and `recolor` act on the painter's state at once. Macros, loops and groups go back through run()
 * with their own lines, so they share the canvas, the inks and the nesting count. The steps of a
 * command take their options from one Arguments, and finish() comes after the last of them.
 */
#include "picture/painter.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/arguments.h"
#include "picture/inks.h"
#include "picture/shading.h"
#include "picture/shapes.h"
#include "picture/transforms.h"

namespace content {
namespace {

constexpr int kDeepestNesting = 32;
constexpr int kLongestLoop = 1024;

constexpr std::pair<const char*, Relief> kReliefNames[] = {
    {"bevel", Relief::kBevel},    {"sphere", Relief::kSphere},  {"pillow", Relief::kPillow},
    {"cylh", Relief::kCylinderH}, {"cylv", Relief::kCylinderV}, {"glow", Relief::kGlow},
    {"up", Relief::kUp},          {"down", Relief::kDown},      {"left", Relief::kLeft},
    {"right", Relief::kRight}};

using Variables = std::map<std::string, std::string>;

// Replaces each `$name`, where the name is the longest run of letters after the sign, so `$x2` is
// the variable x followed by a 2. An unknown name is copied as it stands, which leaves the
// variable of an inner loop for that loop to replace later.
std::string substituted(const std::string& text, const Variables& variables) {
  std::string result;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (text[i] == '$' && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    const auto found =
        text[i] == '$' ? variables.find(text.substr(i + 1, end - i - 1)) : variables.end();
    if (found == variables.end()) {
      result += text.substr(i, end - i);
    } else if (const auto axes = split(found->second, ','); axes.size() == 2 && text[end] == '.') {
      // A value of two parts can be read by axis: with p as 3,-4 the text `$p.y+1` becomes
      // `(-4)+1`. The brackets keep a signed or compound value together. Any letter but y gives
      // the first part.
      result += "(" + axes[text[end + 1] == 'y'] + ")";
      end += 2;
    } else {
      result += found->second;
    }
    i = end;
  }
  return result;
}

std::vector<Line> substituted(std::vector<Line> lines, const Variables& variables) {
  for (Line& line : lines) {
    line.text = substituted(line.text, variables);
    // The words are split again from the new text, since the commands read words and would
    // otherwise still see the variables. The lines came by value, so the body of a macro or loop
    // stays unchanged for its next use.
    line.words = split(line.text, ' ');
    line.body = substituted(std::move(line.body), variables);
  }
  return lines;
}

// Names every row that differs from the commonest width, so that one pass mends them all.
void requireEvenRows(const Line& grid) {
  // Past this check there is at least one row, which the search for the commonest width and
  // grid()'s look at rows[0] both need.
  if (grid.body.empty()) grid.fail("the rows of a grid are indented below it");
  std::map<size_t, int> rowsOfWidth;
  for (const Line& row : grid.body) {
    if (!row.body.empty()) row.body[0].fail("the rows of a grid are indented alike");
    ++rowsOfWidth[row.text.size()];
  }
  // On a tie the smaller width wins, because the map is ordered by width and the first maximum is
  // taken.
  const size_t width =
      std::ranges::max_element(rowsOfWidth, {}, [](auto& entry) { return entry.second; })->first;
  const Line* first = nullptr;
  std::string ragged;
  for (const Line& row : grid.body) {
    if (row.text.size() == width) continue;
    if (!first) first = &row;
    ragged += ", line " + std::to_string(row.number) + " has " + std::to_string(row.text.size());
  }
  if (first) first->fail("ragged row: most have " + std::to_string(width) + " pixels" + ragged);
}

// The point of a figure that is put at the place asked for. `corner` and `center` are tested
// before `standing`, so they override the stance that a pattern's grid has by default. With none
// of them it is 0,0, which leaves the figure's own coordinates alone.
Point anchorOf(const Box& box, Arguments& args, bool standing) {
  if (args.flag("corner")) return {box.x, box.y};
  if (args.flag("center")) return {box.x + box.w / 2, box.y + box.h / 2};
  if (args.flag("feet") || standing) return {box.x + box.w / 2, box.bottom()};
  return {};
}

Canvas shifted(const Canvas& canvas, Point by) {
  return moved(canvas, [&](int x, int y) { return Point{x, y} + by; });
}

Canvas clipped(const Canvas& canvas, const Box& box) {
  return recolored(canvas,
                   [&](int x, int y, uint8_t index) { return box.contains(x, y) ? index : 0; });
}

// The order is fixed, whatever the order of the options in the source: mirror, flip, turn, lean.
// All of them work from the box passed in, which is not measured again after a turn.
Canvas transformed(Canvas canvas, Box box, Arguments& args) {
  if (args.flag("pivot")) box = {};
  if (args.flag("mirror")) canvas = mirrored(canvas, box);
  if (args.flag("flip")) canvas = flipped(canvas, box);
  if (const int degrees = args.integerOption("turn", 0)) canvas = rotated(canvas, box, degrees);
  if (const int percent = args.integerOption("lean", 0)) {
    canvas = moved(canvas, [&](int x, int y) {
      // The bottom row of the box stays put and higher rows move further. With a lean of 50, the
      // row 4 above the bottom moves 2 pixels to the right.
      return Point{x + (box.bottom() - 1 - y) * percent / 100, y};
    });
  }
  return canvas;
}

Canvas resized(Canvas canvas, Arguments& args) {
  // Each pass doubles the size and halves the count, so a number that is no power of two is
  // rounded down to one: 8 gives three doublings, 5 gives two and 3 gives one.
  for (int times = args.integerOption("smooth", 1, 1, 8); times > 1; times /= 2)
    canvas = doubledSmoothly(canvas);
  if (const int times = args.integerOption("scale", 1, 1, 16); times > 1)
    canvas = stretched(canvas, {100 * times, 100 * times});
  if (const auto percent = args.pointOption("stretch")) canvas = stretched(canvas, *percent);
  return canvas;
}

Shading readShading(Arguments& args, Relief usual) {
  Shading shading{usual};
  // The loop does not stop at a match, so if several reliefs are named, the last one in the table
  // counts. `usual` stays when none is named.
  for (const auto& [name, relief] : kReliefNames) {
    if (args.flag(name)) shading.relief = relief;
  }
  shading.depth = args.integerOption("depth", 0, 1);
  shading.light = args.integerOption("light", 0);
  // A bare `dither` means 40; with a number, that number is used instead.
  shading.dither = args.integerOption("dither", args.flag("dither") ? 40 : 0, 0, 100);
  shading.sunken = args.flag("sunken");
  return shading;
}

// What a command draws, before it is laid on the canvas.
struct Stroke {
  Canvas pixels;
  std::optional<std::string> paint = {};  // When given, the pixels are only a silhouette to fill.
  Relief relief = Relief::kPillow;
};

// How a stroke meets what is already there.
struct Blend {
  bool inside, behind;
  std::vector<uint8_t> on;
  int screen;
  std::optional<Box> clip;

  // `inside` needs something drawn below and `behind` needs an empty pixel, so both together let
  // nothing through. `on`, `screen` and `clip` can then only narrow the choice further.
  bool allows(int x, int y, uint8_t below) const {
    if (below ? behind : inside) return false;
    if (!on.empty() && std::ranges::count(on, below) == 0) return false;
    return inDitherPattern(x, y, screen) && (!clip || clip->contains(x, y));
  }
};

// The canvas of the part is the working surface: group() swaps it for an empty one for a while, so
// other methods must reach it through part_ and not keep a reference across a run().
class Painter {
 public:
  Painter(Part& part, const PictureFile& file)
      : part_(part), file_(file), inks_(part), frame_(part.size.value_or(Box{})) {}

  void run(const std::vector<Line>& commands) {
    for (const Line& line : commands) {
      // The count rises for the command in hand and falls when it is done, so it measures depth
      // and not length. Loops and groups count as well as macros. A macro that calls itself is
      // stopped here.
      if (++nesting_ > kDeepestNesting) line.fail("macros are nested too deeply");
      Arguments args(line);
      try {
        runCommand(line.words[0], args);
      } catch (const std::out_of_range& error) {
        line.fail(error.what());
      }
      args.finish();
      --nesting_;
    }
  }

 private:
  void runCommand(const std::string& name, Arguments& args) {
    const Line& line = args.line();
    if (!line.body.empty() && name != "grid" && name != "group" && name != "for") {
      line.body[0].fail("nothing is indented below '" + name + "'");
    }
    // Macros are looked up first, so one with the name of a built-in command replaces it.
    if (const Line* macro = file_.findMacro(name)) return call(*macro, args);
    if (name == "for") return loop(args);
    if (name == "use") return inks_.use(file_.palette(args.word("a palette"), line), line);
    if (name == "shift") return shift(args);
    if (name == "recolor") return recolor(args);
    lay(strokeOf(name, args), args);
  }

  Stroke strokeOf(const std::string& name, Arguments& args) {
    if (name == "grid") return grid(args);
    if (name == "put") return put(args);
    if (name == "group") return group(args.line().body, args);
    if (name == "write") return write(args);
    if (name == "outline") return outline(args);
    if (name == "rect" || name == "ellipse" || name == "disc") return boxShape(name, args);
    if (name == "poly" || name == "blob") return polygon(name == "blob", args);
    if (name == "line" || name == "curve") return line(name == "curve", args);
    if (name == "dots") return dots(args);
    args.line().fail("there is no command or macro '" + name + "'");
  }

  // Values and ranges may be mixed: `1..3 7` runs the body for 1, 2, 3 and 7. A range whose end is
  // below its start runs nothing. The body draws straight on the current canvas, so each pass sees
  // what the passes before it drew.
  void loop(Arguments& args) {
    const std::string variable = args.word("a variable");
    while (!args.empty()) {
      const std::string value = args.word("a value");
      const size_t range = value.find("..");
      if (range == value.npos) {
        run(substituted(args.line().body, {{variable, value}}));
        continue;
      }
      const int first = args.line().toInteger(value.substr(0, range));
      const int last = args.line().toInteger(value.substr(range + 2));
      // This bounds the distance and not the count: 0..1024 is still allowed and makes 1025
      // passes. Each range is checked by itself.
      if (last - first > kLongestLoop) args.line().fail("the loop is too long");
      for (int i = first; i <= last; ++i)
        run(substituted(args.line().body, {{variable, std::to_string(i)}}));
    }
  }

  void call(const Line& macro, Arguments& args) {
    Variables variables;
    // The parameters start at the third word of the macro's line, and each takes one word of the
    // call.
    for (size_t i = 2; i < macro.words.size(); ++i)
      variables[macro.words[i]] = args.word("its " + macro.words[i]);
    const std::vector<Line> commands = substituted(macro.body, variables);
    // Without further arguments the commands work on the current canvas, so an `outline` or
    // `shift` in the macro affects what was there before. With any, they draw on an empty canvas
    // and the result is laid as one stroke, which lets the options place and change the whole.
    if (args.empty()) return run(commands);
    lay(group(commands, args), args);
  }

  void shift(Arguments& args) {
    const Point by = args.point();
    const Box region = args.empty() ? part_.canvas.bounds() : args.box();
    // The region is copied before it is erased, and erased before it is drawn again. Erasing last
    // would also remove moved pixels that land within the old region.
    const Canvas lifted = clipped(part_.canvas, region);
    if (!args.flag("copy"))
      lifted.forEach([&](int x, int y, uint8_t) { part_.canvas.set(x, y, 0); });
    part_.canvas.draw(lifted, by);
  }

  void recolor(Arguments& args) {
    const Canvas swapped = inks_.swapped(part_.canvas, args.word("colours abc:def"), args.line());
    const Box region = args.empty() ? part_.canvas.bounds() : args.box();
    part_.canvas = recolored(part_.canvas, [&](int x, int y, uint8_t index) {
      return region.contains(x, y) ? swapped.at(x, y) : index;
    });
  }

  Stroke grid(Arguments& args) {
    const std::vector<Line>& rows = args.line().body;
    // This must come first: the loops below take the width of the first row for all rows.
    requireEvenRows(args.line());
    const Box box{0, 0, static_cast<int>(rows[0].text.size()), static_cast<int>(rows.size())};
    Canvas pixels;
    for (int y = 0; y < box.h; ++y) {
      for (int x = 0; x < box.w; ++x) pixels.set(x, y, inks_.index(rows[y].text[x], rows[y]));
    }
    const bool placed = args.atPoint();
    const Point at = placed ? args.point() : Point{};
    // A pattern's grid without a place stands on the origin, centred: one 16 pixels wide covers x
    // from -8 to 7. In other kinds of part, such a grid keeps its top left corner at 0,0.
    return place(pixels, box, at, args, !placed && part_.kind() == "pattern");
  }

  Stroke put(Arguments& args) {
    const Line& line = args.line();
    const Part& source = file_.part(args.word("a part"), line);
    const Point at = args.atPoint() ? args.point() : Point{};
    const auto wears = args.option("wears");
    Canvas pixels = inks_.adopt(source, args.option("map").value_or(""),
                                wears ? &file_.palette(*wears, line) : nullptr, line);
    const auto crop = args.boxOption("crop");
    // A crop is anchored by its own size. Otherwise the source's box counts, which is its declared
    // size if it has one, so empty margins there also shift the anchor.
    if (crop) return place(pixels.cut(*crop), {0, 0, crop->w, crop->h}, at, args);
    return place(pixels, source.box(), at, args);
  }

  Stroke group(const std::vector<Line>& commands, Arguments& args) {
    // The commands draw on an empty canvas, and what was below comes back afterwards. The inks are
    // not swapped, so a `use` in the group acts on the same inks_ as one outside it.
    Canvas below = std::exchange(part_.canvas, {});
    // A group with a place has coordinates of its own, so the part's frame would be wrong for
    // symmetry within it and a default box stands in. A group without a place keeps the frame
    // around it.
    const Box outerFrame = std::exchange(frame_, args.atPoint() ? Box{} : frame_);
    run(commands);
    frame_ = outerFrame;
    Canvas pixels = std::exchange(part_.canvas, std::move(below));
    const Point at = args.atPoint() ? args.point() : Point{};
    if (const auto swaps = args.option("map")) pixels = inks_.swapped(pixels, *swaps, args.line());
    return place(pixels, pixels.bounds(), at, args);
  }

  // What already has the outline's colour gets no second line.
  Stroke outline(Arguments& args) {
    const std::string key = args.word("a colour");
    const uint8_t ink = inks_.index(key[0], args.line());
    const Canvas& drawn = part_.canvas;
    // Pixels of the outline's ink become 0 and the rest 1, so the new line follows the silhouette
    // without the old line. If several keys are given, the first one decides what is left out.
    const Canvas body = recolored(drawn, [&](int, int, uint8_t index) { return index != ink; });
    return {shapes::outline(body, args.flag("corners")), key};
  }

  Stroke write(Arguments& args) {
    const std::string font = args.word("a font");
    const std::string text = args.word("a text");
    const Point at = args.point();
    const int gap = args.integerOption("gap", 1);
    const std::string swaps = args.option("map").value_or("");
    Canvas pixels;
    int x = 0;
    for (const char letter : text) {
      // A glyph is a part named by the font and the letter: font `big` and letter A need the part
      // `bigA`.
      const Part& glyph = file_.part(font + letter, args.line());
      pixels.draw(inks_.adopt(glyph, swaps, nullptr, args.line()), {x, 0});
      // The advance runs from the glyph's own zero to its right edge, so a declared size keeps its
      // side margins. A right edge of 5 and a gap of 1 put the next letter at x 6.
      x += glyph.box().right() + gap;
    }
    return place(pixels, pixels.bounds(), at, args);
  }

  // Moves the anchor to 0,0, changes the figure there, and adds `at` last, so that scaling does
  // not multiply the distance to the target. An 8x8 box at 0,0 with `center` has its anchor at 4,4
  // and spans -4 to 3 while it is turned.
  static Stroke place(const Canvas& pixels, const Box& box, Point at, Arguments& args,
                      bool standing = false) {
    const Point anchor = anchorOf(box, args, standing);
    const Box anchored{box.x - anchor.x, box.y - anchor.y, box.w, box.h};
    const Canvas turned = transformed(shifted(pixels, Point{} - anchor), anchored, args);
    return {shifted(resized(turned, args), at), args.option("paint")};
  }

  static Stroke boxShape(const std::string& name, Arguments& args) {
    Box box;
    if (name == "disc") {
      const Point middle = args.point();
      // The diameter is parsed as the width of a size, with a dummy height of 1. A diameter of 7
      // around 10,10 covers 7 to 13; an even one cannot be centred, so 8 covers 6 to 13.
      const int size = Arguments(args.line(), {args.word("a diameter") + "x1"}).size().x;
      box = {middle.x - size / 2, middle.y - size / 2, size, size};
    } else {
      box = args.box();
    }
    const std::string paint = args.word("a colour");
    if (name != "rect") return {trimmed(shapes::ellipse(box), args), paint, Relief::kSphere};
    return {trimmed(shapes::rectangle(box, args.integerOption("round", 0, 0)), args), paint,
            Relief::kBevel};
  }

  static Stroke polygon(bool smooth, Arguments& args) {
    std::vector<Point> corners = args.points(3);
    if (smooth) corners = shapes::spline(corners, true);
    const std::string paint = args.word("a colour");
    return {trimmed(shapes::polygon(corners), args), paint,
            smooth ? Relief::kPillow : Relief::kBevel};
  }

  static Stroke line(bool smooth, Arguments& args) {
    std::vector<Point> points = args.points(2);
    if (smooth) points = shapes::spline(points, false);
    const std::string paint = args.word("a colour");
    const int width = args.integerOption("width", 1, 1);
    // Without `taper` the second width equals the first, so the line keeps its thickness.
    return {shapes::stroke(points, width, args.integerOption("taper", width, 1)), paint};
  }

  static Stroke dots(Arguments& args) {
    Canvas pixels;
    // The 1 only marks the silhouette; fill() gives the pixels their colour.
    for (const Point point : args.points(1)) pixels.set(point.x, point.y, 1);
    return {pixels, args.word("a colour")};
  }

  static Canvas trimmed(Canvas shape, Arguments& args) {
    // Hollowing comes before the arc, so a cut ring has open ends. The other way round, the cut
    // sides would get walls too. The box for the transforms is measured last, from what is left of
    // the shape.
    if (const int thickness = args.integerOption("hollow", 0, 1))
      shape = shapes::hollow(shape, thickness);
    if (const auto angles = args.pointOption("arc"))
      shape = shapes::sector(shape, angles->x, angles->y);
    return transformed(shape, shape.bounds(), args);
  }

  // The stroke in all the places that the repeat and symmetry options ask for.
  std::vector<Canvas> copiesOf(const Canvas& pixels, Arguments& args) const {
    std::vector<Canvas> copies = {pixels};
    const auto multiply = [&](int times, auto change) {
      // The count is fixed before the list grows, so each option multiplies all copies made so far
      // and no copy of its own. `repeat 3`, `around 4` and `sym` give 3 * 4 * 2 = 24 canvases.
      const size_t originals = copies.size();
      for (int i = 1; i < times; ++i) {
        for (size_t j = 0; j < originals; ++j) copies.push_back(change(copies[j], i));
      }
    };
    const int repeats = args.integerOption("repeat", 1, 1);
    // By default the step is the width of the drawn pixels, which puts the copies edge to edge.
    const Point step = args.pointOption("step").value_or(Point{pixels.bounds().w, 0});
    multiply(repeats, [&](const Canvas& copy, int i) {
      return shifted(copy, {step.x * i, step.y * i});
    });
    const int spokes = args.integerOption("around", 1, 1, 64);
    multiply(spokes,
             [&](const Canvas& copy, int i) { return rotated(copy, frame_, 360 * i / spokes); });
    multiply(1 + args.flag("sym"), [&](const Canvas& copy, int) { return mirrored(copy, frame_); });
    multiply(1 + args.flag("symv"), [&](const Canvas& copy, int) { return flipped(copy, frame_); });
    return copies;
  }

  // Runs after the copies are made, so each is shaded in its final position: the light falls on a
  // mirrored copy from the same side as on the original. Strokes without paint skip this, and
  // their colours are mirrored along with them.
  void fill(std::vector<Canvas>& copies, const Stroke& stroke, Arguments& args) {
    const Line& line = args.line();
    if (stroke.paint->starts_with("tile=")) {
      const Part& tile = file_.part(split(*stroke.paint, '=').back(), line);
      const Canvas texture = inks_.adopt(tile, args.option("map").value_or(""), nullptr, line);
      // tiled() divides by the tile's width and height, which must not be zero.
      if (tile.box().empty()) line.fail("'" + tile.name + "' is blank");
      for (Canvas& copy : copies) copy = tiled(copy, texture, tile.box());
      return;
    }
    const std::vector<uint8_t> ramp =
        inks_.indices(*stroke.paint == "." ? "_" : *stroke.paint, line);
    const Shading shading = readShading(args, stroke.relief);
    for (Canvas& copy : copies) copy = shade(copy, ramp, shading);
  }

  static Canvas tiled(const Canvas& shape, const Canvas& texture, const Box& tile) {
    const Box box = shape.bounds();
    return recolored(shape, [&](int x, int y, uint8_t) {
      // The tile starts at the top left of each shape's bounds, so the remainders are never
      // negative. For a shape from x -5 and a tile 4 wide, the pixel at x 4 takes column 9 % 4 =
      // 1.
      return texture.at(tile.x + (x - box.x) % tile.w, tile.y + (y - box.y) % tile.h);
    });
  }

  void lay(const Stroke& stroke, Arguments& args) {
    const Line& line = args.line();
    std::vector<Canvas> copies = copiesOf(stroke.pixels, args);
    if (stroke.paint) fill(copies, stroke, args);
    const auto edge = args.option("edge");
    // `corners` is read here only when there is an edge for it to apply to.
    const bool corners = edge && args.flag("corners");
    const Blend blend{args.flag("inside"), args.flag("behind"),
                      inks_.indices(args.option("on").value_or(""), line),
                      args.integerOption("screen", 100), args.boxOption("clip")};
    for (Canvas& copy : copies) {
      if (edge) copy.draw(shade(shapes::outline(copy, corners), inks_.indices(*edge, line), {}));
      copy.forEach([&](int x, int y, uint8_t ink) {
        // Read from the live canvas for each pixel, so earlier copies count as already drawn. With
        // `behind`, the first of two overlapping copies therefore stays in front.
        const uint8_t below = part_.canvas.at(x, y);
        if (blend.allows(x, y, below)) part_.canvas.set(x, y, inks_.over(ink, below, line));
      });
    }
  }

  Part& part_;
  const PictureFile& file_;
  Inks inks_;
  Box frame_;  // Symmetry is about its middle.
  int nesting_ = 0;
};

}  // namespace

void paint(Part& part, const std::vector<Line>& commands, const PictureFile& file) {
  Painter(part, file).run(commands);
  // Clipping waits until the end, so commands may draw outside the size and shift the result into
  // it.
  if (part.size) part.canvas = clipped(part.canvas, *part.size);
}

}  // namespace content
