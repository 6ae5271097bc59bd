#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A mistake in a source. Its text begins with "file:line: ".
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A line of a source, with the lines that are indented below it.
struct Line {
  std::string file;
  int number = 0;
  std::string text;  // Without indentation, comment and trailing blanks.
  std::vector<std::string> words;
  std::vector<Line> body;

  Line withoutBody() const { return {file, number, text, words, {}}; }
  [[noreturn]] void fail(const std::string& what) const;
  const std::string& word(size_t index) const;  // Fails when the line is too short.
  int integer(size_t index) const;
  int toInteger(std::string_view expression) const;  // Whole numbers, with + - * / and brackets.
};

// The top-level lines of a source. "//" begins a comment, and blank lines are dropped.
std::vector<Line> parseSource(std::string_view text, const std::string& fileName);
std::vector<Line> readSource(const std::filesystem::path& file);

std::vector<std::string> split(std::string_view text, char separator);  // Drops empty pieces.

}  // namespace content
