#include "engine/backend/sdl/pixel_device.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/backend/sdl/sdl_functions.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/core/worker_pool.h"

namespace engine {

static_assert(std::endian::native == std::endian::little,
              "frame pixels are 32-bit words whose bytes are red, green, blue, alpha");

namespace {

// Threads beside the caller's, and rows a band holds at least (fewer, bigger bands for a
// small picture).
constexpr int kMaxThreads = 7;
constexpr int kMinBandRows = 16;
// Vertices snap to 1/256 pixel; the edge tests are exact integers from there. Geometry beyond
// the guard band is cut off first, so the integers stay small.
constexpr int kSubpixelBits = 8;
constexpr float kSubpixels = 1 << kSubpixelBits;
constexpr float kGuard = 16384;

using Word = std::uint32_t;
constexpr Word kOpaque = 0xFF000000u;

Word Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return Word{r} | (Word{g} << 8) | (Word{b} << 16) | (Word{a} << 24);
}

Word Load(const std::uint8_t* texel) {
  Word w;
  std::memcpy(&w, texel, sizeof w);
  return w;
}

// (a * (256 - f) + b * f) / 256 in each channel, f in 0..256.
Word Mix(Word a, Word b, Word f) {
  const Word g = 256 - f;
  const Word rb = ((((a & 0x00FF00FFu) * g) + ((b & 0x00FF00FFu) * f)) >> 8) & 0x00FF00FFu;
  const Word ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// x / 255 rounded, for x up to 255 * 255.
Word Div255(Word x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// `src` (its alpha ignored) over `dst` with alpha `a` (1..254); the frame stays opaque.
Word Over(Word dst, Word src, Word a) {
  const Word ia = 255 - a;
  Word rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  Word g = (src & 0x0000FF00u) * a + (dst & 0x0000FF00u) * ia + 0x00008000u;
  g = ((g + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
  return rb | g | kOpaque;
}

void Put(Word& dst, Word src, Word a) {
  if (a >= 255)
    dst = src | kOpaque;
  else if (a > 0)
    dst = Over(dst, src, a);
}

// Each channel of `t` times the colour's (0..255).
Word Tint(Word t, Word r, Word g, Word b, Word a) {
  return Div255((t & 0xFF) * r) | (Div255(((t >> 8) & 0xFF) * g) << 8) |
         (Div255(((t >> 16) & 0xFF) * b) << 16) | (Div255((t >> 24) * a) << 24);
}

// Floor and ceiling of a / b for the bounds of rows and columns. Both are whole numbers below
// 2^53, so exact as doubles, and the division is correctly rounded: for a quotient within the
// frame, the rounding cannot carry it across a whole number (a / b lies at least 1 / |b| from
// one, far more than the rounding moves it), so the bound is exact, as integer division is,
// and twice as fast.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const double q = std::clamp(static_cast<double>(a) / static_cast<double>(b), -1e9, 1e9);
  const auto t = static_cast<std::int64_t>(q);
  return static_cast<double>(t) > q ? t - 1 : t;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  const double q = std::clamp(static_cast<double>(a) / static_cast<double>(b), -1e9, 1e9);
  const auto t = static_cast<std::int64_t>(q);
  return static_cast<double>(t) < q ? t + 1 : t;
}

// A value across a triangle: at (x, y) it is `at0 + dx * (x - x0) + dy * (y - y0)`.
struct Plane {
  float at0 = 0, dx = 0, dy = 0;
};

// 16.16 fixed point, rounded.
std::int32_t Fixed(float f) {
  const float scaled = std::clamp(f, -32000.0f, 32000.0f) * 65536.0f;
  return static_cast<std::int32_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

std::int64_t Snap(float f) {
  const float scaled = f * kSubpixels;
  return static_cast<std::int64_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
}

// The bilinear texel at 16.16 texel coordinates (texel centres at whole numbers). `kClamp`
// holds the four texels inside the picture at its edges; without it they must lie inside.
template <bool kClamp>
[[gnu::always_inline]] inline Word Sample(const TextureImage& image, std::int32_t tu,
                                          std::int32_t tv) {
  const int w = image.width;
  int x0 = tu >> 16, y0 = tv >> 16, x1 = x0 + 1, y1 = y0 + 1;
  const Word fx = static_cast<Word>(tu >> 8) & 0xFF, fy = static_cast<Word>(tv >> 8) & 0xFF;
  if constexpr (kClamp) {
    const int h = image.height;
    x0 = std::clamp(x0, 0, w - 1);
    x1 = std::clamp(x1, 0, w - 1);
    y0 = std::clamp(y0, 0, h - 1);
    y1 = std::clamp(y1, 0, h - 1);
  }
  const std::uint8_t* data = image.rgba.data();
  const std::uint8_t* row0 = data + static_cast<size_t>(y0) * static_cast<size_t>(w) * 4;
  const Word t00 = Load(row0 + x0 * 4);
  if ((fx | fy) == 0) return t00;
  const std::uint8_t* row1 = data + static_cast<size_t>(y1) * static_cast<size_t>(w) * 4;
  const Word top = Mix(t00, Load(row0 + x1 * 4), fx);
  if (fy == 0) return top;
  return Mix(top, Mix(Load(row1 + x0 * 4), Load(row1 + x1 * 4), fx), fy);
}

// What a span needs: the frame row, the picture, and the values at the span's first pixel
// centre with their steps to the next.
struct Span {
  Word* row = nullptr;
  int from = 0, to = 0;  // pixels [from, to)
  const TextureImage* image = nullptr;
  std::int32_t tu = 0, tv = 0, dtu = 0, dtv = 0;
  // Colour in 8.16 fixed point (0..255) and steps; constant when the steps are zero.
  std::int32_t c[4] = {0, 0, 0, 0}, dc[4] = {0, 0, 0, 0};
};

Word Channel(std::int32_t fixed) {
  return static_cast<Word>(std::clamp(fixed + 0x8000, 0, 255 << 16) >> 16);
}

// One span of a triangle; the template picks the work each pixel needs.
template <bool kTextured, bool kShaded, bool kBlend, bool kClamp>
void DrawPixels(Span s) {
  Word r = Channel(s.c[0]), g = Channel(s.c[1]), b = Channel(s.c[2]), a = Channel(s.c[3]);
  const bool white = (r & g & b & a) == 255;
  const Word solid = r | (g << 8) | (b << 16);
  for (int x = s.from; x < s.to; ++x) {
    if constexpr (kShaded) {
      r = Channel(s.c[0]);
      g = Channel(s.c[1]);
      b = Channel(s.c[2]);
      a = Channel(s.c[3]);
      for (int k = 0; k < 4; ++k) s.c[k] += s.dc[k];
    }
    Word& dst = s.row[x];
    if constexpr (kTextured) {
      Word t = Sample<kClamp>(*s.image, s.tu, s.tv);
      s.tu += s.dtu;
      s.tv += s.dtv;
      if (kShaded || !white) t = Tint(t, r, g, b, a);
      if constexpr (kBlend)
        Put(dst, t & 0x00FFFFFFu, t >> 24);
      else
        dst = t | kOpaque;
    } else {
      const Word colour = kShaded ? (r | (g << 8) | (b << 16)) : solid;
      if constexpr (kBlend)
        Put(dst, colour, a);
      else
        dst = colour | kOpaque;
    }
  }
}

#if defined(__SSE2__)
// The textured, tinted, blended span (most of a frame's pixels), with the four channels of a
// pixel side by side in 16-bit lanes: the same arithmetic as the word-wise path.
template <bool kClamp>
void DrawTexturedPixels(Span s) {
  const TextureImage& image = *s.image;
  const int w = image.width, h = image.height;
  const std::uint8_t* data = image.rgba.data();
  const __m128i zero = _mm_setzero_si128();
  const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i tint = _mm_setr_epi16(
      static_cast<short>(Channel(s.c[0])), static_cast<short>(Channel(s.c[1])),
      static_cast<short>(Channel(s.c[2])), static_cast<short>(Channel(s.c[3])), 0, 0, 0, 0);
  auto div255 = [&](__m128i x) {
    x = _mm_add_epi16(x, c128);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (int x = s.from; x < s.to; ++x, s.tu += s.dtu, s.tv += s.dtv) {
    int x0 = s.tu >> 16, y0 = s.tv >> 16;
    const int fx = (s.tu >> 8) & 0xFF, fy = (s.tv >> 8) & 0xFF;
    __m128i top, bottom;
    if constexpr (kClamp) {
      const int x1 = std::clamp(x0 + 1, 0, w - 1), y1 = std::clamp(y0 + 1, 0, h - 1);
      x0 = std::clamp(x0, 0, w - 1);
      y0 = std::clamp(y0, 0, h - 1);
      const std::uint8_t* row0 = data + static_cast<size_t>(y0) * static_cast<size_t>(w) * 4;
      const std::uint8_t* row1 = data + static_cast<size_t>(y1) * static_cast<size_t>(w) * 4;
      top = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(Load(row0 + x0 * 4))),
                               _mm_cvtsi32_si128(static_cast<int>(Load(row0 + x1 * 4))));
      bottom = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(Load(row1 + x0 * 4))),
                                  _mm_cvtsi32_si128(static_cast<int>(Load(row1 + x1 * 4))));
    } else {
      const std::uint8_t* row0 =
          data + (static_cast<size_t>(y0) * static_cast<size_t>(w) + static_cast<size_t>(x0)) * 4;
      top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0));
      bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + static_cast<size_t>(w) * 4));
    }
    // Four clear texels filter to a clear one: nothing to draw.
    const __m128i either = _mm_or_si128(top, bottom);
    if ((_mm_cvtsi128_si64(either) & 0xFF000000FF000000ll) == 0) continue;
    // Down the two columns, then across them: lanes 0..3 hold the filtered texel.
    const __m128i v =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero),
                                                     _mm_set1_epi16(static_cast<short>(256 - fy))),
                                     _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero),
                                                     _mm_set1_epi16(static_cast<short>(fy)))),
                       8);
    const short gx = static_cast<short>(256 - fx), hx = static_cast<short>(fx);
    const __m128i across = _mm_mullo_epi16(v, _mm_setr_epi16(gx, gx, gx, gx, hx, hx, hx, hx));
    __m128i texel = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
    texel = div255(_mm_mullo_epi16(texel, tint));
    const int a = _mm_extract_epi16(texel, 3);
    if (a == 0) continue;
    Word& dst = s.row[x];
    if (a < 255) {
      const __m128i alpha = _mm_shufflelo_epi16(texel, _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst)), zero);
      texel = div255(_mm_add_epi16(_mm_mullo_epi16(texel, alpha),
                                   _mm_mullo_epi16(under, _mm_sub_epi16(c255, alpha))));
    }
    dst = static_cast<Word>(_mm_cvtsi128_si32(_mm_packus_epi16(texel, zero))) | kOpaque;
  }
}
#endif

// A picture drawn texel for texel onto the pixels (an upright copy at its own size): no
// filtering, only the blend.
void CopyTexels(const Span& s) {
  const TextureImage& image = *s.image;
  const std::uint8_t* texel =
      image.rgba.data() + (static_cast<size_t>(s.tv >> 16) * static_cast<size_t>(image.width) +
                           static_cast<size_t>(s.tu >> 16)) *
                              4;
  for (int x = s.from; x < s.to; ++x, texel += 4) {
    const Word t = Load(texel);
    Put(s.row[x], t & 0x00FFFFFFu, t >> 24);
  }
}

template <bool kTextured, bool kShaded, bool kBlend>
void DrawSpan(Span s) {
  if constexpr (kTextured) {
    // Texels of the span's two ends, and so of all of it, inside the picture need no clamping.
    const std::int64_t n = s.to - s.from - 1;
    const std::int64_t u0 = s.tu, u1 = s.tu + s.dtu * n, v0 = s.tv, v1 = s.tv + s.dtv * n;
    const std::int64_t w = s.image->width, h = s.image->height;
    const bool inside = std::min(u0, u1) >= 0 && (std::max(u0, u1) >> 16) + 1 < w &&
                        std::min(v0, v1) >= 0 && (std::max(v0, v1) >> 16) + 1 < h;
    if (inside && !kShaded && kBlend && s.dtu == 65536 && s.dtv == 0 &&
        ((s.tu | s.tv) & 0xFFFF) == 0 && (s.c[0] & s.c[1] & s.c[2] & s.c[3]) >> 16 >= 255) {
      CopyTexels(s);
      return;
    }
#if defined(__SSE2__)
    if constexpr (!kShaded && kBlend) {
      if (inside)
        DrawTexturedPixels<false>(s);
      else
        DrawTexturedPixels<true>(s);
      return;
    }
#endif
    if (inside) {
      DrawPixels<true, kShaded, kBlend, false>(s);
      return;
    }
  }
  DrawPixels<kTextured, kShaded, kBlend, true>(s);
}

using SpanFunction = void (*)(Span);

SpanFunction SpanFor(bool textured, bool shaded, bool blend) {
  static constexpr SpanFunction table[8] = {
      DrawSpan<false, false, false>, DrawSpan<false, false, true>, DrawSpan<false, true, false>,
      DrawSpan<false, true, true>,   DrawSpan<true, false, false>, DrawSpan<true, false, true>,
      DrawSpan<true, true, false>,   DrawSpan<true, true, true>};
  return table[(textured ? 4 : 0) | (shaded ? 2 : 0) | (blend ? 1 : 0)];
}

// The rows [top, bottom) and columns [0, width) of the frame that a band draws.
struct Band {
  Word* frame;
  int width, top, bottom;
};

void DrawTriangle(const Band& band, const TextureImage* image, bool blend, RasterVertex v0,
                  RasterVertex v1, RasterVertex v2) {
  const RasterVertex* v[3] = {&v0, &v1, &v2};
  std::int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    X[i] = Snap(v[i]->x);
    Y[i] = Snap(v[i]->y);
  }
  std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    area = -area;
  }
  const std::int64_t yMin = std::min({Y[0], Y[1], Y[2]}), yMax = std::max({Y[0], Y[1], Y[2]});
  const std::int64_t half = 1 << (kSubpixelBits - 1), one = 1 << kSubpixelBits;
  // Rows whose pixel centres (row + 1/2) lie within the triangle's height.
  const int rowFrom = static_cast<int>(std::max<std::int64_t>(band.top, CeilDiv(yMin - half, one)));
  const int rowTo =
      static_cast<int>(std::min<std::int64_t>(band.bottom - 1, FloorDiv(yMax - half, one)));
  if (rowFrom > rowTo) return;

  // Edge i runs from vertex i to vertex i + 1; inside, each edge's E = A x + B y + C is
  // positive, or zero on a top or left edge (so a shared edge's pixels go to one side only).
  std::int64_t A[3], B[3], C[3], bias[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    A[i] = -(Y[j] - Y[i]);
    B[i] = X[j] - X[i];
    C[i] = -(A[i] * X[i] + B[i] * Y[i]);
    const bool topLeft = A[i] > 0 || (A[i] == 0 && B[i] > 0);
    bias[i] = topLeft ? 0 : 1;
  }

  // Values across the triangle, from the snapped corners.
  const float x0 = static_cast<float>(X[0]) / kSubpixels,
              y0 = static_cast<float>(Y[0]) / kSubpixels;
  const float dx1 = static_cast<float>(X[1] - X[0]) / kSubpixels,
              dy1 = static_cast<float>(Y[1] - Y[0]) / kSubpixels;
  const float dx2 = static_cast<float>(X[2] - X[0]) / kSubpixels,
              dy2 = static_cast<float>(Y[2] - Y[0]) / kSubpixels;
  const float inverseArea = 1.0f / (dx1 * dy2 - dy1 * dx2);
  auto plane = [&](float q0, float q1, float q2) {
    const float d1 = q1 - q0, d2 = q2 - q0;
    return Plane{q0, (d1 * dy2 - d2 * dy1) * inverseArea, (d2 * dx1 - d1 * dx2) * inverseArea};
  };
  const bool shaded = v[0]->r != v[1]->r || v[0]->g != v[1]->g || v[0]->b != v[1]->b ||
                      v[0]->a != v[1]->a || v[0]->r != v[2]->r || v[0]->g != v[2]->g ||
                      v[0]->b != v[2]->b || v[0]->a != v[2]->a;
  Plane colour[4];
  if (shaded) {
    colour[0] = plane(v[0]->r, v[1]->r, v[2]->r);
    colour[1] = plane(v[0]->g, v[1]->g, v[2]->g);
    colour[2] = plane(v[0]->b, v[1]->b, v[2]->b);
    colour[3] = plane(v[0]->a, v[1]->a, v[2]->a);
  } else {
    colour[0].at0 = v[0]->r;
    colour[1].at0 = v[0]->g;
    colour[2].at0 = v[0]->b;
    colour[3].at0 = v[0]->a;
  }
  // An untextured, constant, fully transparent triangle changes nothing.
  if (!image && !shaded && v[0]->a == 0 && blend) return;
  Plane tu, tv;
  if (image) {
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    tu = plane(v[0]->u * w - 0.5f, v[1]->u * w - 0.5f, v[2]->u * w - 0.5f);
    tv = plane(v[0]->v * h - 0.5f, v[1]->v * h - 0.5f, v[2]->v * h - 0.5f);
  }
  const SpanFunction draw = SpanFor(image != nullptr, shaded, blend);

  for (int row = rowFrom; row <= rowTo; ++row) {
    const std::int64_t py = static_cast<std::int64_t>(row) * one + half;
    std::int64_t from = 0, to = band.width - 1;
    for (int i = 0; i < 3 && from <= to; ++i) {
      // Pixel column c (centre c * one + half) is inside when A (c one + half) + K >= 0.
      const std::int64_t K = B[i] * py + C[i] - bias[i];
      const std::int64_t rest = -K - A[i] * half;
      if (A[i] > 0)
        from = std::max(from, CeilDiv(rest, A[i] * one));
      else if (A[i] < 0)
        to = std::min(to, FloorDiv(rest, A[i] * one));
      else if (K < 0)
        to = -1;
    }
    if (from > to) continue;
    Span span;
    span.row = band.frame + static_cast<size_t>(row) * static_cast<size_t>(band.width);
    span.from = static_cast<int>(from);
    span.to = static_cast<int>(to) + 1;
    const float ox = static_cast<float>(from) + 0.5f - x0, oy = static_cast<float>(row) + 0.5f - y0;
    for (int k = 0; k < 4; ++k) {
      const Plane& p = colour[k];
      span.c[k] = Fixed(p.at0 + p.dx * ox + p.dy * oy);
      span.dc[k] = Fixed(p.dx);
    }
    if (image) {
      span.image = image;
      span.tu = Fixed(tu.at0 + tu.dx * ox + tu.dy * oy);
      span.tv = Fixed(tv.at0 + tv.dx * ox + tv.dy * oy);
      span.dtu = Fixed(tu.dx);
      span.dtv = Fixed(tv.dx);
    }
    draw(span);
  }
}

// Keeps the part of a polygon on one side of a line x = limit (axis 0) or y = limit (axis 1).
std::vector<RasterVertex> ClipPolygon(const std::vector<RasterVertex>& poly, int axis, float limit,
                                      float sign) {
  std::vector<RasterVertex> out;
  auto coord = [axis](const RasterVertex& p) { return axis == 0 ? p.x : p.y; };
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  auto byte = [&](std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(lerp(a, b, t), 0.0f, 255.0f)));
  };
  for (size_t i = 0; i < poly.size(); ++i) {
    const RasterVertex& a = poly[i];
    const RasterVertex& b = poly[(i + 1) % poly.size()];
    const float da = (coord(a) - limit) * sign, db = (coord(b) - limit) * sign;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      out.push_back({lerp(a.x, b.x, t), lerp(a.y, b.y, t), byte(a.r, b.r, t), byte(a.g, b.g, t),
                     byte(a.b, b.b, t), byte(a.a, b.a, t), lerp(a.u, b.u, t), lerp(a.v, b.v, t)});
    }
  }
  return out;
}

bool WithinGuard(const RasterVertex& v) {
  return std::fabs(v.x) < kGuard && std::fabs(v.y) < kGuard;
}

void DrawClipped(const Band& band, const TextureImage* image, bool blend, const RasterVertex& a,
                 const RasterVertex& b, const RasterVertex& c) {
  // Most triangles lie in another band, or beside the frame.
  const float top = static_cast<float>(band.top) - 1, bottom = static_cast<float>(band.bottom) + 1;
  if ((a.y < top && b.y < top && c.y < top) || (a.y > bottom && b.y > bottom && c.y > bottom) ||
      (a.x < -1 && b.x < -1 && c.x < -1))
    return;
  const float right = static_cast<float>(band.width) + 1;
  if (a.x > right && b.x > right && c.x > right) return;
  if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) return;
  if (WithinGuard(a) && WithinGuard(b) && WithinGuard(c)) {
    DrawTriangle(band, image, blend, a, b, c);
    return;
  }
  std::vector<RasterVertex> poly{a, b, c};
  for (int axis = 0; axis < 2; ++axis) {
    poly = ClipPolygon(poly, axis, -kGuard + 1, 1);
    poly = ClipPolygon(poly, axis, kGuard - 1, -1);
  }
  for (size_t k = 2; k < poly.size(); ++k)
    DrawTriangle(band, image, blend, poly[0], poly[k - 1], poly[k]);
}

Word SwapRedBlue(Word p) {
  return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}

}  // namespace

PixelDevice::PixelDevice(const TextureStore& store, int threads) : store_(store) {
  const int count = threads < 0 ? WorkerPool::ThreadsForMachine(kMaxThreads) : threads;
  if (count > 0) pool_ = std::make_unique<WorkerPool>(count);
}

PixelDevice::~PixelDevice() = default;

void PixelDevice::SetTarget(void* pixels, int pitch, bool redFirst) {
  target_ = pixels;
  targetPitch_ = pitch;
  targetRedFirst_ = redFirst;
}

const std::uint8_t* PixelDevice::pixels() const {
  return reinterpret_cast<const std::uint8_t*>(frame_.data());
}

void PixelDevice::Begin(int width, int height, RasterColor background) {
  if (PruneDue())
    std::erase_if(cut_, [this](const auto& entry) {
      return !store_.Holds(entry.first.first, entry.second.version);
    });
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  frame_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  background_ = Pack(background.r, background.g, background.b, 255);
  vertices_.clear();
  commands_.clear();
}

void PixelDevice::Finish() {
  const int threads = pool_ ? pool_->threads() + 1 : 1;
  bands_ = std::clamp(std::min(threads * 2, height_ / kMinBandRows), 1, 64);
  if (height_ > 0 && width_ > 0) {
    if (pool_)
      pool_->Run(bands_, [this](int band) { DrawBand(band); });
    else
      for (int band = 0; band < bands_; ++band) DrawBand(band);
  }
  vertices_.clear();
  commands_.clear();
  freed_.clear();
}

void PixelDevice::DrawBand(int index) {
  const int top = static_cast<int>(static_cast<long long>(height_) * index / bands_);
  const int bottom = static_cast<int>(static_cast<long long>(height_) * (index + 1) / bands_);
  Word* frame = frame_.data();
  const size_t rowWords = static_cast<size_t>(width_);
  std::fill(frame + static_cast<size_t>(top) * rowWords,
            frame + static_cast<size_t>(bottom) * rowWords, background_);
  const Band band{frame, width_, top, bottom};
  for (const Command& command : commands_) {
    const RasterVertex* v = vertices_.data() + command.first;
    for (int i = 0; i + 2 < command.count; i += 3)
      DrawClipped(band, command.image, command.blend, v[i], v[i + 1], v[i + 2]);
  }
  if (!target_) return;
  for (int row = top; row < bottom; ++row) {
    const Word* from = frame + static_cast<size_t>(row) * rowWords;
    auto* to =
        reinterpret_cast<Word*>(static_cast<std::uint8_t*>(target_) +
                                static_cast<size_t>(row) * static_cast<size_t>(targetPitch_));
    if (targetRedFirst_)
      std::memcpy(to, from, rowWords * sizeof(Word));
    else
      for (size_t x = 0; x < rowWords; ++x) to[x] = SwapRedBlue(from[x]);
  }
}

RasterTexture PixelDevice::Texture(const std::string& name, float cutoff) {
  const TextureImage* image = store_.Find(name);
  if (!image) return {};
  const int step = CutoffStep(cutoff);
  if (step > 0) {
    CutEntry& entry = cut_[{name, step}];
    if (!entry.image || entry.version != image->version) {
      auto cut = std::make_unique<TextureImage>();
      cut->width = image->width;
      cut->height = image->height;
      cut->rgba = CutAlpha(*image, step);
      if (entry.image) freed_.push_back(std::move(entry.image));
      entry.image = std::move(cut);
      entry.version = image->version;
    }
    image = entry.image.get();
  }
  return {const_cast<TextureImage*>(image), image->width, image->height};
}

RasterTexture PixelDevice::Upload(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  auto image = std::make_unique<TextureImage>();
  image->width = surface->w;
  image->height = surface->h;
  image->rgba.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
  const SdlFunctions& sdl = SdlFunctions::Opened();
  if (sdl.ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_RGBA32, image->rgba.data(),
                        surface->w * 4) != 0)
    return {};
  const int w = image->width, h = image->height;
  return {image.release(), w, h};
}

void PixelDevice::Free(RasterTexture texture) {
  if (texture) freed_.emplace_back(static_cast<TextureImage*>(texture.handle));
}

void PixelDevice::Triangles(RasterTexture texture, const RasterVertex* vertices, int count,
                            bool blend) {
  if (count < 3) return;
  Command command;
  command.image = static_cast<const TextureImage*>(texture.handle);
  command.first = static_cast<int>(vertices_.size());
  command.count = count;
  command.blend = blend;
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  commands_.push_back(command);
}

void PixelDevice::Copy(RasterTexture texture, const Rect& source, const Rect& target, bool flipX,
                       bool flipY, RasterColor color) {
  if (!texture || texture.width <= 0 || texture.height <= 0) return;
  const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
  float u0 = source.x / w, u1 = (source.x + source.width) / w;
  float v0 = source.y / h, v1 = (source.y + source.height) / h;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const float x0 = target.x, x1 = target.x + target.width;
  const float y0 = target.y, y1 = target.y + target.height;
  auto corner = [&](float x, float y, float u, float v) {
    return RasterVertex{x, y, color.r, color.g, color.b, color.a, u, v};
  };
  const RasterVertex quad[6] = {corner(x0, y0, u0, v0), corner(x1, y0, u1, v0),
                                corner(x1, y1, u1, v1), corner(x0, y0, u0, v0),
                                corner(x1, y1, u1, v1), corner(x0, y1, u0, v1)};
  Triangles(texture, quad, 6, true);
}

}  // namespace engine
