// The position, rotation and scale of an object relative to its parent.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/vec.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  // Euler angles in degrees.
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const { return WorldMatrix().t; }
  void SetPosition(Vec3 world);
  // The sum of the Euler angles up the hierarchy (exact for rotations about z alone).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // The product of the scales up the hierarchy.
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }
  Vec3 TransformDirection(Vec3 local) const;
  Vec3 right() const { return TransformDirection({1, 0, 0}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  void Translate(Vec3 delta) { localPosition_ += delta; }

  Affine LocalMatrix() const { return Affine::TRS(localPosition_, localEuler_, localScale_); }
  Affine WorldMatrix() const;
  Object& object() const { return owner_; }

 private:
  Affine ParentMatrix() const;

  Object& owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
