#include "engine/anim/figure.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/data_file_cache.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads the JSON value of a figure file, naming where a bad field sits.
class Reader {
 public:
  explicit Reader(std::string fileName) : file_(std::move(fileName)) {}

  bool Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = file_ + ": " + where + ": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  bool Number(const json& j, const char* key, float& out, const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end())
      return required ? Fail(where, std::string("missing field '") + key + "'") : true;
    if (!it->is_number()) return Fail(where, std::string("field '") + key + "' is not a number");
    out = it->get<float>();
    return true;
  }
  bool Pair(const json& j, const char* key, Vec2& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      return Fail(where, std::string("field '") + key + "' is not a pair of numbers");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
  }
  bool Text(const json& j, const char* key, std::string& out, const std::string& where,
            bool required) {
    auto it = j.find(key);
    if (it == j.end())
      return required ? Fail(where, std::string("missing field '") + key + "'") : true;
    if (!it->is_string()) return Fail(where, std::string("field '") + key + "' is not text");
    out = it->get<std::string>();
    return true;
  }

 private:
  std::string file_;
  std::string error_;
};

bool ReadClip(Reader& r, const json& j, const Figure& figure, AnimClip& clip, size_t index) {
  const std::string where = "clip " + std::to_string(index);
  if (!j.is_object()) return r.Fail(where, "is not an object");
  if (!r.Text(j, "name", clip.name, where, true)) return false;
  const std::string named = "clip '" + clip.name + "'";
  if (!r.Number(j, "length", clip.length, named, true)) return false;
  if (clip.length < 0) return r.Fail(named, "field 'length' is negative");
  if (auto it = j.find("loop"); it != j.end()) {
    if (!it->is_boolean()) return r.Fail(named, "field 'loop' is not true or false");
    clip.loop = it->get<bool>();
  }
  auto keys = j.find("keys");
  if (keys == j.end()) return true;
  if (!keys->is_array()) return r.Fail(named, "field 'keys' is not a list");
  for (size_t k = 0; k < keys->size(); ++k) {
    const json& key = (*keys)[k];
    const std::string kw = named + " key " + std::to_string(k);
    if (!key.is_object()) return r.Fail(kw, "is not an object");
    std::string part;
    ClipKey ck;
    if (!r.Text(key, "part", part, kw, true) || !r.Number(key, "t", ck.time, kw, true) ||
        !r.Number(key, "angle", ck.pose.angle, kw, false) ||
        !r.Pair(key, "offset", ck.pose.offset, kw) || !r.Pair(key, "scale", ck.pose.scale, kw))
      return false;
    if (auto v = key.find("visible"); v != key.end()) {
      if (!v->is_boolean()) return r.Fail(kw, "field 'visible' is not true or false");
      ck.pose.visible = v->get<bool>();
    }
    if (std::none_of(figure.parts.begin(), figure.parts.end(),
                     [&](const FigurePart& p) { return p.id == part; }))
      return r.Fail(kw, "field 'part' names no part: '" + part + "'");
    if (ck.time < 0 || ck.time > clip.length + 1e-4f)
      return r.Fail(kw, "field 't' lies outside the clip");
    auto track = std::find_if(clip.tracks.begin(), clip.tracks.end(),
                              [&](const ClipTrack& t) { return t.part == part; });
    if (track == clip.tracks.end()) {
      clip.tracks.push_back({part, {}});
      track = clip.tracks.end() - 1;
    }
    track->keys.push_back(ck);
  }
  for (ClipTrack& t : clip.tracks)
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

std::shared_ptr<const AnimClip> Figure::Clip(const std::string& clipName) const {
  auto it = clips.find(clipName);
  return it == clips.end() ? nullptr : it->second;
}

float Figure::ClipLength(const std::string& clipName) const {
  auto clip = Clip(clipName);
  return clip ? clip->length : 0;
}

std::optional<Figure> ParseFigure(const std::string& text, const std::string& fileName,
                                  std::string& error) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    error = fileName + ": not valid JSON at byte " + std::to_string(e.byte);
    return std::nullopt;
  }
  Reader r(fileName);
  Figure figure;
  auto fail = [&]() -> std::optional<Figure> {
    error = r.error();
    return std::nullopt;
  };
  if (!j.is_object()) {
    r.Fail("figure", "is not an object");
    return fail();
  }
  if (!r.Text(j, "name", figure.name, "figure", true) ||
      !r.Text(j, "art", figure.art, "figure", false) || !r.Pair(j, "size", figure.size, "figure"))
    return fail();
  if (auto parts = j.find("parts"); parts != j.end()) {
    if (!parts->is_array()) {
      r.Fail("figure", "field 'parts' is not a list");
      return fail();
    }
    for (size_t i = 0; i < parts->size(); ++i) {
      const json& p = (*parts)[i];
      const std::string where = "part " + std::to_string(i);
      FigurePart part;
      if (!p.is_object()) {
        r.Fail(where, "is not an object");
        return fail();
      }
      if (!r.Text(p, "id", part.id, where, true) ||
          !r.Text(p, "parent", part.parent, where, false) ||
          !r.Pair(p, "pivot", part.pivot, where) || !r.Number(p, "z", part.z, where, false))
        return fail();
      figure.parts.push_back(part);
    }
  }
  if (auto clips = j.find("clips"); clips != j.end()) {
    if (!clips->is_array()) {
      r.Fail("figure", "field 'clips' is not a list");
      return fail();
    }
    for (size_t i = 0; i < clips->size(); ++i) {
      auto clip = std::make_shared<AnimClip>();
      if (!ReadClip(r, (*clips)[i], figure, *clip, i)) return fail();
      if (figure.clips.count(clip->name)) {
        r.Fail("clip '" + clip->name + "'", "is defined twice");
        return fail();
      }
      figure.clips[clip->name] = std::move(clip);
    }
  }
  return figure;
}

namespace {

DataFileCache<Figure>& cache() {
  static DataFileCache<Figure> figures(ParseFigure);
  return figures;
}

}  // namespace

std::shared_ptr<const Figure> FigureLibrary::Get(const std::string& name) {
  return cache().Get("figures/" + name + ".json");
}

void FigureLibrary::CheckAll(const std::filesystem::path& dataRoot,
                             std::vector<std::string>& errors) {
  std::error_code ec;
  const auto folder = dataRoot / "figures";
  if (!std::filesystem::is_directory(folder, ec)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in && !in.eof()) {
      errors.push_back(file.string() + ": cannot be read");
      continue;
    }
    auto figure = ParseFigure(text.str(), file.string(), error);
    if (!figure) {
      errors.push_back(error);
    } else if (figure->name != file.stem().string()) {
      errors.push_back(file.string() + ": figure: field 'name' is '" + figure->name +
                       "', not the file's name");
    }
  }
}

void FigureLibrary::Clear() {
  cache().Clear();
}

}  // namespace engine
