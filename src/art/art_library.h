// The game's pictures: every SVG drawing of data/art rasterised into textures at the pixel size
// the screen needs, and where each named drawing sits in them. The desktop backend calls
// `RasteriseAll` at start-up and again when the window's size changes, and registers each
// picture it is handed as a texture of that name; drawing code then finds a drawing's texture
// and texture rectangle with `Region` (or fills a material with `Apply`).
//
// Names: a picture of the catalogue by its own name ("boom", "background_1", "comic_pow"); a
// figure's texture is "figure/NAME" and each of its parts "NAME/PART". Headless runs never
// rasterise: `Region` then answers none and drawing falls back to plain colours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/picture.h"
#include "engine/render/material.h"

class ArtLibrary {
 public:
  using Sink = std::function<void(const Picture&)>;

  // The largest texture side made; a texture that would be larger is drawn coarser.
  static constexpr int kMaxTextureSide = 4096;

  // Rasterises every picture and figure under the data root for `pixelsPerUnit` screen pixels
  // per world unit and hands each texture to `sink` (on the calling thread), replacing the
  // regions known before. A drawing that cannot be read is left out and named in `errors`;
  // the answer is false then, and everything else is still made.
  static bool RasteriseAll(float pixelsPerUnit, const Sink& sink,
                           std::vector<std::string>* errors = nullptr);
  static bool RasteriseAll(const std::filesystem::path& dataRoot, float pixelsPerUnit,
                           const Sink& sink, std::vector<std::string>* errors);

  // Rasterises the same textures as RasteriseAll, but each only when it is first asked for
  // (its region, or its texture through `MakeOnUse`), so that a start draws only what its
  // first scene shows and keeps no more than the scenes played need. Errors go to the log
  // when the texture is made. Every texture name the art makes (those handed out since the
  // last call first) is given to `forget`: a store drops them, and each is made again at the
  // new size when asked for.
  //
  // With `paintInBackground`, asking for a region lays its texture out (its regions are then
  // known) and starts drawing its pixels on a thread of their own; the picture goes to `sink`
  // when its texture is first asked for through `MakeOnUse`, after waiting for it if need be.
  static void RasteriseOnUse(float pixelsPerUnit, Sink sink,
                             const std::function<void(const std::string&)>& forget = {},
                             bool paintInBackground = false);
  static void RasteriseOnUse(const std::filesystem::path& dataRoot, float pixelsPerUnit, Sink sink,
                             const std::function<void(const std::string&)>& forget = {},
                             bool paintInBackground = false);
  // Makes now the texture waiting for first use that holds the region or texture of that
  // name, and hands its picture to the sink; false when there is none waiting.
  static bool MakeOnUse(std::string_view name);
  // Painting in the background, starts now the texture of that region or picture, which a
  // scene shows later (a blast's picture), so that its first showing need not wait for it;
  // otherwise nothing.
  static void Prepare(std::string_view name);

  // Where a drawing sits; none before rasterising, and for an unknown name.
  static std::optional<ArtRegion> Region(const std::string& name);
  // Sets the material's texture, texture offset and texture scale to the drawing's; false
  // (material unchanged) when the drawing is not known.
  static bool Apply(const std::string& name, engine::Material& material);
  static bool rasterised();
  // Changes each time the regions are made anew or forgotten (a cache of regions checks it).
  static std::uint64_t generation();
  // The pixels per unit of the last rasterising (0 before).
  static float pixelsPerUnit();
  static void Clear();
  // Takes back a texture handed to the sink (its holder dropped it): it is made again when it
  // is next asked for. False for a texture not handed out.
  static bool Forget(const std::string& texture);

  static std::string FigureTexture(const std::string& figure) { return "figure/" + figure; }
  static std::string PartRegion(const std::string& figure, const std::string& part) {
    return figure + "/" + part;
  }

  // Checks the art without rasterising it: every figure file's look reads, its drawing reads,
  // every part is a group of it and draws inside its box (looks too), no part group lies
  // inside another, every catalogue picture's drawing reads and has the picture's shape, and
  // every drawing is used. Appends one line per fault, naming the file.
  // `missingFigures` are figures the battle names whose files are gone (reported on their own):
  // their drawings are not called unused.
  static void CheckAll(const std::filesystem::path& dataRoot, std::vector<std::string>& errors,
                       const std::set<std::string>& missingFigures = {});

 private:
  // `pixelsNeeded` false: a region is asked for, and a texture painted in the background may
  // bring its pixels later.
  static bool MakeOnUse(std::string_view name, bool pixelsNeeded);
};
