/*
 * Reads the drawing side of a figure file into a FigureArt and keeps the results in a cache.
 * ParseFigureArt checks one field after another and stops at the first bad one, with its place in
 * the text in the error; absent optional fields keep their defaults. The library hands that parser
 * to a shared DataFileCache, so Get reaches it through the cache, while Names only lists the
 * folder and parses nothing.
 */
#include "art/figure_art.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/storage/data_file_cache.h"
#include "engine/storage/paths.h"

namespace {

using nlohmann::json;

// Sizes, offsets and boxes are in the figure's units (its height is 1).
constexpr double kMaxPlace = 100;
constexpr double kMaxPixelScale = 100;

// An absent key counts as success and leaves `out` at its default. `out` is written only once both
// numbers have passed, so a bad pair never leaves half a value.
bool ReadPair(const json& j, const char* key, engine::Vec2& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  engine::Vec2 pair;
  if (!it->is_array() || it->size() != 2 ||
      !engine::JsonText::FiniteFloat((*it)[0], -kMaxPlace, kMaxPlace, pair.x) ||
      !engine::JsonText::FiniteFloat((*it)[1], -kMaxPlace, kMaxPlace, pair.y))
    return false;
  out = pair;
  return true;
}

}  // namespace

// Each two hex digits make one channel: "7d" is 7 * 16 + 13 = 125, which becomes 125 / 255, about
// 0.49. With only six digits alpha stays 1.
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

// The pointer goes into the `parts` vector, so it holds only while this FigureArt lives and its
// parts are not changed. Look answers a pointer of the same kind.
const FigureArtPart* FigureArt::Part(const std::string& id) const {
  auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.id == id; });
  return it == parts.end() ? nullptr : &*it;
}

const FigureLook* FigureArt::Look(const std::string& lookName) const {
  auto it =
      std::find_if(looks.begin(), looks.end(), [&](const auto& l) { return l.name == lookName; });
  return it == looks.end() ? nullptr : &*it;
}

// The y axis turns over, so the box's upper edge becomes the rectangle's y. The box (-0.3, 0.2,
// 0.6, 0.5) has its top at 0.7 and becomes (-30, -70, 60, 50).
engine::Rect FigureArt::ToDocument(engine::Rect box) {
  return {box.x * kSvgUnits, -(box.y + box.height) * kSvgUnits, box.width * kSvgUnits,
          box.height * kSvgUnits};
}

std::optional<FigureArt> ParseFigureArt(const std::string& text, const std::string& fileName,
                                        std::string& error) {
  std::optional<json> parsed = engine::JsonText::Parse(text, fileName, error);
  if (!parsed) return std::nullopt;
  const json& j = *parsed;
  // `at` is the JSON pointer of the bad value, for its line and column.
  std::string at;
  // Reads `at` when it is called, so each check has to set `at` before it can fail, or the error
  // would point at the value checked before.
  auto fail = [&](const std::string& where, const std::string& what) {
    error = engine::JsonText::Where(fileName, engine::JsonText::Locate(text, at)) + ": " + where +
            ": " + what;
    return std::nullopt;
  };
  if (!j.is_object()) return fail("figure", "is not an object");
  FigureArt art;
  if (auto it = j.find("name"); it != j.end() && it->is_string()) art.name = it->get<std::string>();
  if (auto it = j.find("art"); it != j.end()) {
    at = "/art";
    if (!it->is_string()) return fail("figure", "field 'art' is not text");
    art.art = it->get<std::string>();
  }
  at = "/size";
  if (!ReadPair(j, "size", art.size))
    return fail("figure", "field 'size' is not a pair of numbers from -100 to 100");
  if (auto it = j.find("pixelScale"); it != j.end()) {
    at = "/pixelScale";
    // The lower bound of 1e-6 is what turns away zero and negative scales.
    if (!engine::JsonText::FiniteFloat(*it, 1e-6, kMaxPixelScale, art.pixelScale))
      return fail("figure", "field 'pixelScale' is not a positive number up to 100");
  }
  // `object` is the pointer of the enclosing object, empty for the figure itself, so the colour's
  // pointer becomes "/color" or, say, "/parts/2/color". On false the error is already written and
  // the caller only has to answer none.
  auto readColor = [&](const json& o, engine::Color& out, const std::string& where,
                       const std::string& object) {
    auto it = o.find("color");
    if (it == o.end()) return true;
    at = object + "/color";
    auto c = it->is_string() ? ParseColor(it->get<std::string>()) : std::nullopt;
    if (!c) {
      fail(where, "field 'color' is not a colour like \"#7d9a6a\"");
      return false;
    }
    out = *c;
    return true;
  };
  // Must come before the parts are read, since each part starts from the figure's colour.
  if (!readColor(j, art.color, "figure", "")) return std::nullopt;
  if (auto looks = j.find("looks"); looks != j.end()) {
    at = "/looks";
    if (!looks->is_array()) return fail("figure", "field 'looks' is not a list");
    for (size_t i = 0; i < looks->size(); ++i) {
      const json& l = (*looks)[i];
      const std::string where = "look " + std::to_string(i);
      at = "/looks/" + std::to_string(i);
      FigureLook look;
      if (!l.is_object() || !l.contains("name") || !l["name"].is_string())
        return fail(where, "needs a 'name'");
      look.name = l["name"].get<std::string>();
      // With an offset present the error points at it; without one it points at the look. The
      // separate test for its presence is needed because ReadPair accepts a missing key.
      if (l.contains("offset")) at += "/offset";
      if (!l.contains("offset") || !ReadPair(l, "offset", look.offset))
        return fail(where, "field 'offset' is not a pair of numbers from -100 to 100");
      // Checked before the look is added, so only earlier entries can match.
      if (art.Look(look.name)) return fail(where, "'" + look.name + "' is defined twice");
      art.looks.push_back(look);
    }
  }
  if (auto parts = j.find("parts"); parts != j.end() && parts->is_array()) {
    for (size_t i = 0; i < parts->size(); ++i) {
      const json& p = (*parts)[i];
      const std::string where = "part " + std::to_string(i);
      const std::string object = "/parts/" + std::to_string(i);
      at = object;
      if (!p.is_object() || !p.contains("id") || !p["id"].is_string())
        return fail(where, "needs an 'id'");
      FigureArtPart part;
      part.id = p["id"].get<std::string>();
      part.color = art.color;
      if (auto b = p.find("box"); b != p.end()) {
        at = object + "/box";
        float v[4] = {0, 0, 0, 0};
        // Non-numbers are sorted out first so that they and out-of-range numbers get different
        // messages.
        if (!b->is_array() || b->size() != 4 ||
            std::any_of(b->begin(), b->end(), [](const json& n) { return !n.is_number(); }))
          return fail(where, "field 'box' is not four numbers");
        for (size_t k = 0; k < 4; ++k)
          if (!engine::JsonText::FiniteFloat((*b)[k], -kMaxPlace, kMaxPlace, v[k]))
            return fail(where, "field 'box' holds a number outside -100 to 100");
        engine::Rect r(v[0], v[1], v[2], v[3]);
        if (r.width <= 0 || r.height <= 0) return fail(where, "field 'box' has no area");
        // Set only when the file gives a box; the empty optional is how the renderer knows to draw
        // nothing for the part.
        part.box = r;
      }
      if (!readColor(p, part.color, where, object)) return std::nullopt;
      if (auto h = p.find("hidden"); h != p.end()) {
        at = object + "/hidden";
        if (!h->is_boolean()) return fail(where, "field 'hidden' is not true or false");
        part.hidden = h->get<bool>();
      }
      art.parts.push_back(part);
    }
  }
  return art;
}

namespace {

// Built on the first call, so it does not depend on the order in which static objects of other
// files are set up.
engine::DataFileCache<FigureArt>& cache() {
  static engine::DataFileCache<FigureArt> looks(ParseFigureArt);
  return looks;
}

}  // namespace

std::shared_ptr<const FigureArt> FigureArtLibrary::Get(const std::string& name) {
  return cache().Get("figures/" + name + ".json");
}

// The error code makes a missing folder answer an empty list instead of throwing. Sorting is
// needed because a directory is listed in no fixed order.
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
