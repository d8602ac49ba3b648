/*
 * Runs a frog as a chain of phases, each as long as its entry in animLength. Appearance starts the
 * chain, LateTick adds up _time and calls NextPhase when a phase is over, and NextPhase picks the
 * next one and does the work due at the change. A tap on an idling frog leaves the idle loop
 * through StartSpecial, after which the chain runs through catching, chewing and spitting to the
 * exit. The frog keeps its node marked busy while it stays, and holds its victim through
 * _targetEnemy, which may become empty at any phase.
 */
#include "forces/frog.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "enemies/base_enemy.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/bonus.h"
#include "screens/zero_zed.h"

namespace {
constexpr float kBonusDepth = -7.3f;
constexpr float kSpitSpeed = 7.3f;  // cell heights per second

int Index(FROG_PHASE phase) {
  return static_cast<int>(phase);
}
}  // namespace

void Frog::OnCreate() {
  InputElementBase::OnCreate();
  // The table is indexed by phase number, so animName must follow the order of FROG_PHASE. Without
  // an animation all lengths are 0.
  for (int i = 0; i < kClipCount; ++i)
    animLength[static_cast<size_t>(i)] =
        anim ? anim->ClipLength(animName[static_cast<size_t>(i)]) : 0;
  engine::Object& sound = world().CreateObject("Sound", &object());
  sound.transform().SetLocalPosition({0, 0, 0});
  _audio = &sound.AddComponent<ZeroZed>();
  auto& source = sound.AddComponent<engine::AudioSource>();
  source.spatialBlend = 1;
  source.maxDistance = 20;
  ++_Count;
  transform().SetLocalScale(transform().localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
  // Only the picture starts here: the phase is still NO, and LateTick does nothing until
  // Appearance is called.
  PlayAnim(Index(FROG_PHASE::IDLE_1), 0);
}

void Frog::OnRemove() {
  InputElementBase::OnRemove();
  --_Count;
  // Covers a frog removed before its exit phase ended. After a normal exit the node is already let
  // go, so a new owner's busy mark is not cleared.
  if (node) node->isBusy = false;
  node.reset();
}

void Frog::Appearance() {
  NextPhase();
}

engine::Vec2 Frog::MouthXY() const {
  const engine::Object* m = mouth.get();
  return (m ? m->transform().position() : transform().position()).xy();
}

float Frog::PlayAnim(int index, float time, bool blend) {
  const size_t i = static_cast<size_t>(index);
  // `time` counts in seconds of the phase and is scaled to the clip, as StartSpecial may give a
  // phase another length than its clip: 0.1 s into a phase of 0.4 s is 0.25 s into a clip of 1 s.
  // With `blend` the clip is not started, only recorded as current.
  if (index >= 0 && index < kClipCount && animLength[i] > 0) {
    if (!blend)
      if (engine::Animation* player = anim.get()) {
        player->Play(animName[i]);
        if (auto* state = player->State(animName[i]))
          state->time = time / animLength[i] * state->length();
      }
    _currentAnim = index;
    return animLength[i] - time;
  }
  engine::Log("NO ANIMATION: " +
              (index >= 0 && index < kClipCount ? animName[i] : std::to_string(index)));
  if (engine::Animation* player = anim.get()) player->Stop();
  _currentAnim = -1;
  return 0;
}

void Frog::PlaySound(FROG_SOUND sound) {
  // The order of this list has to match the values of FROG_SOUND.
  const std::shared_ptr<const engine::AudioClip>* clips[] = {&jumpSound, &attackSound, &chewSound,
                                                             &splitSound};
  const auto& clip = *clips[static_cast<int>(sound)];
  ZeroZed* holder = _audio.get();
  if (!holder || !clip) return;
  if (auto* source = holder->object().GetComponent<engine::AudioSource>()) {
    source->clip = clip;
    source->Play();
  }
}

void Frog::NextPhase() {
  FROG_PHASE next = _phase;
  switch (_phase) {
    case FROG_PHASE::NO: {
      next = FROG_PHASE::JUMP_START;
      if (!Node::all.empty()) {
        std::vector<std::shared_ptr<Node>> free;
        // Only free nodes in rows 5 and 6, columns 3 to 10, are candidates.
        for (const auto& n : Node::all)
          if (n && !n->isBusy && (n->y == 5 || n->y == 6) && n->x >= 3 && n->x <= 10)
            free.push_back(n);
        if (free.empty()) {
          engine::Log("FROG: No position");
          world().Destroy(object());
          return;
        }
        // The cap matters if the random value is exactly 1: with 5 nodes the product is 5, one
        // past the last index.
        const int pick = std::min(static_cast<int>(free.size()) - 1,
                                  static_cast<int>(engine::Random::value() * free.size()));
        node = free[static_cast<size_t>(pick)];
        node->isBusy = true;
        engine::Vec3 at = PathClass::NodeToCellBottom(*node);
        at.z = kDepth;
        transform().SetPosition(at);
      }
      break;
    }
    case FROG_PHASE::JUMP_START:
      GameLogic::ViewEnemy(typeid(Frog));
      next = FROG_PHASE::IDLE_1;
      break;
    case FROG_PHASE::IDLE_1:
    case FROG_PHASE::IDLE_2:
    case FROG_PHASE::IDLE_3:
      // Each finished idle clip uses up one count, so the frog leaves by itself if it is never
      // tapped.
      _visibleCount -= 1;
      if (_visibleCount < 1) {
        next = FROG_PHASE::JUMP_END;
      } else {
        // A value below 1/6 gives the first idle, one below 1/3 the second and the rest the third,
        // so the third comes up two times in three. The three phases must stay consecutive in the
        // enum.
        const float r = engine::Random::value();
        next = static_cast<FROG_PHASE>(Index(FROG_PHASE::IDLE_1) +
                                       static_cast<int>(std::min(6 * r, 2.0f)));
      }
      break;
    case FROG_PHASE::SPECIAL_START:
      // The aim is taken once more as the tongue goes out and then stays fixed. If the victim is
      // gone, the old aim is used.
      if (const BaseEnemy* enemy = _targetEnemy.get()) _target = enemy->GetCollider().center();
      next = FROG_PHASE::SPECIAL_LOOP;
      break;
    case FROG_PHASE::SPECIAL_LOOP:
      // The victim may have been removed by other code meanwhile: then there is nothing to
      // credit. Otherwise its kill is reported once, as every kill is.
      if (BaseEnemy* enemy = _targetEnemy.get()) {
        if (!enemy->_killReported) {
          enemy->_killReported = true;
          GameLogic::DeathEnemy(typeid(*enemy));
        }
        world().Destroy(enemy->object());
      }
      _targetEnemy.reset();
      next = FROG_PHASE::SPECIAL_END;
      break;
    case FROG_PHASE::SPECIAL_END:
      next = FROG_PHASE::CHEW_LOOP;
      break;
    case FROG_PHASE::CHEW_LOOP:
      // A count of 3 gives three rounds, each with its own chewing sound, before the spit.
      _chewCount -= 1;
      if (_chewCount < 1) {
        _chewCount = 1;
        next = FROG_PHASE::SPIT_START;
      }
      break;
    case FROG_PHASE::SPIT_START:
      // Without a bonus template the frog still goes through its spitting phases.
      if (bonusPrefab) {
        engine::Vec3 at{MouthXY(), kBonusDepth};
        engine::Object& made = world().Instantiate(bonusPrefab, object().parent(), at);
        if (auto* bonus = made.GetComponent<Bonus>())
          bonus->startSpeed = kSpitSpeed * CONST::CELL_SIZE.y;
      }
      next = FROG_PHASE::SPIT_END;
      break;
    case FROG_PHASE::SPIT_END:
      next = FROG_PHASE::JUMP_END;
      break;
    case FROG_PHASE::JUMP_END:
      // The node is freed and forgotten before the removal, so OnRemove finds nothing left to
      // free.
      if (node) node->isBusy = false;
      node.reset();
      world().Destroy(object());
      return;
    case FROG_PHASE::VICTORY:
    case FROG_PHASE::ALL:
      break;
  }
  _phase = next;
  // _time holds what the last phase ran over, so the new clip starts that far in and no time is
  // lost.
  PlayAnim(Index(_phase), _time);
  if (_phase == FROG_PHASE::JUMP_START) PlaySound(FROG_SOUND::JUMP);
  if (_phase == FROG_PHASE::CHEW_LOOP) PlaySound(FROG_SOUND::CHEW);
  if (_phase == FROG_PHASE::SPIT_END) PlaySound(FROG_SOUND::SPLIT);
}

void Frog::LateTick() {
  engine::Animation* player = anim.get();
  if (GameLogic::isPause()) {
    // The position is saved on the first paused frame only; later ones would read it from a
    // stopped clip. _time does not advance during the pause, so phase and clip resume together.
    if (!pausedLastFrame_ && player) {
      const auto* state =
          _currentAnim >= 0 ? player->State(animName[static_cast<size_t>(_currentAnim)]) : nullptr;
      _currentAnimPos = state ? state->time : 0;
      player->Stop();
    }
    pausedLastFrame_ = true;
    return;
  }
  if (pausedLastFrame_) {
    pausedLastFrame_ = false;
    if (player && _currentAnim >= 0) {
      player->Play(animName[static_cast<size_t>(_currentAnim)]);
      if (auto* state = player->State(animName[static_cast<size_t>(_currentAnim)]))
        state->time = _currentAnimPos;
    }
    _currentAnimPos = -1;
  }
  if (_phase == FROG_PHASE::NO) return;
  _time += time().deltaTime;
  // The phase's own length: a missing clip is 0 long, so its phase ends at once.
  const float length = animLength[static_cast<size_t>(Index(_phase))];
  // At most one phase change per frame; after a long frame the remainder is carried to the next.
  if (_time >= length) {
    _time -= length;
    NextPhase();
  }
  UpdateTongue();
}

void Frog::UpdateTongue() {
  engine::Object* t = tongue.get();
  if (_phase != FROG_PHASE::SPECIAL_LOOP) {
    if (t) t->transform().SetLocalScale({0, 0, 0});
    return;
  }
  const float length = animLength[static_cast<size_t>(Index(FROG_PHASE::SPECIAL_LOOP))];
  const float u = length > 0 ? std::clamp(_time / length, 0.0f, 1.0f) : 1;
  // 4 * k rises from 0 to 1 at half time and falls back to 0: at a quarter of the time the tongue
  // is out by 0.75 of the distance.
  const float k = u * (1 - u);
  const engine::Vec2 m = MouthXY();
  const engine::Vec2 v = _target - m;
  const float reach = v.magnitude() * 4 * k;
  if (t) {
    // The tongue is drawn as a strip one unit long along its x axis from its middle: it is
    // stretched to the reach, turned towards the target and set half way out.
    const float angle = std::atan2(v.y, v.x);
    const engine::Vec2 mid = m + engine::Vec2(std::cos(angle), std::sin(angle)) * (reach / 2);
    t->transform().SetPosition({mid.x, mid.y, transform().position().z - 0.01f});
    t->transform().SetLocalEulerAngles({0, 0, angle * engine::mathf::kRad2Deg});
    const float m3 = CONST::CHARACTER_SIZE_MULTIPLIER > 0 ? CONST::CHARACTER_SIZE_MULTIPLIER : 1;
    const float side = transform().localScale().x < 0 ? -1.0f : 1.0f;
    // Dividing by the size multiplier and repeating the sign of the frog's own x scale cancels
    // what the tongue takes over from it.
    t->transform().SetLocalScale({side * reach / m3, 0.54f, 1});
  }
  BaseEnemy* enemy = _targetEnemy.get();
  // The victim is moved only on the way back, once the tongue has touched it.
  if (!enemy || u <= 0.5f) return;
  const float w = 4 * k;
  const engine::Vec3 p = enemy->transform().position();
  // The aim is the middle of the collider but the transform is what gets moved, so the difference
  // in height is added back.
  const float lift = p.y - enemy->GetCollider().center().y;
  const engine::Vec3 mouthAt{m.x, m.y, p.z};
  // w falls from 1 to 0 on the way back: with w at 0.75 the victim has come a quarter of the way
  // to the mouth and is at three quarters of its size.
  const engine::Vec3 at = engine::Vec3(_target.x, _target.y + lift, 0) * w + mouthAt * (1 - w);
  enemy->transform().SetPosition({at.x, at.y, p.z});
  enemy->transform().SetLocalScale(_targetEnemyScale * w);
}

InputElementBase* Frog::Press(engine::Vec2 position) {
  // StartSpecial stands last because it commits the attack; every plain test has to pass before
  // it.
  if (!CanProcess() || GameLogic::isPause() || GameLogic::isEnd() || !HitTest(position) ||
      !StartSpecial())
    return nullptr;
  return this;
}

bool Frog::HitTest(engine::Vec2 position) const {
  if (!idling()) return false;
  const engine::Vec3 p = transform().position();
  // The frog stands at the bottom of its cell, so the tap circle is centred half a cell higher.
  const engine::Vec2 middle{p.x, p.y + 0.5f * CONST::CELL_SIZE.y};
  return (position - middle).sqrMagnitude() <= kTapRadius2;
}

int Frog::ChooseTarget(const std::vector<float>& distances, float r) {
  // Stays -1 for an empty list, and for one whose distances are all 0, as `best` starts at 0 and
  // has to be exceeded.
  int chosen = -1;
  bool near = true;
  float best = 0;
  for (size_t i = 0; i < distances.size(); ++i) {
    const float d = distances[i];
    if (near) {
      if (d > CONST::FROG_RADIUS * r) {
        chosen = static_cast<int>(i);
        best = d;
        near = false;
      } else if (d > best) {
        // Until a distance beyond the radius turns up, the farthest one wins: with a limit of 3,
        // distances 1 and 2.5 give index 1.
        chosen = static_cast<int>(i);
        best = d;
      }
    } else if (d < best) {
      chosen = static_cast<int>(i);
      best = d;
    }
  }
  return chosen;
}

bool Frog::StartSpecial() {
  std::vector<BaseEnemy*> candidates;
  for (BaseEnemy* enemy : BaseEnemy::Living())
    if (enemy && enemy->CanEat()) candidates.push_back(enemy);
  // Up to the choice below nothing has been changed, so a tap without a possible victim leaves the
  // frog idling.
  if (candidates.empty()) return false;
  const engine::Vec2 m = MouthXY();
  std::vector<float> distances;
  for (BaseEnemy* enemy : candidates)
    distances.push_back((enemy->GetCollider().center() - m).magnitude());
  const int chosen = ChooseTarget(distances, CONST::CELL_RADIUS);
  if (chosen < 0) return false;
  BaseEnemy* target = candidates[static_cast<size_t>(chosen)];
  target->StartEat();
  _targetEnemy = target;
  // Kept because UpdateTongue shrinks the victim from this scale; reading its current one each
  // frame would compound the shrinking.
  _targetEnemyScale = target->transform().localScale();
  // The phase is set directly and not through NextPhase, so the time, clip and sound are started
  // here as well.
  _phase = FROG_PHASE::SPECIAL_START;
  _time = 0;
  PlayAnim(Index(FROG_PHASE::SPECIAL_START), 0);
  PlaySound(FROG_SOUND::ATTACK);
  // The reach and the pull take as long as a travel at 15 cell radii per second.
  const size_t loop = static_cast<size_t>(Index(FROG_PHASE::SPECIAL_LOOP));
  const float travel =
      distances[static_cast<size_t>(chosen)] / CONST::FROG_SPEED / CONST::CELL_RADIUS;
  if (engine::Animation* player = anim.get())
    if (auto* state = player->State(animName[loop]); state && travel > 0)
      state->speed = state->length() / travel;
  // Replaces the clip's own length, so LateTick and UpdateTongue follow the distance to this
  // victim, 6 cell radii taking 0.4 s.
  animLength[loop] = travel;
  // The points are given when the attack starts, whatever becomes of the victim afterwards.
  GameLogic::AddPoints(CONST::FROG_EAT_POINTS, "FROG EAT");
  return true;
}
