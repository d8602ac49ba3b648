/*
 * Reads sound recipes from JSON and renders them to mono samples. ParseRecipe checks the numeric
 * fields against one table of names and ranges, and Render relies on those limits, for instance
 * when it divides by the arpeggio step. For each output sample Render runs four finer steps of
 * pitch, wave and filters, averages them, then applies the envelope and the volume. Phase, filter
 * memory and noise state carry over from step to step, so samples must be made in order from the
 * first.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct FloatField {
  const char* name;
  float SoundRecipe::*member;
  float min, max;
  const char* unit;
};

// A row here is all that ParseRecipe needs to read a numeric field. The range guards the
// arithmetic in Render too: arpeggioStep stays above 0 because it is a divisor.
constexpr FloatField kFloatFields[] = {
    {"attack", &SoundRecipe::attack, 0, 10, "seconds"},
    {"sustain", &SoundRecipe::sustain, 0, 10, "seconds"},
    {"punch", &SoundRecipe::punch, 0, 4, "times the volume"},
    {"decay", &SoundRecipe::decay, 0, 10, "seconds"},
    {"frequency", &SoundRecipe::frequency, 10, 20000, "Hz"},
    {"minFrequency", &SoundRecipe::minFrequency, 1, 20000, "Hz"},
    {"slide", &SoundRecipe::slide, -100, 100, "octaves per second"},
    {"deltaSlide", &SoundRecipe::deltaSlide, -1000, 1000, "octaves per second per second"},
    {"vibratoDepth", &SoundRecipe::vibratoDepth, 0, 1, "fraction of the pitch"},
    {"vibratoSpeed", &SoundRecipe::vibratoSpeed, 0, 100, "Hz"},
    {"arpeggioStep", &SoundRecipe::arpeggioStep, 0.001f, 10, "seconds"},
    {"duty", &SoundRecipe::duty, 0, 1, "fraction of the period"},
    {"dutySweep", &SoundRecipe::dutySweep, -10, 10, "per second"},
    {"lowPass", &SoundRecipe::lowPass, 0, 20000, "Hz"},
    {"lowPassSweep", &SoundRecipe::lowPassSweep, -100, 100, "octaves per second"},
    {"resonance", &SoundRecipe::resonance, 0, 0.95f, ""},
    {"highPass", &SoundRecipe::highPass, 0, 20000, "Hz"},
    {"highPassSweep", &SoundRecipe::highPassSweep, -100, 100, "octaves per second"},
    {"repeat", &SoundRecipe::repeat, 0, 10, "seconds"},
    {"volume", &SoundRecipe::volume, 0, 1, ""},
};

constexpr std::pair<const char*, Wave> kWaves[] = {
    {"square", Wave::Square},     {"saw", Wave::Saw},     {"sine", Wave::Sine},
    {"triangle", Wave::Triangle}, {"noise", Wave::Noise},
};

std::string Range(const FloatField& f) {
  // Cuts the zeros that std::to_string pads with: "0.001000" becomes "0.001", and "10.000000"
  // becomes "10." and then "10". The point stops the cut, so zeros of the whole part stay.
  auto num = [](float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  std::string text = "must be a number from " + num(f.min) + " to " + num(f.max);
  if (*f.unit) text += std::string(" (") + f.unit + ")";
  return text;
}

// A small, fixed generator so noise is the same everywhere.
struct NoiseSource {
  std::uint32_t state;
  // A state of 0 would stay 0 through every shift and xor, so seed 0 is taken as 1 and both give
  // the same noise.
  explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 1) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

}  // namespace

bool Synth::ParseRecipe(const nlohmann::json& json, SoundRecipe& out, std::string& field,
                        std::string& error) {
  if (!json.is_object()) {
    field.clear();
    error = "a sound recipe must be a JSON object";
    return false;
  }
  // Starts from the defaults, which stay for fields the JSON leaves out; `out` is written only
  // after every check has passed.
  SoundRecipe r;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    field = key;
    if (key == "comment") continue;
    if (key == "wave") {
      bool found = false;
      if (value.is_string())
        for (auto [name, wave] : kWaves)
          if (value.get<std::string>() == name) {
            r.wave = wave;
            found = true;
          }
      if (!found) {
        error = "must be one of \"square\", \"saw\", \"sine\", \"triangle\", \"noise\"";
        return false;
      }
      continue;
    }
    if (key == "arpeggio") {
      if (!value.is_array()) {
        error = "must be a list of semitones";
        return false;
      }
      r.arpeggio.clear();
      for (const auto& step : value) {
        if (!step.is_number() || std::fabs(step.get<double>()) > 48) {
          error = "must be a list of semitones from -48 to 48";
          return false;
        }
        r.arpeggio.push_back(step.get<float>());
      }
      continue;
    }
    if (key == "seed") {
      if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 0xffffffffu) {
        error = "must be a whole number from 0 to 4294967295";
        return false;
      }
      r.seed = static_cast<std::uint32_t>(value.get<std::uint64_t>());
      continue;
    }
    const FloatField* f = nullptr;
    for (const FloatField& candidate : kFloatFields)
      if (key == candidate.name) f = &candidate;
    if (!f) {
      error = "is not a field of a sound recipe";
      return false;
    }
    if (!value.is_number()) {
      error = Range(*f);
      return false;
    }
    const double v = value.get<double>();
    // Compared as a double before it is narrowed, and written as a negation so that a NaN would
    // fail as well.
    if (!(v >= f->min && v <= f->max)) {
      error = Range(*f);
      return false;
    }
    r.*(f->member) = static_cast<float>(v);
  }
  // Has to wait for all the fields, since any one of the three times is enough to give the sound a
  // length.
  if (r.length() <= 0) {
    field = "sustain";
    error = "the sound has no length: attack, sustain and decay are all 0";
    return false;
  }
  field.clear();
  error.clear();
  out = std::move(r);
  return true;
}

int Synth::SampleCount(const SoundRecipe& recipe, int sampleRate) {
  return std::max(1,
                  static_cast<int>(std::lround(static_cast<double>(recipe.length()) * sampleRate)));
}

std::vector<float> Synth::Render(const SoundRecipe& r, int sampleRate) {
  constexpr int kOversample = 4;
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const int count = SampleCount(r, sampleRate);
  const double rate = static_cast<double>(sampleRate) * kOversample;
  const double dt = 1.0 / rate;
  std::vector<float> out(static_cast<size_t>(count));

  NoiseSource rng(r.seed);
  // One period of noise is 32 random levels, refilled each time the phase wraps, so the pitch sets
  // how fast the noise changes.
  float noise[32];
  for (float& n : noise) n = rng.Next();

  double phase = 0;
  double lpLow = 0, lpBand = 0;
  double hpPrevIn = 0, hpOut = 0;
  const double hold = r.attack + r.sustain;
  // At 44100 samples per second the fade takes 44 samples, scaling by 44/45 down to 1/45. A sound
  // of 100 samples fades over 25, so at most a quarter of a short sound is touched.
  const int fadeSamples = std::min(count / 4, sampleRate / 1000);

  for (int i = 0; i < count; ++i) {
    double mixed = 0;
    for (int k = 0; k < kOversample; ++k) {
      const double t = (static_cast<double>(i) * kOversample + k) * dt;
      // Repeating restarts what is computed from `local`: slide, arpeggio and duty sweep. Vibrato,
      // filter sweeps and the envelope use `t` and run on.
      const double local = r.repeat > 0 ? std::fmod(t, static_cast<double>(r.repeat)) : t;

      // The exponent is in octaves: 440 Hz with a slide of -1 is about 311 Hz after half a second.
      double freq = r.frequency * std::exp2(r.slide * local + 0.5 * r.deltaSlide * local * local);
      if (!r.arpeggio.empty()) {
        // The last entry holds once the list runs out. For 0, 4, 7 with a step of 0.05 s, 0.12 s
        // gives index 2, and so does any later time.
        const size_t step =
            std::min(r.arpeggio.size() - 1, static_cast<size_t>(local / r.arpeggioStep));
        freq *= std::exp2(r.arpeggio[step] / 12.0);
      }
      // The floor comes before the vibrato, which can therefore dip below it. The cap comes last,
      // so the final pitch stays under half the oversampled rate.
      freq = std::max(freq, static_cast<double>(r.minFrequency));
      if (r.vibratoDepth > 0) freq *= 1 + r.vibratoDepth * std::sin(kTwoPi * r.vibratoSpeed * t);
      freq = std::min(freq, rate * 0.45);

      // Added up step by step and not computed from the time, so a changing pitch bends the wave
      // without a jump.
      phase += freq * dt;
      if (phase >= 1) {
        phase -= std::floor(phase);
        if (r.wave == Wave::Noise)
          for (float& n : noise) n = rng.Next();
      }

      double s = 0;
      switch (r.wave) {
        case Wave::Square: {
          // A duty of 0 or 1 would leave the wave at one level, with no tone; the limits keep both
          // halves of the period.
          const double duty = std::clamp(r.duty + r.dutySweep * local, 0.02, 0.98);
          s = phase < duty ? 1 : -1;
          break;
        }
        case Wave::Saw:
          s = 1 - 2 * phase;
          break;
        case Wave::Sine:
          s = std::sin(kTwoPi * phase);
          break;
        case Wave::Triangle:
          s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
          break;
        case Wave::Noise:
          s = noise[static_cast<int>(phase * 32) & 31];
          break;
      }

      // The low band is updated first, and the high and middle bands then use the new values, so
      // the order matters. Limiting the cutoff to rate / 8 keeps `g` at about 0.77 or less, which
      // holds the feedback stable. Damping runs from 1.414 without resonance down to the floor of
      // 0.1.
      if (r.lowPass > 0) {
        // A state-variable filter; the damping falls as the resonance rises.
        const double cutoff = std::clamp(r.lowPass * std::exp2(r.lowPassSweep * t), 10.0, rate / 8);
        const double g = 2 * std::sin(std::numbers::pi * cutoff / rate);
        const double damping = std::max(0.1, 1.414 * (1 - r.resonance));
        lpLow += g * lpBand;
        const double high = s - lpLow - damping * lpBand;
        lpBand += g * high;
        s = lpLow;
      }
      if (r.highPass > 0) {
        const double cutoff =
            std::clamp(r.highPass * std::exp2(r.highPassSweep * t), 1.0, rate / 4);
        const double a = 1 / (1 + kTwoPi * cutoff * dt);
        // Passes on changes and lets a constant input die away. `hpPrevIn` must take the input
        // before `s` is overwritten with the output.
        hpOut = a * (hpOut + s - hpPrevIn);
        hpPrevIn = s;
        s = hpOut;
      }
      mixed += s;
    }

    const double t = static_cast<double>(i) / sampleRate;
    // Rises from 0 to 1 over the attack, jumps to 1 + punch and falls back to 1 over the sustain,
    // then drops to 0 over the decay. A punch of 0.5 gives 1.25 halfway through the sustain. An
    // attack of 0 skips the first branch, so nothing is divided by zero.
    double env;
    if (t < r.attack)
      env = t / r.attack;
    else if (t < hold)
      env = 1 + (r.sustain > 0 ? r.punch * (1 - (t - r.attack) / r.sustain) : 0);
    else
      env = r.decay > 0 ? std::max(0.0, 1 - (t - hold) / r.decay) : 0;
    // The last millisecond always fades, so no sound ends in a click.
    if (i >= count - fadeSamples) env *= static_cast<double>(count - i) / (fadeSamples + 1);

    // Punch and resonance can push the level past full scale, so it is clamped after the volume is
    // applied.
    out[static_cast<size_t>(i)] =
        static_cast<float>(std::clamp(mixed / kOversample * env * r.volume, -1.0, 1.0));
  }
  return out;
}

}  // namespace engine
