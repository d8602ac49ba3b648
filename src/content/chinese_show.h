// Shows its object only in China (`chinese_show`) or only outside it (`english_show`), checked
// on its first frame and each time it is shown.
#pragma once

#include "engine/core/component.h"

class Chinese_show : public engine::Component {
 public:
  enum class showType : int { chinese_show = 0, english_show = 1 };
  showType chinaShow = showType::chinese_show;

  void OnFirstFrame() override { showorhide(); }
  void OnActivate() override { showorhide(); }
  void showorhide();
};
