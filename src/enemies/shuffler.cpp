/*
 * Adds a one-way fast mode to the jumping walker. StartSpecial sets _spc when health has fallen
 * far enough, and from then on PlayAnim swaps the walk clip and StartMoveToCell prefers the
 * walker's own shelf. ApplyDamage and OnRemove count the achievements.
 */
#include "enemies/shuffler.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "economy/kelto_progress.h"
#include "engine/core/transform.h"
#include "screens/comics_text.h"

namespace {

// The fast walk takes this share of the normal walk's time per cell.
constexpr float kFastShare = 0.4f;

}  // namespace

void Shuffler::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::SHUFFLER_HEALTH;
  SetWalkingTime(ANIM::MOVE, CONST::SHUFFLER_MOVE_SPEED);
  // Dividing by 0.4 makes the speed 2.5 times the normal one.
  SetWalkingTime(ANIM::MOVE_2, CONST::SHUFFLER_MOVE_SPEED / kFastShare);
}

Orvex::Box Shuffler::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.4f * r, p.y}, {p.x + 0.2f * r, p.y + 1.4f * r});
}

// Callers go on asking for MOVE; the swap happens here, so they need not know about the fast mode.
float Shuffler::PlayAnim(int anim, float time, bool blend) {
  if (_spc && anim == static_cast<int>(ANIM::MOVE)) anim = static_cast<int>(ANIM::MOVE_2);
  return JumpEnemy::PlayAnim(anim, time, blend);
}

void Shuffler::ApplyDamage(float value, bool burn) {
  // A walker already dead is turned away here, so a second hit cannot count the kill again.
  if (_health <= 0 || _isEating) return;
  if (GameLogic::isEnd() && value < 10000) return;
  const bool fast = _spc;
  JumpEnemy::ApplyDamage(value, burn);
  if (fast && _health <= 0) Kelto_Progress::IncParam(ACHIEVEMENT::FAST_SHUFFLER);
}

void Shuffler::StartMoveToCell(std::shared_ptr<Node> node) {
  if (_spc && _currentNode) {
    const int target = std::clamp(_target, 0, 1);
    // Looks first at the successors towards its target, then at those of the other side if that
    // list is empty. Out-of-range targets are clamped to a valid index.
    const std::vector<std::shared_ptr<Node>>* moves = &_currentNode->shelfNodes[target];
    if (moves->empty()) moves = &_currentNode->shelfNodes[1 - target];
    std::shared_ptr<Node> own;
    // With several successors on the same shelf, the last one in the list wins.
    for (const auto& next : *moves)
      if (next->shelf == _currentNode->shelf) own = next;
    if (own) {
      _nextNode = own;
      _phase = PHASE::MOVE_TO_CELL;
      Play(ANIM::MOVE);
      return;
    }
  }
  // Reached in normal mode, without a current node, or when no successor lies on the own shelf;
  // the base then handles the node it was given.
  JumpEnemy::StartMoveToCell(std::move(node));
}

bool Shuffler::StartSpecial() {
  // The _spc test makes this a one-time event, and health exactly at the threshold does not
  // trigger it yet.
  if (_spc || _health >= _healthMax * CONST::SHUFFLER_HEALTH_SPECIAL) return false;
  _spc = true;
  _phase = PHASE::SPECIAL_START;
  Play(ANIM::SPECIAL_START);
  PlaySound(specSound);
  return true;
}

void Shuffler::StartSpecialEnd() {
  _phase = PHASE::SPECIAL_END;
  NextPhase(false);
  const engine::Vec2 at = _collider.center() + engine::Vec2(0, CONST::CELL_RADIUS);
  ComicsText::Appearance(at, COMICS_TEXT::FLASH);
}

void Shuffler::OnRemove() {
  JumpEnemy::OnRemove();
  if (_isEating) Kelto_Progress::IncParam(ACHIEVEMENT::THRILLER);
}
