// The bot against the gorillas and the walking boss, as a person plays them: a gorilla swinging
// or sliding in is about to strike a bag wherever it hangs now, so it is shot as urgently as a
// walker at the bags; one that has struck or is hopping away can no longer be hit, and nobody
// wastes a round on it. Dyson is a walker too big to miss: every shot is worth it, a blast
// included, and it goes first once it is as near the bags as a walker would be.
#pragma once

#include <optional>

class BaseEnemy;

namespace bot_gorillas {

// A gorilla that has struck its bag or is leaving the field.
bool Leaving(const BaseEnemy& enemy);
// The walking boss: a single target worth a blast.
bool WorthABlast(const BaseEnemy& enemy);
// The score of a gorilla or the walking boss at `column`; none for every other kind.
std::optional<float> Score(const BaseEnemy& enemy, float column, bool splash);

}  // namespace bot_gorillas
