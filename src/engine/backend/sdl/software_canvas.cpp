/*
 * Draws a draw list or a whole world into memory and hands the result back as bytes. The
 * constructor builds a device, then the text, then the rasteriser, each using what came before,
 * and stops with a log line when SDL fails a step. Draw runs the rasteriser over the chosen
 * device, and Pixels then reads that device's own buffer or the SDL surface. Both kinds of device
 * take their pictures from the shared texture store.
 */
#include "engine/backend/sdl/software_canvas.h"

#include <cstring>

#include "engine/backend/sdl/pixel_device.h"
#include "engine/backend/sdl/sdl_functions.h"
#include "engine/backend/sdl/sdl_rasterizer.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen.h"

namespace engine {

struct SoftwareCanvas::Impl {
  const SdlFunctions* sdl = nullptr;
  // SDL's software renderer and its surface, when it draws.
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Points into `device`, which owns it; null when SDL's renderer draws.
  PixelDevice* own = nullptr;
  std::unique_ptr<RasterDevice> device;
  std::unique_ptr<SdlText> text;
  std::unique_ptr<SdlRasterizer> rasterizer;
  FrameRenderer frame;

  // Tears down in the reverse order of building: the rasteriser was given the text and the device,
  // the text was given the device, and the SDL device was given the renderer, which draws into the
  // surface.
  ~Impl() {
    rasterizer.reset();
    text.reset();
    device.reset();
    if (renderer) sdl->DestroyRenderer(renderer);
    if (surface) sdl->FreeSurface(surface);
  }
};

SoftwareCanvas::SoftwareCanvas(int width, int height,
                               const std::optional<std::filesystem::path>& fontPath, Drawer drawer)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  std::string error;
  const SdlFunctions* sdl = impl_->sdl = SdlFunctions::Open(error);
  const std::string picture =
      "Cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture: ";
  if (!sdl) {
    LogError(picture + error);
    return;
  }
  if (drawer == Drawer::kOwn) {
    auto own = std::make_unique<PixelDevice>(TextureStore::shared());
    // Taken before the move, which leaves the local pointer null.
    impl_->own = own.get();
    impl_->device = std::move(own);
  } else {
    impl_->surface = sdl->CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!impl_->surface) {
      LogError(picture + sdl->GetError());
      return;
    }
    impl_->renderer = sdl->CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
      LogError(std::string("Cannot start the software renderer: ") + sdl->GetError());
      return;
    }
    impl_->device = std::make_unique<SdlRenderDevice>(impl_->renderer, TextureStore::shared());
  }
  impl_->text = std::make_unique<SdlText>(impl_->device.get(), fontPath);
  // Built last, so ok() can tell from this one pointer that no earlier step returned early.
  impl_->rasterizer = std::make_unique<SdlRasterizer>(*impl_->device, impl_->text.get());
}

SoftwareCanvas::~SoftwareCanvas() = default;

bool SoftwareCanvas::ok() const {
  return impl_->rasterizer != nullptr;
}

SdlText* SoftwareCanvas::text() {
  return impl_->text.get();
}

bool SoftwareCanvas::Draw(const DrawList& list, const View& view) {
  if (!ok()) return false;
  impl_->rasterizer->Draw(list, view, width_, height_);
  return true;
}

bool SoftwareCanvas::Render(World& world) {
  if (!ok()) return false;
  const int oldWidth = Screen::width(), oldHeight = Screen::height();
  // The screen size is shared by the whole program, so the frame and the view are both made while
  // it holds this canvas's size, and the previous size is put back afterwards.
  Screen::SetSize(width_, height_);
  impl_->frame.BuildFrame(world);
  const bool drawn = Draw(impl_->frame.list(), View::Of(Camera::main()));
  Screen::SetSize(oldWidth, oldHeight);
  return drawn;
}

std::vector<std::uint8_t> SoftwareCanvas::Pixels() const {
  std::vector<std::uint8_t> out;
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  if (impl_->own) {
    // Blank until the first frame is drawn.
    out.assign(rowBytes * static_cast<size_t>(height_), 0);
    if (impl_->own->width() == width_ && impl_->own->height() == height_)
      std::memcpy(out.data(), impl_->own->pixels(), out.size());
    return out;
  }
  // After a failed start there is neither a device of our own nor a surface, and the answer is an
  // empty buffer.
  if (!impl_->surface) return out;
  const SdlFunctions* sdl = impl_->sdl;
  SDL_Surface* s = impl_->surface;
  out.resize(rowBytes * static_cast<size_t>(height_));
  sdl->LockSurface(s);
  // Rows are copied one by one because the surface's pitch may be larger than the width * 4 bytes
  // of a packed row.
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * rowBytes,
                static_cast<const std::uint8_t*>(s->pixels) +
                    static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                rowBytes);
  sdl->UnlockSurface(s);
  return out;
}

}  // namespace engine
