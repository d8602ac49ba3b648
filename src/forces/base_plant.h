// The root of the fighter hierarchy: one vegetable fighter standing in a slot of the fighter
// line at the left edge of the field.
//
// The fighter turns the line's calls (a press that aims, a release that fires, a boss quake,
// a gadget, the end of the battle) into a phase machine (`PLANT_PHASE`) stepped once per late
// tick and driven by the lengths of its animation clips. One press and release is one volley:
// it costs battle points, spends one round of the clip and throws one or more projectiles;
// the first enemy struck by any projectile of the volley refunds the cost. An empty clip
// starts a reload of some reload loops. Gadgets raise the gadget level up to 3 (more rounds,
// shorter reloads, more damage); the add-damage artifact shortens the reload once at the
// battle's start. `AmmoInfo` shows the rounds left and the reload.
//
// The kinds (`SunflowerAG`, `Peas`, `Cucumber`, `Corn`, `Eggplant`, ...) give their tuning in
// `Init` and their weapon in `MakeShot()`; what sets one kind apart in the base (shot costs,
// the artifact's and the gadgets' tables) is the kind's `KindTuning`, answered for the exact
// class only.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/upgrade_entity.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"
#include "forces/plant_parameter.h"
#include "forces/plant_phase.h"
#include "screens/camera_debug.h"

namespace engine {
class Animation;
struct AudioClip;
}  // namespace engine

class AmmoInfo;
class BaseAmmo;
class BubleText;
class ZeroZed;

// What the base reads of one fighter kind.
struct PlantKindTuning {
  // Points one volley costs and gives back on its first hit, with the reasons.
  int shotCost = 0;
  const char* shotReason = "";
  const char* hitReason = "";
  // Reload loops the add-damage artifact saves.
  int artifactSavingLoops = 0;
  // Gadget tables by gadget level - 1; none: the gadget changes nothing there.
  const std::array<float, 3>* gadgetAddDamage = nullptr;
  const std::array<int, 3>* gadgetAddAmmo = nullptr;
  const std::array<int, 3>* gadgetSavingLoops = nullptr;
  // The gadget glow stands over the fighter, larger (the pumpkin's), not at its feet.
  bool glowAbove = false;
};

class BasePlant : public engine::Component {
 public:
  static constexpr float SIZE = 0.8f;
  // Clip names by phase 0 to 9.
  static const std::array<std::string, 10> _animName;

  BasePlant();
  ~BasePlant() override;

  // --- Fields (the links are set by the fighter's template).
  // Look parts by upgrade level: part 0 shows from level 1, part 1 from level 2.
  std::vector<engine::Ref<engine::Object>> upgrade;
  PlantParameter param;
  engine::Ref<engine::Animation> anim;
  PLANT_PHASE _phase = PLANT_PHASE::NO;
  int _attackLoopCount = 0;
  int _reloadLoopCount = 0;
  // The touch area for selection, relative to the fighter's position.
  engine::Rect _hitRect;
  engine::Vec2 _aimPosition;
  bool _mustShot = false;
  bool _canBuble = true;
  engine::Ref<BubleText> _buble;
  int _wave = 0;
  std::vector<int> _waves;
  float _time = 0;
  float _currentAnimPos = -1;
  UPGRADE_ENTITY upgradeEntity = UPGRADE_ENTITY::FERTILIZER;
  int _upgradeValue = 0;
  std::shared_ptr<const engine::AudioClip> relSound;
  engine::Ref<engine::Object> glow;
  int _gadgetLevel = 0;
  engine::Template ammo;
  engine::Ref<AmmoInfo> ammoInfo;
  engine::Ref<engine::Object> mouth;
  engine::Ref<engine::Object> head_;
  // Where the head's part lies among the parts of the figure (head_turn.cpp), so that the pose
  // the clip gives it is read by place, not looked up by name in every clip.
  mutable size_t headPart_ = 0;
  int _ammoCount = 0;
  engine::Ref<ZeroZed> _audio;
  std::vector<engine::Template> gadgets;

  PLANT_PHASE phase() const { return _phase; }

  // --- Engine hooks.
  void OnCreate() override;
  void OnFirstFrame() override;
  void LateTick() override;
  void OnRemove() override;

  // --- Called by the fighter line.
  virtual void Init();
  virtual void AfterUpgrade();
  virtual bool HitTest(engine::Vec2 position);
  virtual void Aim(engine::Vec2 position);
  virtual void Shot();
  virtual void Shot(bool quake);
  virtual void StartReload();
  virtual void SetInfo();
  virtual void Victory();
  void TakeGadget();
  int GetGadgetLevel() const { return _gadgetLevel; }

  // --- Called by the shots: a projectile of volley `wave` struck an enemy.
  void ImpactAmmo(int wave);

  // --- The phase machine.
  virtual void UpdatePhase();
  virtual void NextPhase(bool blend);
  void NextPhase() { NextPhase(false); }
  void UpdateReload();
  // The volley's first shot pays its cost when `spendPoints`; then the kind's shot.
  BaseAmmo* MakeShot(bool spendPoints);
  // A new projectile at the mouth with the gadget damage, the volley and this fighter set; not
  // yet thrown. The kinds call it for each projectile and throw it.
  virtual BaseAmmo* MakeShot();
  virtual void RotateHead() {}
  // The aim preview, drawn after each rendered frame.
  virtual void ShowAim() {}
  virtual void ShowTraectory() {}
  virtual void InitParameters();

  // --- Sound.
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
  void AddAudio();

  // --- The kind, by exact class; none for a class that declares nothing.
  virtual const PlantKindTuning* KindTuning() const { return nullptr; }
  // Whether a shot of this fighter ends the running pea-hit streak (every kind but the peas).
  virtual bool BreaksPeasStreak() const { return true; }
  // The pumpkin's way (exact class): it aims from a press anywhere, and shows the no-aim
  // cursor while it jumps.
  virtual bool AimsAnywhere() const { return false; }

  // --- Aim helpers shared by the kinds.
  // The mouth's world position (the fighter's own when it has none).
  engine::Vec3 MouthPosition() const;
  // The unit direction from the mouth to (_aimPosition, 0). An aim point that is not to the
  // right of the mouth (or lies on it) is clamped to the steepest aiming angle, so no shot
  // flies backwards and no direction is undefined.
  engine::Vec3 AimDirection() const;
  // The clip of the current phase, or empty.
  const std::string& CurrentClipName() const;
  // Seconds each phase lasts (the phase table).
  float PhaseLength(PLANT_PHASE phase) const;
  // The damage the current gadget level adds to each projectile.
  float GadgetDamage() const;

 protected:
  // Plays the current phase's clip at `time` seconds of phase time.
  void PlayPhaseClip(bool blend, float time);
  void ShowReloadBubble(float seconds);

 private:
  void StepInto(bool blend);
  AfterRenderCallbacks::Id aimCallback_ = 0;
  // Phases passed over in the step now running.
  int _skipped = 0;
  // Missing clips already reported.
  std::set<std::string> reportedMissing_;
};
