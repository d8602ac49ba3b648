/*
 * Carries out the raster device's calls on an SDL renderer through the SdlFunctions table. A frame
 * starts with Begin, which prunes the picture cache when due and clears, goes on with Triangles
 * and Copy, and is shown by Finish. Pictures asked for by name come from the texture cache, while
 * a texture from Upload is held by the caller until it passes it to Free.
 */
#include "engine/backend/sdl/sdl_render_device.h"

#include <cmath>

#include "engine/backend/sdl/sdl_functions.h"

namespace engine {

// Triangles passes its vertices to SDL by a pointer cast, without converting them, so a change of
// size or field order has to stop the build.
static_assert(sizeof(RasterVertex) == sizeof(SDL_Vertex) &&
                  offsetof(RasterVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(RasterVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "a raster vertex is laid out as SDL's");

namespace {

// The handle is set only once the size is known, so a null texture or a failed query gives an
// empty result.
RasterTexture Described(const SdlFunctions& sdl, SDL_Texture* texture) {
  RasterTexture out;
  if (!texture || sdl.QueryTexture(texture, nullptr, nullptr, &out.width, &out.height) != 0)
    return {};
  out.handle = texture;
  return out;
}

SDL_Texture* Sdl(RasterTexture texture) {
  return static_cast<SDL_Texture*>(texture.handle);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, const TextureStore& store)
    : sdl_(SdlFunctions::Opened()), renderer_(renderer), textures_(renderer, store) {}

void SdlRenderDevice::Begin(int, int, RasterColor background) {
  // Pruning comes before the frame's first Texture call, so it cannot drop a picture that this
  // frame has already been given.
  if (PruneDue()) textures_.Prune();
  sdl_.SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  sdl_.SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  sdl_.RenderClear(renderer_);
}

void SdlRenderDevice::Finish() {
  sdl_.RenderPresent(renderer_);
}

RasterTexture SdlRenderDevice::Texture(const std::string& name, float cutoff) {
  return Described(sdl_, textures_.Get(name, cutoff));
}

RasterTexture SdlRenderDevice::Upload(SDL_Surface* surface) {
  SDL_Texture* texture = sdl_.CreateTextureFromSurface(renderer_, surface);
  if (texture) {
    // SDL keeps blend and scale mode per texture. Blending lets the surface's transparent pixels
    // show what lies behind; linear filtering smooths lines drawn at other sizes.
    sdl_.SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sdl_.SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return Described(sdl_, texture);
}

void SdlRenderDevice::Free(RasterTexture texture) {
  if (texture) sdl_.DestroyTexture(Sdl(texture));
}

void SdlRenderDevice::Triangles(RasterTexture texture, const RasterVertex* vertices, int count,
                                bool blend) {
  // This mode governs untextured triangles; textured ones blend by the mode set on their texture.
  // With no index list, every three vertices form a triangle.
  sdl_.SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  sdl_.RenderGeometry(renderer_, Sdl(texture), reinterpret_cast<const SDL_Vertex*>(vertices), count,
                      nullptr, 0);
}

void SdlRenderDevice::Copy(RasterTexture texture, const Rect& source, const Rect& target,
                           bool flipX, bool flipY, RasterColor color) {
  // SDL takes the source in whole texels, while the target keeps its fractions, so a sprite can
  // move by less than a pixel.
  const SDL_Rect src{
      static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
      static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
  const SDL_FRect dst{target.x, target.y, target.width, target.height};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  sdl_.SetTextureColorMod(Sdl(texture), color.r, color.g, color.b);
  sdl_.SetTextureAlphaMod(Sdl(texture), color.a);
  sdl_.RenderCopyExF(renderer_, Sdl(texture), &src, &dst, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  // The tint is state of the texture, not of the call, so it is set back to white and opaque
  // before the texture's next use.
  sdl_.SetTextureColorMod(Sdl(texture), 255, 255, 255);
  sdl_.SetTextureAlphaMod(Sdl(texture), 255);
}

}  // namespace engine
