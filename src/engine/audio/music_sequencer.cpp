/*
 * Reads a tune from JSON, works out its length and mixes it down to one mono loop. Parse builds a
 * MusicRecipe, with ParseNotes and NoteFrequency turning note text into steps. Render depends on
 * what Parse has checked: each track has steps, names a known instrument and fits a whole number
 * of times into the longest track. SampleCount and Render both measure time with stepCount and
 * stepSamples, so the length given in advance is the length rendered.
 */
#include "engine/audio/music_sequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Appends to `steps`, so the strings of a list join into one sequence and a hold can continue a
// note from the string before. "C4 - | x ." adds four steps: a note at about 261.6 Hz, a hold, a
// hit and a rest. After a bad token the steps already read stay in `steps`, and Parse gives up the
// whole tune.
bool ParseNotes(const std::string& text, std::vector<MusicStep>& steps, std::string& error) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    MusicStep step;
    if (token == ".") {
      step.kind = MusicStep::Kind::Rest;
    } else if (token == "-") {
      step.kind = MusicStep::Kind::Hold;
    } else if (token == "x") {
      step.kind = MusicStep::Kind::Hit;
    } else {
      step.kind = MusicStep::Kind::Note;
      step.frequency = MusicSequencer::NoteFrequency(token);
      if (step.frequency <= 0) {
        error =
            "\"" + token + "\" is not a note (C4, F#5, Bb3), a hit (x), a hold (-) or a rest (.)";
        return false;
      }
    }
    steps.push_back(step);
  }
  return true;
}

}  // namespace

int MusicRecipe::stepCount() const {
  size_t n = 0;
  for (const MusicTrack& t : tracks) n = std::max(n, t.steps.size());
  return static_cast<int>(n);
}

int MusicRecipe::stepSamples(int sampleRate) const {
  // Rounded once and shared by every step, so note starts cannot drift against the loop's length.
  // At 44100 samples per second, tempo 130 and 2 steps per beat, 10176.92 becomes 10177.
  return std::max(1, static_cast<int>(std::lround(sampleRate * 60.0 / (tempo * stepsPerBeat))));
}

float MusicSequencer::NoteFrequency(const std::string& name) {
  // Counted up from C, because octave numbers change at C and not at A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // The octave must be one digit and the last character, so "C#", "C##4" and "C10" are refused.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
  // "F#5" is 12 * (5 + 1) + 6 = 78, nine semitones above A4 (69), so about 740 Hz. An accidental
  // may cross the octave: "Cb4" is 59, the same as B3.
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

bool MusicSequencer::Parse(const nlohmann::json& json, MusicRecipe& out, std::string& field,
                           std::string& error) {
  // Filled aside, so `out` keeps its old value unless the whole tune is good.
  MusicRecipe m;
  if (!json.is_object()) {
    field = "music";
    error = "must be an object with tempo, instruments and tracks";
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    const auto& value = it.value();
    // Set before the checks, so an early return already names the field; the checks inside
    // instruments and tracks put a longer path in its place.
    field = key;
    if (key == "comment") continue;
    if (key == "tempo") {
      if (!value.is_number() || value.get<double>() < 20 || value.get<double>() > 400) {
        error = "must be a number from 20 to 400 (beats per minute)";
        return false;
      }
      m.tempo = value.get<float>();
    } else if (key == "stepsPerBeat") {
      if (!value.is_number_integer() || value.get<double>() < 1 || value.get<double>() > 16) {
        error = "must be a whole number from 1 to 16";
        return false;
      }
      m.stepsPerBeat = value.get<int>();
    } else if (key == "volume") {
      if (!value.is_number() || value.get<double>() <= 0 || value.get<double>() > 1) {
        error = "must be a number above 0, at most 1";
        return false;
      }
      m.volume = value.get<float>();
    } else if (key == "instruments") {
      if (!value.is_object() || value.empty()) {
        error = "must be an object of named sound recipes";
        return false;
      }
      for (auto inst = value.begin(); inst != value.end(); ++inst) {
        std::string sub;
        SoundRecipe recipe;
        if (!Synth::ParseRecipe(inst.value(), recipe, sub, error)) {
          field = "instruments." + inst.key() + (sub.empty() ? "" : "." + sub);
          return false;
        }
        m.instruments[inst.key()] = std::move(recipe);
      }
    } else if (key == "tracks") {
      if (!value.is_array() || value.empty()) {
        error = "must be a list of tracks";
        return false;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        const auto& t = value[i];
        const std::string at = "tracks[" + std::to_string(i) + "]";
        MusicTrack track;
        if (!t.is_object()) {
          field = at;
          error = "must be an object with an instrument and notes";
          return false;
        }
        for (auto tf = t.begin(); tf != t.end(); ++tf) {
          field = at + "." + tf.key();
          const auto& v = tf.value();
          if (tf.key() == "comment") continue;
          if (tf.key() == "instrument") {
            if (!v.is_string()) {
              error = "must be the name of an instrument";
              return false;
            }
            track.instrument = v.get<std::string>();
          } else if (tf.key() == "volume" || tf.key() == "gate") {
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1) {
              error = "must be a number from 0 to 1";
              return false;
            }
            (tf.key() == "volume" ? track.volume : track.gate) = v.get<float>();
          } else if (tf.key() == "notes") {
            std::vector<std::string> parts;
            if (v.is_string()) {
              parts.push_back(v.get<std::string>());
            } else if (v.is_array() && std::all_of(v.begin(), v.end(),
                                                   [](const auto& p) { return p.is_string(); })) {
              for (const auto& p : v) parts.push_back(p.get<std::string>());
            } else {
              error = "must be a string of notes or a list of them";
              return false;
            }
            for (const std::string& part : parts)
              if (!ParseNotes(part, track.steps, error)) return false;
          } else {
            error = "is not a field of a track";
            return false;
          }
        }
        field = at + ".notes";
        // A string of bar lines alone gives no steps. An empty track would make the modulo below,
        // and the one in Render, divide by zero.
        if (track.steps.empty()) {
          error = "the track has no notes";
          return false;
        }
        field = at + ".instrument";
        if (track.instrument.empty()) {
          error = "is missing";
          return false;
        }
        m.tracks.push_back(std::move(track));
      }
    } else {
      error = "is not a field of a tune";
      return false;
    }
  }
  for (const char* required : {"instruments", "tracks"})
    if (!json.contains(required)) {
      field = required;
      error = "is missing";
      return false;
    }
  // These checks wait until all fields are read: they need every instrument name and the longest
  // track, whatever order the fields came in.
  const int total = m.stepCount();
  for (size_t i = 0; i < m.tracks.size(); ++i) {
    const MusicTrack& t = m.tracks[i];
    if (!m.instruments.count(t.instrument)) {
      field = "tracks[" + std::to_string(i) + "].instrument";
      error = "\"" + t.instrument + "\" is not one of the instruments";
      return false;
    }
    // Beside a longest track of 16 steps, 8 passes and 6 fails (16 % 6 is 4): its last repeat
    // would be cut short where the loop starts again.
    if (total % static_cast<int>(t.steps.size()) != 0) {
      field = "tracks[" + std::to_string(i) + "].notes";
      error = "has " + std::to_string(t.steps.size()) +
              " steps; a shorter track repeats, so its length must divide " +
              std::to_string(total) + " (the longest track)";
      return false;
    }
  }
  field.clear();
  error.clear();
  out = std::move(m);
  return true;
}

int MusicSequencer::SampleCount(const MusicRecipe& music, int sampleRate) {
  return std::max(1, music.stepCount() * music.stepSamples(sampleRate));
}

std::vector<float> MusicSequencer::Render(const MusicRecipe& music, int sampleRate) {
  const int total = SampleCount(music, sampleRate);
  const int stepSamples = music.stepSamples(sampleRate);
  const int stepCount = music.stepCount();
  const float stepSeconds = static_cast<float>(stepSamples) / sampleRate;
  std::vector<double> mix(static_cast<size_t>(total), 0.0);
  // Tunes repeat their notes; each distinct note is synthesised once.
  std::map<std::tuple<std::string, float, int>, std::vector<float>> rendered;

  for (const MusicTrack& track : music.tracks) {
    const SoundRecipe& instrument = music.instruments.at(track.instrument);
    const int n = static_cast<int>(track.steps.size());
    for (int step = 0; step < stepCount; ++step) {
      const MusicStep& s = track.steps[static_cast<size_t>(step % n)];
      // Rests and holds start no sound, so a hold after a rest or a hit adds nothing.
      if (s.kind != MusicStep::Kind::Note && s.kind != MusicStep::Kind::Hit) continue;
      // Counts the note's own step and the holds after it. The index wraps, so a note on the last
      // step goes on through holds at the start of the track.
      int held = 1;
      if (s.kind == MusicStep::Kind::Note)
        while (held < n &&
               track.steps[static_cast<size_t>((step + held) % n)].kind == MusicStep::Kind::Hold)
          ++held;
      // Hits take 0 for both numbers, which no note has: its frequency is above 0 and it lasts at
      // least one step.
      const auto key =
          std::make_tuple(track.instrument, s.kind == MusicStep::Kind::Note ? s.frequency : 0.0f,
                          s.kind == MusicStep::Kind::Note ? held : 0);
      auto found = rendered.find(key);
      if (found == rendered.end()) {
        SoundRecipe note = instrument;
        if (s.kind == MusicStep::Kind::Note) {
          note.frequency = s.frequency;
          // With steps of 0.25 s, two steps held, a gate of 0.8 and an attack of 0.1 s, the
          // sustain is 0.5 * 0.8 - 0.1 = 0.3 s, and the decay rings on after it. A longer attack
          // gives 0, not a negative time.
          note.sustain = std::max(0.0f, held * stepSeconds * track.gate - note.attack);
          if (note.length() <= 0) note.sustain = stepSeconds * 0.5f;
        }
        found = rendered.emplace(key, Synth::Render(note, sampleRate)).first;
      }
      const std::vector<float>& samples = found->second;
      // With 8 steps of 11025 samples the mix has 88200. A note of 22050 samples on step 7 starts
      // at 77175, and its second half lands on samples 0 to 11024.
      const size_t start = static_cast<size_t>(step) * static_cast<size_t>(stepSamples);
      for (size_t j = 0; j < samples.size(); ++j)
        mix[(start + j) % mix.size()] += samples[j] * track.volume;
    }
  }

  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  // Overlapping notes may add up past 1 in the mix, so the whole tune is scaled to bring its peak
  // to `volume`: a peak of 2.5 and a volume of 0.5 give a gain of 0.2. Track volumes therefore set
  // only the balance between tracks. A silent mix keeps a gain of 1, which avoids dividing by
  // zero.
  const double gain = peak > 0 ? music.volume / peak : 1.0;
  std::vector<float> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * gain);
  return out;
}

}  // namespace engine
