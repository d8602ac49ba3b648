/*
 * Runs the fighter line from three sides: hooks called by the battle, pointer events, and the
 * frame tick that moves everything timed. Two fields change meaning with the battle's phase. While
 * the level starts, `_newActivePlant` is the slot now falling and `_time` its remaining fall; in
 * play, `_newActivePlant` is the slot held by the current press, with -1 meaning that the press
 * aims, and `_time` is the rest of the arrow's glide. `StartLevel` only sets up the drop; the tick
 * carries it out and then starts play.
 */
#include "forces/plant_control.h"

#include <vector>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/input_element_base.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/renderable.h"
#include "engine/render/screen.h"
#include "forces/base_ammo.h"
#include "forces/base_plant.h"
#include "forces/bonuses.h"
#include "forces/boom.h"
#include "forces/effect_burst.h"
#include "screens/base_menu.h"
#include "screens/camera_debug.h"

namespace {

constexpr float kDropTime = 0.5f;      // seconds each fighter falls
constexpr float kDropHeight = 8;       // cell heights it falls from
constexpr float kCursorDepth = -8.9f;  // the no-aim cursor, in front of the field
constexpr float kCursorShown = 1.1f;   // the cursor's value while shown at full strength
constexpr float kStoneFall = 8;        // rows the boss quake's stones fall
constexpr float kShakeThreshold = CONST::EARTHQUAKE_THRESHOLD;

// Also true once the battle has ended, so presses and bonuses stop then too.
bool Paused() {
  return GameLogic::isPause() || GameLogic::isEnd();
}

void SetColor(engine::Object& o, engine::Color color) {
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>()) sprite->material.color = color;
  if (auto* mesh = o.GetComponent<engine::MeshRenderer>()) mesh->material.color = color;
}

}  // namespace

// --- Engine hooks.

void PlantControl::OnCreate() {
  _this = this;
  const float m = CONST::CHARACTER_SIZE_MULTIPLIER;
  if (engine::Object* a = arrow.get())
    a->transform().SetLocalScale(engine::Vec3::one() * (m * 0.8f * 0.7f));
  if (engine::Object* c = noCursor.get())
    c->transform().SetLocalScale(engine::Vec3::one() * (m * 0.8f * 1.2f));
  _newActivePlant = -1;
  _offset = {-0.7f * 0.8f * m, -0.25f * 0.8f * m, -6.7f};
  // Starting the filter at the current reading keeps plain gravity from looking like a shake in
  // the first frames.
  lowPassValue = engine::Input::acceleration();
  HideCursor();

  // The hooks hold a handle and test it, so a call that comes after this line is gone does
  // nothing.
  const engine::Ref<PlantControl> self(this);
  BattleHooks& hooks = GameLogic::hooks;
  hooks.fightersStartLevel = [self](const std::array<PLANT_TYPE, 3>& plants) {
    if (self) self->StartLevel(plants);
  };
  hooks.afterUpgrade = [self] {
    if (self) self->AfterUpgrade();
  };
  hooks.takeGadget = [self](int index) {
    if (self) self->TakeGadget(index);
  };
  hooks.annihilation = [self] {
    if (self) self->Annihilation();
  };
  hooks.canAnnihilation = [self] { return self && self->CanAnnihilation(); };
  hooks.earthquake = [self] {
    if (self) self->Earthquake();
  };
  hooks.quake = [self] {
    if (self) self->Quake();
  };
}

void PlantControl::OnRemove() {
  // If another line has registered itself since, the hooks belong to that one and must be left
  // alone.
  if (_this.get() != this) return;
  _this.reset();
  BattleHooks& hooks = GameLogic::hooks;
  hooks.fightersStartLevel = nullptr;
  hooks.afterUpgrade = nullptr;
  hooks.takeGadget = nullptr;
  hooks.annihilation = nullptr;
  hooks.canAnnihilation = nullptr;
  hooks.earthquake = nullptr;
  hooks.quake = nullptr;
}

void PlantControl::Tick() {
  const float dt = time().deltaTime;
  // Fighters land one after another from the highest slot down. `StartLevel` leaves the counter at
  // 3 with no time left, so the first tick finds no fighter there and moves straight on to the
  // highest filled slot.
  if (GameLogic::isStartingLevel() && _newActivePlant >= 0) {
    _time -= dt;
    if (_time > 0) {
      // 16 cell heights per second left: the full 0.5 s gives 8, which must match `kDropHeight` or
      // the fighter would jump as its fall begins.
      if (BasePlant* p = plant(_newActivePlant))
        p->transform().SetPosition(SlotPosition(_newActivePlant) +
                                   engine::Vec3(0, _time * 16 * CONST::CELL_SIZE.y, 0));
      return;
    }
    if (BasePlant* p = plant(_newActivePlant)) {
      p->transform().SetPosition(SlotPosition(_newActivePlant));
      EffectBurst::Spawn(2, &object(),
                         PathClass::XYToCellCenter(0.5f, 2.0f + 2.0f * _newActivePlant + 0.5f));
      p->SetInfo();
    }
    // Empty slots are skipped without waiting; with no fighters at all the counter reaches -1 and
    // play starts at once.
    do {
      --_newActivePlant;
    } while (_newActivePlant >= 0 && !plant(_newActivePlant));
    if (_newActivePlant >= 0) {
      _time = kDropTime;
      return;
    }
    // Cleared because the arrow's glide uses the same timer from here on.
    _time = 0;
    GameLogic::StartLevel();
    GameLogic::ViewEnemy();
    if (engine::Object* a = arrow.get(); a && activePlant()) {
      a->SetActive(true);
      a->transform().SetPosition(activePlant()->transform().position() + _offset);
    }
    return;
  }

  UpdateArrow();
  UpdateQuake();
  if (engine::Input::GetKeyDown(engine::Key::Alpha4)) Earthquake();
  UpdateShake();
  if (!Paused()) {
    UpdateEarthquake();
    AnnihilationUpdate(dt);
  }
  // `_canChange` is false from an aiming press to its release, so the number keys cannot swap the
  // fighter in mid-aim.
  if (_canChange && !Paused()) {
    const engine::Key keys[3] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3};
    for (int i = 0; i < 3; ++i)
      if (engine::Input::GetKeyDown(keys[i]) && plant(i)) SelectSlot(i);
  }
  UpdateCursor();
}

// --- The battle's start.

void PlantControl::StartLevel(const std::array<PLANT_TYPE, 3>& plantTypes) {
  _canChange = true;
  // Must run before anything is made below, since the new fighters and bags become children of the
  // same object.
  RemoveAll();
  _time = 0;
  _activePlant = -1;
  _newActivePlant = 3;
  for (int i = 0; i < 3; ++i) {
    _plants[i].reset();
    const int kind = static_cast<int>(plantTypes[i]);
    // Kinds outside 1 to 9 have no prefab and leave the slot empty.
    const engine::Template* t = kind >= 1 && kind <= 9 ? Prefabs::plantPrefab(kind) : nullptr;
    if (!t) continue;
    engine::Object& made = world().Instantiate(*t, &object());
    BasePlant* fighter = made.GetComponent<BasePlant>();
    if (!fighter) {
      world().Destroy(made);
      continue;
    }
    // The stored level itself (id 0 is no intro): a fighter met for the first time is at 0.
    if (Upgrade::GetValue(fighter->upgradeEntity, 0) < 0)
      Upgrade::SetValue(fighter->upgradeEntity, 0);
    made.transform().SetPosition(SlotPosition(i) +
                                 engine::Vec3(0, kDropHeight * CONST::CELL_SIZE.y, 0));
    _plants[i] = fighter;
    // The first filled slot is selected: with slot 0 empty and slot 1 filled, it is slot 1.
    if (_activePlant < 0) _activePlant = i;
  }
  if (engine::Object* a = arrow.get()) {
    a->SetActive(activePlant() != nullptr);
    if (BasePlant* p = activePlant())
      a->transform().SetPosition(p->transform().position() + _offset);
  }
  if (const engine::Template* bag = Prefabs::fertilizerPrefab()) {
    world().Instantiate(*bag, &object(),
                        PathClass::XYToCellCenter(1.9f, 4.3f) + engine::Vec3(0, 0, kForward));
    world().Instantiate(*bag, &object(),
                        PathClass::XYToCellCenter(1.9f, 6.3f) + engine::Vec3(0, 0, kForward));
  }
  _annihilationTime = 0;
  _earthquakeTime = 0;
  _earthquakeCount = -1;
  _annihilationWave = -1;
  _annihilationCount = -1;
}

void PlantControl::RemoveAll() {
  // A copy of the list, so destroying children cannot disturb the loop.
  const std::vector<engine::Object*> children = object().children();
  for (engine::Object* child : children)
    if (child) world().Destroy(*child);
}

// --- Presses.

engine::Vec2 PlantControl::ToWorld(engine::Vec2 screen) {
  const engine::Vec2 half(static_cast<float>(engine::Screen::width()) * 0.5f,
                          static_cast<float>(engine::Screen::height()) * 0.5f);
  return (screen - half) * BaseMenu::pixelSize;
}

void PlantControl::OnPointerDown(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left) return;
  const engine::Vec2 point = ToWorld(data.position);
  _pressTaken = false;
  if (InputElementBase::OfferPress(point)) {
    data.pointerDrag.reset();
    _pressTaken = true;
    return;
  }
  if (Paused()) return;
  for (int i = 0; i < 3; ++i) {
    if (BasePlant* p = plant(i); p && p->HitTest(point)) {
      _newActivePlant = i;
      break;
    }
  }
  // The slot stays in `_newActivePlant` until the release, which then only clears it instead of
  // firing.
  if (_newActivePlant >= 0) {
    if (_newActivePlant != _activePlant) StartGlide();
    _activePlant = _newActivePlant;
    return;
  }
  BasePlant* active = activePlant();
  if (_quakeTime > 0 || !active) return;
  // A point less than 0.85 cell radii to the right of the fighter, or to its left, is no target
  // unless the fighter aims anywhere. Such a press is then treated like a press on the active
  // fighter, so its release fires nothing.
  if (point.x - active->transform().position().x >= 0.85f * CONST::CELL_RADIUS ||
      active->AimsAnywhere()) {
    active->Aim(point);
    _canChange = false;
  } else {
    _newActivePlant = _activePlant;
  }
}

void PlantControl::OnMove(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left) return;
  BasePlant* active = activePlant();
  if (_pressTaken || Paused() || _newActivePlant >= 0 || !active || _quakeTime > 0) return;
  const engine::Vec2 point = ToWorld(data.position);
  active->Aim(point);
  const PLANT_PHASE phase = active->phase();
  const int p = static_cast<int>(phase);
  // No aiming in the `NO` phase or from the start of the reload on; a fighter that aims anywhere
  // is also barred in phases 1 to 5.
  const bool cannotAim = phase == PLANT_PHASE::NO ||
                         p >= static_cast<int>(PLANT_PHASE::RELOAD_START) ||
                         (active->AimsAnywhere() && p >= 1 && p <= 5);
  if (cannotAim)
    ShowCursor(point);
  else
    HideCursor();
}

void PlantControl::OnPointerUp(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left) return;
  Release(ToWorld(data.position), data.delta);
}

void PlantControl::Release(engine::Vec2, engine::Vec2) {
  // During the drop `_newActivePlant` counts the slots. Resetting it here would end the drop
  // early, and the tick would never start the level.
  if (GameLogic::isStartingLevel()) return;
  _pressTaken = false;
  if (_newActivePlant < 0) {
    if (BasePlant* active = activePlant(); active && _quakeTime <= 0) active->Shot();
    // Brings the value down from 1.1 into the range that `UpdateCursor` fades, so a shown cursor
    // starts to vanish on release.
    _noCursorTime = 1;
  } else {
    _newActivePlant = -1;
  }
  _canChange = true;
}

// --- Selection arrow and cursor.

void PlantControl::StartGlide() {
  // Taken from where the arrow is now, so a new choice in mid-glide continues without a jump.
  if (engine::Object* a = arrow.get()) _startArrowPosition = a->transform().position();
  _time = CONST::CHANGE_PLANT_ARROW_TIME;
}

void PlantControl::SelectSlot(int slot) {
  if (slot != _activePlant) StartGlide();
  _activePlant = slot;
}

void PlantControl::UpdateArrow() {
  if (_time <= 0) return;
  _time -= time().deltaTime;
  // Runs from 1 down to 0 and is squared below, so the arrow starts fast and slows down: at half
  // time (t = 0.5) it has covered 1 - 0.25 = 75 % of the way.
  const float t = _time / CONST::CHANGE_PLANT_ARROW_TIME;
  const engine::Vec3 target = PathClass::XYToCellCenter(0.5f, 2.0f + 2.0f * _activePlant) + _offset;
  if (engine::Object* a = arrow.get())
    a->transform().SetPosition(target * (1 - t * t) + _startArrowPosition * (t * t));
}

void PlantControl::ShowCursor(engine::Vec2 point) {
  engine::Object* c = noCursor.get();
  if (!c) return;
  c->SetActive(true);
  c->transform().SetPosition({point, kCursorDepth});
  if (auto* source = c->GetComponent<engine::AudioSource>()) source->Play();
  SetCursorAlpha(1);
  // Above 1 the cursor does not fade, so it stays at full strength while the pointer is held.
  _noCursorTime = kCursorShown;
}

void PlantControl::HideCursor() {
  if (engine::Object* c = noCursor.get()) c->SetActive(false);
}

void PlantControl::SetCursorAlpha(float alpha) {
  engine::Object* c = noCursor.get();
  if (!c || c->children().empty()) return;
  SetColor(*c->children().front(), {1, 1, 1, alpha});
}

void PlantControl::UpdateCursor() {
  if (Paused()) {
    HideCursor();
    return;
  }
  // Losing 2 per second, the fade from 1 to 0 takes half a second.
  if (_noCursorTime > 0 && _noCursorTime <= 1) {
    _noCursorTime -= 2 * time().deltaTime;
    SetCursorAlpha(_noCursorTime);
    if (_noCursorTime <= 0) HideCursor();
  }
}

// --- Shakes, stones and bombs.

void PlantControl::UpdateShake() {
  acceleration = engine::Input::acceleration();
  // The average follows slowly, by 1/15 of the gap per frame, so a steady tilt cancels out and
  // only a sudden change remains. A jump of 3 from rest leaves 3 x 14/15 = 2.8, and its square,
  // 7.84, is compared with the threshold.
  lowPassValue = engine::Vec3::Lerp(lowPassValue, acceleration, lowPassFilterFactor);
  if ((acceleration - lowPassValue).sqrMagnitude() >= kShakeThreshold) Earthquake();
}

void PlantControl::Earthquake() {
  // Refused without the bonus, while paused or ended, or while stones are still falling, so a long
  // shake cannot restart it.
  if (!Bonuses::canShake || Paused() || _earthquakeCount >= 0) return;
  _earthquakeTime = 0;
  // One less than the number of stones, because the stone at count 0 still falls: a count of N
  // gives N stones before it reaches -1, the idle state.
  _earthquakeCount = CONST::EARTHQUAKE_COUNT - 1;
  Bonuses::canShake = false;
  GameLogic::SetEnableEarthQuake(false);
  PlayLineSound(0);
  Kelto_Progress::IncParam(ACHIEVEMENT::EARTHQUAKE);
}

void PlantControl::UpdateEarthquake() {
  if (_earthquakeCount < 0) return;
  _earthquakeTime -= time().deltaTime;
  if (_earthquakeTime > 0) return;
  _earthquakeTime = CONST::EARTHQUAKE_PERIOD;
  _earthquakeCount -= 1;
  const float u = engine::Random::value();
  const float u2 = engine::Random::value();
  if (rockAmmo) {
    engine::Object& stone =
        world().Instantiate(rockAmmo, &object(), PathClass::XYToCellCenter(3 + 7 * u, -1));
    // The random part spans the dispersion evenly both ways: u2 = 0 gives 1 - dispersion, 0.5 the
    // plain speed.
    const float speed =
        CONST::EARTHQUAKE_VELOCITY * (1 + CONST::EARTHQUAKE_DISPERSION * (2 * u2 - 1));
    if (BaseAmmo* shot = stone.GetComponent<BaseAmmo>()) shot->Throw({0, -speed});
  }
  CameraDebug::Shake();
}

void PlantControl::Annihilation() {
  // A wave of 0 or more means that an airstrike is running, and a second call must not restart it.
  if (_annihilationWave >= 0) return;
  _annihilationCount = CONST::ANNIHILATION_COUNT - 1;
  _annihilationTime = 0;
  _annihilationWave = 0;
}

void PlantControl::AnnihilationUpdate(float deltaTime) {
  if (_annihilationWave < 0) return;
  _annihilationTime -= deltaTime;
  if (_annihilationTime > 0) return;
  if (bombAmmo) {
    // As the count falls to 0 the column rises by one per bomb, and the last bomb drops at column
    // 10.
    engine::Object& bomb = world().Instantiate(
        bombAmmo, &object(),
        PathClass::XYToCellCenter(10.0f - static_cast<float>(_annihilationCount), -1));
    if (BaseAmmo* shot = bomb.GetComponent<BaseAmmo>()) shot->Throw({0, 0});
  }
  _annihilationTime = CONST::ANNIHILATION_PERIOD;
  _annihilationCount -= 1;
  if (_annihilationCount < 0) {
    _annihilationWave = -1;
    _annihilationCount = CONST::ANNIHILATION_COUNT - 1;
  }
}

void PlantControl::Quake() {
  CameraDebug::Shake();
  // Set before the release below, which fires only when no quake is running; otherwise the active
  // fighter would be told to shoot twice.
  _quakeTime = 1;
  if (_newActivePlant < 0)
    if (BasePlant* active = activePlant()) {
      active->Shot(true);
      // Ends the player's aim, so that slots can be changed again.
      Release({0, 0}, {0, 0});
    }
  for (int i = 0; i < 3; ++i)
    if (engine::Object* s = stones[i].get()) s->SetActive(plant(i) != nullptr);
  PlaceStones(1);
}

// `fall` is the share of the fall still ahead: 1 is eight rows above the resting place, 0 is at
// rest. Slot 1 at 0.5 gives row 3.75 - 4 = -0.25.
void PlantControl::PlaceStones(float fall) {
  for (int i = 0; i < 3; ++i)
    if (engine::Object* s = stones[i].get())
      s->transform().SetPosition(
          PathClass::XYToCellBottom(0.5f, 2.0f * i + 1.75f - kStoneFall * fall));
}

void PlantControl::UpdateQuake() {
  if (_quakeTime <= 0) return;
  // From 1 at 2 per second, the stones need half a second to land.
  _quakeTime -= 2 * time().deltaTime;
  if (_quakeTime > 0) {
    PlaceStones(_quakeTime);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (BasePlant* p = plant(i)) {
      // The landing sends every fighter in the line into a reload, not just the active one.
      p->StartReload();
      Boom::Show(PathClass::XYToCellBottom(0.5f, 2.0f * i + 1.75f), 0.5f, 0, false, 3, false);
    }
    if (engine::Object* s = stones[i].get()) s->SetActive(false);
  }
}

// --- Passed on to the fighters.

void PlantControl::AfterUpgrade() {
  for (auto& p : _plants)
    if (BasePlant* fighter = p.get()) fighter->AfterUpgrade();
}

void PlantControl::TakeGadget(int index) {
  if (BasePlant* p = plant(index)) p->TakeGadget();
}

void PlantControl::Lose() {
  // Ends an open press the same way as lifting the finger, so an active fighter may still get its
  // shot.
  Release({0, 0}, {0, 0});
}

void PlantControl::PlayLineSound(int index) {
  // A bad index or an unset clip is silent.
  if (index < 0 || index >= static_cast<int>(sounds.size()) || !sounds[index]) return;
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->clip = sounds[index];
    source->Play();
  }
}

// --- Queries.

BasePlant* PlantControl::plant(int slot) const {
  // Slots out of range give null, which the callers rely on: the active slot is -1 when nothing is
  // selected, and the drop counter starts at 3.
  return slot >= 0 && slot < 3 ? _plants[slot].get() : nullptr;
}

engine::Vec3 PlantControl::SlotPosition(int slot) {
  return PathClass::XYToCellCenter(0.5f, 2.0f + 2.0f * slot) + engine::Vec3(0, 0, kForward);
}
