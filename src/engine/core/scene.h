// A loaded scene: the objects built by one scene builder (or made at run time in it).
//
// Scenes are registered by name and build index with a builder function; the world loads
// them single (replacing every other scene), additively (beside the loaded ones) or in the
// background (completing over frames while the old scenes keep running).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  World& world() const { return world_; }
  // The root objects, in order.
  const std::vector<Object*>& roots() const { return roots_; }
  // Every object of the scene that has not been removed.
  std::vector<Object*> objects() const;
  bool loaded() const { return loaded_; }

 private:
  friend class World;
  friend class Object;

  World& world_;
  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Object*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// The scenes the game knows, by name and build index.
class SceneRegistry {
 public:
  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  // Registers (or replaces) a scene.
  static void Register(std::string name, int buildIndex, SceneBuilder builder);
  static const Entry* Find(const std::string& name);
  static const Entry* Find(int buildIndex);
  static void Clear();
};

// The state of a scene load asked for with `World::LoadSceneAsync`.
struct SceneLoad {
  std::string name;
  bool isDone = false;
  bool failed = false;
  // 0 until the load completes, then 1.
  float progress = 0;
  // While false a background load waits at 0.9 progress without completing.
  bool allowSceneActivation = true;
};

}  // namespace engine
