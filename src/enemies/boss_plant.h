// The caged prisoner of the rescue levels (boss kinds TOMATO, CORN, EGGPLANT, PUMPKIN,
// CUCUMBER, PEPPER, PEAS and FROGGY): a cage at the right edge of the field with a fighter of
// that kind, or the frog, locked inside. It has no phase machine and no attack. The player
// shoots the cage open: its picture cracks as its health falls (a 2 x 2 atlas picked by
// texture offset) and hard hits throw sparks, shake the camera and pop a CLINK. When it breaks
// the bars fly apart, the prisoner is freed (a fighter takes its victory pose, the frog plays
// "victory") and the battle is won at once; freeing it is worth 500 points.
#pragma once

#include <array>

#include "battle/boss_type.h"
#include "enemies/default_boss.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class BossPlant : public DefaultBoss {
 public:
  // Where the prisoner of a boss kind stands in the cage, and how it stands once freed.
  struct Prisoner {
    BOSS_TYPE boss = BOSS_TYPE::NONE;
    bool frog = false;
    engine::Vec3 position;
    engine::Vec3 scale;
    // At release: the new local scale, and the new local position where `moves`.
    engine::Vec3 releaseScale;
    bool moves = false;
    engine::Vec3 releasePosition;
    bool rescales = true;
  };
  // The prisoner of `boss`; none for a kind that holds no prisoner.
  static const Prisoner* PrisonerOf(BOSS_TYPE boss);
  // The fighter kind (PLANT_TYPE value) caged on a boss kind; -1 for the frog or none.
  static int PlantSlotOf(BOSS_TYPE boss);

  // --- Template links.
  // The cage's picture: its material's texture offset picks the cell of the 2 x 2 atlas.
  engine::Ref<engine::SpriteRenderer> cageMat;
  // The sparks of a hard hit.
  engine::Template effect;
  // The bars flying apart when the cage breaks.
  engine::Template breakEffect;
  // The cage's bars, hidden when it breaks.
  engine::Ref<engine::Object> cage;
  // The cage's floor without its bars, shown when it breaks so that the freed prisoner still
  // stands on something.
  engine::Ref<engine::Object> plinth;
  std::shared_ptr<const engine::AudioClip> hitSound;

  // --- State.
  engine::Ref<engine::Component> _plant;
  int _dmg = 0;
  std::array<float, 3> _percent{0.66f, 0.3f, 0};
  int _dmgEffect = 0;
  std::array<float, 6> _percentEffect{1, 0.8f, 0.6f, 0.4f, 0.2f, 0};
  bool _freed = false;

  void OnFirstFrame() override;
  void ApplyDamage(float value, bool burn) override;
  Orvex::Box _GetCollider() override;
  using BaseEnemy::ApplyDamage;

  // The prisoner has been let out.
  bool freed() const { return _freed; }

  // Cage cells of the atlas by texture offset.
  static constexpr engine::Vec2 kWhole{0, 0.5f};
  static constexpr engine::Vec2 kCracked{0.5f, 0.5f};
  static constexpr engine::Vec2 kBroken{0, 0};
  static constexpr engine::Vec2 kFloor{0.5f, 0};

 private:
  void SetCageCell(engine::Vec2 offset);
  void Burst();
  void Release();
  // A copy of `effect` under the cage at its bars' height, brought in front of everything.
  engine::Object* ShowInFront(const engine::Template& prefab);
};
