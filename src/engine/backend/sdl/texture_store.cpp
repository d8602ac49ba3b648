/*
 * Holds pictures by name, each stamped with a version and the frame of its last use. Versions come
 * from one counter that Clear leaves running, so a name removed and registered again gets a
 * version no earlier copy carries. Find stamps the use that UnusedSince later compares.
 */
#include "engine/backend/sdl/texture_store.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kCutoffSteps = 64;
}

int CutoffStep(float cutoff) {
  // Written as a negation so that NaN also means no cut-off.
  if (!(cutoff > 0)) return 0;
  // The lower bound keeps a tiny cut-off from turning into none: 0.5 gives step 32, while 0.001
  // rounds to 0 and becomes 1.
  return std::clamp(static_cast<int>(std::lround(cutoff * kCutoffSteps)), 1, kCutoffSteps);
}

std::vector<std::uint8_t> CutAlpha(const TextureImage& image, int step) {
  std::vector<std::uint8_t> cut = image.rgba;
  // Step 32 gives 32 * 255 / 64 = 127, so alpha 127 becomes 255 and alpha 126 becomes 0.
  const int threshold = step * 255 / kCutoffSteps;
  for (size_t i = 3; i < cut.size(); i += 4) cut[i] = cut[i] >= threshold ? 255 : 0;
  return cut;
}

TextureStore& TextureStore::shared() {
  static TextureStore store;
  return store;
}

bool TextureStore::Register(const std::string& name, int width, int height,
                            std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return false;
  TextureImage& image = images_[name];
  image.width = width;
  image.height = height;
  image.rgba = std::move(rgba);
  image.version = nextVersion_++;
  image.lastUse = frame_;
  return true;
}

void TextureStore::Remove(std::string_view name) {
  if (auto it = images_.find(name); it != images_.end()) images_.erase(it);
}

const TextureImage* TextureStore::Find(std::string_view name) const {
  auto it = images_.find(name);
  // The flag stops recursion: a Find of another unknown name made inside the handler answers none.
  if (it == images_.end() && missHandler_ && !inMissHandler_) {
    inMissHandler_ = true;
    missHandler_(name);
    inMissHandler_ = false;
    it = images_.find(name);
  }
  if (it == images_.end()) return nullptr;
  it->second.lastUse = frame_;
  return &it->second;
}

const TextureImage* TextureStore::Peek(std::string_view name) const {
  auto it = images_.find(name);
  return it == images_.end() ? nullptr : &it->second;
}

std::vector<std::string> TextureStore::UnusedSince(std::uint64_t since) const {
  std::vector<std::string> unused;
  for (const auto& [name, image] : images_)
    if (image.lastUse < since) unused.push_back(name);
  return unused;
}

}  // namespace engine
