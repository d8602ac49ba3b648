#include "battle/path_class.h"

#include "battle/level_limits.h"
#include "battle/node.h"
#include "battle/shelf.h"
#include "battle/shelf_mesh.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace {

// Shelves of row y lie at z = 0.9 - 0.001 y, a decoration of row y just in front of them.
float ShelfDepth(float row) {
  return row * -0.001f + 0.9f;
}

}  // namespace

engine::Vec3 PathClass::NodeToCellCenter(const Node& node) {
  return XYToCellCenter(static_cast<float>(node.x), static_cast<float>(node.y));
}

engine::Vec3 PathClass::NodeToCellBottom(const Node& node) {
  return XYToCellBottom(static_cast<float>(node.x), static_cast<float>(node.y));
}

void PathClass::OnCreate() {
  _this = this;
}

void PathClass::OnRemove() {
  if (_this == this) _this.reset();
}

void PathClass::Clear() {
  if (!_this || !_container) return;
  _this->world().Destroy(*_container);
  _container.reset();
}

bool PathClass::Generate(const GameLevel& level) {
  PathClass* path = _this.get();
  if (!path) return false;
  Clear();
  _container = &path->world().CreateObject("Shelfs", &path->object());
  Shelf::Clear();
  Node::Clear();
  // A level made in code (not read from a file) may hold anything: a shelf off the grid would
  // make a node per column (billions of them at a width near 2^31), so it is left out.
  for (const ShelfPosition& shelf : level.shelfPositions) {
    if (auto fault = LevelLimits::Check(shelf)) {
      engine::Log("PathClass: shelf " + shelf.ToString() + " left out: " + fault->field + " " +
                  fault->message);
      continue;
    }
    path->AddAndSetupShelf(shelf.x, shelf.y, shelf.width);
  }
  for (const ShelfStuff& decoration : level.shelfStuffs) {
    if (auto fault = LevelLimits::Check(decoration)) {
      engine::Log("PathClass: decoration " + decoration.ToString() + " left out: " + fault->field +
                  " " + fault->message);
      continue;
    }
    path->PlaceDecoration(decoration);
  }
  Node::Analyze();
  return true;
}

engine::Object* PathClass::AddAndSetupShelf(int x, int y, int width) {
  Shelf::Add(Shelf::Create(x, y, width));
  if (!shelfPrefab) {
    engine::LogWarning("PathClass: no shelf template; shelf " + Shelf::all.back()->ToString() +
                       " has no visible object");
    return nullptr;
  }
  const float cw = CONST::CELL_SIZE.x;
  const float ch = CONST::CELL_SIZE.y;
  const engine::Vec3 position = XYToCellBottom(x + width * 0.5f - 0.5f, static_cast<float>(y)) +
                                engine::Vec3(0, ch * -0.615f, ShelfDepth(static_cast<float>(y)));
  engine::Object& shelf = world().Instantiate(shelfPrefab, _container.get(), position);
  shelf.transform().SetLocalScale({width * cw, ch * 0.8f, 1});
  if (auto* holder = shelf.GetComponent<engine::MeshRenderer>())
    holder->mesh = std::make_shared<engine::Mesh>(ShelfMesh::Build(width));
  else
    engine::LogWarning("PathClass: the shelf template has no mesh holder");
  return &shelf;
}

void PathClass::PlaceDecoration(const ShelfStuff& decoration) {
  const float s = CONST::CELL_RADIUS * CONST::LEVEL_STUFF_SCALE * decoration.scale;
  const float f = decoration.flip ? -1.0f : 1.0f;
  const engine::Vec3 position = XYToCellBottom(decoration.x, decoration.y) +
                                engine::Vec3(0, 0, ShelfDepth(decoration.y + 0.5f));
  // Every template of that name, in order; a name without a template places nothing.
  for (const engine::Template& stuff : shelfStuff) {
    if (stuff.name != decoration.name) continue;
    engine::Object& placed = world().Instantiate(stuff, _container.get(), position);
    placed.transform().SetLocalScale(
        engine::Vec3::Scale(placed.transform().localScale(), {s * f, s, 1}));
  }
}
