// The bosses' templates for the registry's boss slots: slot 1, the DEFAULT boss (the Captain,
// captain_template.h), and slot 2, the cage of the rescue levels (the bars as one picture of a
// 2 x 2 atlas whose fourth cell is the bare floor left when it breaks, its sparks and its flying
// bars, its clank and crash). Slots 3 to 5 (Zombopoleon, the
// king, Dracula) stay empty until those kinds exist. Also the frog that sits in the FROGGY
// cage: its figure only, with no behaviour.
#pragma once

#include <string>

#include "engine/core/template.h"

class Prefabs;

namespace boss_templates {

struct Figures {
  std::string boss = "captain";
  std::string frog = "frog";
};

// Template of boss slot `slot`; empty for a slot without a kind yet.
engine::Template BossTemplate(int slot, const Figures& figures = {});
// The caged frog: a figure that idles and cheers.
engine::Template CagedFrogTemplate(const Figures& figures = {});
// Fills the registry's boss slots (0 to 5) and, when empty, its caged frog.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

// Size in world units of the cage's picture (one cell of its atlas) before the boss's scale.
inline constexpr float kCageWidth = 1.15f;
inline constexpr float kCageHeight = 1.3f;

}  // namespace boss_templates
