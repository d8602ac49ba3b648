// The raster device of an SDL renderer (the GPU's, or SDL's own software one on a surface):
// pictures are uploaded as SDL textures on first use, triangles go to SDL's geometry call.
#pragma once

#include "engine/backend/sdl/raster_device.h"
#include "engine/backend/sdl/sdl_texture_cache.h"

struct SDL_Renderer;

namespace engine {

struct SdlFunctions;
class TextureStore;

class SdlRenderDevice : public RasterDevice {
 public:
  SdlRenderDevice(SDL_Renderer* renderer, const TextureStore& store);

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
  const SdlFunctions& sdl_;
  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
};

}  // namespace engine
