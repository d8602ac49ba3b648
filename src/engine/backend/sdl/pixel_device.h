// Our own rasteriser: it draws a frame into memory and hands the pixels to the window's surface
// or to a picture. A frame is recorded as it is asked for and drawn at Finish, in bands of rows
// on several threads at once; every pixel is drawn by one band in the order asked, so the
// picture is the same whatever the number of threads.
//
// It draws as a GPU renderer does: pixel centres inside a triangle (edges shared by two
// triangles drawn once), colours and texture coordinates interpolated across it, textures
// filtered bilinearly and clamped at their edges, alpha blended over what is there. Pictures are
// read where the texture store keeps them; only those drawn with an alpha cut-off are copied.
// It needs no GPU and no graphics driver, and a few megabytes where a driver's software
// renderer takes a hundred.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/raster_device.h"

namespace engine {

class TextureStore;
struct TextureImage;
class WorkerPool;

class PixelDevice : public RasterDevice {
 public:
  // `threads` draw a frame beside the caller's (-1: as many as the machine has to spare).
  explicit PixelDevice(const TextureStore& store, int threads = -1);
  ~PixelDevice() override;
  PixelDevice(const PixelDevice&) = delete;
  PixelDevice& operator=(const PixelDevice&) = delete;

  // Where Finish puts the frame as well: rows of `pitch` bytes of 4-byte pixels, red first
  // (`redFirst`) or blue first. Null: the frame is kept in pixels() only.
  void SetTarget(void* pixels, int pitch, bool redFirst);
  // The frame last drawn: width() x height() pixels, rows from the top, each the bytes red,
  // green, blue, alpha.
  const std::uint8_t* pixels() const;
  int width() const { return width_; }
  int height() const { return height_; }

  void Begin(int width, int height, RasterColor background) override;
  void Finish() override;
  RasterTexture Texture(const std::string& name, float cutoff) override;
  RasterTexture Upload(SDL_Surface* surface) override;
  void Free(RasterTexture texture) override;
  void Triangles(RasterTexture texture, const RasterVertex* vertices, int count,
                 bool blend) override;
  void Copy(RasterTexture texture, const Rect& source, const Rect& target, bool flipX, bool flipY,
            RasterColor color) override;

 private:
  struct Command {
    const TextureImage* image = nullptr;  // none: untextured
    int first = 0, count = 0;
    bool blend = true;
  };
  void DrawBand(int band);

  const TextureStore& store_;
  std::unique_ptr<WorkerPool> pool_;
  int bands_ = 1;
  int width_ = 0, height_ = 0;
  std::uint32_t background_ = 0xFF000000u;
  std::vector<std::uint32_t> frame_;
  std::vector<RasterVertex> vertices_;
  std::vector<Command> commands_;
  void* target_ = nullptr;
  int targetPitch_ = 0;
  bool targetRedFirst_ = true;
  // What the device keeps of its own: pictures with a cut-off (by name and cut-off step, with
  // the version they were made from) and uploaded lines. Freed lines wait for the frame's end.
  struct CutEntry {
    std::unique_ptr<TextureImage> image;
    std::uint64_t version = 0;
  };
  std::map<std::pair<std::string, int>, CutEntry> cut_;
  std::vector<std::unique_ptr<TextureImage>> freed_;
};

}  // namespace engine
