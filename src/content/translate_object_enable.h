// Translates its own label (and what lies under it) by region each time it is shown, for
// labels whose text a screen sets anew before showing them.
#pragma once

#include "engine/core/component.h"

class TranslateObject_enable : public engine::Component {
 public:
  void OnActivate() override { changetext(); }
  void changetext();
};
