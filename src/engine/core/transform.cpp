#include "engine/core/transform.h"

#include <utility>

#include "engine/core/object.h"

namespace engine {

void Transform::SettleNow() const {
  TransformPlacer* placer = std::exchange(placer_, nullptr);
  placer->Place(const_cast<Transform&>(*this), placerTag_);
}

const Affine& Transform::WorldMatrix() const {
  Settle();
  // A removed object is out of its parent's list of children, so it hears of no parent's move:
  // it rebuilds on every read.
  if (owner_.removed()) {
    shapeStale_ = true;
    stale_ = true;
  }
  if (stale_) {
    Object* parent = owner_.parent();
    const Transform* up = parent ? &parent->transform() : nullptr;
    if (shapeStale_) {
      world_ = (up ? up->WorldMatrix() : Affine{}) * LocalMatrix();
      shapeStale_ = false;
      inverseShapeStale_ = true;
      if (up) up->childrenReshaped_ = false;
    } else {
      // Only a translation moved: the product's translation is the parent's matrix applied to
      // the local position, the same sums the whole product makes.
      world_.t = up ? up->WorldMatrix().Apply(localPosition_) : Affine{}.Apply(localPosition_);
    }
    stale_ = false;
    inverseStale_ = true;
    if (up) up->childrenMoved_ = false;
  }
  return world_;
}

const Affine& Transform::WorldInverse() const {
  const Affine& world = WorldMatrix();
  if (owner_.removed()) inverseShapeStale_ = true;
  if (inverseStale_ || inverseShapeStale_) {
    if (inverseShapeStale_ || !inverseRegular_) {
      inverse_ = world.Inverse();
      // A singular matrix's inverse is exactly the identity; anything else is regular.
      const Affine identity;
      bool same = inverse_.t.x == 0 && inverse_.t.y == 0 && inverse_.t.z == 0;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) same = same && inverse_.m[i][j] == identity.m[i][j];
      inverseRegular_ = !same;
      inverseShapeStale_ = false;
    } else {
      // The same linear part as before: the inverse's translation, as Inverse works it out.
      inverse_.t = -inverse_.Linear(world.t);
    }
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

void Transform::MarkReshaped() {
  stale_ = true;
  shapeStale_ = true;
  if (childrenReshaped_) return;
  for (Object* child : owner_.children()) child->transform().MarkChanged();
  childrenReshaped_ = childrenMoved_ = true;
}

void Transform::MarkMovedNow() {
  stale_ = true;
  if (childrenMoved_) return;
  for (Object* child : owner_.children()) child->transform().MarkMoved();
  childrenMoved_ = true;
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
