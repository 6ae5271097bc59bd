#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/source.h"
#include "picture/canvas.h"

namespace content {

// The words of a line, taken one by one: first those that have a place, then flags and
// name=value options in any order. finish() refuses whatever nobody asked for.
class Arguments {
 public:
  explicit Arguments(const Line& line, size_t first = 1);
  Arguments(const Line& line, std::vector<std::string> words);

  const Line& line() const { return line_; }
  bool empty() const { return words_.empty(); }

  std::string word(const std::string& what);
  int integer(const std::string& what) { return line_.toInteger(word(what)); }
  Point point() { return toPoint(word("a point x,y")); }
  Point size() { return toSize(word("a size WxH")); }
  Box box();
  bool atPoint() const;
  bool atSize() const;
  std::vector<Point> points(size_t least);

  bool flag(const std::string& name);
  std::optional<std::string> option(const std::string& name);
  int integerOption(const std::string& name, int otherwise, int least = -kLargest,
                    int most = kLargest);
  std::optional<Point> pointOption(const std::string& name);
  std::optional<Box> boxOption(const std::string& name);  // name=x,y,WxH

  void finish() const;

 private:
  static constexpr int kLargest = 2048;

  int bounded(const std::string& text, int least, int most) const;
  Point toPoint(const std::string& text) const;
  Point toSize(const std::string& text) const;

  const Line& line_;
  std::vector<std::string> words_;
};

}  // namespace content
