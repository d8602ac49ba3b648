/*
 * Turns the JSON text of a figure into parts and clips, and hands finished figures out through a
 * cache. ParseFigure reads the parts first, then passes each clip to ReadClip, which checks its
 * keys against those parts and sorts them by time. Both pull fields through one Reader, which
 * holds the fault that ends the parse. FigureLibrary loads by name for use, while CheckAll parses
 * every figure file in the folder directly and gathers the faults of all of them.
 */
#include "engine/anim/figure.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/storage/data_file_cache.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

using nlohmann::json;

// The bounds of a figure's numbers, in the figure's units (its height is 1) and seconds.
constexpr double kMaxPlace = 100;    // pivots, offsets, scales and the size
constexpr double kMaxDepth = 1000;   // z
constexpr double kMaxAngle = 36000;  // degrees
// Bounds a clip's length and, on both sides of zero, the times of its keys.
constexpr double kMaxClipSeconds = 60;

// Reads the JSON value of a figure file, naming the file, line, column and field of a fault.
class Reader {
 public:
  // The text is held by reference and searched again when a fault is located, so it must outlive
  // the reader.
  Reader(const std::string& text, std::string fileName) : text_(text), file_(std::move(fileName)) {}

  // `pointer` is the JSON pointer of the bad value (or of its object).
  bool Fail(const std::string& pointer, const std::string& where, const std::string& what) {
    // The first fault wins; later calls leave its message as it is.
    if (error_.empty())
      error_ =
          JsonText::Where(file_, JsonText::Locate(text_, pointer)) + ": " + where + ": " + what;
    // The result is false in either case, so a check can report and give up in one return
    // statement.
    return false;
  }
  const std::string& error() const { return error_; }

  // A missing optional field counts as success and leaves `out` untouched, so the default set in
  // the struct stands. A field that is present must be a number within low to high, whether it is
  // required or not.
  bool Number(const json& j, const char* key, float& out, const std::string& at,
              const std::string& where, bool required, double low, double high) {
    auto it = j.find(key);
    if (it == j.end())
      return required ? Fail(at, where, std::string("missing field '") + key + "'") : true;
    if (!it->is_number())
      return Fail(at + "/" + key, where, std::string("field '") + key + "' is not a number");
    if (!JsonText::FiniteFloat(*it, low, high, out))
      return Fail(
          at + "/" + key, where,
          std::string("field '") + key + "' is outside " + Bound(low) + " to " + Bound(high));
    return true;
  }
  // There is no required flag: a missing pair keeps the caller's default, such as the scale of 1,
  // 1 in a pose.
  bool Pair(const json& j, const char* key, Vec2& out, const std::string& at,
            const std::string& where, double low, double high) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      return Fail(at + "/" + key, where,
                  std::string("field '") + key + "' is not a pair of numbers");
    // Both numbers go into a local first, so a bad second number cannot leave `out` half changed.
    Vec2 pair;
    if (!JsonText::FiniteFloat((*it)[0], low, high, pair.x) ||
        !JsonText::FiniteFloat((*it)[1], low, high, pair.y))
      return Fail(at + "/" + key, where,
                  std::string("field '") + key + "' holds a number outside " + Bound(low) + " to " +
                      Bound(high));
    out = pair;
    return true;
  }
  bool Text(const json& j, const char* key, std::string& out, const std::string& at,
            const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end())
      return required ? Fail(at, where, std::string("missing field '") + key + "'") : true;
    if (!it->is_string())
      return Fail(at + "/" + key, where, std::string("field '") + key + "' is not text");
    out = it->get<std::string>();
    return true;
  }

 private:
  static std::string Bound(double value) {
    std::string text = std::to_string(value);
    // std::to_string writes six decimals, so 100 arrives as 100.000000 and is cut to "100." here;
    // the point shields the zeros of the whole part, and the next line drops it.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  const std::string& text_;
  std::string file_;
  std::string error_;
};

// Fills `clip` from the entry at `index`. The figure's parts must be complete by now, since each
// key has to name one of them. On false the clip may be partly filled and the reader holds the
// reason.
bool ReadClip(Reader& r, const json& j, const Figure& figure, AnimClip& clip, size_t index) {
  const std::string at = "/clips/" + std::to_string(index);
  const std::string where = "clip " + std::to_string(index);
  if (!j.is_object()) return r.Fail(at, where, "is not an object");
  if (!r.Text(j, "name", clip.name, at, where, true)) return false;
  const std::string named = "clip '" + clip.name + "'";
  // Tested ahead of Number, which would also refuse a negative length but only with the general
  // message about the range.
  if (auto it = j.find("length"); it != j.end() && it->is_number() && it->get<double>() < 0)
    return r.Fail(at + "/length", named, "field 'length' is negative");
  if (!r.Number(j, "length", clip.length, at, named, true, 0, kMaxClipSeconds)) return false;
  if (auto it = j.find("loop"); it != j.end()) {
    if (!it->is_boolean()) return r.Fail(at + "/loop", named, "field 'loop' is not true or false");
    clip.loop = it->get<bool>();
  }
  auto keys = j.find("keys");
  // A clip without keys is valid: it has a name and a length but moves no part.
  if (keys == j.end()) return true;
  if (!keys->is_array()) return r.Fail(at + "/keys", named, "field 'keys' is not a list");
  for (size_t k = 0; k < keys->size(); ++k) {
    const json& key = (*keys)[k];
    const std::string kat = at + "/keys/" + std::to_string(k);
    const std::string kw = named + " key " + std::to_string(k);
    if (!key.is_object()) return r.Fail(kat, kw, "is not an object");
    std::string part;
    ClipKey ck;
    // The reads stop at the first failure. Angle, offset and scale may be left out and then keep
    // the rest pose, so a key that sets only an angle also pulls offset and scale back to rest.
    if (!r.Text(key, "part", part, kat, kw, true) ||
        !r.Number(key, "t", ck.time, kat, kw, true, -kMaxClipSeconds, kMaxClipSeconds) ||
        !r.Number(key, "angle", ck.pose.angle, kat, kw, false, -kMaxAngle, kMaxAngle) ||
        !r.Pair(key, "offset", ck.pose.offset, kat, kw, -kMaxPlace, kMaxPlace) ||
        !r.Pair(key, "scale", ck.pose.scale, kat, kw, -kMaxPlace, kMaxPlace))
      return false;
    if (auto v = key.find("visible"); v != key.end()) {
      if (!v->is_boolean())
        return r.Fail(kat + "/visible", kw, "field 'visible' is not true or false");
      ck.pose.visible = v->get<bool>();
    }
    if (std::none_of(figure.parts.begin(), figure.parts.end(),
                     [&](const FigurePart& p) { return p.id == part; }))
      return r.Fail(kat + "/part", kw, "field 'part' names no part: '" + part + "'");
    // The small allowance takes up rounding in the file's numbers: with a length of 0.5, a key at
    // 0.50005 passes and one at 0.501 fails. A time of -5 gets through the range of Number above
    // and is refused here, with the clearer message.
    if (ck.time < 0 || ck.time > clip.length + 1e-4f)
      return r.Fail(kat + "/t", kw, "field 't' lies outside the clip");
    auto track = std::find_if(clip.tracks.begin(), clip.tracks.end(),
                              [&](const ClipTrack& t) { return t.part == part; });
    // Keys of one part may be scattered through the list; its track is made at the first of them.
    // The push can move the vector's storage, so the iterator is taken anew.
    if (track == clip.tracks.end()) {
      clip.tracks.push_back({part, {}});
      track = clip.tracks.end() - 1;
    }
    track->keys.push_back(ck);
  }
  // Sample searches by halves and needs the keys in order of time. The stable sort keeps keys of
  // equal time in file order, so two keys at one inner time make a jump from the first to the
  // second.
  for (ClipTrack& t : clip.tracks)
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

// Answers nullptr for an unknown name, which ClipLength turns into a length of 0.
std::shared_ptr<const AnimClip> Figure::Clip(const std::string& clipName) const {
  auto it = clips.find(clipName);
  return it == clips.end() ? nullptr : it->second;
}

float Figure::ClipLength(const std::string& clipName) const {
  auto clip = Clip(clipName);
  return clip ? clip->length : 0;
}

// Gives the figure, or nothing with `error` set to the first fault. The `fail` helper only passes
// on what the reader holds, so r.Fail or a failed read must come before it.
std::optional<Figure> ParseFigure(const std::string& text, const std::string& fileName,
                                  std::string& error) {
  std::optional<json> parsed = JsonText::Parse(text, fileName, error);
  if (!parsed) return std::nullopt;
  const json& j = *parsed;
  Reader r(text, fileName);
  Figure figure;
  auto fail = [&]() -> std::optional<Figure> {
    error = r.error();
    return std::nullopt;
  };
  // Asking a value that is not an object for a field finds nothing, so without this test a list
  // would be reported as lacking a name.
  if (!j.is_object()) {
    r.Fail("", "figure", "is not an object");
    return fail();
  }
  if (!r.Text(j, "name", figure.name, "", "figure", true) ||
      !r.Text(j, "art", figure.art, "", "figure", false) ||
      !r.Pair(j, "size", figure.size, "", "figure", -kMaxPlace, kMaxPlace))
    return fail();
  // Parts may be absent, but then any key in a clip fails because it names no part.
  if (auto parts = j.find("parts"); parts != j.end()) {
    if (!parts->is_array()) {
      r.Fail("/parts", "figure", "field 'parts' is not a list");
      return fail();
    }
    for (size_t i = 0; i < parts->size(); ++i) {
      const json& p = (*parts)[i];
      const std::string at = "/parts/" + std::to_string(i);
      const std::string where = "part " + std::to_string(i);
      FigurePart part;
      if (!p.is_object()) {
        r.Fail(at, where, "is not an object");
        return fail();
      }
      if (!r.Text(p, "id", part.id, at, where, true) ||
          !r.Text(p, "parent", part.parent, at, where, false) ||
          !r.Pair(p, "pivot", part.pivot, at, where, -kMaxPlace, kMaxPlace) ||
          !r.Number(p, "z", part.z, at, where, false, -kMaxDepth, kMaxDepth))
        return fail();
      figure.parts.push_back(part);
    }
  }
  // Handled after the parts wherever the two stand in the file, because ReadClip checks the part
  // names of its keys.
  if (auto clips = j.find("clips"); clips != j.end()) {
    if (!clips->is_array()) {
      r.Fail("/clips", "figure", "field 'clips' is not a list");
      return fail();
    }
    for (size_t i = 0; i < clips->size(); ++i) {
      auto clip = std::make_shared<AnimClip>();
      if (!ReadClip(r, (*clips)[i], figure, *clip, i)) return fail();
      // Clips are stored by name, so a second one of the same name would silently replace the
      // first.
      if (figure.clips.count(clip->name)) {
        r.Fail("/clips/" + std::to_string(i), "clip '" + clip->name + "'", "is defined twice");
        return fail();
      }
      // The move takes effect only in the assignment, after the name has been read for the index.
      figure.clips[clip->name] = std::move(clip);
    }
  }
  return figure;
}

namespace {

// A static inside a function is built at its first use, so the cache does not depend on the order
// in which other globals are set up.
DataFileCache<Figure>& cache() {
  static DataFileCache<Figure> figures(ParseFigure);
  return figures;
}

std::set<std::string>& NamedFigures() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

std::shared_ptr<const Figure> FigureLibrary::Get(const std::string& name) {
  // Noted before loading, so a name whose file is missing or faulty is in the set as well.
  NamedFigures().insert(name);
  return cache().Get("figures/" + name + ".json");
}

// This is the live set, not a copy: later calls of Get add to it and Clear empties it.
const std::set<std::string>& FigureLibrary::named() {
  return NamedFigures();
}

// Adds a message to `errors` for each file that fails and goes on to the next, so one run shows
// the faults of several files. Nothing read here enters the cache.
void FigureLibrary::CheckAll(const std::filesystem::path& dataRoot,
                             std::vector<std::string>& errors) {
  std::error_code ec;
  const auto folder = dataRoot / "figures";
  // With an error code the test does not throw; a missing folder ends the check without adding an
  // error.
  if (!std::filesystem::is_directory(folder, ec)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting gives the messages the same order on each
  // run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string error;
    std::optional<std::string> text = JsonText::ReadFile(file, error);
    if (!text) {
      errors.push_back(error);
      continue;
    }
    auto figure = ParseFigure(*text, file.string(), error);
    if (!figure) {
      errors.push_back(error);
    } else if (figure->name != file.stem().string()) {
      // Get builds the path from the figure's name, so a file whose inner name differs would be
      // loaded under one name and call itself another.
      errors.push_back(file.string() + ": figure: field 'name' is '" + figure->name +
                       "', not the file's name");
    }
  }
}

void FigureLibrary::Clear() {
  // Figures already handed out live on for as long as someone holds their shared pointer.
  cache().Clear();
  NamedFigures().clear();
}

}  // namespace engine
