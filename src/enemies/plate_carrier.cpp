/*
 * Runs the part of a walker's life that depends on the plate on its back. While `_isItem` is set,
 * `PlayAnim` swaps each requested clip for its carrying version. The plate leaves in one of two
 * ways: `StartSpecial` reserves a node and starts the throwing clip, then `StartSpecialEnd`
 * releases the plate into flight; or `DropCarrying` merely switches the walker to its plain look.
 */
#include "enemies/plate_carrier.h"

#include <cmath>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/node.h"
#include "economy/kelto_progress.h"
#include "enemies/plate_enemy.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"

namespace {

using ANIM = JUMP_ENEMY_ANIM;

constexpr int Index(ANIM clip) {
  return static_cast<int>(clip);
}

}  // namespace

// The values are set after the base's `Init`, so they replace whatever it put there. Both walking
// clips get the same speed, so losing the plate does not change the pace asked for.
void PlateCarrier::InitCarrier(float health, float speed) {
  JumpEnemy::Init();
  _health = _healthMax = health;
  SetWalkingTime(ANIM::MOVE, speed);
  SetWalkingTime(ANIM::MOVE_2, speed);
}

// A clip without a carrying version maps to itself, and so does a "_2" clip, so mapping an index
// twice gives the same result as mapping it once.
int PlateCarrier::CarryClip(int anim) {
  switch (static_cast<ANIM>(anim)) {
    case ANIM::MOVE:
      return Index(ANIM::MOVE_2);
    case ANIM::JUMP_START:
      return Index(ANIM::JUMP_START_2);
    case ANIM::JUMP:
      return Index(ANIM::JUMP_2);
    case ANIM::JUMP_END:
      return Index(ANIM::JUMP_END_2);
    case ANIM::ATTACK_START:
      return Index(ANIM::ATTACK_START_2);
    case ANIM::ATTACK_LOOP:
      return Index(ANIM::ATTACK_LOOP_2);
    case ANIM::DEATH_START:
      return Index(ANIM::DEATH_2);
    case ANIM::DEATH_LOOP:
      return Index(ANIM::DEATH_LOOP_2);
    default:
      return anim;
  }
}

float PlateCarrier::PlayAnim(int anim, float time, bool blend) {
  return JumpEnemy::PlayAnim(_isItem ? CarryClip(anim) : anim, time, blend);
}

// The carrying box comes first and ignores the jump. Without the plate, a jumping walker's box is
// lifted: with a cell radius of 10 it spans 3 to 16 above the position instead of 0 to 13.
Orvex::Box PlateCarrier::CarrierBox(float left, float top) const {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  if (_isItem) return Orvex::Box({p.x - left * r, p.y}, {p.x + 0.4f * r, p.y + top * r});
  if (_phase == PHASE::JUMP)
    return Orvex::Box({p.x - 0.5f * r, p.y + 0.3f * r}, {p.x + 0.4f * r, p.y + 1.6f * r});
  return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.4f * r, p.y + 1.3f * r});
}

bool PlateCarrier::StartSpecial() {
  if (!_isItem || !_nextNode || !plate) return false;
  const int x = _nextNode->x;
  bool throwHere = false;
  if (x == 8)
    throwHere = engine::Random::value() < 0.45f;
  else if (x == 7)
    throwHere = engine::Random::value() < 0.75f;
  else
    throwHere = x == 6;
  // The chance is rolled before `Prepare`, because `Prepare` marks a node busy and a failed roll
  // must not reserve one. With no free node the walker keeps its plate, even in column 6.
  if (!throwHere || !plate->Prepare()) return false;
  _isItem = false;
  _phase = PHASE::SPECIAL_START;
  Play(ANIM::SPECIAL_START);
  PlaySound(throwSound);
  return true;
}

void PlateCarrier::StartSpecialEnd() {
  JumpEnemy::StartSpecialEnd();
  PlateEnemy* carried = plate.get();
  if (!carried) return;
  // The plate must hang under the walker's own parent, with its mirroring removed, before `Throw`,
  // which reads its position and local angle as the start of the flight.
  carried->object().SetParent(object().parent(), true);
  const engine::Vec3 scale = carried->transform().localScale();
  carried->transform().SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
  if (FigureRenderer* drawing = carried->smr.get()) drawing->SetEnabled(true);
  if (FigureRenderer* drawing = smr.get()) drawing->SetPartHidden("plate", true);
  carried->Throw(_nextNode->y);
  plate.reset();
}

void PlateCarrier::StartEscape() {
  _phase = PHASE::ESCAPE_START;
  Play(ANIM::JUMP_START);
}

void PlateCarrier::DropCarrying() {
  const float oldLength = CurrentLength();
  const int plain = _currentAnim;
  // Must be cleared before the `PlayAnim` below, which would otherwise turn the plain clip back
  // into its carrying version.
  _isItem = false;
  if (FigureRenderer* drawing = smr.get()) drawing->SetPartHidden("plate", true);
  // Find the plain clip whose carrying version plays now.
  int base = plain;
  for (int i = 0; i < Index(ANIM::ALL); ++i)
    if (i != plain && CarryClip(i) == plain) base = i;
  // Nothing is playing, or the clip has no carrying version: it simply runs on.
  if (plain < 0 || base == plain) return;
  const float newLength = Length(static_cast<ANIM>(base));
  // Keeps the share already played: 0.6 s into a 1.2 s clip becomes 0.4 s into a 0.8 s one.
  if (oldLength > 0) _time = _time / oldLength * newLength;
  PlayAnim(base, _time);
}

void PlateCarrier::OnRemove() {
  JumpEnemy::OnRemove();
  if (frozen() && _isEating) Kelto_Progress::IncParam(ACHIEVEMENT::ICE_GRAVE);
}
