// The whole game, won through the pad alone. Every run is a voltboy-replay process of its own, and
// these tests see only what it leaves behind: its trace and its save folder.
//
// After a change to a stage, an animation's timing or a rule, scripts/record-playthroughs.sh makes
// the scripts again.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "applet/core/save_record.h"
#include "data/achievements.h"
#include "data/resources.h"
#include "data/stages.h"
#include "replay/script.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

// VOLTBOY_SOURCE_DIR is fixed when the test is built, so the scripts are found whatever folder the
// test is started from.
const fs::path kScripts = fs::path(VOLTBOY_SOURCE_DIR) / "tests/playthrough/scripts";

class Playthrough : public testing::Test {
 protected:
  struct Run {
    std::vector<std::string> scenes;  // In order, without repeats in a row.
    std::set<int> stagesPlayed;
  };

  // Runs one script to its end and boils the trace, one JSON object a line, down to a Run. The
  // exit code is checked with EXPECT, so after a failed run the trace is still read as far as it
  // goes.
  Run play(const fs::path& script) {
    SCOPED_TRACE(script);
    std::ifstream text(script);
    for (const replay::Step& step : replay::parseScript(text)) {
      // A step that waits for a scene has a count of 0 and passes; a count of exactly 1 is
      // refused.
      EXPECT_NE(step.frames, 1) << "quicker than a player, in line " << step.line;
    }
    const std::string trace = folder_.path() + "/trace";
    const std::string command = "'" VOLTBOY_REPLAY "' '" + script.string() +
                                "' --assets '" VOLTBOY_ASSETS_DIR "' --save-dir '" +
                                folder_.path() + "' --trace '" + trace + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);

    Run run;
    std::ifstream frames(trace);
    for (std::string line; std::getline(frames, line);) {
      const auto frame = nlohmann::json::parse(line);
      const std::string scene = frame["scene"];
      // The frames A A B A become the scenes A B A, so a scene that is left and entered again is
      // listed twice.
      if (run.scenes.empty() || run.scenes.back() != scene) run.scenes.push_back(scene);
      if (scene == "GameMainCtrl") run.stagesPlayed.insert(frame["stage"].get<int>());
    }
    return run;
  }

  Run playWithoutADeath(const fs::path& script) {
    Run run = play(script);
    EXPECT_THAT(run.scenes, Not(Contains("GameContinueInit"))) << script;
    return run;
  }

  std::vector<int32_t> savedWords(int first, int count) const {
    // Words that cannot be read stay -1, so a missing or short save file cannot pass for zeros or
    // ones. Positions count 4-byte words: first = 3 starts at byte 12.
    std::vector<int32_t> words(count, -1);
    std::ifstream file(folder_.path() + "/" + SAVE_FILE_NAME, std::ios::binary);
    file.seekg(first * 4).read(reinterpret_cast<char*>(words.data()), count * 4);
    return words;
  }

  std::set<std::string> achievements() const {
    std::ifstream file(folder_.path() + "/achievements");
    return {std::istream_iterator<std::string>(file), {}};
  }

  void playCampaign(const char* mode, int progress, int otherProgress, int firstAchievement) {
    // A directory is listed in no promised order. The set sorts the paths, which fixes the order
    // of play, and each script picks up the save that the one before it left.
    const std::set<fs::path> scripts(fs::directory_iterator(kScripts / mode), {});
    std::set<int> stages;
    Run run;
    for (const fs::path& script : scripts) {
      run = playWithoutADeath(script);
      ASSERT_EQ(run.stagesPlayed.size(), 1u) << script;
      const int stage = *run.stagesPlayed.begin();
      ASSERT_THAT(savedWords(progress + stage, 1), ElementsAre(1)) << script;
      stages.insert(stage);
    }
    // A stage won twice counts once here, so each stage needs a script of its own. After the loop
    // `run` holds the last script alone, which therefore has to be the one that reaches the
    // ending.
    ASSERT_EQ(std::ssize(stages), kStageCount);
    EXPECT_THAT(run.scenes, Contains("EndingCtrl"));
    EXPECT_EQ(run.scenes.back(), "MenuCtrl");

    EXPECT_THAT(savedWords(progress, Save::kFortressIntroSeen + 1), Each(1));
    EXPECT_THAT(savedWords(progress + Save::kCompletion, 1), ElementsAre(2));
    EXPECT_THAT(savedWords(otherProgress, Save::kCompletion + 1), Each(0));
    const auto ids = ACHIEVEMENT_ID.begin() + firstAchievement;
    // Whole sets are compared, so an achievement of the other mode fails the test just as a
    // missing one does.
    EXPECT_EQ(achievements(), std::set<std::string>(ids, ids + kAchievementsPerMode));
  }

 private:
  // GoogleTest builds a new fixture for each test: runs within one test share this folder,
  // separate tests do not.
  ScratchFolder folder_;
};

TEST_F(Playthrough, NormalFromAnEmptyFolderToTheEnding) {
  playCampaign("normal", Save::kNormalProgress, Save::kHardProgress, 0);
}

TEST_F(Playthrough, HardFromAnEmptyFolderToTheEnding) {
  playCampaign("hard", Save::kHardProgress, Save::kNormalProgress, kAchievementsPerMode);
}

TEST_F(Playthrough, BossRushIntoItsSecondRoundAndTheTopFive) {
  const Run run = play(kScripts / "rush.replay");
  EXPECT_THAT(run.scenes, Contains("SC_RoundDispInit").Times(2));
  EXPECT_THAT(run.scenes, Contains("GameOverCtrl"));
  EXPECT_THAT(savedWords(Save::kTopScores, Save::kTopScoreCount), ElementsAre(8, 0, 0, 0, 0));
}

class FirstStage : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(FirstStage, IsWonWithTheBusterAlone) {
  const int stage = GetParam();
  const Run run =
      playWithoutADeath(kScripts / "first" / ("stage" + std::to_string(stage) + ".replay"));
  EXPECT_THAT(run.stagesPlayed, ElementsAre(stage));
  EXPECT_THAT(run.scenes, Contains("WeaponGetCtrl"));

  // Zero except at this stage: for stage 2 the expected words begin 0, 0, 1.
  std::vector<int32_t> cleared(kStageCount);
  cleared[stage] = 1;
  EXPECT_EQ(savedWords(Save::kNormalProgress, kStageCount), cleared);
  EXPECT_THAT(achievements(), ElementsAre(ACHIEVEMENT_ID[kStageAchievement[stage]]));
}

INSTANTIATE_TEST_SUITE_P(Playthrough, FirstStage, testing::Range(0, kBossStageCount));

}  // namespace
