// Stacks the parts of the shop's right-hand list one under another each frame: the headings
// and the sales, coin-pack, medal-pack and free-reward lists, each as tall as its list is now
// (a list that refills changes its height), then has the scroll view place its rows again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class ScrollList;

class ShopSections : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> content;
  engine::Ref<ScrollList> scroll;

  void LateTick() override;
  // Stacks the parts now.
  void Stack();
};
