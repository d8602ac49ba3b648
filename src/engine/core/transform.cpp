#include "engine/core/transform.h"

#include <utility>

#include "engine/core/object.h"

namespace engine {

Affine Transform::ParentMatrix() const {
  Object* parent = owner_.parent();
  return parent ? parent->transform().WorldMatrix() : Affine{};
}

void Transform::SettleNow() const {
  TransformPlacer* placer = std::exchange(placer_, nullptr);
  placer->Place(const_cast<Transform&>(*this), placerTag_);
}

const Affine& Transform::WorldMatrix() const {
  Settle();
  // A removed object is out of its parent's list of children, so it hears of no parent's move:
  // it rebuilds on every read.
  if (stale_ || owner_.removed()) {
    world_ = ParentMatrix() * LocalMatrix();
    stale_ = false;
    inverseStale_ = true;
  }
  return world_;
}

const Affine& Transform::WorldInverse() const {
  const Affine& world = WorldMatrix();
  if (inverseStale_ || owner_.removed()) {
    inverse_ = world.Inverse();
    inverseStale_ = false;
  }
  return inverse_;
}

Affine Transform::LocalMatrix() const {
  Settle();
  if (linearStale_) {
    linear_ = Affine::TRS({}, localEuler_, localScale_);
    linearStale_ = false;
  }
  Affine local = linear_;
  local.t = localPosition_;
  return local;
}

void Transform::MarkStale() {
  stale_ = true;
  for (Object* child : owner_.children()) child->transform().MarkChanged();
}

void Transform::SetPosition(Vec3 world) {
  static const Affine kRootInverse = Affine{}.Inverse();
  Object* parent = owner_.parent();
  SetLocalPosition((parent ? parent->transform().WorldInverse() : kRootInverse).Apply(world));
}

Vec3 Transform::eulerAngles() const {
  Vec3 sum = localEuler_;
  for (Object* p = owner_.parent(); p; p = p->parent()) sum += p->transform().localEulerAngles();
  return sum;
}

void Transform::SetEulerAngles(Vec3 world) {
  Object* parent = owner_.parent();
  SetLocalEulerAngles(parent ? world - parent->transform().eulerAngles() : world);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Object* p = owner_.parent(); p; p = p->parent())
    s = Vec3::Scale(s, p->transform().localScale());
  return s;
}

Vec3 Transform::TransformDirection(Vec3 local) const {
  float r[3][3];
  EulerToMatrix(eulerAngles(), r);
  return {r[0][0] * local.x + r[0][1] * local.y + r[0][2] * local.z,
          r[1][0] * local.x + r[1][1] * local.y + r[1][2] * local.z,
          r[2][0] * local.x + r[2][1] * local.y + r[2][2] * local.z};
}

}  // namespace engine
