// What the draw-list rasteriser draws with: triangles (coloured, optionally textured), plain
// copies of upright pictures and a clear. Two devices stand behind it: a GPU renderer reached
// through SDL (SdlRenderDevice) and our own rasteriser drawing into memory (PixelDevice), so the
// look of a frame is worked out once, above both.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vec.h"

struct SDL_Surface;

namespace engine {

// A vertex in target pixels (y down), its colour, and its texture coordinate (0..1, v from
// the picture's top). The layout is SDL's vertex, so a GPU renderer takes an array as is.
struct RasterVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

// A picture as a device holds it; `handle` is the device's own.
struct RasterTexture {
  void* handle = nullptr;
  int width = 0, height = 0;
  explicit operator bool() const { return handle != nullptr; }
};

struct RasterColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

class RasterDevice {
 public:
  // Every so many frames a device lets go of its copies of pictures the store dropped.
  static constexpr int kPruneFrames = 120;

  virtual ~RasterDevice() = default;

  // Starts a frame of `width` x `height` pixels cleared to an opaque colour.
  virtual void Begin(int width, int height, RasterColor background) = 0;
  // Ends the frame: everything asked for since Begin is in the target when this returns.
  virtual void Finish() = 0;

  // The picture of that name in the texture store (empty when there is none); `cutoff` in
  // (0, 1] hides the pixels whose alpha is below it.
  virtual RasterTexture Texture(const std::string& name, float cutoff) = 0;
  // A picture of the device's own made from a surface (text lines); `Free` gives it back.
  virtual RasterTexture Upload(SDL_Surface* surface) = 0;
  virtual void Free(RasterTexture texture) = 0;

  // Triangles (three vertices each) in their vertex colours, times the texture when there is
  // one (bilinear, clamped at its edges), blended over what is there or, with `blend` false,
  // written as they are.
  virtual void Triangles(RasterTexture texture, const RasterVertex* vertices, int count,
                         bool blend) = 0;
  // A part of a picture (`source` in texels) onto an upright screen rectangle, mirrored as
  // asked, times `color`, blended.
  virtual void Copy(RasterTexture texture, const Rect& source, const Rect& target, bool flipX,
                    bool flipY, RasterColor color) = 0;

 protected:
  // Counts a frame begun: true every kPruneFrames frames.
  bool PruneDue() { return ++frames_ % kPruneFrames == 0; }

 private:
  int frames_ = 0;
};

}  // namespace engine
