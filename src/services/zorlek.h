// A developer's check of values of a type chosen at run time: `Get<T>` answers 5 for int,
// 1.23456 for float and nothing for any other type; the first frame logs the first two.
#pragma once

#include <any>
#include <type_traits>

#include "engine/core/component.h"

class zorlek : public engine::Component {
 public:
  template <class T>
  static std::any Get() {
    if constexpr (std::is_same_v<T, int>) return 5;
    if constexpr (std::is_same_v<T, float>) return 1.23456f;
    return {};
  }
  void OnFirstFrame() override;
};
