/*
 * Keeps a tree of objects consistent as nodes are switched, reordered and moved, between scenes
 * too. The children lists, or the scene's roots for an object with no parent, hold plain pointers,
 * while ownership sits in the scene's owned list, so a move to another scene must change both.
 * Activation is cached per object and pushed downwards through UpdateHierarchyActive, which tells
 * the world about the components of each object that changed. Tree edits raise version counters up
 * the parent chain.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, Scene& scene, std::string name)
    : transform_(*this),
      world_(world),
      scene_(&scene),
      name_(std::move(name)),
      handle_(HandleTable::Acquire()) {}

Object::~Object() {
  HandleTable::Release(handle_);
}

bool Object::IsLive(const Component& c) {
  return !c.removed();
}

// The links and the emptied lookup cache come before Register, which may run the component's hooks
// at once: a hook can then reach its object, and GetComponent cannot answer from a stored "none".
void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.time_ = &world_.time();
  components_.push_back(std::move(component));
  ForgetFound();
  world_.Register(c);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active || removed_) return;
  activeSelf_ = active;
  UpdateHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::UpdateHierarchyActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !removed_;
  // An unchanged answer ends the walk: a child whose own switch is off stays inactive when its
  // parent comes on, so nothing below it is visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Copies: hooks may add components or children.
  std::vector<Component*> own;
  for (auto& c : components_) own.push_back(c.get());
  for (Component* c : own) world_.RefreshActivation(*c);
  // Taken after the component hooks, so children they added are included; the loop then skips
  // those a hook removed or moved elsewhere.
  std::vector<Object*> kids = children_;
  for (Object* child : kids)
    if (!child->removed_ && child->parent_ == this)
      child->UpdateHierarchyActive(activeInHierarchy_);
}

Object* Object::child(int index) const {
  return index >= 0 && index < static_cast<int>(children_.size()) ? children_[index] : nullptr;
}

int Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase: with four siblings three remain, so index 9 becomes 3, the end.
  // SetAsLastSibling relies on this, as it passes the full count.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  TouchTree();
}

void Object::SetAsLastSibling() {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(static_cast<int>(list.size()));
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : at->children_)
      if (!c->removed_ && c->name_ == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object, so it answers nullptr rather than the object itself.
  return const_cast<Object*>(at == this ? nullptr : at);
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

namespace {

// Moves ownership of `object` and its tree to `scene`.
void MoveTree(Object& object, Scene& from, Scene& to,
              std::vector<std::unique_ptr<Object>>& fromOwned,
              std::vector<std::unique_ptr<Object>>& toOwned) {
  auto it = std::find_if(fromOwned.begin(), fromOwned.end(),
                         [&](const std::unique_ptr<Object>& o) { return o.get() == &object; });
  if (it != fromOwned.end()) {
    toOwned.push_back(std::move(*it));
    fromOwned.erase(it);
  }
  for (Object* c : object.children()) MoveTree(*c, from, to, fromOwned, toOwned);
}

}  // namespace

void Object::SetParent(Object* parent, bool keepWorldPosition) {
  if (parent == parent_ || removed_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  const Vec3 worldPos = transform_.position();
  const Vec3 worldEuler = transform_.eulerAngles();
  const Vec3 worldScale = transform_.lossyScale();

  auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  // The old ancestors are touched while parent_ still leads to them; the call after the relink
  // reaches the new ones.
  if (parent_) parent_->TouchTree();

  Scene* target = parent ? parent->scene_ : scene_;
  if (target != scene_) {
    Scene* from = scene_;
    MoveTree(*this, *from, *target, from->owned_, target->owned_);
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      o->scene_ = target;
      for (Object* c : o->children_) stack.push_back(c);
    }
  }
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(this);
  TouchTree();
  transform_.MarkChanged();

  if (keepWorldPosition) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerAngles(worldEuler);
    const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3::one();
    // A zero parent scale cannot be divided out, so the world value is kept; otherwise world 6
    // under parent 2 gives local 3.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale(
        {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  UpdateHierarchyActive(parent ? parent->activeInHierarchy_ : true);
}

}  // namespace engine
