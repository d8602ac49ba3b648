// The sound-effect synthesiser: turns a recipe (a wave, an envelope, a pitch that slides,
// vibrato, arpeggio, filters, a duty sweep and a repeat) into mono PCM, in the spirit of the
// classic 8-bit effect generators. Every parameter is in plain units (seconds, hertz, octaves
// per second) so a recipe reads like a description of the sound.
//
// Rendering is deterministic: the same recipe gives the same samples on every machine (the
// noise comes from the recipe's own seed). The length is known without rendering, so headless
// runs can time clips without making any sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class Wave : int { Square, Saw, Sine, Triangle, Noise };

struct SoundRecipe {
  Wave wave = Wave::Square;
  // Envelope, seconds: rise, hold, fall. `punch` adds that much volume at the start of the
  // hold and fades it out over the hold.
  float attack = 0;
  float sustain = 0.1f;
  float punch = 0;
  float decay = 0.2f;

  float frequency = 440;        // start pitch, Hz
  float minFrequency = 20;      // the slide stops here
  float slide = 0;              // octaves per second
  float deltaSlide = 0;         // change of the slide, octaves per second per second
  float vibratoDepth = 0;       // fraction of the pitch (0.05 = 5%)
  float vibratoSpeed = 6;       // Hz
  std::vector<float> arpeggio;  // semitones above the pitch, one per step (empty: none)
  float arpeggioStep = 0.05f;   // seconds per arpeggio note

  float duty = 0.5f;    // square: fraction of the period that is high
  float dutySweep = 0;  // per second

  float lowPass = 0;        // cut-off Hz, 0 = off
  float lowPassSweep = 0;   // octaves per second
  float resonance = 0;      // 0..0.95
  float highPass = 0;       // cut-off Hz, 0 = off
  float highPassSweep = 0;  // octaves per second

  // Every `repeat` seconds the pitch, slide, arpeggio and duty start again (0 = never).
  float repeat = 0;
  float volume = 0.5f;
  std::uint32_t seed = 1;

  // Seconds from the first sample to the last.
  float length() const { return attack + sustain + decay; }
};

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  // Reads a recipe from JSON. Fields left out keep their defaults; unknown fields, wrong types
  // and values out of range are errors. On failure answers false with `field` naming the
  // offending field and `error` saying what is wrong with it.
  static bool ParseRecipe(const nlohmann::json& json, SoundRecipe& out, std::string& field,
                          std::string& error);
  // The number of samples `Render` makes for a recipe.
  static int SampleCount(const SoundRecipe& recipe, int sampleRate = kSampleRate);
  // Mono samples in [-1, 1].
  static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate = kSampleRate);
};

}  // namespace engine
