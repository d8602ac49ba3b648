// The pumpkin: a fighter whose attack is itself. A press picks a point; the pumpkin chooses
// the shelf cell nearest to it (columns 2 to 11), shows its arrow there, and on release pays
// 200 points and jumps there in an arc whose flight time and height grow with the distance.
// It sits on the shelf until an enemy touches its cell or eight waits have passed, bursts
// (the 200 points come back when the burst hit a live enemy), is back at its place in the
// line and reloads fully. Counting from its creation every third landing is a super burst
// (a wider, doubled blast) when the fighter was at its top upgrade at the landing before.
//
// The pumpkin keeps the base's reload (RELOAD_START to RELOAD_END) and replaces the rest of
// the phase machine.
#pragma once

#include <memory>

#include "battle/node.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "forces/base_plant.h"

class FigureRenderer;

enum class PUMPKIN_SOUND : int { JUMP_START = 0, JUMP_END = 1 };

class Pumpkin : public BasePlant {
 public:
  using BasePlant::MakeShot;
  using BasePlant::NextPhase;
  using BasePlant::PlaySound;
  using BasePlant::Shot;

  // The figure part that takes the super look, and the look's name.
  static constexpr const char* kBodyPart = "body";
  static constexpr const char* kSuperLook = "super";
  // A marker no cell lies that far from (a squared distance).
  static constexpr float kNoCell = 2147483648.0f;

  // The marker over the chosen cell while a target is set.
  engine::Ref<engine::Object> arrow;
  // ATTACK_LOOP repetitions left while the pumpkin waits on the shelf.
  int _visibleCount = 0;
  // Home (the place in the line, recorded at the first aim that finds a cell) and the landing
  // point; zero while unknown or unset.
  engine::Vec3 _startPosition;
  engine::Vec3 _targetPosition;
  // The chosen shelf cell.
  std::shared_ptr<Node> _node;
  // Landings counted towards the next super burst.
  int _ammoNumber = 1;
  bool _isSuper = false;
  // The body's drawing, which shows the super look.
  engine::Ref<FigureRenderer> smr;
  std::shared_ptr<const engine::AudioClip> jumpStart;
  std::shared_ptr<const engine::AudioClip> jumpEnd;

  void Init() override;
  bool HitTest(engine::Vec2 position) override;
  void Aim(engine::Vec2 position) override;
  void Shot() override;
  void Shot(bool quake) override;
  BaseAmmo* MakeShot() override { return nullptr; }
  void UpdatePhase() override;
  void NextPhase(bool blend) override;
  void StartReload() override;
  void AfterUpgrade() override;
  void Victory() override;
  const PlantKindTuning* KindTuning() const override;
  bool AimsAnywhere() const override;

  void SetSuperMaterial(bool isSuper);
  void PlaySound(PUMPKIN_SOUND sound);

  // The damage of a normal burst now (the super one deals twice this).
  float BurstDamage() const;
  // Seconds the flight to the target lasts, once set by a shot.
  float FlightTime() const { return PhaseLength(PLANT_PHASE::AIM_LOOP); }

 private:
  void Burst();
  void ShowArrow(bool on);
  bool HomeKnown() const;
};
