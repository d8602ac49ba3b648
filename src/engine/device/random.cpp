/*
 * Draws random numbers from one process-wide sequence behind the static functions, and from a
 * separate state in each SystemRandom. Both expand their seeds with SplitMix64 and share
 * UniformBelow for integer ranges, which may use up more than one draw. A SystemRandom made
 * without a seed takes two draws from the shared sequence, so creating one shifts what later
 * shared calls return.
 */
#include "engine/device/random.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Advances x in place, so repeated calls on one variable give successive words.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl32(std::uint32_t x, int k) {
  // k must stay within 1 to 31, since a shift by the full width is undefined.
  return (x << k) | (x >> (32 - k));
}
std::uint64_t Rotl64(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

// The shared sequence: xoshiro128** over four 32-bit words expanded from the seed.
struct SharedState {
  std::uint32_t seed = 0;
  std::uint32_t s[4] = {};

  void Start(std::uint32_t newSeed) {
    seed = newSeed;
    std::uint64_t x = newSeed;
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    s[0] = static_cast<std::uint32_t>(a);
    s[1] = static_cast<std::uint32_t>(a >> 32);
    s[2] = static_cast<std::uint32_t>(b);
    s[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would produce zeros forever, because xor, shift and rotate cannot leave
    // it.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
  }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl32(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl32(s[3], 11);
    return result;
  }
};

SharedState& Shared() {
  // The clock seed is set on first access, even when that access is InitState, which then
  // overwrites it.
  static SharedState state = [] {
    SharedState fresh;
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t mix =
        static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(steady) << 17);
    fresh.Start(static_cast<std::uint32_t>(SplitMix64(mix)));
    return fresh;
  }();
  return state;
}

// Uniform in [0, span) for 1 <= span <= 2^32 from 32-bit draws (Lemire's method, no bias).
template <typename Draw>
std::uint64_t UniformBelow(std::uint64_t span, Draw draw) {
  // This span would become 0 as a 32-bit divisor below, and a raw draw is already uniform over it.
  if (span == (1ull << 32)) return draw();
  std::uint64_t product = static_cast<std::uint64_t>(draw()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  // The high half of the product is the result and the low half decides rejection. The division
  // runs only when low is under span. For span 6 the threshold is 4, so a draw of 0 (low 0) is
  // redrawn, while a draw of 1 (low 6) returns 0.
  if (low < span) {
    const std::uint32_t threshold =
        static_cast<std::uint32_t>((1ull << 32) - span) % static_cast<std::uint32_t>(span);
    while (low < threshold) {
      product = static_cast<std::uint64_t>(draw()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return product >> 32;
}

}  // namespace

float Random::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly and never beyond.
  return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float result = min + (max - min) * value();
  // Rounding must not step outside the range.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
  // An empty or reversed range returns min without using a draw.
  if (maxExclusive <= min) return min;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(UniformBelow(span, NextBits)));
}

void Random::InitState(std::uint32_t seed) {
  Shared().Start(seed);
}

std::uint32_t Random::Seed() {
  // The seed last started with, not the current position in the sequence.
  return Shared().seed;
}

std::uint32_t Random::NextBits() {
  return Shared().Next();
}

int IndexForDraw(float draw, int count) {
  if (count <= 0) return 0;
  const double scaled = std::floor(static_cast<double>(draw) * count);
  if (!(scaled >= 0)) return 0;  // also a NaN draw
  // A draw of exactly 1 lands on count and is pulled back: with count 5, 0.5 gives 2 and 1 gives
  // 4.
  return scaled >= count ? count - 1 : static_cast<int>(scaled);
}

int RandomIndex(int count) {
  return IndexForDraw(Random::value(), count);
}

SystemRandom::SystemRandom() {
  // A separate statement fixes which draw becomes the high half; within one expression the order
  // would be unspecified.
  const std::uint64_t high = Random::NextBits();
  Seed((high << 32) | Random::NextBits());
}

SystemRandom::SystemRandom(int seed) {
  // Going through 32 bits prevents sign extension, so -1 seeds as 0xFFFFFFFF.
  Seed(static_cast<std::uint32_t>(seed));
}

void SystemRandom::Seed(std::uint64_t seed) {
  state_[0] = SplitMix64(seed);
  state_[1] = SplitMix64(seed);
  if ((state_[0] | state_[1]) == 0) state_[0] = 1;
}

std::uint64_t SystemRandom::NextBits() {
  // xoroshiro128+
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = Rotl64(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = Rotl64(s1, 37);
  return result;
}

std::uint64_t SystemRandom::Below(std::uint64_t span) {
  // The high bits of xoroshiro128+ are its best ones.
  return UniformBelow(span, [this] { return static_cast<std::uint32_t>(NextBits() >> 32); });
}

int SystemRandom::Next() {
  // The bound is exclusive, so the largest result is INT_MAX - 1.
  return static_cast<int>(Below(static_cast<std::uint64_t>(INT_MAX)));
}

int SystemRandom::Next(int maxExclusive) {
  return Next(0, maxExclusive);
}

int SystemRandom::Next(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widening before subtracting avoids int overflow, as from INT_MIN to INT_MAX.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

double SystemRandom::NextDouble() {
  // The top 53 bits fit a double exactly, so the result reaches at most 1 - 2^-53, never 1.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

}  // namespace engine
