// The position, rotation and scale of an object relative to its parent.
//
// The world matrix is kept with the transform and rebuilt only when the transform or one of its
// parents changed since it was last read: a change marks the transform and everything below it
// stale, so reading a position of something that did not move costs nothing. The rebuilt matrix
// is the same product, parent's world times local, as it would be without the cache; so are the
// kept rotation-and-scale part of the local matrix and the kept inverse.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/vec.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkChanged();
  }
  // Euler angles in degrees.
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    linearStale_ = true;
    MarkChanged();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    linearStale_ = true;
    MarkChanged();
  }

  Vec3 position() const { return WorldMatrix().t; }
  void SetPosition(Vec3 world);
  // The sum of the Euler angles up the hierarchy (exact for rotations about z alone).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // The product of the scales up the hierarchy.
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldInverse().Apply(world); }
  Vec3 TransformDirection(Vec3 local) const;
  Vec3 right() const { return TransformDirection({1, 0, 0}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  void Translate(Vec3 delta) {
    localPosition_ += delta;
    MarkChanged();
  }

  Affine LocalMatrix() const;
  const Affine& WorldMatrix() const;
  // The inverse of the world matrix, kept until the world matrix changes.
  const Affine& WorldInverse() const;
  Object& object() const { return owner_; }

  // Marks the world matrix of this transform and of all below it stale (the object moved, or
  // got another parent).
  void MarkChanged() {
    if (!stale_) MarkStale();
  }

 private:
  Affine ParentMatrix() const;
  void MarkStale();

  Object& owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  // Stale implies every transform below is stale too; a fresh one has fresh parents.
  mutable bool stale_ = true;
  mutable Affine world_;
  mutable bool inverseStale_ = true;
  mutable Affine inverse_;
  // The rotation and scale part of the local matrix, kept until they change (a move alone
  // only takes the new translation).
  mutable bool linearStale_ = true;
  mutable Affine linear_;
};

}  // namespace engine
