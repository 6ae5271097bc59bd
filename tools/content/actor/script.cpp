/*
 * Compiles the text of a character's animations into the 16-bit words of its scripts.
 * compileCharacter() checks the numbering and gives each animation a new Assembler, whose labels,
 * standing events, rectangle and offset must not leak into the next one. The Assembler walks the
 * lines in order, emits words and records beside them what is in force at each frame. Labels and
 * jumps count in words from the start of the script.
 */
#include "actor/script.h"

#include <algorithm>
#include <map>

#include "core/arguments.h"
#include "data/actor_data.h"
#include "data/actor_tables.h"

namespace content {
namespace {

constexpr std::pair<const char*, int> kEventNames[] = {
    {"done", 0x1}, {"hurts", 0x2}, {"hittable", 0x4}, {"action", 0x10}};
constexpr std::array<std::string_view, 3> kSideNames = {"player", "enemy", "pickup"};
constexpr int kLongestFrame = 32767;

// Takes the event flags out of the line and joins their bits: 'hurts action' gives 0x2 | 0x10 =
// 0x12. Other words stay behind for finish() to refuse.
int readEvents(Arguments& args) {
  int events = 0;
  for (const auto& [name, bit] : kEventNames) {
    if (args.flag(name)) events |= bit;
  }
  return events;
}

class Assembler {
 public:
  explicit Assembler(std::span<const std::string> patternNames) : patternNames_(patternNames) {}

  Animation assemble(const Line& head) {
    animation_.name = head.word(2);
    readBody(head);
    if (!closed_) head.fail("an animation closes with 'end' or 'loop'");
    return animation_;
  }

 private:
  void readBody(const Line& head) {
    for (const Line& line : head.body) {
      // This also catches a 'times' body that closes the script and is then read again.
      if (closed_) line.fail("nothing can follow 'end' or 'loop'");
      Arguments args(line);
      read(line.words[0], args);
      args.finish();
    }
  }

  void read(const std::string& name, Arguments& args) {
    if (name == "rect") return readRect(args);
    if (name == "offset") return readOffset(args);
    if (name == "loop") return readLoop(args);
    if (name == "events") {
      // Replaces the standing set, so 'events' without flags clears it.
      standingEvents_ = readEvents(args);
    } else if (name == "times") {
      // Reads the nested lines afresh each round. A label among them is set again every time and
      // ends up at the last copy; a count of 0 or less emits nothing.
      for (int left = args.integer("a count"); left > 0; --left) readBody(args.line());
    } else if (name == "end") {
      emit({actor_data::kEndCode});
      closed_ = true;
    } else if (name.ends_with(':')) {
      labels_[name.substr(0, name.size() - 1)] = position();
    } else {
      readFrames(name, args);
    }
  }

  // The game reads at most one rectangle and then one offset on its way to a frame.
  void readRect(Arguments& args) {
    // pendingCode_ is the last code emitted since the latest frame, or 0, which is how the order
    // of rectangle, offset and frame is enforced.
    if (pendingCode_ != 0)
      args.line().fail("'rect' comes once before a frame, and before 'offset'");
    rect_ = args.integer("a rectangle");
    if (rect_ < 0 || rect_ >= std::ssize(RectDataTbl))
      args.line().fail("there is no such hit rectangle");
    const auto side = std::ranges::find(kSideNames, args.word("a side"));
    if (side == kSideNames.end()) args.line().fail("the side is player, enemy or pickup");
    // The side is stored as its place in kSideNames: player 0, enemy 1, pickup 2.
    emit({actor_data::kRectCode, rect_, static_cast<int>(side - kSideNames.begin())});
    pendingCode_ = actor_data::kRectCode;
  }

  void readOffset(Arguments& args) {
    if (pendingCode_ == actor_data::kOffsetCode)
      args.line().fail("'offset' comes once before a frame");
    offset_ = args.point();
    emit({actor_data::kOffsetCode, offset_.x, offset_.y});
    pendingCode_ = actor_data::kOffsetCode;
  }

  void readLoop(Arguments& args) {
    if (animation_.frames.empty() || pendingCode_ != 0)
      args.line().fail("'loop' must follow a frame");
    // Without a label the jump goes to the first frame and skips codes before it: after one
    // leading 'rect' of three words, the target is 3.
    int target = firstFrame_;
    if (!args.empty()) {
      const auto label = labels_.find(args.word("a label"));
      // A label at the current position has nothing after it but this jump. Otherwise the words
      // since the label end in a frame, as no code is pending.
      if (label == labels_.end() || label->second == position())
        args.line().fail("the jump leads to no frame of this script");
      target = label->second;
    }
    emit({actor_data::kJumpCode, target});
    closed_ = true;
  }

  void readFrames(const std::string& names, Arguments& args) {
    const int steps = args.integer("a number of steps");
    if (steps < 1 || steps > kLongestFrame) args.line().fail("a frame lasts one step or more");
    // Events on the line hold for its own frames only, on top of the standing ones.
    const int events = standingEvents_ | readEvents(args);
    if (animation_.frames.empty()) firstFrame_ = position();
    for (const std::string& name : split(names, ',')) {
      const int pattern = patternNumber(name, args.line());
      // The game's count is one less than the steps. With a as pattern 0, b as 1 and no standing
      // events, 'a,b 4 hurts' emits 3, 2, 0 and 3, 2, 1.
      emit({steps - 1, events, pattern});
      animation_.frames.push_back({pattern, steps, events, rect_, offset_});
    }
    pendingCode_ = 0;
  }

  // The result is the index in patternNames_, so that list must be in slot order. 'none' gives -1.
  int patternNumber(const std::string& name, const Line& line) const {
    if (name == "none") return -1;
    const auto found = std::ranges::find(patternNames_, name);
    if (found == patternNames_.end()) line.fail("there is no pattern '" + name + "'");
    return static_cast<int>(found - patternNames_.begin());
  }

  int position() const { return static_cast<int>(animation_.words.size()); }

  void emit(std::initializer_list<int> words) {
    for (const int word : words) animation_.words.push_back(static_cast<int16_t>(word));
  }

  std::span<const std::string> patternNames_;
  Animation animation_;
  std::map<std::string, int> labels_;
  int firstFrame_ = 0;
  int standingEvents_ = 0;
  int pendingCode_ = 0;
  int rect_ = 0;
  Point offset_;
  bool closed_ = false;
};

}  // namespace

Character compileCharacter(const Line& line, int charaNumber,
                           std::span<const std::string> patternNames) {
  Character chara{charaNumber, line, {}};
  if (chara.number < 0 || chara.number >= actor_data::kCharaCount)
    line.fail("there is no such character");
  // Looked up only after the range check above, as the number is the index.
  const int wanted = actor_data::kAnimationCounts[chara.number];
  for (const Line& head : line.body) {
    // Animations must come in order from 0, since their place in the vector is their number.
    // Stopping early is allowed here; missingActors() reports it.
    const int number = static_cast<int>(chara.animations.size());
    if (head.words[0] != "anim" || head.integer(1) != number) {
      head.fail("'anim " + std::to_string(number) + " NAME' should come here");
    }
    if (number == wanted)
      head.fail("the character has only " + std::to_string(wanted) + " animations");
    chara.animations.push_back(Assembler(patternNames).assemble(head));
  }
  return chara;
}

}  // namespace content
