/*
 * Turns SVG text into pixels: librsvg parses and draws, cairo holds the surface, and the result
 * leaves as plain RGBA bytes. `SvgRasteriser` needs a successful `Load` or `LoadFile` before it
 * can draw; its `RenderInto` then paints the document or one element onto an `ArtCanvas`, and
 * `TakeRgba` reads the canvas out. Both classes reach the libraries through a table of function
 * pointers filled at run time, so no library function may be called directly. Failures come back
 * as false with a message that leads with the file name.
 */
#include "art/svg_rasteriser.h"

#include <cstdio>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/shared_library.h"

// The functions of librsvg, cairo and GLib the drawings need, opened together the first time a
// drawing or a canvas is made (see engine::SharedLibrary): a run that draws no picture, such as
// a headless battle, never loads them.
#define MF_RSVG_FUNCTIONS(X)                \
  X(rsvg_, handle_new_from_data)            \
  X(rsvg_, handle_get_intrinsic_dimensions) \
  X(rsvg_, handle_has_sub)                  \
  X(rsvg_, handle_render_document)          \
  X(rsvg_, handle_render_layer)
// A cairo function used below must be listed here, without its prefix, to become a member of
// `CairoFunctions`.
#define MF_CAIRO_FUNCTIONS(X)         \
  X(cairo_, image_surface_create)     \
  X(cairo_, image_surface_get_data)   \
  X(cairo_, image_surface_get_stride) \
  X(cairo_, surface_flush)            \
  X(cairo_, surface_destroy)          \
  X(cairo_, create)                   \
  X(cairo_, destroy)                  \
  X(cairo_, rectangle)                \
  X(cairo_, clip)                     \
  X(cairo_, translate)                \
  X(cairo_, scale)                    \
  X(cairo_, status)                   \
  X(cairo_, status_to_string)
#define MF_GOBJECT_FUNCTIONS(X) X(g_, object_unref)
#define MF_GLIB_FUNCTIONS(X) X(g_, error_free)

namespace {

using engine::SharedLibrary;

struct RsvgFunctions {
  MF_RSVG_FUNCTIONS(MF_LIBRARY_FUNCTION)
  bool Load(std::string& error) {
    const auto library = SharedLibrary::Open("librsvg-2.so.2", error);
    // The macro list continues the expression that `library` begins, so the result covers both the
    // opening and the binding. The pointers are used long after this local is gone and rely on the
    // library staying loaded.
    return library MF_RSVG_FUNCTIONS(MF_LIBRARY_BIND);
  }
};

struct CairoFunctions {
  MF_CAIRO_FUNCTIONS(MF_LIBRARY_FUNCTION)
  bool Load(std::string& error) {
    const auto library = SharedLibrary::Open("libcairo.so.2", error);
    return library MF_CAIRO_FUNCTIONS(MF_LIBRARY_BIND);
  }
};

// GObject's and GLib's own functions (`g_object_unref` is `glib.object_unref`).
struct GlibFunctions {
  MF_GOBJECT_FUNCTIONS(MF_LIBRARY_FUNCTION)
  MF_GLIB_FUNCTIONS(MF_LIBRARY_FUNCTION)
  bool Load(std::string& error) {
    {
      // The inner block ends this `library` before the next one of the same name is declared.
      const auto library = SharedLibrary::Open("libgobject-2.0.so.0", error);
      if (!(library MF_GOBJECT_FUNCTIONS(MF_LIBRARY_BIND))) return false;
    }
    const auto library = SharedLibrary::Open("libglib-2.0.so.0", error);
    return library MF_GLIB_FUNCTIONS(MF_LIBRARY_BIND);
  }
};

}  // namespace

struct SvgFunctions {
  RsvgFunctions rsvg;
  CairoFunctions cairo;
  GlibFunctions glib;
  bool Load(std::string& error) {
    // Stops at the first library that fails, so `error` keeps that one's message.
    return glib.Load(error) && cairo.Load(error) && rsvg.Load(error);
  }
};

namespace {

// The functions, opened by the first call; null with `error` naming the library that is
// missing and the loader's reason.
const SvgFunctions* OpenLibraries(std::string& error) {
  return engine::LoadedFunctions<SvgFunctions>(error);
}

// Takes over `error` and frees it, so the caller must not use it afterwards; the text is copied
// out first. A null error gives "unknown error".
std::string TakeMessage(const GlibFunctions& glib, GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) glib.error_free(error);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The XML reader's "... on line 5 column 1 of data: expected '>'" as "FILE:5:1: ...: expected
// '>'", so that the place leads like every other data fault; other messages stay whole.
std::string PlacedMessage(const std::string& fileName, const std::string& message) {
  // `%n` is not counted in sscanf's result, so `used` staying 0 is the only sign that the text
  // broke off after the column number. It counts from `at`, which drops whatever came before " on
  // line ".
  int line = 0, column = 0, used = 0;
  const size_t at = message.find(" on line ");
  if (at != std::string::npos &&
      std::sscanf(message.c_str() + at, " on line %d column %d of data: %n", &line, &column,
                  &used) == 2 &&
      used > 0) {
    return fileName + ":" + std::to_string(line) + ":" + std::to_string(column) +
           ": not a readable SVG drawing: " + message.substr(at + static_cast<size_t>(used));
  }
  return fileName + ": not a readable SVG drawing: " + message;
}

}  // namespace

// A size below 1 is raised to 1, so a canvas asked for as 0 by 5 is 1 by 5, and `width()` and
// `height()` need not match the request.
ArtCanvas::ArtCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  // Without the libraries the canvas stays empty; the drawings say why when they are read.
  std::string error;
  libs_ = OpenLibraries(error);
  if (libs_) surface_ = libs_->cairo.image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
}

ArtCanvas::~ArtCanvas() {
  if (surface_) libs_->cairo.surface_destroy(surface_);
}

// Copies the pixels out, rows from the top; the canvas keeps its own. The buffer starts zeroed, so
// a canvas without a surface or pixel data gives a fully transparent picture of the right size.
std::vector<std::uint8_t> ArtCanvas::TakeRgba() {
  std::vector<std::uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  if (!surface_) return out;
  // cairo may hold back drawing; the flush must come before its memory is read directly.
  libs_->cairo.surface_flush(surface_);
  const unsigned char* data = libs_->cairo.image_surface_get_data(surface_);
  // Rows may be padded, so the source advances by stride while the output is packed at width * 4.
  const int stride = libs_->cairo.image_surface_get_stride(surface_);
  if (!data) return out;
  for (int y = 0; y < height_; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    std::uint8_t* dst = out.data() + static_cast<size_t>(y) * width_ * 4;
    for (int x = 0; x < width_; ++x, dst += 4) {
      // A pixel is one 32-bit word in the machine's byte order with alpha in the top byte, so
      // shifts find the channels on any machine.
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      // Avoids dividing by zero below; the output is already zero here.
      if (a == 0) continue;
      // cairo keeps colours premultiplied by alpha.
      auto un = [a](unsigned c) {
        // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. The
        // cap keeps a channel larger than its alpha from wrapping round in the byte.
        return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
      };
      dst[0] = un((p >> 16) & 0xff);
      dst[1] = un((p >> 8) & 0xff);
      dst[2] = un(p & 0xff);
      dst[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

SvgRasteriser::~SvgRasteriser() {
  if (handle_) libs_->glib.object_unref(handle_);
}

// Drops the previous drawing first, so a failed load leaves none. `text` is the SVG source itself;
// `fileName` only labels messages, including later ones from drawing.
bool SvgRasteriser::Load(const std::string& text, const std::string& fileName, std::string& error) {
  fileName_ = fileName;
  if (handle_) {
    libs_->glib.object_unref(handle_);
    handle_ = nullptr;
  }
  std::string missing;
  libs_ = OpenLibraries(missing);
  if (!libs_) {
    error = fileName + ": cannot be drawn: " + missing;
    return false;
  }
  GError* gerror = nullptr;
  RsvgHandle* handle = libs_->rsvg.handle_new_from_data(
      reinterpret_cast<const guint8*>(text.data()), text.size(), &gerror);
  if (!handle) {
    error = PlacedMessage(fileName, TakeMessage(libs_->glib, gerror));
    return false;
  }
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength width, height;
  RsvgRectangle box{};
  libs_->rsvg.handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height,
                                              &hasViewBox, &box);
  // The viewBox is the coordinate system for all later scaling, so a drawing with only a width and
  // height is refused.
  if (!hasViewBox || box.width <= 0 || box.height <= 0) {
    libs_->glib.object_unref(handle);
    error = fileName + ": the drawing has no viewBox";
    return false;
  }
  // Kept only after the checks, so a set `handle_` implies that `libs_` and `viewBox_` belong to
  // it.
  handle_ = handle;
  viewBox_ = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
              static_cast<float>(box.height)};
  return true;
}

// An unreadable path returns before `Load`, leaving an earlier drawing in place.
bool SvgRasteriser::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Load(text.str(), path, error);
}

// Takes the bare id, since the "#" that librsvg expects is added here. False when nothing is
// loaded.
bool SvgRasteriser::HasElement(const std::string& id) const {
  return handle_ && libs_->rsvg.handle_has_sub(handle_, ("#" + id).c_str());
}

// Draws the element alone on a scratch canvas and returns the box of its visible pixels in
// document units. Ink outside the viewBox is not seen. None for an unknown id, a failed drawing or
// an element that leaves no visible ink.
std::optional<engine::Rect> SvgRasteriser::InkBounds(const std::string& id) const {
  if (!HasElement(id)) return std::nullopt;
  // librsvg's own ink geometry counts the document origin in for open stroked paths, so
  // the ink is measured on pixels instead.
  const float perUnit = std::min(4.0f, 1024.0f / std::max(viewBox_.width, viewBox_.height));
  // At most 4 pixels a unit, with the longer side held to about 1024: a 100 by 50 viewBox is
  // measured at 400 by 200, a 2048 by 1024 one at 1024 by 512.
  const int w = std::max(1, static_cast<int>(std::ceil(viewBox_.width * perUnit)));
  const int h = std::max(1, static_cast<int>(std::ceil(viewBox_.height * perUnit)));
  ArtCanvas canvas(w, h);
  std::string error;
  if (!RenderInto(canvas, id, viewBox_, 0, 0, w, h, error)) return std::nullopt;
  const std::vector<std::uint8_t> rgba = canvas.TakeRgba();
  // The box starts inside out, so the first inked pixel sets all four edges and x1 still at -1
  // means none was found. Alpha of 8 or less does not count as ink.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] > 8) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  // Taken from the rounded-up pixel size, not from `perUnit`, so that the whole canvas maps back
  // onto exactly the viewBox.
  const float sx = viewBox_.width / w, sy = viewBox_.height / h;
  // The last pixel belongs to the box, hence the + 1: columns 10 to 19 at 0.25 units each give x =
  // 2.5 and width 2.5 from the viewBox's edge.
  return engine::Rect(viewBox_.x + x0 * sx, viewBox_.y + y0 * sy, (x1 - x0 + 1) * sx,
                      (y1 - y0 + 1) * sy);
}

// Fills the canvas without keeping proportions: a square viewBox on a 200 by 100 canvas comes out
// twice as wide as high.
bool SvgRasteriser::RenderDocument(ArtCanvas& canvas, std::string& error) const {
  return RenderInto(canvas, "", viewBox_, 0, 0, canvas.width(), canvas.height(), error);
}

// Maps `source`, in document units, onto a target rectangle in canvas pixels; an empty `id` draws
// the whole document. The canvas is not cleared, so the drawing goes over what is already there.
bool SvgRasteriser::RenderInto(ArtCanvas& canvas, const std::string& id, engine::Rect source,
                               double x, double y, double width, double height,
                               std::string& error) const {
  if (!handle_) {
    error = fileName_ + ": no drawing loaded";
    return false;
  }
  if (!id.empty() && !HasElement(id)) {
    error = fileName_ + ": no element with id '" + id + "'";
    return false;
  }
  // An empty rectangle counts as drawn; going on would divide by zero or scale to nothing.
  if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return true;
  cairo_t* cr = libs_->cairo.create(canvas.surface());
  // Clipped before any transform, while coordinates are still pixels, so that ink beyond `source`
  // cannot spill onto neighbouring drawings.
  libs_->cairo.rectangle(cr, x, y, width, height);
  libs_->cairo.clip(cr);
  // Document units to pixels: the source rectangle onto the target rectangle.
  libs_->cairo.translate(cr, x, y);
  libs_->cairo.scale(cr, width / source.width, height / source.height);
  // cairo applies the last transform first, and the viewport puts the viewBox's corner at 0. With
  // viewBox x 10, source x 30 and width 20, target x 100 and width 40, document x 30 lies at 20,
  // moves to 0, scales by 2 and lands on pixel 100.
  libs_->cairo.translate(cr, viewBox_.x - source.x, viewBox_.y - source.y);
  const RsvgRectangle viewport{0, 0, viewBox_.width, viewBox_.height};
  GError* gerror = nullptr;
  // A layer is drawn at its own place in the document, so the same mapping serves an element and
  // the whole.
  const gboolean ok =
      id.empty()
          ? libs_->rsvg.handle_render_document(handle_, cr, &viewport, &gerror)
          : libs_->rsvg.handle_render_layer(handle_, cr, ("#" + id).c_str(), &viewport, &gerror);
  // Read before the context is destroyed; cairo can have failed even when librsvg reports success.
  const cairo_status_t status = libs_->cairo.status(cr);
  libs_->cairo.destroy(cr);
  if (!ok) {
    error = fileName_ + ": cannot be drawn: " + TakeMessage(libs_->glib, gerror);
    return false;
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    error = fileName_ + ": cannot be drawn: " + libs_->cairo.status_to_string(status);
    return false;
  }
  return true;
}
