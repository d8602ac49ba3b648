/*
 * Works out a head's turn in three steps: read the angle the clip gives the head, blend it with
 * the aim angle by phase and time, and write the difference to the head's transform. The blends
 * are pure functions of their arguments; the fighter's state is read around them, and `Apply`
 * alone changes the head.
 */
#include "forces/head_turn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "forces/base_plant.h"

namespace head_turn {

float Towards(PLANT_PHASE phase, float t, float len1, float len5, float a, float c) {
  switch (phase) {
    case PLANT_PHASE::AIM_START: {
      if (len1 <= 0) return c;
      // The weight isn't clamped, so `t` has to stay within the phase. Halfway through, an aim of
      // 40 and a clip pose of 10 give 25.
      const float w = t / len1;
      return a * w + c * (1 - w);
    }
    case PLANT_PHASE::AIM_LOOP:
    case PLANT_PHASE::ATTACK:
    case PLANT_PHASE::ATTACK_LOOP:
      return a;
    case PLANT_PHASE::ATTACK_END: {
      if (len5 <= 0) return c;
      const float w = t / len5;
      return c * w + a * (1 - w);
    }
    default:
      return c;
  }
}

float Lob(PLANT_PHASE phase, float t, float len1, float len5, float a, float c) {
  if (phase != PLANT_PHASE::ATTACK_END) return Towards(phase, t, len1, len5, a, c);
  if (len5 <= 0) return c;
  // With a length of 1, `t` = 0.25 gives weight 0.5 and everything from 0.5 on gives 1; without
  // the cap the head would swing past the clip's pose.
  const float w = std::min(2 * t / len5, 1.0f);
  return c * w + a * (1 - w);
}

// `d` is added to the clip's pose instead of replacing it, so the clip's own head motion still
// shows while the aim is held.
float Offset(PLANT_PHASE phase, float t, float len1, float len5, float d, float c) {
  switch (phase) {
    case PLANT_PHASE::AIM_START:
      return len1 <= 0 ? c : c + d * (t / len1);
    case PLANT_PHASE::AIM_LOOP:
    case PLANT_PHASE::ATTACK:
    case PLANT_PHASE::ATTACK_LOOP:
      return c + d;
    case PLANT_PHASE::ATTACK_END:
      return len5 <= 0 ? c : c + d * (1 - t / len5);
    default:
      return c;
  }
}

// These cases must match those of the three blends: a phase that reads the aim there but is
// missing here would get an aim of 0. The negated tests are the exact opposites of the blends'
// early returns.
bool UsesAim(PLANT_PHASE phase, float len1, float len5) {
  switch (phase) {
    case PLANT_PHASE::AIM_START:
      return !(len1 <= 0);
    case PLANT_PHASE::AIM_LOOP:
    case PLANT_PHASE::ATTACK:
    case PLANT_PHASE::ATTACK_LOOP:
      return true;
    case PLANT_PHASE::ATTACK_END:
      return !(len5 <= 0);
    default:
      return false;
  }
}

float AimAngle(const BasePlant& plant) {
  const engine::Vec3 mouth = plant.MouthPosition();
  return std::atan2(plant._aimPosition.y - mouth.y, plant._aimPosition.x - mouth.x) *
         engine::mathf::kRad2Deg;
}

float ClipAngle(const BasePlant& plant) {
  const engine::Object* head = plant.head_.get();
  const engine::Animation* anim = plant.anim.get();
  if (!head || !anim) return 0;
  const std::string& name = head->name();
  const engine::Figure* figure = anim->figure().get();
  if (!figure) return anim->PoseOf(name).angle;
  size_t& at = plant.headPart_;
  const std::vector<engine::FigurePart>& parts = figure->parts;
  // The part's index is kept between calls and searched again only when it no longer names the
  // head. If no part matches, it ends up at the list's size and the pose is looked up by name.
  if (at >= parts.size() || parts[at].id != name)
    at = static_cast<size_t>(
        std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.id == name; }) -
        parts.begin());
  return (at < parts.size() ? anim->PoseOf(at, name) : anim->PoseOf(name)).angle;
}

void Apply(BasePlant& plant, float angle, float c) {
  engine::Object* head = plant.head_.get();
  if (!head) return;
  engine::Vec3 e = head->transform().localEulerAngles();
  // An angle of 30 over a clip pose of 10 writes 20. In phases without aim the angle equals `c`,
  // which brings the head's own turn back to 0.
  const float z = angle - c;
  // The same bits give the same matrices: only a new turn is worth marking the head moved.
  if (std::memcmp(&e.z, &z, sizeof z) == 0) return;
  e.z = z;
  head->transform().SetLocalEulerAngles(e);
}

float Aim(const BasePlant& plant, float share, float len1, float len5) {
  return UsesAim(plant._phase, len1, len5) ? share * AimAngle(plant) : 0;
}

void TurnTowards(BasePlant& plant, float share) {
  const float c = ClipAngle(plant);
  const float len1 = plant.PhaseLength(PLANT_PHASE::AIM_START);
  const float len5 = plant.PhaseLength(PLANT_PHASE::ATTACK_END);
  // `c` goes in twice: as the pose to blend with and as the pose `Apply` takes off again.
  Apply(plant, Towards(plant._phase, plant._time, len1, len5, Aim(plant, share, len1, len5), c), c);
}

void TurnByOffset(BasePlant& plant, float share) {
  const float c = ClipAngle(plant);
  const float len1 = plant.PhaseLength(PLANT_PHASE::AIM_START);
  const float len5 = plant.PhaseLength(PLANT_PHASE::ATTACK_END);
  Apply(plant, Offset(plant._phase, plant._time, len1, len5, Aim(plant, share, len1, len5), c), c);
}

}  // namespace head_turn
