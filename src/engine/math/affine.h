// A 3D affine transform (3x3 linear part and a translation), used to compose the transforms
// of an object hierarchy. Rotations are Euler angles in degrees, applied z, then x, then y.
#pragma once

#include "engine/math/vec.h"

namespace engine {

struct Affine {
  // Row-major linear part; columns are the images of the x, y and z axes.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  static Affine TRS(Vec3 translation, Vec3 eulerDegrees, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 Apply(Vec3 p) const { return Linear(p) + t; }
  Vec3 Linear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  // The inverse; the identity when the linear part is singular (a zero scale).
  Affine Inverse() const;
};

// Rotation matrix of Euler angles in degrees (z first, then x, then y).
void EulerToMatrix(Vec3 eulerDegrees, float out[3][3]);

}  // namespace engine
