/*
 * Runs the walkers as a phase machine over a grid of nodes. PhaseUpdate lets the clock run through
 * the current clip: until its end UpdatePosition places the walker from its two nodes and the
 * share run, and at the end NextPhase chooses what follows. The usual round is a walk across a
 * cell, ChooseNextNode, a step or a jump, then Arrival, or Landing with its attack at a bag. Clip
 * lengths drive the movement and clip speeds only the picture, so both must be changed together.
 * Burning bypasses the phases altogether.
 */
#include "enemies/jump_enemy.h"

#include <algorithm>
#include <cmath>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "enemies/burn_flames.h"
#include "enemies/enemy_effect.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/fertilizer.h"

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

namespace {

// Clip values index both the name table and `animLength`.
constexpr int Index(ANIM clip) {
  return static_cast<int>(clip);
}

engine::Vec2 Bottom(const Node& node) {
  return PathClass::NodeToCellBottom(node).xy();
}

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float k) {
  return a * (1 - k) + b * k;
}

// The rise of a jump over the straight line: peaks 9.81 / 16 units up at k = 0.5.
float JumpArc(float k) {
  // It is 0 at k = 0 and at k = 1, so the jump leaves and meets the straight line exactly at its
  // ends.
  return 0.25f * CONST::GRAVITY.y * k * (k - 1);
}

}  // namespace

// The order must follow JUMP_ENEMY_ANIM, and a kind with its own table has to keep the same
// places.
const std::vector<std::string> JumpEnemy::_animName{
    "land_loop",   "land_end", "mov",       "jump_start", "jump",    "jump_end",   "mov2",
    "jump_start2", "jump2",    "jump_end2", "spc_start",  "spc_end", "at",         "at_loop",
    "at2",         "at_loop2", "death",     "death_loop", "death2",  "death_loop2"};

// The names stand in the order of the enum, from 0 to 20. The value -1 has its own name, and
// anything else gives an empty text.
std::string_view EnumName(JUMP_ENEMY_PHASE value) {
  static constexpr std::string_view names[] = {
      "LAND_START",   "LAND_LOOP", "LAND_END",    "MOVE_IN_CELL",  "MOVE_TO_CELL",
      "JUMP_START",   "JUMP",      "JUMP_END",    "SPECIAL_START", "SPECIAL_END",
      "CHANGE_START", "CHANGE",    "CHANGE_END",  "ATTACK_START",  "ATTACK_LOOP",
      "ESCAPE_START", "ESCAPE",    "DEATH_START", "DEATH_LOOP",    "DEATH_SPECIAL",
      "ALL"};
  const int i = static_cast<int>(value);
  if (i == -1) return "NO";
  return i >= 0 && i <= 20 ? names[i] : std::string_view{};
}

// --- Clip helpers. They read the kind's own clip-name table (the walking boss names its clips
// differently).

bool JumpEnemy::HasClip(ANIM clip) const {
  // Asks the player itself, because Init gives both jump clips a length even when the figure lacks
  // them.
  const engine::Animation* player = anim.get();
  return player && player->State(animName()[Index(clip)]) != nullptr;
}

void JumpEnemy::ClipSpeed(ANIM clip, float speed) {
  if (engine::Animation* player = anim.get())
    if (engine::AnimationState* state = player->State(animName()[Index(clip)]))
      state->speed = speed;
}

float JumpEnemy::ClipSpeedOf(ANIM clip) const {
  if (const engine::Animation* player = anim.get())
    if (const engine::AnimationState* state = player->State(animName()[Index(clip)]))
      return state->speed;
  // A missing clip answers the neutral speed 1, so scaling or saving it does no harm.
  return 1;
}

// A length of 0 stands for a clip the figure does not have; AttackStep and the death phases branch
// on that.
float JumpEnemy::Length(ANIM clip) const {
  const int i = Index(clip);
  return i >= 0 && i < static_cast<int>(animLength.size()) ? animLength[i] : 0;
}

float JumpEnemy::CurrentLength() const {
  return _currentAnim >= 0 && _currentAnim < static_cast<int>(animLength.size())
             ? animLength[_currentAnim]
             : 0;
}

bool JumpEnemy::IsDying() const {
  // Burning leaves `_phase` as it was, so the burn clock has to be asked as well.
  return _burnTime > 0 || (_phase >= PHASE::DEATH_START && _phase <= PHASE::DEATH_SPECIAL);
}

// Keeps z, so walking leaves the drawing depth alone.
void JumpEnemy::SetPosition(engine::Vec2 xy) {
  const engine::Vec3 p = transform().position();
  transform().SetPosition({xy.x, xy.y, p.z});
}

void JumpEnemy::SetScale(float scale) {
  transform().SetLocalScale({scale, scale, scale});
}

// Several steps may end the walker in the same frame; only the first asks for its removal.
void JumpEnemy::Die() {
  if (!object().destroyRequested()) world().Destroy(object());
}

// --- Set-up.

void JumpEnemy::Init() {
  const engine::Animation* player = anim.get();
  animLength.assign(animName().size(), 0);
  for (size_t i = 0; i < animName().size(); ++i)
    animLength[i] = player ? player->ClipLength(animName()[i]) : 0;
  // Jumps take the same time for all figures: a clip twice as long as kJumpTime plays at speed 2.
  for (ANIM jump : {ANIM::JUMP, ANIM::JUMP_2}) {
    const float own = animLength[Index(jump)];
    animLength[Index(jump)] = kJumpTime;
    if (own > 0) ClipSpeed(jump, own / kJumpTime);
  }
  // Picks the bag to head for; Landing may still change it.
  _target = engine::RandomIndex(2);
}

void JumpEnemy::SetWalkingTime(ANIM clip, float speed) {
  const float u = engine::Random::value();
  const int complexity = Kelto_Progress::complexity(GameLogic::levelLocationNumber());
  const int row = std::clamp(complexity + 2, 0, static_cast<int>(CONST::JUMP_SPEED_MUL.size()) - 1);
  // The random part spreads walkers of one kind. If the dispersion were 0.1, u = 1 and speed 0.5
  // would give 1.1 / 0.5 = 2.2 seconds before the difficulty factor. `speed` must be above 0.
  const float length =
      (1 + (2 * u - 1) * CONST::JUMP_ENEMY_SPEED_DISPERSION) / speed / CONST::JUMP_SPEED_MUL[row];
  animLength[Index(clip)] = length;
  if (const engine::Animation* player = anim.get()) {
    const float own = player->ClipLength(animName()[Index(clip)]);
    if (own > 0) ClipSpeed(clip, own / length);
  }
}

// Sets an exact time, without the random spread or the difficulty factor. `length` must be above
// 0, as the clip's speed is divided by it.
void JumpEnemy::SetClipTime(ANIM clip, float length) {
  animLength[Index(clip)] = length;
  if (const engine::Animation* player = anim.get()) {
    const float own = player->ClipLength(animName()[Index(clip)]);
    if (own > 0) ClipSpeed(clip, own / length);
  }
}

void JumpEnemy::OnFirstFrame() {
  // A factor of 0 or less would stop the walker for good; such a level walks at its own pace.
  if (speedScale <= 0) return;
  // A scale of 2 halves the time of a step and doubles the clip's speed. The change multiplies
  // what is there, so running it twice would apply the scale twice.
  for (ANIM walk : {ANIM::MOVE, ANIM::MOVE_2}) {
    if (!HasClip(walk)) continue;
    animLength[Index(walk)] /= speedScale;
    ClipSpeed(walk, ClipSpeedOf(walk) * speedScale);
  }
}

void JumpEnemy::OnRemove() {
  BaseEnemy::OnRemove();
  Remove(this);
  // Only new flames stop; those already burning can fade out after the walker is gone.
  if (EnemyEffect* flames = _burnFX.get()) flames->SetEmission(false);
}

// --- Queries.

bool JumpEnemy::CanCollide() {
  // Relies on the enum's order: landing, walking, jumping, changing bags and attacking can be hit,
  // escaping and dying cannot. A next node left of column 0 means the walker is already leaving.
  return !_isEating && _phase <= PHASE::ATTACK_LOOP && (!_nextNode || _nextNode->x >= 0);
}

bool JumpEnemy::PumpkinCollide(const Node& n) {
  const Node* node = nullptr;
  // Picks the cell the walker stands on: the old one until it takes off, the new one once it is
  // down. In the air there is none.
  switch (_phase) {
    case PHASE::MOVE_IN_CELL:
    case PHASE::MOVE_TO_CELL:
    case PHASE::JUMP_START:
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_END:
    case PHASE::ATTACK_START:
    case PHASE::ATTACK_LOOP:
      node = _currentNode.get();
      break;
    case PHASE::JUMP_END:
      node = _nextNode.get();
      break;
    default:
      return false;
  }
  // Covers the cell and its eight neighbours: a walker at (5, 4) is touched from (6, 5) but not
  // from (7, 4).
  return node && std::abs(node->x - n.x) <= 1 && std::abs(node->y - n.y) <= 1;
}

bool JumpEnemy::IsOnShelf(const Shelf* shelf) const {
  // Follows the same rule of old and new cell, but a walker at a bag counts as being on no shelf.
  switch (_phase) {
    case PHASE::MOVE_IN_CELL:
    case PHASE::MOVE_TO_CELL:
    case PHASE::JUMP_START:
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_END:
      return _currentNode && _currentNode->shelf.get() == shelf;
    case PHASE::JUMP_END:
      return _nextNode && _nextNode->shelf.get() == shelf;
    default:
      return false;
  }
}

bool JumpEnemy::CanEat() {
  // Changing from one bag to the other still counts as edible, since those phases come before
  // ATTACK_START.
  return BaseEnemy::CanEat() && _phase < PHASE::ATTACK_START;
}

void JumpEnemy::StartEat() {
  BaseEnemy::StartEat();
  // Holds the walker's picture still; `_currentAnim` is negative while no clip has been played.
  if (_currentAnim >= 0) ClipSpeed(static_cast<ANIM>(_currentAnim), 0);
}

bool JumpEnemy::CanAttack() {
  return !_retireStarted;
}

// --- Starting phases.

void JumpEnemy::StartAttack() {
  BaseEnemy::StartAttack();
  _phase = PHASE::ATTACK_START;
  Play(ANIM::ATTACK_START);
}

void JumpEnemy::StartMoveInCell(std::shared_ptr<Node> node) {
  // Stored before the retreat is tested, because the escape leap starts from this node.
  _currentNode = std::move(node);
  if (_retireStarted) {
    StartEscape();
    return;
  }
  // A walker stepping into the column inside the right edge has come into view.
  if (_currentNode && _currentNode->x == 11) GameLogic::ViewEnemy(typeid(*this));
  _phase = PHASE::MOVE_IN_CELL;
  Play(ANIM::MOVE);
  // Carries out a freeze that Freeze put off during a jump or a landing. The phase must already be
  // MOVE_IN_CELL, or Freeze would only put it off again.
  if (_mustSetFreezeEffectTime > 0) Freeze(_mustSetFreezeEffectTime);
  _mustSetFreezeEffectTime = 0;
}

void JumpEnemy::StartMoveToCell(std::shared_ptr<Node> node) {
  _nextNode = std::move(node);
  // The same shelf means a walk, another shelf a jump; a walker without a current node jumps too.
  // `node` must not be null.
  if (_currentNode && _nextNode->shelf == _currentNode->shelf) {
    _phase = PHASE::MOVE_TO_CELL;
    Play(ANIM::MOVE);
  } else {
    _phase = PHASE::JUMP_START;
    Play(ANIM::JUMP_START);
  }
}

void JumpEnemy::StartSpecialEnd() {
  _phase = PHASE::SPECIAL_END;
  Play(ANIM::SPECIAL_END);
}

void JumpEnemy::ChangeTarget(int target) {
  _target = target;
  // The next node is still the bag's node the walker stands at, so it becomes the start of the hop
  // to the other bag.
  _currentNode = _nextNode;
  _nextNode = Node::endNodes[target];
  _phase = PHASE::CHANGE_START;
  Play(ANIM::JUMP_START);
}

void JumpEnemy::StartEscape() {
  _phase = PHASE::ESCAPE_START;
  // Turns the figure round by mirroring its x scale; a walker with `_back` set is left as it is.
  if (!_back) {
    engine::Vec3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
  }
  Play(ANIM::JUMP_START);
}

void JumpEnemy::StartDescent(int position) {
  // Position 2 comes down in column 6, from row 0 to row 1. These nodes are made up for the
  // descent; NextPhase swaps in a real one when it finds the ground.
  _currentNode = std::make_shared<Node>(position + 4, 0, nullptr);
  _nextNode = std::make_shared<Node>(position + 4, 1, nullptr);
  SetScale(0);
  _phase = PHASE::LAND_START;
  Play(ANIM::LAND_LOOP);
}

// --- Death.

void JumpEnemy::StartDeath(bool burn) {
  // A second deadly hit changes nothing once the walker is falling or burning.
  if (IsDying()) return;
  BaseEnemy::StartDeath(burn);
  // During LAND_START the scale is still growing from 0, so a walker killed then would fall as a
  // tiny figure.
  if (_phase == PHASE::LAND_START) SetScale(CONST::CHARACTER_SIZE_MULTIPLIER);
  if (burn) {
    StartBurn();
    return;
  }
  // The fall itself uses no cell, but UpdatePosition does nothing without a current node. The new
  // node also takes the walker off its shelf.
  _currentNode = std::make_shared<Node>(0, 20, nullptr);
  Resort(true);
  _startDeathPosition = transform().position();
  _startDeathVelocity = engine::Vec3::zero();
  // Both death phases measure the fall from this clock.
  _time = 0;
  _phase = PHASE::DEATH_START;
  PlayAnim(Index(ANIM::DEATH_START), 0);
}

void JumpEnemy::StartBurn() {
  // Serves as the clock in seconds and as the share still unburned, running from 1 to 0. The
  // walking clips are stopped, so the figure burns in a still pose.
  _burnTime = 1;
  PlayAnim(Index(ANIM::MOVE), 0);
  ClipSpeed(ANIM::MOVE, 0);
  if (HasClip(ANIM::MOVE_2)) ClipSpeed(ANIM::MOVE_2, 0);
  const std::string* burnShader = Prefabs::burnShader();
  const std::string* burnTexture = Prefabs::burnTexture();
  auto burnLook = [&](FigureRenderer* drawing) {
    if (!drawing) return;
    engine::Material& m = drawing->material;
    m.name = burnShader ? *burnShader : "burn";
    // The figure's own picture moves to the second slot, so it must be read before the burn
    // texture replaces it.
    m.secondTexture = m.texture.empty() ? drawing->figureName : m.texture;  // "_BurnTex"
    m.texture = burnTexture ? *burnTexture : "burn";
    m.textureScale = {1, 0.333f};
    m.textureOffset = {0, 0.666f};
  };
  burnLook(smr.get());
  for (const auto& more : smrAdd) burnLook(more.get());
  // The flames stay under the walker's parent, so they can fade after the walker is gone.
  engine::Object* parent = object().parent();
  _burnFX = &BurnFlames::Spawn(world(), parent);
}

void JumpEnemy::UpdateBurn() {
  _burnTime -= time().deltaTime;
  auto burnOffset = [this](FigureRenderer* drawing) {
    // Slides the window over the burn texture from 0.666 down to 0 as the burn clock runs out.
    if (drawing) drawing->material.textureOffset = {0, _burnTime * 0.666f};
  };
  burnOffset(smr.get());
  for (const auto& more : smrAdd) burnOffset(more.get());
  if (EnemyEffect* fire = _burnFX.get()) {
    const engine::Vec2 top{_collider.center().x, _collider.end().y};
    const engine::Vec2 bottom{_collider.center().x, _collider.start().y};
    // With 1 left the flames are at the foot of the hit box, with 0.5 at its middle and with 0 at
    // its top, so the fire climbs.
    const engine::Vec2 at = top + (bottom - top) * _burnTime;
    fire->transform().SetPosition({at.x, at.y, transform().position().z - 0.05f});
  }
  if (_burnTime <= 0) Die();
}

// --- The per-frame step.

void JumpEnemy::PhaseUpdate() {
  // Comes first, so a burning walker neither moves nor changes its phase.
  if (_burnTime > 0) {
    UpdateBurn();
    return;
  }
  // The escape leap outlasts its clip: its clock runs on until the walker has dropped off the
  // field.
  if (_phase != PHASE::ESCAPE) {
    const float length = CurrentLength();
    if (_time >= length) {
      // The time left over goes to the next phase, so walking keeps its pace at any frame rate:
      // 0.52 seconds on a clip of 0.5 starts the next at 0.02.
      _time -= length;
      NextPhase(false);
      return;
    }
  }
  UpdatePosition();
}

void JumpEnemy::UpdatePosition() {
  if (!_currentNode) return;
  const float length = CurrentLength();
  // A clip without length gives 0 rather than a division by zero.
  const float k = length > 0 ? _time / length : 0;
  const float w = CONST::CELL_SIZE.x;
  const float h = CONST::CELL_SIZE.y;
  // Sets the side of a cell the walker enters by; it leaves by the opposite one, a quarter of a
  // cell from the middle in each case.
  const float s = Side();
  const engine::Vec2 current = Bottom(*_currentNode);
  const engine::Vec2 next = _nextNode ? Bottom(*_nextNode) : current;
  const engine::Vec2 g = CONST::GRAVITY.xy();
  switch (_phase) {
    case PHASE::LAND_START:
    case PHASE::LAND_LOOP: {
      const engine::Vec2 side{0.25f * w * s, 0};
      // Comes down over the entry side, where MOVE_IN_CELL then begins.
      SetPosition(Lerp(current + side, next + side, k));
      if (_phase == PHASE::LAND_START) {
        // A descent that never meets a node ends below the field, at the centre of row 10.
        SetScale(k * CONST::CHARACTER_SIZE_MULTIPLIER);
      } else if (transform().position().y <= PathClass::YToCellCenterY(10)) {
        Die();
      }
      break;
    }
    case PHASE::MOVE_IN_CELL:
      // Goes from +0.25 to -0.25 of a cell width. With s = 1, cell 5 is crossed from 5.25 to 4.75,
      // and MOVE_TO_CELL goes on from 4.75 to 4.25 in cell 4, without a jump between them.
      SetPosition(current + engine::Vec2((0.25f - 0.5f * k) * w * s, 0));
      break;
    case PHASE::MOVE_TO_CELL:
      SetPosition(Lerp(current + engine::Vec2(-0.25f * w * s, 0),
                       next + engine::Vec2(0.25f * w * s, 0), k));
      break;
    case PHASE::JUMP_START:
      SetPosition(current + engine::Vec2(-0.25f * w * s, 0));
      break;
    case PHASE::JUMP:
      SetPosition(Lerp(current + engine::Vec2(-0.25f * w * s, 0),
                       next + engine::Vec2(0.25f * w * s, 0), k) +
                  engine::Vec2(0, JumpArc(k)));
      break;
    case PHASE::JUMP_END:
    case PHASE::ATTACK_START:
      // At a bag the next node is still the landing node, so the attack begins where the jump
      // ended.
      SetPosition(next + engine::Vec2(0.25f * w * s, 0));
      break;
    case PHASE::CHANGE_START:
    case PHASE::ESCAPE_START:
      SetPosition(current + engine::Vec2(0.25f * w, 0));
      break;
    case PHASE::CHANGE:
      SetPosition(Lerp(current + engine::Vec2(0.25f * w, 0), next + engine::Vec2(0.25f * w, 0), k) +
                  engine::Vec2(0, JumpArc(k)));
      break;
    case PHASE::CHANGE_END:
    case PHASE::ATTACK_LOOP:
      SetPosition(next + engine::Vec2(0.25f * w, 0));
      break;
    case PHASE::ESCAPE: {
      const float t = _time;
      // With t in seconds, the leap peaks at 0.125 of a cell height at t = 0.125 and is level
      // again at 0.25. At t = 1 it is 6 cells down and 2.25 cells to the right.
      SetPosition(current + engine::Vec2((2 * t + 0.25f) * w, 8 * t * (0.25f - t) * h));
      if (transform().position().y <= PathClass::YToCellCenterY(9)) Die();
      break;
    }
    case PHASE::DEATH_START: {
      const float t = _time;
      SetPosition(_startDeathPosition.xy() + g * (0.5f * t * t));
      break;
    }
    case PHASE::DEATH_LOOP:
      // From here the fall goes on at a steady speed, the one reached at the end of DEATH_START.
      SetPosition(_startDeathPosition.xy() + _startDeathVelocity.xy() * _time);
      if (transform().position().y <= PathClass::YToCellCenterY(9)) Die();
      break;
    default:
      break;
  }
}

// --- Transitions.

void JumpEnemy::NextPhase(bool /*blend*/) {
  switch (_phase) {
    case PHASE::LAND_START:
      // The last frame before the change stops just short of full size.
      SetScale(CONST::CHARACTER_SIZE_MULTIPLIER);
      _phase = PHASE::LAND_LOOP;
      Play(ANIM::LAND_LOOP);
      // One row is passed per loop: the goal becomes the start, and a new goal is set a row below.
      _currentNode = _nextNode;
      _nextNode = std::make_shared<Node>(_currentNode->x, _currentNode->y + 1, _currentNode->shelf);
      break;
    case PHASE::LAND_LOOP: {
      Play(ANIM::LAND_LOOP);
      _currentNode = _nextNode;
      std::shared_ptr<Node> found;
      // Looks for a real node of the field in this cell. The walker must stand on one, since
      // ChooseNextNode reads its way on from it.
      for (const auto& node : Node::all) {
        if (node->x == _currentNode->x && node->y == _currentNode->y) {
          found = node;
          break;
        }
      }
      if (found) {
        _currentNode = found;
        _phase = PHASE::LAND_END;
        Play(ANIM::LAND_END);
      } else {
        _nextNode =
            std::make_shared<Node>(_currentNode->x, _currentNode->y + 1, _currentNode->shelf);
      }
      break;
    }
    case PHASE::LAND_END:
      StartMoveInCell(_currentNode);
      break;
    case PHASE::MOVE_IN_CELL:
      ChooseNextNode();
      break;
    case PHASE::JUMP_START:
      _phase = PHASE::JUMP;
      Play(ANIM::JUMP);
      break;
    case PHASE::JUMP:
      _phase = PHASE::JUMP_END;
      Play(ANIM::JUMP_END);
      break;
    case PHASE::JUMP_END:
      Landing();
      break;
    case PHASE::MOVE_TO_CELL:
    case PHASE::SPECIAL_END:
      Arrival();
      break;
    case PHASE::SPECIAL_START:
      StartSpecialEnd();
      break;
    case PHASE::CHANGE_START:
      _phase = PHASE::CHANGE;
      Play(ANIM::JUMP);
      break;
    case PHASE::CHANGE:
      _phase = PHASE::CHANGE_END;
      Play(ANIM::JUMP_END);
      break;
    case PHASE::CHANGE_END:
      _currentNode = _nextNode;
      // The bag may have been lost during the hop, so it is asked about again on arrival.
      if (Fertilizer::CanAttack(_target))
        StartAttack();
      else
        StartEscape();
      break;
    case PHASE::ATTACK_START:
      AttackStep();
      break;
    case PHASE::ATTACK_LOOP:
      // The blow falls at the end of each loop; AttackStep then decides whether there is another.
      Fertilizer::MakeDamage(_target);
      PlaySound(ENEMY_SOUND::ATTACK);
      AttackStep();
      break;
    case PHASE::ESCAPE_START:
      _phase = PHASE::ESCAPE;
      Play(ANIM::JUMP);
      break;
    case PHASE::DEATH_START:
      // A figure without a falling clip vanishes as soon as its death clip ends.
      if (Length(ANIM::DEATH_LOOP) <= 0) {
        Die();
      } else {
        _phase = PHASE::DEATH_LOOP;
        Play(ANIM::DEATH_LOOP);
        _startDeathPosition = transform().position();
        // Gravity times the time fallen, so the two parts of the fall join smoothly: after 0.5
        // seconds that is about 4.9 units per second.
        _startDeathVelocity = CONST::GRAVITY * Length(ANIM::DEATH_START);
      }
      break;
    case PHASE::DEATH_LOOP:
      Play(ANIM::DEATH_LOOP);
      // The clock starts over with each loop, so the starting point has to move along, or the
      // walker would jump back up.
      _startDeathPosition = transform().position();
      break;
    default:
      break;
  }
}

void JumpEnemy::ChooseNextNode() {
  const Node& current = *_currentNode;
  const std::vector<std::shared_ptr<Node>>* moves =
      &current.shelfNodes[_back ? Node::REVERSE : std::clamp(_target, 0, 2)];
  // When no way leads to its own bag, it takes one towards the other.
  if (moves->empty() && _target <= 1) moves = &current.shelfNodes[1 - _target];
  if (moves->empty()) {
    // With no way at all it goes straight on to the left. The shelf is kept, so StartMoveToCell
    // makes it a walk and not a jump.
    StartMoveToCell(std::make_shared<Node>(current.x - 1, current.y, current.shelf));
    return;
  }
  StartMoveToCell((*moves)[engine::RandomIndex(static_cast<int>(moves->size()))]);
}

// Decides what a finished jump means. A retreating walker only arrives, one with `_back` set
// attacks at once, and one on a bag's end node attacks, changes bag or escapes; elsewhere it walks
// on.
void JumpEnemy::Landing() {
  if (!CanAttack()) {
    Arrival();
    return;
  }
  if (_back) {
    StartAttack();
    SetDefaultEffect();
    return;
  }
  for (int e = 0; e < Node::END_COUNT; ++e) {
    // End nodes are recognised as the very same object, not by their coordinates.
    if (!_nextNode || _nextNode != Node::endNodes[e]) continue;
    _currentNode = _nextNode;
    if (Fertilizer::CanAttack(e)) {
      // The bag it landed at becomes the target, even if it set out for the other one.
      _target = e;
      StartAttack();
    } else if (Fertilizer::CanAttack(1 - e)) {
      ChangeTarget(1 - e);
    } else {
      StartEscape();
    }
    // Slowdown and Freeze refuse the bag phases, so the walking clips get their normal speed back
    // here.
    SetDefaultEffect();
    return;
  }
  Arrival();
}

void JumpEnemy::Arrival() {
  // A kind's special move may take over the arrival, though not during a retreat. `_nextNode` must
  // be set from here on.
  if (!_retireStarted && StartSpecial()) return;
  if (_nextNode->x <= -2) {
    Die();
    return;
  }
  if (_nextNode->x == -1) ReachLeftEdge();
  // Worked out before StartMoveInCell, which overwrites both the phase and the current node. Rows
  // count downwards, so a smaller y is a jump up.
  const bool jumped = _phase == PHASE::JUMP_END && _currentNode && _currentNode->y != _nextNode->y;
  const bool up = jumped && _nextNode->y < _currentNode->y;
  StartMoveInCell(_nextNode);
  if (jumped) Resort(up);
}

void JumpEnemy::AttackStep() {
  // A walker with `_back` set dies in its attack and takes 5.1 from the boss instead of hitting a
  // bag.
  if (_back) {
    StartDeath(false);
    Enemies::ApplyDamageBoss(5.1f);
    return;
  }
  // Without a loop clip there is one blow and then the escape; with one, the attack repeats while
  // the bag can be attacked.
  if (Length(ANIM::ATTACK_LOOP) <= 0) {
    Fertilizer::MakeDamage(_target);
    StartEscape();
    return;
  }
  if (_retireStarted) {
    StartEscape();
    return;
  }
  if (Fertilizer::CanAttack(_target)) {
    _phase = PHASE::ATTACK_LOOP;
    Play(ANIM::ATTACK_LOOP);
  } else if (Fertilizer::CanAttack(1 - _target)) {
    ChangeTarget(1 - _target);
  } else {
    StartEscape();
  }
}

// --- Effects.

float JumpEnemy::GetCoef() {
  // Only walking is slowed or stopped. Jumps and landings keep their speed, so a walker never
  // hangs in the air.
  if (_phase != PHASE::MOVE_IN_CELL && _phase != PHASE::MOVE_TO_CELL) return 1;
  if (_slowdownTime > 0) return CONST::EFFECT_SLOWDOWN_COEF;
  if (_freezeTime > 0) return 0;
  return 1;
}

bool JumpEnemy::Slowdown(float time) {
  return _phase < PHASE::CHANGE_START && BaseEnemy::Slowdown(time);
}

bool JumpEnemy::Freeze(float time) {
  if (_phase >= PHASE::CHANGE_START) return false;
  if (_phase == PHASE::MOVE_IN_CELL || _phase == PHASE::MOVE_TO_CELL)
    return BaseEnemy::Freeze(time);
  // Put off until the walker is on its feet, when StartMoveInCell applies it. The longest wish
  // wins: 2 and then 3 seconds give 3.
  _mustSetFreezeEffectTime = std::max(time, _mustSetFreezeEffectTime);
  return true;
}

void JumpEnemy::Poison(float time) {
  if (_phase <= PHASE::ATTACK_LOOP) BaseEnemy::Poison(time);
}

void JumpEnemy::SaveDefaultValues() {
  // Saved just once. Saving again during an effect would take the slowed or stopped speed for the
  // normal one.
  if (!_animSpeed.empty()) return;
  _animSpeed.push_back(ClipSpeedOf(ANIM::MOVE));
  if (Length(ANIM::MOVE_2) > 0) _animSpeed.push_back(ClipSpeedOf(ANIM::MOVE_2));
}

void JumpEnemy::SetSlowdownEffect() {
  SaveDefaultValues();
  BaseEnemy::SetSlowdownEffect();
  // Half of the saved speed, not of the present one, so repeated slowdowns do not add up: 1.2
  // stays at 0.6.
  ClipSpeed(ANIM::MOVE, _animSpeed[0] * 0.5f);
  if (_animSpeed.size() > 1) ClipSpeed(ANIM::MOVE_2, _animSpeed[1] * 0.5f);
}

void JumpEnemy::SetFreezeEffect() {
  SaveDefaultValues();
  BaseEnemy::SetFreezeEffect();
  ClipSpeed(ANIM::MOVE, 0);
  if (_animSpeed.size() > 1) ClipSpeed(ANIM::MOVE_2, 0);
}

void JumpEnemy::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  // Nothing was saved, so no effect has changed the clips yet.
  if (_animSpeed.empty()) return;
  ClipSpeed(ANIM::MOVE, _animSpeed[0]);
  if (_animSpeed.size() > 1) ClipSpeed(ANIM::MOVE_2, _animSpeed[1]);
}
