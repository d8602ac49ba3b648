// The scene data every fighter and shot of the battle carries beside its figure: the sound a
// fighter makes when its reload starts, the glow each gadget level puts on it, the sparkle a
// shot leaves where it strikes, and the registry's shared effects the fighters and walkers
// copy (the small blast of the super bursts, the flames of a burning walker).
#pragma once

#include <array>

#include "engine/core/template.h"

class BasePlant;
class Prefabs;

namespace fighter_dressing {

// Gadget levels 1 to 3 tint the glow from a pale gold to a hot white.
inline constexpr int kGadgetLevels = 3;
// The registry's effect slot of the small blast.
inline constexpr int kSmallBlastEffect = 4;

// Gives a fighter its reload sound and its gadget glows.
void Dress(BasePlant& plant);
// The glow of gadget level `level` (1 to 3).
engine::Template GadgetGlow(int level);
// A shot's impact sparkle: a short-lived star at the point of impact.
engine::Template ImpactSparkle();
// Fills the registry's shared effects the fighters and walkers copy, where the scene has not
// set them: the small blast (effect slot 4) and the burning flames.
void FillEffects(Prefabs& prefabs);

}  // namespace fighter_dressing
