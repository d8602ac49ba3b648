// The textures of one SDL renderer: uploads pictures from the texture store when they are first
// drawn (and again when they were registered anew). A material's alpha cut-off is drawn with a
// copy of the picture whose alpha is thresholded, made once per picture and cut-off step.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct SdlFunctions;
class TextureStore;

class SdlTextureCache {
 public:
  SdlTextureCache(SDL_Renderer* renderer, const TextureStore& store);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The texture of a picture (nullptr when the store has none of that name); `cutoff` in
  // (0, 1] hides the pixels whose alpha is below it.
  SDL_Texture* Get(const std::string& name, float cutoff = 0);
  // Drops the textures of pictures the store no longer holds, or holds anew.
  void Prune();
  void Clear();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };
  const SdlFunctions& sdl_;
  SDL_Renderer* renderer_;
  const TextureStore& store_;
  std::map<std::pair<std::string, int>, Entry> entries_;
};

}  // namespace engine
