#include "art/figure_art.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/data_file_cache.h"
#include "engine/storage/paths.h"

namespace {

using nlohmann::json;

bool ReadPair(const json& j, const char* key, engine::Vec2& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return false;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return true;
}

}  // namespace

std::optional<engine::Color> ParseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    int v = 0;
    for (size_t d = i; d < i + 2; ++d) {
      const char ch = text[d];
      int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                  : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                  : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                           : -1;
      if (digit < 0) return std::nullopt;
      v = v * 16 + digit;
    }
    c[k] = v / 255.0f;
  }
  return engine::Color(c[0], c[1], c[2], c[3]);
}

const FigureArtPart* FigureArt::Part(const std::string& id) const {
  auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.id == id; });
  return it == parts.end() ? nullptr : &*it;
}

const FigureLook* FigureArt::Look(const std::string& lookName) const {
  auto it =
      std::find_if(looks.begin(), looks.end(), [&](const auto& l) { return l.name == lookName; });
  return it == looks.end() ? nullptr : &*it;
}

engine::Rect FigureArt::ToDocument(engine::Rect box) {
  return {box.x * kSvgUnits, -(box.y + box.height) * kSvgUnits, box.width * kSvgUnits,
          box.height * kSvgUnits};
}

std::optional<FigureArt> ParseFigureArt(const std::string& text, const std::string& fileName,
                                        std::string& error) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    error = fileName + ": not valid JSON at byte " + std::to_string(e.byte);
    return std::nullopt;
  }
  auto fail = [&](const std::string& where, const std::string& what) {
    error = fileName + ": " + where + ": " + what;
    return std::nullopt;
  };
  if (!j.is_object()) return fail("figure", "is not an object");
  FigureArt art;
  if (auto it = j.find("name"); it != j.end() && it->is_string()) art.name = it->get<std::string>();
  if (auto it = j.find("art"); it != j.end()) {
    if (!it->is_string()) return fail("figure", "field 'art' is not text");
    art.art = it->get<std::string>();
  }
  if (!ReadPair(j, "size", art.size))
    return fail("figure", "field 'size' is not a pair of numbers");
  if (auto it = j.find("pixelScale"); it != j.end()) {
    if (!it->is_number() || it->get<float>() <= 0)
      return fail("figure", "field 'pixelScale' is not a positive number");
    art.pixelScale = it->get<float>();
  }
  auto readColor = [&](const json& o, engine::Color& out, const std::string& where) {
    auto it = o.find("color");
    if (it == o.end()) return true;
    auto c = it->is_string() ? ParseColor(it->get<std::string>()) : std::nullopt;
    if (!c) {
      fail(where, "field 'color' is not a colour like \"#7d9a6a\"");
      return false;
    }
    out = *c;
    return true;
  };
  if (!readColor(j, art.color, "figure")) return std::nullopt;
  if (auto looks = j.find("looks"); looks != j.end()) {
    if (!looks->is_array()) return fail("figure", "field 'looks' is not a list");
    for (size_t i = 0; i < looks->size(); ++i) {
      const json& l = (*looks)[i];
      const std::string where = "look " + std::to_string(i);
      FigureLook look;
      if (!l.is_object() || !l.contains("name") || !l["name"].is_string())
        return fail(where, "needs a 'name'");
      look.name = l["name"].get<std::string>();
      if (!l.contains("offset") || !ReadPair(l, "offset", look.offset))
        return fail(where, "field 'offset' is not a pair of numbers");
      if (art.Look(look.name)) return fail(where, "'" + look.name + "' is defined twice");
      art.looks.push_back(look);
    }
  }
  if (auto parts = j.find("parts"); parts != j.end() && parts->is_array()) {
    for (size_t i = 0; i < parts->size(); ++i) {
      const json& p = (*parts)[i];
      const std::string where = "part " + std::to_string(i);
      if (!p.is_object() || !p.contains("id") || !p["id"].is_string())
        return fail(where, "needs an 'id'");
      FigureArtPart part;
      part.id = p["id"].get<std::string>();
      part.color = art.color;
      if (auto b = p.find("box"); b != p.end()) {
        if (!b->is_array() || b->size() != 4 ||
            std::any_of(b->begin(), b->end(), [](const json& v) { return !v.is_number(); }))
          return fail(where, "field 'box' is not four numbers");
        engine::Rect r((*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                       (*b)[3].get<float>());
        if (r.width <= 0 || r.height <= 0) return fail(where, "field 'box' has no area");
        part.box = r;
      }
      if (!readColor(p, part.color, where)) return std::nullopt;
      if (auto h = p.find("hidden"); h != p.end()) {
        if (!h->is_boolean()) return fail(where, "field 'hidden' is not true or false");
        part.hidden = h->get<bool>();
      }
      art.parts.push_back(part);
    }
  }
  return art;
}

namespace {

engine::DataFileCache<FigureArt>& cache() {
  static engine::DataFileCache<FigureArt> looks(ParseFigureArt);
  return looks;
}

}  // namespace

std::shared_ptr<const FigureArt> FigureArtLibrary::Get(const std::string& name) {
  return cache().Get("figures/" + name + ".json");
}

std::vector<std::string> FigureArtLibrary::Names(const std::filesystem::path& dataRoot) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataRoot / "figures", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

void FigureArtLibrary::Clear() {
  cache().Clear();
}
