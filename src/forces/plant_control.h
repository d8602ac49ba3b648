// The fighter line: the battle scene's one component that owns the three fighter slots and the
// two fertilizer bags of a battle and turns the player's touches into fighter actions.
//
// It hears the battle field's pointer events (press, drag, release; only the primary pointer,
// button 0) and offers every press first to the tappable battle elements in their registration
// order; a press no element takes selects a fighter (its release fires nothing) or aims the
// selected one, and the release fires. It also drops the fighters in at the start of a battle
// and then switches the battle to play, glides the selection arrow, shows a no-aim cursor over
// a fighter that cannot aim now, turns a shake of the device (or the key 4) into the
// earthquake bonus, drops the earthquake's stones, the airstrike's bombs and the stones of a
// boss's quake, shows the bags' reward at a win, and passes upgrades and gadgets on to the
// fighters. The battle controller reaches it through its hooks, which the line fills in while
// it exists.
//
// Field places (grid cells, column first): slot i stands at the cell centre (0.5, 2 + 2i), the
// bags at (1.9, 4.3) and (1.9, 6.3), all 0.8 nearer than the field.
#pragma once

#include <array>
#include <memory>

#include "battle/plant_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vec.h"

namespace engine {
struct AudioClip;
class PointerEventData;
}  // namespace engine

class BasePlant;

class PlantControl : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::DragHandler {
 public:
  static constexpr float accelerometerUpdateInterval = 1.0f / 15.0f;
  static constexpr float lowPassKernelWidthInSeconds = 1.0f;
  // Depth of the fighters, the bags and their effects: in front of the field.
  static constexpr float kForward = -0.8f;

  std::array<engine::Ref<BasePlant>, 3> _plants;
  float _time = 0;
  engine::Vec3 _offset;
  float _earthquakeTime = 0;
  int _earthquakeCount = -1;
  // [0] the earthquake, [1] a bag's reward at a win.
  std::array<std::shared_ptr<const engine::AudioClip>, 2> sounds;
  float lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  engine::Vec3 lowPassValue;
  engine::Vec3 acceleration;
  float _annihilationTime = 0;
  int _annihilationWave = -1;
  int _annihilationCount = -1;
  engine::Ref<engine::Object> arrow;
  // The no-aim cursor: a first child with the picture, and an audio source.
  engine::Ref<engine::Object> noCursor;
  engine::Vec3 _startArrowPosition;
  int _activePlant = -1;
  int _newActivePlant = -1;
  bool _canChange = true;
  float _noCursorTime = 0;
  engine::Template rockAmmo;
  engine::Template bombAmmo;
  int _fertilizerPrice = -1;
  float _quakeTime = 0;
  // The boss quake's stones, one above each slot.
  std::array<engine::Ref<engine::Object>, 3> stones;
  // The current press was taken by a tappable element: its drag steps aim nothing. (Clearing
  // the event's drag target alone does not hold: the input module sets it after the press.)
  bool _pressTaken = false;

  // The line of the loaded battle scene; none without one.
  static inline engine::Ref<PlantControl> _this;

  // --- From the battle controller.
  void StartLevel(const std::array<PLANT_TYPE, 3>& plantTypes);
  void Victory(int fertilizerPrice);
  void Lose();
  void AfterUpgrade();
  void Annihilation();
  bool CanAnnihilation() const { return _annihilationWave < 0; }
  void Earthquake();
  void Quake();
  void TakeGadget(int index);

  // --- From the battle field.
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnMove(engine::PointerEventData& data);
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override { OnMove(data); }
  // The release without event data.
  void Release(engine::Vec2 position, engine::Vec2 speed);

  // --- Engine hooks.
  void OnCreate() override;
  void Tick() override;
  void OnRemove() override;

  void AnnihilationUpdate(float deltaTime);
  void SecondFertilizerPoints();
  // Destroys every object under the line.
  void RemoveAll();

  // --- For the bot and the battle screen.
  BasePlant* plant(int slot) const;
  BasePlant* activePlant() const { return plant(_activePlant); }
  // Where slot `slot` stands (world units).
  static engine::Vec3 SlotPosition(int slot);
  // A pointer position in world units: (screen - half the screen) x the pixel size.
  static engine::Vec2 ToWorld(engine::Vec2 screen);

 private:
  void StartGlide();
  void SelectSlot(int slot);
  void UpdateArrow();
  void UpdateQuake();
  void UpdateEarthquake();
  void UpdateShake();
  void UpdateCursor();
  void ShowCursor(engine::Vec2 point);
  void HideCursor();
  void SetCursorAlpha(float alpha);
  void PlayLineSound(int index);
  void ShowBagReward(int index);
  void PlaceStones(float fall);
};
