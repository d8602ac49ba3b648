// How a mesh or sprite is drawn: a texture (by name, from the art atlases), a tint, the
// texture's offset and scale (the battle moves offsets to switch looks), and an alpha cut-off.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/vec.h"

namespace engine {

struct Material {
  std::string name;
  std::string texture;        // empty: untextured
  std::string secondTexture;  // the shaders with two textures
  Color color = Color::white();
  Vec2 textureOffset;
  Vec2 textureScale{1, 1};
  float cutoff = 0;
  // Named float parameters of the shader (fill amounts, blends).
  std::map<std::string, float> floats;
};

}  // namespace engine
