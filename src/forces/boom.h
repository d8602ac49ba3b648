// The blast: a picture that plays a 4 x 4 frame sheet once over 0.75 s, and the battle's shared
// area damage. Shots, the pumpkin, bombs, stones, kamikazes, rockets and bullets set blasts off
// with `Show` (a picture from the registry's blast templates, and the damage when asked) or
// `MakeDamage` (the damage alone).
//
// The damage hits every live enemy inside a circle once, counts the kills (an enemy counts as
// killed when its health is below 0 after the hit; one left at exactly 0 does not), pays the
// multi-kill points and, from five kills on, counts GODLIKE and pops the comic word.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class MeshRenderer;
}

class Boom : public engine::Component {
 public:
  // Every live blast picture.
  static inline std::vector<engine::Ref<Boom>> all;

  float radius = 0;
  float _time = 0;
  float maxTime = 0.75f;
  int width = 4;
  int height = 4;
  engine::Ref<engine::MeshRenderer> _meshFilter;

  static void Add(Boom* boom);
  static void Remove(Boom* boom);

  // Shows blast picture `boomId` (none when negative) at `pos`, scaled to the radius, and
  // applies the area damage when `splashDamage`; answers the kills, `hitCount` the enemies hit.
  static int Show(engine::Vec3 pos, float radius, float damage, bool splashDamage, int boomId,
                  bool burn, int& hitCount);
  static int Show(engine::Vec3 pos, float radius, float damage, bool splashDamage, int boomId,
                  bool burn);
  // The area damage alone.
  static int MakeDamage(engine::Vec3 pos, float radius, float damage, bool burn, int& hitCount);
  static int MakeDamage(engine::Vec3 pos, float radius, float damage, bool burn);

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnRemove() override;

  // Writes frame `k` of the sheet into the quad's texture coordinates.
  void ShowFrame(int k);
  // The frame the blast shows now.
  int _frame = -1;
};
