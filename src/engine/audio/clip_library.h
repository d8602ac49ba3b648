// The game's sound clips: every recipe in data/sounds, loaded at start-up.
//
// Each file `NAME.json` gives the clip `NAME`: a sound recipe (see synth.h), or a tune when
// the file holds a "music" object (see music_sequencer.h). Loading reads and checks the
// recipes and knows every clip's length at once; the samples are synthesised on first use (the
// desktop asks for all of them at start-up, headless runs never do).
//
// A broken file is left out and reported as "FILE:LINE: field "NAME" ..." so it can be fixed
// without a debugger; the other clips still load.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/music_sequencer.h"
#include "engine/audio/synth.h"

namespace engine {

class ClipLibrary {
 public:
  // The library the game plays from.
  static ClipLibrary& shared();

  // Loads every *.json in `folder` (in name order). Answers true when none was broken; each
  // broken file adds one line to `errors` (when given) and to the log.
  bool LoadFolder(const std::filesystem::path& folder, std::vector<std::string>* errors = nullptr);
  // Loads one recipe from text; `file` names it in messages and its stem names the clip. A
  // clip of the same name is replaced.
  bool LoadText(const std::filesystem::path& file, const std::string& text, std::string& error);
  void Clear() { entries_.clear(); }

  // The clip of that name, or nullptr.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // The game's sound of that name from the shared library; where the sounds are not loaded
  // (headless runs) a clip of that name and `seconds`, its usual length.
  static std::shared_ptr<const AudioClip> Sound(std::string_view name, float seconds);
  // Every name Sound was asked for since the last ClearNamed (the data check compares them
  // with the recipes on disk).
  static const std::set<std::string, std::less<>>& named();
  static void ClearNamed();
  std::vector<std::string> names() const;
  bool isMusic(std::string_view name) const;
  // Mono samples at Synth::kSampleRate, synthesised on the first call; nullptr for an unknown
  // name.
  const std::vector<float>* Samples(std::string_view name);

 private:
  struct Entry {
    std::variant<SoundRecipe, MusicRecipe> recipe;
    std::shared_ptr<AudioClip> clip;
    std::vector<float> samples;
    bool rendered = false;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
