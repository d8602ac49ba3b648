// The templates of the gorillas and of the walking boss. The small gorilla (GORILLA) hangs from
// a long liana, the big one (GORILLA_BIG) from a rope: each piece is a picture child of the
// gorilla, with its `Liana` component disabled until the gorilla lets go. Which gorilla is big
// is told by its figure, which alone has the drumming clips "spc_start" and "spc_loop". Dyson,
// the walking boss, goes into the enemy slot the spawner makes it from (`DYSON_TEMPLATE_SLOT`):
// a walker drawn large, with its landing thud and the sound of its special move.
#pragma once

#include <string>

#include "battle/enemy_type.h"
#include "engine/core/template.h"

class Prefabs;

namespace gorilla_templates {

struct Figures {
  std::string gorilla = "gorilla";
  std::string gorillaBig = "gorilla_big";
  std::string dyson = "dyson";
};

// Drawing group of the walking boss among the walkers: in front of all of them.
inline constexpr int kDysonPriority = 9;

// The template of `kind` (GORILLA, GORILLA_BIG, or the walking boss's slot value 18); empty
// for any other kind.
engine::Template Template(ENEMY_TYPE kind, const Figures& figures = {});

// Fills the registry's gorilla slots and the walking boss's slot.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

}  // namespace gorilla_templates
