// Sound recipes: reading, length, determinism and the shape of what the synthesiser makes.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/music_sequencer.h"
#include "engine/audio/synth.h"

using engine::MusicRecipe;
using engine::MusicSequencer;
using engine::SoundRecipe;
using engine::Synth;

namespace {

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns a
// recipe. After a reported failure the test goes on with whatever the recipe then holds.
SoundRecipe Parse(const char* text) {
  SoundRecipe recipe;
  std::string field, error;
  EXPECT_TRUE(Synth::ParseRecipe(nlohmann::json::parse(text), recipe, field, error)) << error;
  return recipe;
}

// Largest absolute sample in the half-open range from..to, cut off at the end of the samples. An
// empty or out-of-range span gives 0, the same as silence, so callers that check for quiet need a
// range that really exists.
float Peak(const std::vector<float>& samples, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to && i < samples.size(); ++i)
    peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

}  // namespace

TEST(SynthRecipe, LengthIsAttackSustainDecayAndRenderMatchesIt) {
  const SoundRecipe r = Parse(R"({"attack": 0.01, "sustain": 0.1, "decay": 0.19})");
  EXPECT_FLOAT_EQ(r.length(), 0.3f);
  // 0.01 + 0.1 + 0.19 is 0.3 s, and 0.3 * 44100 is 13230 samples.
  EXPECT_EQ(Synth::SampleCount(r), 13230);
  EXPECT_EQ(Synth::Render(r).size(), 13230u);
}

TEST(SynthRecipe, SameRecipeGivesSameSamplesAndSeedChangesNoise) {
  const char* text =
      R"({"wave": "noise", "frequency": 800, "slide": -3, "sustain": 0.05, "decay": 0.1,
          "lowPass": 3000, "resonance": 0.4, "highPass": 100, "seed": 7})";
  const SoundRecipe r = Parse(text);
  // Compares the samples exactly, with no tolerance: noise must depend on the recipe and its seed
  // alone, not on state left over from an earlier render.
  EXPECT_EQ(Synth::Render(r), Synth::Render(r));
  SoundRecipe other = r;
  other.seed = 8;
  EXPECT_NE(Synth::Render(r), Synth::Render(other));
}

TEST(SynthRecipe, EnvelopeRisesHoldsAndFallsToSilence) {
  // A square wave stays at full swing, so its peak over a span shows the envelope rather than the
  // phase of the wave. Each of the three stages lasts 0.1 s, or 4410 samples.
  const SoundRecipe r =
      Parse(R"({"wave": "square", "attack": 0.1, "sustain": 0.1, "decay": 0.1, "volume": 0.5})");
  const auto s = Synth::Render(r);
  const size_t tenth = 4410;
  // After 400 of 4410 attack samples a straight rise would have reached about 0.5 * 400 / 4410 =
  // 0.045, just under the limit.
  EXPECT_LT(Peak(s, 0, 400), 0.06f);                    // starts quiet
  EXPECT_NEAR(Peak(s, tenth, 2 * tenth), 0.5f, 0.01f);  // holds at the volume
  // With 40 of 4410 decay samples left, a straight fall would be at about 0.0045.
  EXPECT_LT(Peak(s, s.size() - 40, s.size()), 0.01f);   // ends in silence
  for (float v : s) EXPECT_LE(std::fabs(v), 1.0f);
}

TEST(SynthRecipe, EveryWaveSoundsAtItsPitch) {
  for (const char* wave : {"square", "saw", "sine", "triangle"}) {
    SoundRecipe r = Parse(R"({"sustain": 0.5, "decay": 0, "frequency": 441})");
    std::string field, error;
    // The JSON is built from a list of pairs here, which nlohmann reads as an object, so that the
    // wave can come from the loop.
    ASSERT_TRUE(Synth::ParseRecipe(
        nlohmann::json{{"wave", wave}, {"sustain", 0.5}, {"decay", 0}, {"frequency", 441}}, r,
        field, error));
    const auto s = Synth::Render(r);
    int crossings = 0;
    // A rising zero crossing happens once a cycle, so counting them over the 22050 samples of the
    // half-second sustain measures the pitch. 441 Hz gives 220.5 cycles; the integer division
    // makes that 220, and the tolerance of 3 covers the edges and the start phase.
    for (size_t i = 1; i < 22050; ++i)
      if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    EXPECT_NEAR(crossings, 441 / 2, 3) << wave;
  }
}

TEST(SynthRecipe, BadFieldsAreNamed) {
  struct Case {
    const char* text;
    const char* field;
    const char* words;
  };
  // The field must match exactly, but the message need only contain the given words. A misspelt
  // key is an error rather than being ignored. In the last case the zeros are refused for their
  // sum, and the fault is put on "sustain".
  const Case cases[] = {
      {R"({"decay": -1})", "decay", "from 0 to 10"},
      {R"({"sustian": 0.1})", "sustian", "not a field"},
      {R"({"wave": "tuba"})", "wave", "square"},
      {R"({"frequency": "high"})", "frequency", "Hz"},
      {R"({"arpeggio": [0, "x"]})", "arpeggio", "semitones"},
      {R"({"attack": 0, "sustain": 0, "decay": 0})", "sustain", "no length"},
  };
  for (const Case& c : cases) {
    SoundRecipe r;
    std::string field, error;
    EXPECT_FALSE(Synth::ParseRecipe(nlohmann::json::parse(c.text), r, field, error)) << c.text;
    EXPECT_EQ(field, c.field) << c.text;
    EXPECT_NE(error.find(c.words), std::string::npos) << c.text << ": " << error;
  }
}

TEST(MusicSequencer, NotesHaveTheirFrequencies) {
  EXPECT_FLOAT_EQ(MusicSequencer::NoteFrequency("A4"), 440.0f);
  // C4 lies nine semitones below A4, 440 * 2^(-9/12) = 261.63, and F#5 lies nine above it, which
  // gives 739.99.
  EXPECT_NEAR(MusicSequencer::NoteFrequency("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(MusicSequencer::NoteFrequency("F#5"), 739.99f, 0.01f);
  EXPECT_FLOAT_EQ(MusicSequencer::NoteFrequency("Bb3"), MusicSequencer::NoteFrequency("A#3"));
  // Zero stands for "not a note": H is no note letter here, and a bare C lacks its octave.
  EXPECT_EQ(MusicSequencer::NoteFrequency("H2"), 0.0f);
  EXPECT_EQ(MusicSequencer::NoteFrequency("C"), 0.0f);
}

TEST(MusicSequencer, TuneLengthIsItsStepsAndItLoopsWithoutAClick) {
  // The pad's two strings join into one track of 8 + 8 = 16 steps. The drum has only 4 steps,
  // which is accepted and leaves the tune's length at 16.
  const auto json = nlohmann::json::parse(R"({
    "tempo": 120, "stepsPerBeat": 2,
    "instruments": {"pad": {"wave": "saw", "attack": 0.01, "decay": 0.6, "volume": 0.4},
                    "drum": {"wave": "noise", "sustain": 0.01, "decay": 0.3}},
    "tracks": [{"instrument": "pad", "notes": ["C4 - E4 - G4 - - -", "A3 - - - G3 - C5 -"]},
               {"instrument": "drum", "notes": "x . x ."}]
  })");
  MusicRecipe music;
  std::string field, error;
  ASSERT_TRUE(MusicSequencer::Parse(json, music, field, error)) << field << ": " << error;
  EXPECT_EQ(music.stepCount(), 16);
  // At 120 beats a minute a beat is 0.5 s, so with two steps to a beat one step is 0.25 s, or
  // 11025 samples. The tune is exactly 4 s long, with no extra room for the tail of the last note.
  EXPECT_EQ(MusicSequencer::SampleCount(music), 16 * 11025);
  const auto s = MusicSequencer::Render(music);
  ASSERT_EQ(s.size(), 16u * 11025u);
  EXPECT_EQ(s, MusicSequencer::Render(music));
  // The last note rings into the start: the seam is no bigger a step than any inside.
  float biggest = 0;
  // C5 starts at step 14, 0.5 s before the end, and its 0.6 s decay runs past it. Cutting that
  // tail off, or not mixing it into the start, could leave a jump at the seam; the biggest step
  // between neighbours inside the tune is the measure for it.
  for (size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), biggest);
  EXPECT_GT(Peak(s, 0, 200), 0.0f);  // the tail of C5 is heard at the start
}

TEST(MusicSequencer, BrokenTunesNameTheField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // The path names an instrument by its key and a track by its index from 0. In the fourth case
  // each track is valid alone, but 2 steps do not go with the first track's 3, so the later track
  // is blamed.
  const Case cases[] = {
      {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "b", "notes": "C4"}]})",
       "tracks[0].instrument"},
      {R"({"instruments": {"a": {"decay": 99}}, "tracks": [{"instrument": "a", "notes": "C4"}]})",
       "instruments.a.decay"},
      {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4 Q4"}]})",
       "tracks[0].notes"},
      {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4 . ."},
          {"instrument": "a", "notes": "C4 ."}]})",
       "tracks[1].notes"},
      {R"({"tempo": 1000, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "x"}]})",
       "tempo"},
      {R"({"instruments": {"a": {}}})", "tracks"},
  };
  for (const Case& c : cases) {
    MusicRecipe music;
    std::string field, error;
    EXPECT_FALSE(MusicSequencer::Parse(nlohmann::json::parse(c.text), music, field, error))
        << c.text;
    EXPECT_EQ(field, c.field) << c.text << ": " << error;
    EXPECT_FALSE(error.empty());
  }
}
