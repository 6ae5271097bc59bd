/*
 * Plays a small animation project through Player on a window of 2 x 2 pixels. SetUp writes the
 * picture and the project file and puts the player in the scene; tests then step the host and
 * record frame numbers, or look at the pixels. The last test hands malformed projects straight to
 * the parser.
 */
#include "platform/padanim/player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/files.h"
#include "platform/engine/headless_host.h"
#include "platform/engine/run_loop.h"
#include "platform/engine/test_pictures.h"

namespace padanim {
namespace {

using namespace engine::testing;

// Three frames cut from a picture with one red and one green pixel. The last has a second cell,
// enlarged but with opacity 0, which must not show.
constexpr const char* kProject = R"({"packs": {"lamp": {"on": [
    [{"image": "a.png", "rect": [0, 0, 1, 1], "offset": [-0.5, 0.5]}],
    [{"image": "a.png", "rect": [1, 0, 1, 1], "scale": 2}],
    [{"image": "a.png", "offset": [0, -0.5]}, {"image": "a.png", "scale": 9, "opacity": 0}]]}}})";

class PadAnimation : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(engine::writablePath() + "tex");
    // The picture has to exist before the project is added, because a project that names a missing
    // image is refused.
    engine::savePng(bitmapOf({"rg"}), engine::writablePath() + "tex/a.png");
    std::ofstream(engine::writablePath() + "ui.ssbp") << kProject;
    ASSERT_TRUE(addProject(engine::writablePath() + "ui.ssbp"));
    player->setProject("ui");
    player->setPosition({1, 1});
    engine::runLoop().scene()->addChild(player);
  }

  // The frame after each of six steps, or '-' once it has stopped.
  std::string run() {
    std::string frames;
    for (int i = 0; i < 6; ++i) {
      host.step();
      frames += player->isPlaying() ? static_cast<char>('0' + player->frame()) : '-';
    }
    return frames;
  }

  engine::HeadlessHost host{{.deviceSize = {2, 2}}};
  std::shared_ptr<Player> player = std::make_shared<Player>();
};

TEST_F(PadAnimation, PlaysLoopsAndRunsBackwards) {
  // A count of 0 repeats without end. The start frame is already showing, so the first step leads
  // to 1.
  player->play("lamp/on", 0);
  EXPECT_EQ(run(), "120120");
  // Two passes starting at frame 1: the first is only 1 and 2, the second is 0, 1 and 2. The
  // player then rests on its last frame.
  player->play("lamp/on", 2, 1);
  EXPECT_EQ(run(), "2012--");
  EXPECT_EQ(player->frame(), 2);
  player->play("lamp/on", 1, player->lastFrame());
  // Running backwards, the pass ends at frame 0 rather than at the last frame.
  player->setStep(-1);
  EXPECT_EQ(run(), "10----");
  EXPECT_EQ(player->frame(), 0);
  player->play("lamp/off", 1);
  EXPECT_EQ(run(), "------");
}

TEST_F(PadAnimation, PlacesItsCells) {
  const Rows expected[] = {{"r.", ".."}, {"gg", "gg"}, {"..", "rg"}};
  for (int frame = 0; frame < 3; ++frame) {
    // No step follows, so play() itself must show the start frame. The player sits at the centre,
    // from which offsets of half a pixel reach the single cells.
    player->play("lamp/on", 1, frame);
    EXPECT_EQ(rowsOf(host.window()), expected[frame]);
  }
}

TEST_F(PadAnimation, RefusesBadProjects) {
  const auto withCell = [](const std::string& cell) {
    return R"({"packs":{"p":{"a":[[)" + cell + "]]}}}";
  };
  // The deeply nested brackets would exhaust the stack of a parser that recursed without limit.
  // The path with ".." leads to a picture that exists, so it is refused for leaving the folder. A
  // scale of 1e300 does not fit into a float.
  for (const std::string& text :
       {std::string(), std::string("\xff{"), std::string(R"({"packs":[1]})"),
        std::string(R"({"packs":{"p":{"a":[]}}})"), withCell("7"),
        withCell(std::string(100000, '[') + std::string(100000, ']')),
        withCell(R"({"image":"b.png"})"), withCell(R"({"image":"../tex/a.png"})"),
        withCell(R"({"image":"a.png","rect":[0,0,1]})"),
        withCell(R"({"image":"a.png","scale":1e300})")}) {
    EXPECT_FALSE(Project::parse(std::vector<uint8_t>(text.begin(), text.end()),
                                engine::writablePath() + "tex/"))
        << text.substr(0, 80);
  }
}

}  // namespace
}  // namespace padanim
