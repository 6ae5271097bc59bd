/*
 * Checks parseScript on text held in memory: one well-formed script is compared step by step, and
 * each of several bad lines must throw a ScriptError.
 */
#include "replay/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace replay {
namespace {

namespace Key = desktop::Key;

Script parse(const std::string& text) {
  std::istringstream stream(text);
  return parseScript(stream);
}

TEST(Script, ReadsCountsScenesKeysAndComments) {
  EXPECT_EQ(parse("# intro\n\n12 right  jump # up\r\nuntil GameMainCtrl ok\n3"),
            (Script{{3, 12, "", Key::kRight | Key::kJump},
                    {4, 0, "GameMainCtrl", Key::kOk},
                    {5, 3, "", Key::kNone}}));
}

TEST(Script, NamesTheBadLine) {
  for (const std::string line :
       {"left", "-1", "2x", "99999999999", "3 sideways", "until", "until Nowhere"}) {
    EXPECT_THAT([&] { parse("1\n" + line); },
                testing::ThrowsMessage<ScriptError>(testing::StartsWith("line 2: ")))
        << line;
  }
}

}  // namespace
}  // namespace replay
