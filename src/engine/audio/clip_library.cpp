/*
 * Turns recipe text into named entries in stages, so that a clip's length is known before anything
 * is rendered. LoadFolder hands the text of each readable file to LoadText, which works out the
 * length from the recipe alone and stores the entry only if the recipe is good. Samples renders an
 * entry when first asked and keeps the result in it. Sound looks in the shared library only, and
 * makes a bare clip when the name is not there.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// A field path as the recipe readers name it ("music.tracks[1].notes") as a JSON pointer
// ("/music/tracks/1/notes").
std::string PointerOf(const std::string& field) {
  // '[' becomes a slash and ']' adds nothing, so "tracks[1].notes" gives "/tracks/1/notes". An
  // empty path stays empty, which as a JSON pointer means the whole document.
  std::string pointer;
  for (char c : field) {
    if (c == '.' || c == '[') {
      pointer += '/';
    } else if (c != ']') {
      pointer += c;
    }
  }
  return pointer.empty() ? pointer : "/" + pointer;
}

}  // namespace

ClipLibrary& ClipLibrary::shared() {
  static ClipLibrary library;
  return library;
}

bool ClipLibrary::LoadText(const std::filesystem::path& file, const std::string& text,
                           std::string& error) {
  const std::string where = file.string();
  std::optional<nlohmann::json> parsed = JsonText::Parse(text, where, error);
  if (!parsed) return false;
  nlohmann::json& json = *parsed;

  // Built aside and moved into the map only at the end, so a failed load leaves an earlier clip of
  // the same name as it was.
  Entry entry;
  entry.clip = std::make_shared<AudioClip>();
  entry.clip->name = file.stem().string();
  std::string field, message;
  bool ok;
  if (json.is_object() && json.contains("music")) {
    MusicRecipe music;
    ok = json.size() == 1 || (json.size() == 2 && json.contains("comment"));
    if (!ok) {
      field = "music";
      message = "a tune file holds only \"music\" (and a \"comment\")";
    } else {
      ok = MusicSequencer::Parse(json["music"], music, field, message);
      if (!field.empty()) field = "music." + field;
    }
    // Render makes exactly SampleCount samples at the same rate, so this length matches the buffer
    // that Samples gives later. After a failed parse the recipe still has its defaults, and the
    // entry is dropped below.
    entry.clip->length = static_cast<float>(MusicSequencer::SampleCount(music)) /
                         static_cast<float>(Synth::kSampleRate);
    entry.recipe = std::move(music);
  } else {
    SoundRecipe recipe;
    ok = Synth::ParseRecipe(json, recipe, field, message);
    entry.clip->length =
        static_cast<float>(Synth::SampleCount(recipe)) / static_cast<float>(Synth::kSampleRate);
    entry.recipe = std::move(recipe);
  }
  if (!ok) {
    JsonPlace place = field.empty() ? JsonPlace{} : JsonText::Locate(text, PointerOf(field));
    if (place.line <= 0) place = {1, 1};
    error = JsonText::Where(where, place) + ": " +
            (field.empty() ? message : "field \"" + field + "\" " + message);
    return false;
  }
  // Replacing an entry also drops its rendered samples, so the next Samples call renders the new
  // recipe.
  entries_[entry.clip->name] = std::move(entry);
  error.clear();
  return true;
}

bool ClipLibrary::LoadFolder(const std::filesystem::path& folder,
                             std::vector<std::string>* errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  auto report = [&](const std::string& line) {
    LogWarning(line);
    if (errors) errors->push_back(line);
  };
  if (ec) {
    report(folder.string() + ": cannot read the sounds folder: " + ec.message());
    return false;
  }
  std::sort(files.begin(), files.end());
  bool allGood = true;
  for (const auto& file : files) {
    std::string error;
    std::optional<std::string> text = JsonText::ReadFile(file, error);
    if (!text) {
      report(error);
      allGood = false;
    } else if (!LoadText(file, *text, error)) {
      report(error);
      allGood = false;
    }
  }
  return allGood;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.clip;
}

namespace {

std::set<std::string, std::less<>>& NamedSounds() {
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

const std::set<std::string, std::less<>>& ClipLibrary::named() {
  return NamedSounds();
}

void ClipLibrary::ClearNamed() {
  NamedSounds().clear();
}

std::shared_ptr<const AudioClip> ClipLibrary::Sound(std::string_view name, float seconds) {
  // Recorded before the lookup, so named() also holds names that have no recipe.
  NamedSounds().emplace(name);
  if (auto clip = shared().Find(name)) return clip;
  // A new clip on each call, not stored in the library: Find still answers nullptr for this name.
  return std::make_shared<AudioClip>(AudioClip{std::string(name), seconds});
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : entries_) out.push_back(name);
  return out;
}

bool ClipLibrary::isMusic(std::string_view name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && std::holds_alternative<MusicRecipe>(it->second.recipe);
}

// The pointer leads into the map entry. Loading other names leaves it valid, since a std::map does
// not move its elements; Clear ends it, and loading the same name again changes the samples behind
// it.
const std::vector<float>* ClipLibrary::Samples(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (!e.rendered) {
    if (const auto* music = std::get_if<MusicRecipe>(&e.recipe))
      e.samples = MusicSequencer::Render(*music);
    else
      e.samples = Synth::Render(std::get<SoundRecipe>(e.recipe));
    e.rendered = true;
  }
  return &e.samples;
}

}  // namespace engine
