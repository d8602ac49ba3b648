// A figure: an actor's drawing split into parts, and its animation clips, read from a figure
// file (data/figures/NAME.json):
//
//   { "name": "infantry", "art": "infantry.svg", "size": [0.8, 0.9],
//     "parts": [ { "id": "body", "pivot": [0, 0.2], "parent": "", "z": 0 }, ... ],
//     "clips": [ { "name": "mov", "length": 0.6, "loop": true,
//                  "keys": [ { "part": "body", "t": 0, "angle": -4, "offset": [0, 0.02],
//                              "scale": [1, 1], "visible": true }, ... ] }, ... ] }
//
// Part ids name SVG groups of the art file; pivots and offsets are in the figure's units (its
// height is 1). Clip names and lengths are game data that timing depends on, headless too.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/math/vec.h"

namespace engine {

struct FigurePart {
  std::string id;
  std::string parent;  // empty: the figure's root
  Vec2 pivot;
  float z = 0;  // smaller is nearer (drawn later)
};

struct Figure {
  std::string name;
  std::string art;  // the SVG file under data/art/
  Vec2 size{1, 1};
  std::vector<FigurePart> parts;
  std::map<std::string, std::shared_ptr<const AnimClip>> clips;

  // The clip of that name, or nullptr.
  std::shared_ptr<const AnimClip> Clip(const std::string& name) const;
  // The length of that clip; 0 when the figure has no such clip.
  float ClipLength(const std::string& name) const;
};

// Reads a figure from JSON text. On an error answers none and sets `error` to
// "FILE: message" naming the field (and the JSON position for a syntax error).
std::optional<Figure> ParseFigure(const std::string& text, const std::string& fileName,
                                  std::string& error);

// Figures by name, read once from data/figures/ under the data root.
class FigureLibrary {
 public:
  // The figure, or nullptr (a log line names the file) when it is missing or broken.
  static std::shared_ptr<const Figure> Get(const std::string& name);
  // Every name Get was asked for since the last Clear (the data check compares them with the
  // figure files on disk).
  static const std::set<std::string>& named();
  // Checks every figure file; appends one line per error.
  static void CheckAll(const std::filesystem::path& dataRoot, std::vector<std::string>& errors);
  static void Clear();
};

}  // namespace engine
