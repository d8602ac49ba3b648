// The gravestone plate the gravediggers carry and throw. Carried, it is hidden and cannot be hit
// (a senior gravedigger passes its hits on to it). Thrown, it flies for a second of enemy time
// onto a free node of columns 4 and 5, lands with a thud and stands there as an obstacle of 8
// health: shots and blasts break it, the pumpkin bumps into it. It never attacks or moves after
// landing, and a standing plate does not keep a level alive (the spawner leaves the plates out
// of its count of living enemies).
#pragma once

#include <memory>
#include <vector>

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

class Node;

enum class PLATE_PHASE : int { NO = -1, THROW = 0, STAY = 1 };

class PlateEnemy : public BaseEnemy {
 public:
  // Seconds of enemy time a throw flies.
  static constexpr float TIME = 1.0f;

  // Every plate that exists (carried, flying or standing), in creation order.
  static inline std::vector<engine::Ref<PlateEnemy>> all;

  PLATE_PHASE _phase = PLATE_PHASE::NO;
  // The node it is thrown onto; busy from `Prepare` until the plate is removed.
  std::shared_ptr<Node> node;
  int _y = 0;
  engine::Vec3 _startThrowPosition;
  engine::Vec3 _endThrowPosition;
  float _startAngle = 0;
  float _endAngle = -90;
  // The plate's landing thud and its breaking crack (set by the template).
  std::shared_ptr<const engine::AudioClip> landSound;

  // Picks a free node in columns 4 and 5 and marks it busy; false (nothing changed) with none.
  bool Prepare();
  // Starts the flight from where the plate is now onto its node.
  void Throw(int y);
  // The plates standing on the field.
  static int GetCount();
  static void Add(PlateEnemy* plate);
  static void Remove(PlateEnemy* plate);

  void OnCreate() override;
  void OnRemove() override;
  void Init() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  bool PumpkinCollide(const Node& n) override;
  void StartDeath(bool burn) override;
  void PhaseUpdate() override;
  void ChangeState() override;
  int GetY() override { return _y; }
  bool CanEat() override;

 private:
  void Land();
};
