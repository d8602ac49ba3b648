// The battlefield's grid and the builder of a level's shelves.
//
// Everything on the field is placed by grid cells: twelve visible columns (0 to 11, left to
// right) and eight visible rows (0 to 7, top to bottom), centred on the world origin, with the
// cell size of CONST. The conversions here turn cells into world points and back, and the two
// trajectories give where a projectile is a given time after its throw. They are pure functions
// of their arguments and CONST and work whether or not a battle is loaded.
//
// As a component of the battle scene, PathClass builds the level's shelves with their visible
// objects, the decorations and the jump graph (`Generate`). Without that scene the static
// operations answer neutrally: `Generate` builds nothing and answers false.
#pragma once

#include <string>
#include <vector>

#include "battle/const.h"
#include "battle/game_level.h"
#include "battle/shelf_stuff.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

class Node;

class PathClass : public engine::Component {
 public:
  // --- Grid: columns x and rows y are reals; whole numbers name cells.
  static float XToCellCenterX(float x) { return (x - 5.5f) * CONST::CELL_SIZE.x; }
  static float YToCellCenterY(float y) { return (3.5f - y) * CONST::CELL_SIZE.y; }
  static float XToCellLeftX(float x) { return XToCellCenterX(x - 0.5f); }
  static float XToCellRightX(float x) { return XToCellCenterX(x + 0.5f); }
  static float YToCellTopY(float y) { return YToCellCenterY(y - 0.5f); }
  // The cell's floor, where things stand: (3 - y) cell heights.
  static float YToCellBottomY(float y) { return YToCellCenterY(y + 0.5f); }
  static float CellCenterXToX(float x) { return x / CONST::CELL_SIZE.x + 5.5f; }
  static float CellCenterYToY(float y) { return 3.5f - y / CONST::CELL_SIZE.y; }
  static engine::Vec3 XYToCellCenter(float x, float y) {
    return {XToCellCenterX(x), YToCellCenterY(y), 0};
  }
  // The middle of the cell's floor.
  static engine::Vec3 XYToCellBottom(float x, float y) {
    return {XToCellCenterX(x), YToCellBottomY(y), 0};
  }
  static engine::Vec3 NodeToCellCenter(const Node& node);
  // Where a walker stands on that node.
  static engine::Vec3 NodeToCellBottom(const Node& node);

  // --- Trajectories: closed forms of the time since the throw, so that a position does not
  // depend on the frame rate.
  static engine::Vec3 CalculatePositionLine(engine::Vec3 startPosition, engine::Vec3 startVelocity,
                                            float time) {
    return startPosition + startVelocity * time;
  }
  static engine::Vec3 CalculatePositionParabola(engine::Vec3 startPosition,
                                                engine::Vec3 startVelocity, float time) {
    return startPosition + (startVelocity + CONST::GRAVITY * (0.5f * time)) * time;
  }

  // --- The level's shelves.
  // The shelf's visible object: a mesh holder (engine::MeshRenderer) with the shelf material.
  engine::Template shelfPrefab;
  // The decoration templates, found by name.
  std::vector<engine::Template> shelfStuff;

  // The instance while the battle scene exists.
  static inline engine::Ref<PathClass> _this;
  // The parent of the level's shelf and decoration objects, named "Shelfs".
  static inline engine::Ref<engine::Object> _container;

  void OnCreate() override;
  void OnRemove() override;

  // Destroys the previous level's shelf and decoration objects.
  static void Clear();
  // Builds the level's shelves with their nodes and visible objects, its decorations and the
  // jump graph, replacing the previous level's. False when no battle scene is loaded (nothing
  // is built).
  static bool Generate(const GameLevel& level);
  // One level shelf: the shelf with its nodes, and its visible object under the container.
  engine::Object* AddAndSetupShelf(int x, int y, int width);

 private:
  void PlaceDecoration(const ShelfStuff& decoration);
};
