// The template of the DEFAULT boss slot: the Captain, drawn from its figure (clips "idle",
// "idle4" hurt, "idle2" the cheer for planes, "idle3" the idle special, "death", "retire"; its
// pictures a 2 x 2 atlas of four damage looks), with its cheer, its yawn, its hurt cry and the
// groan of its fall.
#pragma once

#include <string>

#include "engine/core/template.h"

namespace captain_template {

engine::Template Template(const std::string& figure);

}  // namespace captain_template
