// Line breaking for Chinese (and the Latin words mixed into it): a line may break between any
// two CJK characters, at spaces, and between a Latin word and a CJK character; a Latin word
// stays whole; closing punctuation ("，。！？）」" and the like) never starts a line and opening
// punctuation ("（「《" ...) never ends one. "\n" always breaks. A word wider than a whole line
// is the only thing cut inside, character by character.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LineBreaker {
 public:
  // Width of a piece of text in whatever unit `maxWidth` uses.
  using Measure = std::function<float(std::string_view)>;

  // The lines of `text` no wider than `maxWidth` (0 or less: break only at "\n"). Spaces at
  // the ends of broken lines are dropped.
  static std::vector<std::string> Break(std::string_view text, float maxWidth,
                                        const Measure& measure);

  static bool IsCjk(char32_t c);
  static bool IsClosing(char32_t c);
  static bool IsOpening(char32_t c);
};

}  // namespace engine
