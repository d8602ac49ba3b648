/*
 * Holds a process-wide table of scene builders, searched by name or build index, and lists the
 * objects a scene owns that are not removed.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here, where Object is a complete type, as destroying the owned unique_ptrs requires.
Scene::~Scene() = default;

std::vector<Object*> Scene::objects() const {
  std::vector<Object*> out;
  for (const auto& o : owned_)
    if (!o->removed()) out.push_back(o.get());
  return out;
}

namespace {

std::vector<SceneRegistry::Entry>& entries() {
  static std::vector<SceneRegistry::Entry> list;
  return list;
}

}  // namespace

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder) {
  auto& list = entries();
  // Only an entry of the same name is replaced: entries under other names may share a build index,
  // and the lookup by index then answers the earliest in the list.
  std::erase_if(list, [&](const Entry& e) { return e.name == name; });
  list.push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneRegistry::Entry* SceneRegistry::Find(const std::string& name) {
  for (const Entry& e : entries())
    if (e.name == name) return &e;
  return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) {
  if (buildIndex < 0) return nullptr;
  for (const Entry& e : entries())
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

void SceneRegistry::Clear() {
  entries().clear();
}

}  // namespace engine
