/*
 * Reads indented text into a tree of lines and evaluates the numbers in them. parseSource() nests
 * each line under the nearest earlier one with less indentation, and split() makes its words.
 * Line::toInteger() hands a word to Expression, a recursive descent parser in which sum() calls
 * product() and product() calls factor(). Errors go through Line::fail(), which adds the file and
 * line number.
 */
#include "core/source.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content {
namespace {

class Expression {
 public:
  Expression(const Line& line, std::string_view text) : line_(line), text_(text), rest_(text) {}

  int value() {
    const long long result = sum();
    // The parser stops at the first symbol it cannot use, so anything left over means a malformed
    // number.
    if (!rest_.empty()) fail();
    return static_cast<int>(result);
  }

 private:
  static constexpr long long kLimit = 100'000'000;

  [[noreturn]] void fail() const { line_.fail("'" + std::string(text_) + "' is not a number"); }

  // Applied after each step that can grow a value. Operands stay within 100,000,000, so a product
  // is at most 10^16 and fits long long, and the result fits int.
  long long checked(long long value) const {
    if (std::llabs(value) > kLimit) line_.fail("'" + std::string(text_) + "' is too large");
    return value;
  }

  bool take(char symbol) {
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool atDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

  // Looping instead of recursing groups from the left: 1-2-3 gives -4.
  long long sum() {
    for (long long value = product();;) {
      if (take('+')) {
        value = checked(value + product());
      } else if (take('-')) {
        value = checked(value - product());
      } else {
        return value;
      }
    }
  }

  long long product() {
    for (long long value = factor();;) {
      if (take('*')) {
        value = checked(value * factor());
      } else if (take('/')) {
        // Rounds toward zero, so 7/2 gives 3. Division and remainder cannot grow a value and need
        // no check.
        value /= divisor();
      } else if (take('%')) {
        value %= divisor();
      } else {
        return value;
      }
    }
  }

  long long divisor() {
    const long long value = factor();
    if (value == 0) line_.fail("'" + std::string(text_) + "' divides by zero");
    return value;
  }

  // A sign binds tighter than any operator: -7%4 is (-7)%4, which is -3.
  long long factor() {
    if (take('-')) return -factor();
    if (take('+')) return factor();
    if (take('(')) {
      const long long value = sum();
      if (!take(')')) fail();
      return value;
    }
    if (!atDigit()) fail();
    long long value = 0;
    for (; atDigit(); rest_.remove_prefix(1)) value = checked(value * 10 + (rest_[0] - '0'));
    return value;
  }

  const Line& line_;
  std::string_view text_;
  std::string_view rest_;
};

}  // namespace

void Line::fail(const std::string& what) const {
  throw SourceError(file + ":" + std::to_string(number) + ": " + what);
}

const std::string& Line::word(size_t index) const {
  if (index >= words.size()) fail("something is missing after '" + text + "'");
  return words[index];
}

int Line::integer(size_t index) const { return toInteger(word(index)); }

int Line::toInteger(std::string_view expression) const {
  return Expression(*this, expression).value();
}

// Empty pieces are dropped, so runs of spaces and leading indentation yield no words: 'a,,b' gives
// a and b.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // Without another separator find() returns npos, and min() makes the rest of the text the last
    // piece.
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::vector<Line> parseSource(std::string_view text, const std::string& fileName) {
  struct Open {
    size_t indent;
    Line* line;
  };
  std::vector<Line> top;
  // The chain of lines that can still take children, outermost first. The pointers lead into the
  // vectors of the tree.
  std::vector<Open> open;
  std::istringstream stream{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(stream, raw);) {
    // Counted before blank lines are skipped, so that errors name the line an editor shows.
    ++number;
    raw.resize(std::min(raw.find("//"), raw.size()));
    // A tab counts as one column of indentation.
    std::ranges::replace(raw, '\t', ' ');
    // For a line of blanks find_last_not_of() returns npos, and npos + 1 is 0, which empties it.
    raw.resize(raw.find_last_not_of(" \r") + 1);
    if (raw.empty()) continue;
    const size_t indent = raw.find_first_not_of(' ');
    while (!open.empty() && open.back().indent >= indent) open.pop_back();
    // Lines as deep as this one or deeper are closed by now, so no open pointer leads into
    // `siblings` and push_back() may move its elements. With indents 0, 2, 4, 2 the last line
    // becomes the second child of the first.
    std::vector<Line>& siblings = open.empty() ? top : open.back().line->body;
    siblings.push_back({fileName, number, raw.substr(indent), split(raw, ' '), {}});
    open.push_back({indent, &siblings.back()});
  }
  return top;
}

std::vector<Line> readSource(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Unlike readFile(), a source that cannot be opened is an error; it has no line to name, hence
  // the 0.
  if (!stream) throw SourceError(file.string() + ":0: cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return parseSource(text.str(), file.string());
}

}  // namespace content
