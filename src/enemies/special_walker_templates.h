// The templates of the special walkers: the two gravediggers with the plate they carry, the
// shuffler, the kamikaze with its wick and the pyrotechnist with its rocket and wick. Each is
// drawn from its figure (`data/figures/NAME.json`), whose clips carry the walker's clip names
// and the kind's extra ones ("mov2", "spc_start", "death2", ...), with the walker's effect
// visuals as children. The carried things are children of the walker: hidden until they are
// thrown or planted, and drawn meanwhile by a part of the walker's own figure ("plate",
// "rocket"); the wicks sit on the bones of the figures' "wick" and "fuse" parts.
#pragma once

#include <string>

#include "battle/enemy_type.h"
#include "engine/core/template.h"

namespace special_walker_templates {

struct Figures {
  std::string gravedigger = "gravedigger";
  std::string seniorGravedigger = "senior_gravedigger";
  std::string shuffler = "shuffler";
  std::string kamikaze = "kamikaze";
  std::string pyrotechnist = "pyrotechnist";
  std::string plate = "plate";
  std::string rocket = "rocket";
};

// Drawing groups of the kinds (the plain walkers are 0 and 1).
inline constexpr int kGravediggerPriority = 2;
inline constexpr int kShufflerPriority = 3;
inline constexpr int kKamikazePriority = 4;
inline constexpr int kPyrotechnistPriority = 5;

// The kinds built here.
inline constexpr ENEMY_TYPE kKinds[] = {ENEMY_TYPE::GRAVEDIGGER, ENEMY_TYPE::SENIOR_GRAVEDIGGER,
                                        ENEMY_TYPE::SHUFFLER, ENEMY_TYPE::KAMIKAZE,
                                        ENEMY_TYPE::PYROTECHNIST};

// The template of `kind`; empty for a kind not built here.
engine::Template Template(ENEMY_TYPE kind, const Figures& figures = {});

}  // namespace special_walker_templates
