// The templates of the King and of Zombopoleon for the registry's boss slots 4 (KING) and 3
// (ZOMBOPOLEON), with their bullets. Each boss is drawn from its figure (data/figures), whose
// clips carry the boss's clip names; the King throws from the bone of its orb, Zombopoleon
// fires from the muzzle of its cannon and hides the bone of its ball while the cannon is
// loaded. The figure names can be replaced (tests use their own small figures).
#pragma once

#include <string>

#include "engine/core/template.h"

class Prefabs;

namespace kings_templates {

struct Figures {
  std::string king = "king";
  std::string zombopoleon = "zombopoleon";
};

inline constexpr int kZombopoleonSlot = 3;
inline constexpr int kKingSlot = 4;

engine::Template KingTemplate(const Figures& figures = {});
engine::Template KingBulletTemplate();
engine::Template ZombopoleonTemplate(const Figures& figures = {});
engine::Template ZombopoleonBulletTemplate();
// Fills the registry's boss slots 3 and 4.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

}  // namespace kings_templates
