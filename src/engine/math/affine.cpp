#include "engine/math/affine.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace engine {
namespace {

void Multiply(const float a[3][3], const float b[3][3], float out[3][3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

}  // namespace

void EulerToMatrix(Vec3 e, float out[3][3]) {
  const float x = e.x * mathf::kDeg2Rad, y = e.y * mathf::kDeg2Rad, z = e.z * mathf::kDeg2Rad;
  const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y),
              cz = std::cos(z), sz = std::sin(z);
  const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  float yx[3][3];
  Multiply(ry, rx, yx);
  Multiply(yx, rz, out);
}

Affine Affine::TRS(Vec3 translation, Vec3 eulerDegrees, Vec3 scale) {
  Affine a;
  float r[3][3];
  EulerToMatrix(eulerDegrees, r);
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * s[j];
  a.t = translation;
  return a;
}

#if defined(__SSE2__)
// Four lanes at a time, each lane the same products and sums in the same order as the plain
// loop (SSE rounds every lane as the scalar unit does, and nothing here fuses a multiply and an
// add), so the product is the same to the last bit.
Affine Affine::operator*(const Affine& o) const {
  // Four floats from the start of a row: the fourth is the next row's first (or t.x), unused.
  const __m128 b0 = _mm_loadu_ps(&o.m[0][0]);
  const __m128 b1 = _mm_loadu_ps(&o.m[1][0]);
  const __m128 b2 = _mm_loadu_ps(&o.m[2][0]);
  float rows[3][4];
  for (int i = 0; i < 3; ++i) {
    const __m128 row = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(m[i][0]), b0), _mm_mul_ps(_mm_set1_ps(m[i][1]), b1)),
        _mm_mul_ps(_mm_set1_ps(m[i][2]), b2));
    _mm_storeu_ps(rows[i], row);
  }
  // The translation: the columns of this linear part times o.t, plus t.
  const __m128 c0 = _mm_set_ps(0, m[2][0], m[1][0], m[0][0]);
  const __m128 c1 = _mm_set_ps(0, m[2][1], m[1][1], m[0][1]);
  const __m128 c2 = _mm_set_ps(0, m[2][2], m[1][2], m[0][2]);
  const __m128 moved = _mm_add_ps(
      _mm_add_ps(_mm_add_ps(_mm_mul_ps(c0, _mm_set1_ps(o.t.x)), _mm_mul_ps(c1, _mm_set1_ps(o.t.y))),
                 _mm_mul_ps(c2, _mm_set1_ps(o.t.z))),
      _mm_set_ps(0, t.z, t.y, t.x));
  float tt[4];
  _mm_storeu_ps(tt, moved);
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = rows[i][j];
  r.t = {tt[0], tt[1], tt[2]};
  return r;
}
#else
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  Multiply(m, o.m, r.m);
  r.t = Apply(o.t);
  return r;
}
#endif

Affine Affine::Inverse() const {
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  if (std::fabs(det) < 1e-12f) return Affine{};
  const float inv = 1.0f / det;
  Affine r;
  r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
  r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
  r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
  r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
  r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
  r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
  r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
  r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
  r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
  r.t = -r.Linear(t);
  return r;
}

}  // namespace engine
