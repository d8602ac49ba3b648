// One SVG drawing read with librsvg, drawn into RGBA pixels with cairo: the whole document at a
// pixel size, or one group of it (as it stands in the document) over a rectangle of the
// document's own units. Figures use the second form to cut their parts out of one drawing.
//
// Failures are results: Load answers false and names the file; drawing calls answer false with
// the same kind of message. librsvg, cairo and GLib are opened (dlopen) with the first drawing
// or canvas; without them Load says which library is missing and canvases stay empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"

struct _RsvgHandle;
struct _cairo_surface;
struct SvgFunctions;

// A cairo image surface to draw pictures into; TakeRgba turns it into straight-alpha RGBA rows
// from the top.
class ArtCanvas {
 public:
  ArtCanvas(int width, int height);
  ~ArtCanvas();
  ArtCanvas(const ArtCanvas&) = delete;
  ArtCanvas& operator=(const ArtCanvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  _cairo_surface* surface() const { return surface_; }
  // The pixels; the canvas is spent afterwards.
  std::vector<std::uint8_t> TakeRgba();

 private:
  int width_, height_;
  const SvgFunctions* libs_ = nullptr;
  _cairo_surface* surface_ = nullptr;  // none when the libraries are missing
};

class SvgRasteriser {
 public:
  SvgRasteriser() = default;
  ~SvgRasteriser();
  SvgRasteriser(const SvgRasteriser&) = delete;
  SvgRasteriser& operator=(const SvgRasteriser&) = delete;

  // Reads the SVG text; `fileName` names it in errors. The document needs a viewBox.
  bool Load(const std::string& text, const std::string& fileName, std::string& error);
  // Reads a file.
  bool LoadFile(const std::string& path, std::string& error);

  bool loaded() const { return handle_ != nullptr; }
  // The viewBox in document units (y down, as SVG has it).
  engine::Rect viewBox() const { return viewBox_; }
  // Whether an element with that id exists.
  bool HasElement(const std::string& id) const;
  // The ink rectangle of an element (strokes included) in document units, measured on a
  // rasterised copy to a fraction of a unit; none when the element is missing or draws nothing.
  std::optional<engine::Rect> InkBounds(const std::string& id) const;

  // The whole document stretched over the canvas.
  bool RenderDocument(ArtCanvas& canvas, std::string& error) const;
  // Draws the element `id` (empty: the whole document) as it stands in the document, so that
  // the document rectangle `source` (document units, y down) covers the pixel rectangle at
  // (x, y) (may be fractional) of size (width, height); nothing is drawn outside that
  // rectangle.
  bool RenderInto(ArtCanvas& canvas, const std::string& id, engine::Rect source, double x, double y,
                  double width, double height, std::string& error) const;

  const std::string& fileName() const { return fileName_; }

 private:
  const SvgFunctions* libs_ = nullptr;  // opened by the first Load
  _RsvgHandle* handle_ = nullptr;
  engine::Rect viewBox_;
  std::string fileName_;
};
