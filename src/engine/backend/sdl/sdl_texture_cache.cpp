/*
 * Turns store pictures into SDL textures on demand, keyed by picture name and cut-off step. Get
 * compares the version saved with a texture against the store's and rebuilds on a mismatch, while
 * Prune only drops what has gone stale. The renderer must outlive the cached textures, because SDL
 * frees a renderer's textures along with it.
 */
#include "engine/backend/sdl/sdl_texture_cache.h"

#include <vector>

#include "engine/backend/sdl/sdl_functions.h"
#include "engine/backend/sdl/texture_store.h"

namespace engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, const TextureStore& store)
    : sdl_(SdlFunctions::Opened()), renderer_(renderer), store_(store) {}

SdlTextureCache::~SdlTextureCache() {
  Clear();
}

void SdlTextureCache::Clear() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) sdl_.DestroyTexture(entry.texture);
  entries_.clear();
}

void SdlTextureCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (store_.Holds(it->first.first, it->second.version)) {
      ++it;
      continue;
    }
    if (it->second.texture) sdl_.DestroyTexture(it->second.texture);
    it = entries_.erase(it);
  }
}

SDL_Texture* SdlTextureCache::Get(const std::string& name, float cutoff) {
  const TextureImage* image = store_.Find(name);
  if (!image) return nullptr;
  const int step = CutoffStep(cutoff);
  Entry& entry = entries_[{name, step}];
  if (entry.texture && entry.version == image->version) return entry.texture;
  // A new registration may have another size, which an existing texture cannot take on, so the old
  // one is replaced.
  if (entry.texture) sdl_.DestroyTexture(entry.texture);
  entry.texture = sdl_.CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image->width, image->height);
  entry.version = image->version;
  // The entry stays without a texture, so the next Get tries again.
  if (!entry.texture) return nullptr;
  const std::uint8_t* pixels = image->rgba.data();
  // Declared outside the branch so that the thresholded bytes live until UpdateTexture has read
  // them.
  std::vector<std::uint8_t> cut;
  if (step > 0) {
    cut = CutAlpha(*image, step);
    pixels = cut.data();
  }
  sdl_.UpdateTexture(entry.texture, nullptr, pixels, image->width * 4);
  sdl_.SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  sdl_.SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  return entry.texture;
}

}  // namespace engine
