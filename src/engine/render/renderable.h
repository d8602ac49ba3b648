// A component that puts something on the screen: in the render step the world's renderer asks
// every active renderable to add its items to the frame's draw list.
#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderable : public Component {
 public:
  virtual void Draw(DrawList& list) = 0;
};

// Draws a mesh with a material at the object's transform.
class MeshRenderer : public Renderable {
 public:
  std::shared_ptr<Mesh> mesh;
  Material material;
  void Draw(DrawList& list) override;
};

// Draws a rectangle of a texture centred on the object (width and height in world units).
class SpriteRenderer : public Renderable {
 public:
  Material material;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  void Draw(DrawList& list) override;
};

}  // namespace engine
