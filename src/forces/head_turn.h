// How the straight shooters turn their heads towards the aim point in each phase, blended with
// the pose the current clip gives the head (`c`). Our figures are flat, so the head turns about
// the depth axis; the aim angle is the angle of the line from the mouth to the aim point.
#pragma once

#include "forces/plant_phase.h"

class BasePlant;

namespace head_turn {

// The sunflower's and the corn's turn: towards the aim angle `a` while aim starts (weight
// t / len1), held at it while aiming and attacking, back to the clip's pose while the attack
// ends (weight t / len5); the clip's pose otherwise. A phase length of 0 leaves the pose.
float Towards(PLANT_PHASE phase, float t, float len1, float len5, float a, float c);
// The peas' and the cucumber's turn: the clip's pose plus `d` x k, k rising over the aim
// start, 1 while aiming and attacking, falling over the attack's end.
float Offset(PLANT_PHASE phase, float t, float len1, float len5, float d, float c);
// The lobbers' turn: as `Towards` until the attack ends; then the head swings back to the
// clip's pose over the first half of the attack's end and rests on it for the second half.
float Lob(PLANT_PHASE phase, float t, float len1, float len5, float a, float c);

// Whether `Towards`, `Offset` and `Lob` read the aim (`a` or `d`) in that phase: the clip's
// pose alone holds before the aim starts, after the attack ends and wherever a phase length
// of 0 leaves the pose, so the aim need not be worked out there.
bool UsesAim(PLANT_PHASE phase, float len1, float len5);

// The angle in degrees of the line from the fighter's mouth to its aim point.
float AimAngle(const BasePlant& plant);
// The aim angle times `share` when the fighter's phase reads it, else 0 (which it does not read).
float Aim(const BasePlant& plant, float share, float len1, float len5);
// The pose the clip gives the fighter's head now (degrees), 0 without a head or clip.
float ClipAngle(const BasePlant& plant);
// Turns the head to `angle`: the head's own turn is what `angle` adds over the clip's pose
// `c` (the figure draws the clip's pose on top of the head's turn). A head already turned so
// is left as it is.
void Apply(BasePlant& plant, float angle, float c);

// Turns the head for the fighter's current phase the sunflower's way (`Towards`) or the peas'
// way (`Offset`), with `share` x the aim angle.
void TurnTowards(BasePlant& plant, float share);
void TurnByOffset(BasePlant& plant, float share);

}  // namespace head_turn
