// A scene object: a named node of the scene tree with a transform and components.
//
// Objects are owned by their scene and made through `World::CreateObject` or by
// instantiating a template; nothing else owns them. Active-self is the object's own switch;
// it is active in the hierarchy when it and all its parents are active. Children are ordered
// (the sibling index is the UI draw order). Destroying an object destroys its children.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/handle.h"
#include "engine/core/scene_memory.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

class Object {
 public:
  MF_SCENE_MEMORY
  Object(World& world, Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) {
    name_ = std::move(name);
    TouchTree();
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Switches the object; components below gain or lose activation as the hierarchy changes.
  void SetActive(bool active);

  Object* parent() const { return parent_; }
  // Re-parents the object (nullptr: a root of its scene). With `keepWorldPosition` the world
  // position, rotation and scale stay as they were.
  void SetParent(Object* parent, bool keepWorldPosition = true);
  const std::vector<Object*>& children() const { return children_; }
  Object* child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A descendant by a path of names ("panel/button"); nullptr when missing.
  Object* Find(std::string_view path) const;
  bool IsChildOf(const Object& ancestor) const;
  // Changes whenever an object below this one (or this one) is added, removed, moved, reordered
  // or renamed: what was found by name under it may be kept while it stays the same.
  std::uint64_t treeVersion() const { return treeVersion_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Adds a component built from `args`. Its OnCreate (and OnActivate when active) runs at once,
  // or at the end of the template or scene build that is in progress.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // The first live component of type T (or derived from it) on this object.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type) return static_cast<T*>(f.component);
    T* found = nullptr;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && IsLive(*c)) {
        found = t;
        break;
      }
    found_[nextFound_++ % found_.size()] = {type, const_cast<std::remove_cv_t<T>*>(found)};
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && IsLive(*c)) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive objects only with `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Object* c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Scene& scene() const { return *scene_; }
  World& world() const { return world_; }
  HandleId handleId() const { return handle_; }
  // True once a destroy was asked for (it takes effect at the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }
  bool removed() const { return removed_; }

  std::string tag;
  int layer = 0;

 private:
  friend class World;
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Object* c : children_) c->CollectInChildren(out, includeInactive);
  }
  static bool IsLive(const Component& c);
  void Attach(std::unique_ptr<Component> component);
  // Called whenever a component comes or goes: the answers of GetComponent no longer hold.
  void ForgetFound() const {
    found_ = {};
    nextFound_ = 0;
  }
  void UpdateHierarchyActive(bool parentActive);
  void TouchTree() {
    for (Object* o = this; o; o = o->parent_) ++o->treeVersion_;
  }

  // What a move or a read of the world matrix touches comes first, next to the transform.
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool removed_ = false;
  Transform transform_;
  World& world_;
  Scene* scene_;
  std::string name_;
  std::uint64_t treeVersion_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  // The last few answers of GetComponent (the component as the type asked for, or nullptr for
  // none), so that the many lookups a frame makes of the same few types cost nothing.
  struct Found {
    const std::type_info* type;
    void* component;
  };
  mutable std::array<Found, 4> found_{};
  mutable std::uint8_t nextFound_ = 0;
  HandleId handle_;
};

}  // namespace engine
