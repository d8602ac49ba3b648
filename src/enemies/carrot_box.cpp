/*
 * Runs a carrot through two trips, told apart by _back: out to the reverse end node, then back
 * with the box. CanAttack ends the first trip and StartAttack makes the turn, where SelectTargeet
 * settles the target and perhaps the kind of box. ReachLeftEdge pays out and raises the shared
 * gadgetLevels, which later boxes read when they turn. Those static lists outlive a single box, so
 * Reset has to run between levels.
 */
#include "enemies/carrot_box.h"

#include <algorithm>
#include <string>

#include "art/figure_renderer.h"
#include "battle/bonus_type.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "enemies/carrot.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"
#include "forces/effect_burst.h"

namespace {

// Seconds of one step with or without the box: no dispersion and no difficulty factor.
constexpr float kBoxStep = 1 / CONST::CARROT_MOVE_SPEED;
// The registry effect of a box bursting.
constexpr int kBurstEffect = 3;

void HideGlows(std::array<engine::Ref<engine::Object>, 3>& glows) {
  for (auto& glow : glows)
    if (engine::Object* g = glow.get()) g->SetActive(false);
}

}  // namespace

void CarrotBox::Reset() {
  takenBox.clear();
  gadgetLevels = {0, 0, 0};
}

int CarrotBox::GadgetSlot(int target) {
  // Target 0 goes to slot 1, target 1 to slot 2 and target 2 to slot 0. A target outside the range
  // is clamped first, so 7 counts as 2.
  static constexpr int kSlots[] = {1, 2, 0};
  return kSlots[std::clamp(target, 0, 2)];
}

void CarrotBox::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::CARROT_BOMBER_HEALTH;
  SetClipTime(ANIM::MOVE, kBoxStep);
  SetClipTime(ANIM::MOVE_2, kBoxStep);
  _back = true;
  HideGlows(glows);
  _target = engine::RandomIndex(3);
}

void CarrotBox::OnCreate() {
  JumpEnemy::OnCreate();
  all.emplace_back(this);
}

void CarrotBox::OnRemove() {
  JumpEnemy::OnRemove();
  // Entries whose box is already gone are dropped in the same pass.
  std::erase_if(all, [this](const engine::Ref<CarrotBox>& ref) {
    return !ref || ref.get_unchecked() == this;
  });
}

Orvex::Box CarrotBox::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.4f * r, p.y}, {p.x + 0.2f * r, p.y + 1.2f * r});
}

bool CarrotBox::PumpkinCollide(const Node& /*node*/) {
  return false;
}

bool CarrotBox::CanEat() {
  return false;
}

bool CarrotBox::CanAttack() {
  return _nextNode && _nextNode == Node::endNodes[Node::REVERSE];
}

void CarrotBox::StartRetire() {
  _retireStarted = false;
}

float CarrotBox::PlayAnim(int anim, float time, bool blend) {
  // Carrying the box, it walks and jumps with the box in its arms.
  if (!_back && anim >= static_cast<int>(ANIM::MOVE) && anim < static_cast<int>(ANIM::MOVE_2))
    anim += 4;
  return JumpEnemy::PlayAnim(anim, time, blend);
}

void CarrotBox::ChangeState() {
  Carrot::ShiftLook(*this, Carrot::kDamagedShift);
  if (FigureRenderer* b = box.get()) b->textureOffset += kBoxDamagedShift;
}

// Goes by how many targets share the highest level. With {1, 0, 0} it picks target 1 or 2 and
// answers 1; with {1, 1, 0} it picks target 2 and answers 1. With {1, 1, 1} any target may come
// and the answer is 2, while {3, 3, 3} makes it a coin box and answers 0.
int CarrotBox::SelectTargeet() {
  const int max = *std::max_element(gadgetLevels.begin(), gadgetLevels.end());
  const int n = static_cast<int>(std::count(gadgetLevels.begin(), gadgetLevels.end(), max));
  if (n == 1) {
    const bool lowest = engine::Random::value() > 0.5f;
    int found = -1;
    for (int i = 0; i < 3; ++i) {
      if (gadgetLevels[i] >= max) continue;
      // The first lagging target is kept when lowest is set; otherwise later ones overwrite it and
      // the last one wins.
      if (found < 0 || !lowest) found = i;
    }
    _target = found;
    return max;
  }
  if (n == 2) {
    for (int i = 0; i < 3; ++i)
      if (gadgetLevels[i] < max) _target = i;
    return max;
  }
  _target = engine::RandomIndex(3);
  if (max >= kMaxGadgetLevel) {
    boxType = CARROT_BOX_TYPE::COINS;
    return 0;
  }
  return max + 1;
}

void CarrotBox::StartAttack() {
  // Must come before the tests of boxType below, since it may change the box to COINS, which shows
  // neither the gadget face nor a marker.
  const int level = SelectTargeet();
  _back = false;
  _phase = PHASE::MOVE_IN_CELL;
  engine::Vec3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
  _currentNode = _nextNode;
  JumpEnemy::NextPhase(false);
  engine::Log("CarrotBox " + std::to_string(static_cast<int>(boxType)));
  FigureRenderer* b = box.get();
  if (b) b->SetEnabled(true);
  if (boxType != CARROT_BOX_TYPE::COINS) {
    if (b) b->textureOffset += kGadgetFace;
    if (level >= 1 && level <= 3)
      if (engine::Object* glow = glows[level - 1].get()) glow->SetActive(true);
  }
}

void CarrotBox::ReachLeftEdge() {
  takenBox.push_back(boxType);
  if (boxType == CARROT_BOX_TYPE::COINS) {
    GameLogic::TakeBonus(BONUS_TYPE::COIN_SILVER);
  } else if (boxType == CARROT_BOX_TYPE::GADGET) {
    const int target = std::clamp(_target, 0, 2);
    // Two boxes can choose the same target before either is delivered, so the cap keeps the second
    // from going past the top level.
    gadgetLevels[target] = std::min(gadgetLevels[target] + 1, kMaxGadgetLevel);
    GameLogic::TakeGadget(GadgetSlot(target));
  }
  GameLogic::AddPoints(CONST::CARROT_REACH_POINTS, "REACH CARROT");
}

void CarrotBox::StartDeath(bool /*burn*/) {
  if (IsDying()) return;
  // Noted before the base class starts the death, so the burst depends on what the carrot held
  // when it was hit.
  const bool carrying = carried();
  JumpEnemy::StartDeath(false);
  if (carrying) {
    engine::Vec3 at = transform().position();
    at.z = -7;
    EffectBurst::Spawn(kBurstEffect, object().parent(), at);
  }
  if (FigureRenderer* b = box.get()) b->SetEnabled(false);
  HideGlows(glows);
}
