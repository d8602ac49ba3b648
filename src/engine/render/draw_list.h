// The frame's draw list: what the renderer draws, sorted by depth (smaller z is nearer and is
// drawn later). Components that draw fill it in the render step; the headless backend keeps
// it for tests; the SDL backend rasterises it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct DrawItem {
  enum class Kind { Mesh, Sprite, Text, Line };
  Kind kind = Kind::Mesh;
  float z = 0;
  int order = 0;  // ties of z: the later-added is drawn later
  Affine transform;
  std::shared_ptr<const Mesh> mesh;  // Mesh
  Material material;                 // Mesh, Sprite
  Rect spriteRect;                   // Sprite: local rectangle in world units
  std::string text;                  // Text
  float textSize = 0;                // Text: height in world units
  Vec2 from, to;                     // Line, world units
  Color color = Color::white();      // Line, Text
  bool screenSpace = false;          // UI items are in canvas pixels
  std::string owner;                 // the object's name, for tests and debugging
};

class DrawList {
 public:
  void Clear() { items_.clear(); }
  void Add(DrawItem item) {
    item.order = static_cast<int>(items_.size());
    items_.push_back(std::move(item));
  }
  // Far to near: larger z first; equal z in the order added.
  void Sort();
  const std::vector<DrawItem>& items() const { return items_; }

  // The list of the frame being drawn (after-render callbacks add lines to it); nullptr
  // outside the render step.
  static DrawList* current() { return current_; }
  static void SetCurrent(DrawList* list) { current_ = list; }
  // Adds a line in world units to the current list; nothing outside the render step.
  static void DrawLine(Vec2 from, Vec2 to, Color color, float z = -9);

 private:
  std::vector<DrawItem> items_;
  static inline DrawList* current_ = nullptr;
};

}  // namespace engine
