// The scene data every fighter and shot of the battle carries beside its figure: the sound a
// fighter makes when its reload starts, the glow each gadget level puts on it, the sparkle a
// shot leaves where it strikes, and the flames of a burning walker that the registry holds for
// the walkers to copy.
#pragma once

#include <array>

#include "engine/core/template.h"

class BasePlant;
class Prefabs;

namespace fighter_dressing {

// Gadget levels 1 to 3 tint the glow from a pale gold to a hot white.
inline constexpr int kGadgetLevels = 3;

// Gives a fighter its reload sound and its gadget glows.
void Dress(BasePlant& plant);
// The glow of gadget level `level` (1 to 3).
engine::Template GadgetGlow(int level);
// A shot's impact sparkle: a short-lived star at the point of impact.
engine::Template ImpactSparkle();
// Fills the registry's burning flames, which the walkers copy, where the scene has not set
// them. (The small blast the super bursts copy, effect slot 4, comes with the air drops.)
void FillEffects(Prefabs& prefabs);

}  // namespace fighter_dressing
