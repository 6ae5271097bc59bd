/*
 * Takes the words of a source line apart for the code that reads it. Each call removes what it
 * accepts, so positional words must be asked for in order, and finish() comes last to refuse the
 * rest. Numbers pass through Line::toInteger() and may be expressions such as 2*8. The Line is
 * held by reference and must outlive the Arguments.
 */
#include "core/arguments.h"

#include <algorithm>

namespace content {

// min() keeps the start within the words, so a line with too few gives an empty list.
Arguments::Arguments(const Line& line, size_t first)
    : line_(line),
      words_(line.words.begin() + std::min(first, line.words.size()), line.words.end()) {}

Arguments::Arguments(const Line& line, std::vector<std::string> words)
    : line_(line), words_(std::move(words)) {}

std::string Arguments::word(const std::string& what) {
  if (words_.empty()) line_.fail("'" + line_.text + "' lacks " + what);
  std::string first = std::move(words_.front());
  words_.erase(words_.begin());
  return first;
}

Box Arguments::box() {
  const Point corner = point();
  const Point extent = size();
  return {corner.x, corner.y, extent.x, extent.y};
}

// A word with '=' is an option, even if its value has a comma, as in name=1,2.
bool Arguments::atPoint() const {
  return !empty() && words_[0].find(',') != std::string::npos &&
         words_[0].find('=') == std::string::npos;
}

bool Arguments::atSize() const { return !empty() && words_[0][0] >= '0' && words_[0][0] <= '9'; }

// The first `least` points are demanded, so a missing one fails in word(); more are taken while
// the next word looks like a point.
std::vector<Point> Arguments::points(size_t least) {
  std::vector<Point> found;
  while (found.size() < least || atPoint()) found.push_back(point());
  return found;
}

// Removes every copy, so repeating a flag does no harm.
bool Arguments::flag(const std::string& name) { return std::erase(words_, name) > 0; }

// Takes the first match only. A second option of the same name stays behind, and finish() refuses
// it unless it is asked for again.
std::optional<std::string> Arguments::option(const std::string& name) {
  const auto found = std::ranges::find_if(
      words_, [&](const std::string& word) { return word.starts_with(name + "="); });
  if (found == words_.end()) return std::nullopt;
  std::string value = found->substr(name.size() + 1);
  if (value.empty()) line_.fail("'" + name + "=' lacks its value");
  words_.erase(found);
  return value;
}

// The limits apply to a written value, not to `otherwise`.
int Arguments::integerOption(const std::string& name, int otherwise, int least, int most) {
  const auto text = option(name);
  return text ? bounded(*text, least, most) : otherwise;
}

std::optional<Point> Arguments::pointOption(const std::string& name) {
  const auto text = option(name);
  if (!text) return std::nullopt;
  return toPoint(*text);
}

std::optional<Box> Arguments::boxOption(const std::string& name) {
  const auto text = option(name);
  if (!text) return std::nullopt;
  const auto pieces = split(*text, ',');
  if (pieces.size() != 3) line_.fail("'" + *text + "' is not a box x,y,WxH");
  // Regroups the pieces into the two words that box() expects: 1,2,8x16 becomes '1,2' and '8x16'.
  return Arguments(line_, {pieces[0] + "," + pieces[1], pieces[2]}).box();
}

void Arguments::finish() const {
  if (!empty()) line_.fail("'" + words_[0] + "' means nothing in '" + line_.text + "'");
}

int Arguments::bounded(const std::string& text, int least, int most) const {
  const int value = line_.toInteger(text);
  if (value < least || value > most) {
    line_.fail("'" + text + "' is not within " + std::to_string(least) + " to " +
               std::to_string(most));
  }
  return value;
}

Point Arguments::toPoint(const std::string& text) const {
  const auto pieces = split(text, ',');
  if (pieces.size() != 2) line_.fail("'" + text + "' is not a point x,y");
  return {bounded(pieces[0], -kLargest, kLargest), bounded(pieces[1], -kLargest, kLargest)};
}

// Unlike coordinates, sizes start at 1, so an empty box is refused.
Point Arguments::toSize(const std::string& text) const {
  const auto pieces = split(text, 'x');
  if (pieces.size() != 2) line_.fail("'" + text + "' is not a size WxH");
  return {bounded(pieces[0], 1, kLargest), bounded(pieces[1], 1, kLargest)};
}

}  // namespace content
