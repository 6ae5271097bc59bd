/*
 * Turns the text of a script into steps, and key bits back into names, using one table for both.
 * Each row loses its comment, then gives a count or a scene, then its keys. The first word that
 * does not fit ends the whole parse with an error that carries the row's number.
 */
#include "replay/script.h"

#include <charconv>
#include <sstream>

#include "applet/core/scene_names.h"

namespace replay {
namespace {

namespace Key = desktop::Key;

constexpr std::pair<std::string_view, desktop::Keys> kKeyNames[] = {
    {"left", Key::kLeft}, {"right", Key::kRight}, {"up", Key::kUp},         {"down", Key::kDown},
    {"jump", Key::kJump}, {"shot", Key::kShot},   {"weapon", Key::kWeapon}, {"menu", Key::kMenu},
    {"ok", Key::kOk},     {"back", Key::kBack},
};

desktop::Keys parseKey(const std::string& word, int line) {
  for (const auto& [name, key] : kKeyNames) {
    if (name == word) return key;
  }
  throw ScriptError(line, "there is no key '" + word + "'");
}

// The whole word must be the number: "12x" stops short of its end and is refused, as is "-1", but
// 0 passes.
int parseCount(const std::string& word, int line) {
  int count = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, count);
  if (error != std::errc() || end != last || count < 0) {
    throw ScriptError(line, "'" + word + "' is neither a number of frames nor 'until'");
  }
  return count;
}

}  // namespace

Script parseScript(std::istream& text) {
  Script script;
  int line = 0;
  for (std::string row; std::getline(text, row);) {
    Step step;
    // Blank and comment rows count too, so that errors give the row's place in the text.
    step.line = ++line;
    std::istringstream words(row.substr(0, row.find('#')));
    std::string word;
    if (!(words >> word)) continue;
    // Scenes are looked up while parsing, so a misspelt one fails before play begins.
    if (word != "until") {
      step.frames = parseCount(word, line);
    } else if (!(words >> step.until) || !findScene(step.until)) {
      throw ScriptError(line, "there is no scene '" + step.until + "'");
    }
    while (words >> word) step.keys |= parseKey(word, line);
    script.push_back(std::move(step));
  }
  return script;
}

std::string keyNames(desktop::Keys keys) {
  std::string names;
  for (const auto& [name, key] : kKeyNames) {
    if (keys & key) names.append(" ").append(name);
  }
  return names;
}

}  // namespace replay
