// The look of a figure, read from the same figure file as its parts and clips: for each part
// the box it is drawn in (figure units, lower-left corner and size; a part without a box is a
// bare mark such as a mouth and draws nothing) and a colour for untextured drawing, the
// figure's looks (copies of its drawing at a texture offset, which the battle switches by
// moving the offset), and how much finer than the screen the parts are rasterised.
//
//   { "name": "infantry", "art": "infantry.svg", "size": [0.6, 0.75], "color": "#7d9a6a",
//     "looks": [ { "name": "hurt", "offset": [0.25, 0] } ],
//     "parts": [ { "id": "body", "pivot": [0, 0.4], "z": 0, "box": [-0.3, 0.2, 0.6, 0.5],
//                  "color": "#5b7a4a" }, { "id": "grenade", "hidden": true, ... }, ... ],
//     "clips": [ ... ] }
//
// In the SVG, figure point (x, y) is document point (100 x, -100 y): the feet stand at the
// origin and the figure is 100 units high. A look's drawing of a part is the group
// "PART_LOOK" when the drawing has one, else the part's own group again.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"

struct FigureArtPart {
  std::string id;
  std::optional<engine::Rect> box;
  engine::Color color{0.6f, 0.6f, 0.6f, 1};
  // Shown only where a clip shows it (a parachute, a grenade in the hand): hidden at rest.
  bool hidden = false;
};

struct FigureLook {
  std::string name;
  engine::Vec2 offset;
};

struct FigureArt {
  // Document units per figure unit.
  static constexpr float kSvgUnits = 100;

  std::string name;
  std::string art;
  engine::Vec2 size{1, 1};
  float pixelScale = 1.25f;
  engine::Color color{0.6f, 0.6f, 0.6f, 1};
  std::vector<FigureArtPart> parts;
  std::vector<FigureLook> looks;

  const FigureArtPart* Part(const std::string& id) const;
  const FigureLook* Look(const std::string& name) const;
  // The group drawn for a part in a look (empty look: the part's own).
  static std::string GroupId(const std::string& part, const std::string& look) {
    return look.empty() ? part : part + "_" + look;
  }
  // A box in figure units as a rectangle of the SVG document (y down).
  static engine::Rect ToDocument(engine::Rect box);
};

// Reads the look of a figure from the figure file's text; on an error answers none and sets
// `error` to "FILE: where: what".
std::optional<FigureArt> ParseFigureArt(const std::string& text, const std::string& fileName,
                                        std::string& error);
// Reads "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> ParseColor(const std::string& text);

// Figure looks by name, read once from data/figures/ under the data root.
class FigureArtLibrary {
 public:
  // The look, or nullptr (a log line names the file) when the file is missing or broken.
  static std::shared_ptr<const FigureArt> Get(const std::string& name);
  // The names of every figure file under the data root's figures folder, sorted.
  static std::vector<std::string> Names(const std::filesystem::path& dataRoot);
  static void Clear();
};
