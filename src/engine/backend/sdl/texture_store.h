// The pictures the renderer can draw, by name: RGBA pixel buffers registered at start-up (the
// art code rasterises its SVG drawings into them, at the size the screen needs, and registers
// them again when the window size changes). Each renderer uploads what it needs from here, so a
// picture registered once is drawn by the window and by screenshots alike.
//
// Pixels are rows from the top, 4 bytes each (red, green, blue, alpha), alpha not
// premultiplied. Material texture names refer to these names; a name that is not registered
// draws untextured, in the item's colours.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Changes on every registration, so uploaded copies know when they are stale.
  std::uint64_t version = 0;
  // The store's frame count when the picture was last asked for (drawn).
  mutable std::uint64_t lastUse = 0;
};

// A material's alpha cut-off draws a copy of the picture whose alpha is 0 or 255, one copy per
// cut-off step: the step of a cut-off (0: none, 1..64), and the copy's pixels.
int CutoffStep(float cutoff);
std::vector<std::uint8_t> CutAlpha(const TextureImage& image, int step);

class TextureStore {
 public:
  // The store the game's renderers draw from.
  static TextureStore& shared();

  // Adds or replaces a picture; false (and nothing changes) when the buffer does not hold
  // width x height x 4 bytes.
  bool Register(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba);
  void Remove(std::string_view name);
  void Clear() {
    images_.clear();
    frame_ = 1;
  }
  // The picture of that name; one not registered is first asked of the miss handler. Notes
  // that it was used in this frame.
  const TextureImage* Find(std::string_view name) const;
  // The picture as registered, without asking the miss handler or noting a use.
  const TextureImage* Peek(std::string_view name) const;
  // Whether the store still holds that picture as registered at `version` (a copy made of it
  // then is current).
  bool Holds(std::string_view name, std::uint64_t version) const {
    const TextureImage* image = Peek(name);
    return image && image->version == version;
  }
  // Counts the frames drawn from the store (for what is still used and what is not).
  void CountFrame() { ++frame_; }
  std::uint64_t frame() const { return frame_; }
  // The pictures not asked for since frame `since`.
  std::vector<std::string> UnusedSince(std::uint64_t since) const;
  // Called with a name Find does not know before it answers none, so that a picture made on
  // first use can be registered then.
  void SetMissHandler(std::function<void(std::string_view)> handler) {
    missHandler_ = std::move(handler);
  }
  size_t size() const { return images_.size(); }

 private:
  std::map<std::string, TextureImage, std::less<>> images_;
  std::uint64_t nextVersion_ = 1;
  std::uint64_t frame_ = 1;
  std::function<void(std::string_view)> missHandler_;
  mutable bool inMissHandler_ = false;
};

}  // namespace engine
