// The music sequencer: plays note patterns on synthesised instruments into one looping clip.
//
// A tune has a tempo, a number of steps per beat, named instruments (sound recipes) and tracks.
// A track plays one instrument; its notes are one token per step:
//   C4, F#5, Bb3   a note (the instrument sounds at that pitch and holds while "-" follows)
//   x              a hit at the instrument's own pitch and length (drums)
//   -              hold the note before
//   .              rest
//   |              a bar line, for the reader only
// `notes` is a string or a list of strings (one per bar or phrase), read one after another.
// A track shorter than the longest one repeats; its length must divide the longest.
//
// Notes that ring past the end of the tune are mixed back into its start, so the clip loops
// without a click or a gap.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/synth.h"

namespace engine {

struct MusicStep {
  enum class Kind { Rest, Hold, Note, Hit };
  Kind kind = Kind::Rest;
  float frequency = 0;  // Note
};

struct MusicTrack {
  std::string instrument;
  float volume = 1;
  // Fraction of a note's steps it holds before its decay.
  float gate = 0.8f;
  std::vector<MusicStep> steps;
};

struct MusicRecipe {
  float tempo = 120;  // beats per minute
  int stepsPerBeat = 2;
  // The loudest moment of the tune (music sits under the effects).
  float volume = 0.9f;
  std::map<std::string, SoundRecipe> instruments;
  std::vector<MusicTrack> tracks;

  int stepCount() const;
  // Samples per step, rounded so the loop is a whole number of samples.
  int stepSamples(int sampleRate) const;
};

class MusicSequencer {
 public:
  // Reads the "music" object of a sounds file; on failure `field` is a path such as
  // "tracks[1].notes" or "instruments.bass.decay".
  static bool Parse(const nlohmann::json& json, MusicRecipe& out, std::string& field,
                    std::string& error);
  static int SampleCount(const MusicRecipe& music, int sampleRate = Synth::kSampleRate);
  static std::vector<float> Render(const MusicRecipe& music, int sampleRate = Synth::kSampleRate);
  // Frequency of a note name ("A4" = 440 Hz); 0 when the name is not a note.
  static float NoteFrequency(const std::string& name);
};

}  // namespace engine
