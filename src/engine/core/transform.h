// The position, rotation and scale of an object relative to its parent.
//
// The world matrix is kept with the transform and rebuilt only when the transform or one of its
// parents changed since it was last read: a change marks the transform and everything below it
// stale, so reading a position of something that did not move costs nothing. The rebuilt matrix
// is the same product, parent's world times local, as it would be without the cache; so are the
// kept rotation-and-scale part of the local matrix and the kept inverse. A move alone (a new
// local position, here or above) leaves the rotation-and-scale parts of the world matrix and of
// its inverse as they were, so only their translations are worked out again, by the same sums.
//
// A transform's local position may be owed by a `TransformPlacer` (a figure's bone, placed where
// its part was posed in the last late step): the placer is asked for it the first time anything
// reads the position, the local matrix or the world matrix of the transform or of one below it,
// or moves it, so every reader finds the same numbers as if the position had been set at once.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/vec.h"

namespace engine {

class Object;
class Transform;

// Something that owes transforms their local positions (see Transform::Owe).
class TransformPlacer {
 public:
  // Sets the owed local position of `transform` (the `tag` it was owed with).
  virtual void Place(Transform& transform, int tag) = 0;
  // The transform goes away with its position still owed.
  virtual void Forget(Transform& transform) = 0;

 protected:
  ~TransformPlacer() = default;
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  ~Transform() {
    if (placer_) placer_->Forget(*this);
  }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Leaves the local position to `placer`, asked for it (once) when it is first needed; the
  // transform and all below it count as moved. None takes the debt back without asking. The
  // placer answers for its debts until they are paid, taken back or forgotten.
  void Owe(TransformPlacer* placer, int tag) {
    placer_ = placer;
    placerTag_ = tag;
    if (placer) MarkMoved();
  }
  bool owed() const { return placer_ != nullptr; }
  const TransformPlacer* placer() const { return placer_; }
  // Has the placer set the owed position now.
  void Settle() const {
    if (placer_) SettleNow();
  }

  Vec3 localPosition() const {
    Settle();
    return localPosition_;
  }
  void SetLocalPosition(Vec3 p) {
    Settle();
    localPosition_ = p;
    MarkMoved();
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
    Settle();
    localPosition_ += delta;
    MarkMoved();
  }

  Affine LocalMatrix() const;
  const Affine& WorldMatrix() const;
  // The inverse of the world matrix, kept until the world matrix changes.
  const Affine& WorldInverse() const;
  Object& object() const { return owner_; }

  // Marks the world matrix of this transform and of all below it stale (the object turned or
  // was scaled, or got another parent).
  void MarkChanged() {
    if (!shapeStale_) MarkReshaped();
  }
  // Marks the translations of the world matrices of this transform and of all below it stale
  // (the object moved; nothing turned or was scaled).
  void MarkMoved() {
    if (!stale_) MarkMovedNow();
  }

 private:
  void MarkReshaped();
  void MarkMovedNow();
  void SettleNow() const;

  // The fields read by every move and every read of the world matrix come first, side by side.
  mutable TransformPlacer* placer_ = nullptr;
  Object& owner_;
  // Stale implies every transform below is stale too; a fresh one has fresh parents. A stale
  // shape (the rotation-and-scale part of the world matrix) implies a stale matrix, here and
  // below.
  mutable bool stale_ = true;
  mutable bool shapeStale_ = true;
  mutable bool inverseStale_ = true;
  mutable bool inverseShapeStale_ = true;
  // The rotation and scale part of the local matrix, kept until they change (a move alone
  // only takes the new translation).
  mutable bool linearStale_ = true;
  // The kept inverse is the inverse of a regular matrix (a singular one gives the identity,
  // whatever the translation).
  mutable bool inverseRegular_ = false;
  // Every child is stale (moved) or has a stale shape (reshaped), so marking this transform
  // again need not visit them. Cleared when a child rebuilds; a child added is always stale.
  mutable bool childrenMoved_ = false;
  mutable bool childrenReshaped_ = false;
  int placerTag_ = 0;
  Vec3 localPosition_;
  mutable Affine world_;
  mutable Affine inverse_;
  mutable Affine linear_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
