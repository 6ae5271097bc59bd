/*
 * Takes sound from text to samples: a short score is read against a band of one instrument and one
 * drum, then examined as notes, searched for clashes, rendered and encoded. Effects go through a
 * recipe renderer of their own. Rendered sound is judged mostly by the strength of single
 * frequencies and by the seam of a loop, since exact sample values would tie the tests to every
 * detail of the synthesis.
 */
#include <gmock/gmock.h>

#include "core/section.h"
#include "sound/encode.h"
#include "sound/recipe.h"
#include "support/scratch_folder.h"

namespace content::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr std::string_view kBand = R"(
instrument plain pulse
  envelope 0.002 1 1 0.3
  gate 1
drum k
  triangle for=0.1 pitch=a2
)";

class Score : public testing::Test {
 protected:
  // The heading takes up lines 1 to 3.
  Tune read(const std::string& voices, const std::string& play = "A",
            const std::string& ending = "loop") {
    lines_ = parseSource("music 3 " + ending + "\nsection A\n  chords Am | F/A G\n" + voices +
                             "\npattern p 1:4 3 5 8\npattern self $self\nplay " + play,
                         "t.score");
    return readTune(lines_, band_);
  }

 private:
  Band band_ = readBand(parseSource(kBand, "t.band"));
  // Kept in the fixture, so the parsed lines outlive the call to read until the next one replaces
  // them.
  std::vector<Line> lines_;
};

std::vector<int> pitchesOf(const std::vector<Note>& notes) {
  std::vector<int> pitches;
  pitches.reserve(notes.size());
  for (const Note& note : notes) pitches.push_back(note.pitches[0]);
  return pitches;
}

// The strength of one frequency.
double strengthAt(const Samples& sound, double hertz) {
  // Using both cosine and sine makes the result independent of phase. It grows with the number of
  // samples, so only strengths taken over the same stretch can be compared.
  double real = 0, imaginary = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const double angle = 2 * std::numbers::pi * hertz * secondsIn(i);
    real += sound[i] * std::cos(angle);
    imaginary += sound[i] * std::sin(angle);
  }
  return std::hypot(real, imaginary);
}

TEST_F(Score, WritesOutLengthsTiesDegreesAndTransposition) {
  const Tune tune =
      read("  lead @plain c4:4/3 d4 bb4 r:4 f#5:8 | -:16\n  bass @plain $p*2", "A A+2");
  EXPECT_THAT(pitchesOf(tune.voices[kLead]), ElementsAre(60, 62, 70, 78, 62, 64, 72, 80));
  // Three notes of 4/3 steps and a rest of 4 put f# on step 8; the tie adds a bar of 16 to its own
  // 8.
  EXPECT_EQ(tune.voices[kLead][3].start, 8 * kTicksPerStep);
  EXPECT_EQ(tune.voices[kLead][3].length, 24 * kTicksPerStep);
  // Degrees follow the chord in force: over F/A the 1 is the bass a and the 3 is the same a, both
  // 45. In the pass raised by 2 they are worked out anew from the raised chords, so Bm starts at
  // 35 and not at 45 + 2 = 47.
  EXPECT_THAT(pitchesOf(tune.voices[kBass]),
              ElementsAre(45, 48, 52, 57, 45, 45, 50, 55, 35, 38, 42, 47, 35, 47, 52, 57));
  EXPECT_DOUBLE_EQ(tune.secondsAt(tune.length), 8);
}

TEST_F(Score, MistakesAreToldWithFileAndLine) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {"  lead @plain a4:16", "t.score:4: this voice lasts 1 bars, but the chords last 2"},
      {"  lead @plain a4:18 | a4:14", "t.score:4: a bar line falls 2 steps into bar 2"},
      {"  lead @plain h4:32", "t.score:4: 'h4' is not a pitch"},
      {"  lead @plain a4:1/5", "t.score:4: '1/5' is not a length"},
      {"  lead @tuba a4:32", "t.score:4: there is no instrument"},
      {"  lead a4:32", "t.score:4: choose an @instrument"},
      {"  lead @plain r:16 -", "t.score:4: there is no note to tie"},
      {"  lead $q", "t.score:4: there is no pattern"},
      {"  lead $self", "t.score:6: a pattern contains itself"},
      {"  drums k.z.", "t.score:4: there is no drum z"},
      {"  chords Cminor", "t.score:4: 'Cminor' is not a chord"},
      {"section B from C", "t.score:4: there is no section 'C'"},
      {"tempo 0", "t.score:4: '0' is not a number"},
  };
  for (const auto& [source, message] : kMistakes) {
    const auto mistake = [this, &text = source] { read(text); };
    EXPECT_THAT(mistake, ThrowsMessage<SourceError>(StartsWith(message)));
  }
}

TEST_F(Score, HeldClashesAreFoundAndPassingNotesLetBe) {
  // The f5 lies a semitone above the e of Am: for 2 steps it is only passing, for a whole bar it
  // clashes. In the next tune bb5 rubs in the same way against the b of G.
  EXPECT_TRUE(findClashes(read("  lead @plain f5:2 e5:14 | a5:8 b5")).empty());
  EXPECT_EQ(findClashes(read("  lead @plain f5:16 | a5:8 bb5")).size(), 2u);
  EXPECT_EQ(findClashes(read("  lead @plain c5:32\n  second @plain b4:8 r:24")).size(), 2u);
}

TEST_F(Score, WhatRingsOnPastALoopsEndSoundsAtItsStart) {
  const std::string lastNoteOnly = "  lead @plain r:24 a4:8";
  const Samples loop = renderTune(read(lastNoteOnly))[0];
  ASSERT_EQ(loop.size(), samplesIn(4));
  const Samples start(loop.begin(), loop.begin() + samplesIn(0.1));
  // The voice rests for its first 24 steps, so 440 Hz here can only be the tail of the closing a4,
  // carried over from the loop's end.
  EXPECT_GT(strengthAt(start, 440), 20 * strengthAt(start, 500));

  const Samples once = renderTune(read(lastNoteOnly, "A", "once"))[0];
  EXPECT_EQ(once.front(), 0);
  EXPECT_EQ(once.back(), 0);
}

TEST_F(Score, AStreamIsEncodedAgainOnlyWhenItsSoundChangedOrItIsCutShort) {
  const Stereo sound = renderTune(read("  drums k...*8"));
  Bytes stream = encodeStream(sound);
  EXPECT_TRUE(stream == encodeStream(renderTune(read("  drums k...*8"))));
  EXPECT_TRUE(isStreamOf(stream, sound));
  EXPECT_FALSE(isStreamOf(stream, renderTune(read("  drums k...*7 k.k."))));
  stream.pop_back();
  EXPECT_FALSE(isStreamOf(stream, sound));
}

Samples render(const std::string& layers) {
  return renderRecipe(parseSource("effect 100\n" + layers, "t.effects")[0]);
}

TEST(Recipe, HighNotesDoNotFoldBackAsFalseOnes) {
  const Samples note = render("  pulse for=1 pitch=a7 fade=0");
  constexpr double kHertz = 3520;
  // A plain square wave's eleventh overtone would be there at one eleventh.
  EXPECT_LT(strengthAt(note, kSampleRate - 11 * kHertz), strengthAt(note, kHertz) / 200);
}

TEST(Recipe, ALoopsEndRunsIntoItsStart) {
  const Samples loop = render("  loop 0.5\n  triangle for=0.6 pitch=c3 fade=0");
  // The layer lasts 0.1 longer than the loop, and that surplus leads into the start. The step
  // across the seam must therefore be about as large as the step just before it; a layer no longer
  // than the loop leaves nothing to lead over and is refused.
  EXPECT_NEAR(loop.front() - loop.back(), loop.back() - loop[loop.size() - 2], 0.002);
  EXPECT_THAT([] { render("  loop 0.5\n  triangle for=0.5"); },
              ThrowsMessage<SourceError>(StartsWith("t.effects:2: the layers must outlast")));
}

TEST(SoundSection, TheGameHasEverySoundAndNoClashes) {
  EXPECT_THAT(soundSection().check({VOLTBOY_SOURCE_DIR "/content", {}, {}}), testing::IsEmpty());
  const ScratchFolder nothing;
  // An empty folder has to bring complaints, or the empty list above would prove nothing.
  EXPECT_THAT(soundSection().check({nothing.path(), {}, {}}),
              testing::IsSupersetOf({HasSubstr("effect 133"), HasSubstr("music 21")}));
}

}  // namespace
}  // namespace content::sound
