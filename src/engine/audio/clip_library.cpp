#include "engine/audio/clip_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

int LineAt(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// The line of a field path such as "tracks[1].notes" in the raw text: each key is looked for
// after the one before it, and an index skips that many earlier entries of the next key.
int LineOfField(const std::string& text, const std::string& path) {
  std::vector<std::pair<std::string, int>> parts;
  std::istringstream in(path);
  std::string part;
  while (std::getline(in, part, '.')) {
    int index = -1;
    if (auto open = part.find('['); open != std::string::npos) {
      index = std::atoi(part.c_str() + open + 1);
      part.erase(open);
    }
    parts.emplace_back(part, index);
  }
  size_t pos = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const size_t found = text.find("\"" + parts[i].first + "\"", pos);
    if (found == std::string::npos) return pos == 0 ? 0 : LineAt(text, pos);
    pos = found + 1;
    if (parts[i].second > 0 && i + 1 < parts.size()) {
      const std::string next = "\"" + parts[i + 1].first + "\"";
      for (int k = 0; k < parts[i].second; ++k) {
        const size_t skip = text.find(next, pos);
        if (skip == std::string::npos) break;
        pos = skip + 1;
      }
    }
  }
  return LineAt(text, pos);
}

}  // namespace

ClipLibrary& ClipLibrary::shared() {
  static ClipLibrary library;
  return library;
}

bool ClipLibrary::LoadText(const std::filesystem::path& file, const std::string& text,
                           std::string& error) {
  const std::string where = file.string();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    if (auto colon = what.find("column"); colon != std::string::npos)
      if (auto after = what.find(": ", colon); after != std::string::npos)
        what = what.substr(after + 2);
    error = where + ":" + std::to_string(LineAt(text, e.byte > 0 ? e.byte - 1 : 0)) +
            ": not valid JSON: " + what;
    return false;
  }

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
    const int line = field.empty() ? 1 : LineOfField(text, field);
    error = where + ":" + std::to_string(line > 0 ? line : 1) + ": " +
            (field.empty() ? message : "field \"" + field + "\" " + message);
    return false;
  }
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
    Log(line);
    if (errors) errors->push_back(line);
  };
  if (ec) {
    report(folder.string() + ": cannot read the sounds folder: " + ec.message());
    return false;
  }
  std::sort(files.begin(), files.end());
  bool allGood = true;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in) {
      report(file.string() + ": cannot be read");
      allGood = false;
    } else if (!LoadText(file, text.str(), error)) {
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

std::shared_ptr<const AudioClip> ClipLibrary::Sound(std::string_view name, float seconds) {
  if (auto clip = shared().Find(name)) return clip;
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
