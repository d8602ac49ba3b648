// Random sources with the semantics the game relies on: `Random` is the shared uniform source
// (one seed for a whole run); `SystemRandom` is a separate seedable integer generator.
//
// The shared source starts from a seed taken from the time at its first use unless
// `InitState` sets one; the same seed always gives the same sequence, so a run started with
// --seed replays exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); answers min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  // Restarts the shared sequence from a seed.
  static void InitState(std::uint32_t seed);
  // The seed the shared sequence last started from (to log it and replay a run).
  static std::uint32_t Seed();
  // The next raw 32 bits of the shared sequence.
  static std::uint32_t NextBits();
};

// An index into `count` items from a draw in [0, 1]: floor(draw * count), where a draw of
// exactly 1 answers the last item instead of one past the end. 0 when count <= 0.
int IndexForDraw(float draw, int count);
// A uniform index in [0, count) from the shared source; 0 when count <= 0.
int RandomIndex(int count);

// A seedable generator of non-negative integers and doubles, independent of `Random`.
class SystemRandom {
 public:
  SystemRandom();  // seeded from the shared source
  explicit SystemRandom(int seed);
  int Next();                           // [0, 2^31 - 1)
  int Next(int maxExclusive);           // [0, maxExclusive); 0 when maxExclusive <= 0
  int Next(int min, int maxExclusive);  // [min, maxExclusive); min when maxExclusive <= min
  double NextDouble();                  // [0, 1)

 private:
  std::uint64_t state_[2];
  std::uint64_t NextBits();
  void Seed(std::uint64_t seed);
  // Uniform in [0, span) for 1 <= span <= 2^32, without bias.
  std::uint64_t Below(std::uint64_t span);
};

}  // namespace engine
