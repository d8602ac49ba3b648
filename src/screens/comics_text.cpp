/*
 * Spawns comic words and poses them. Appearance makes a word from the template, stores its place
 * and turn, and settles it against the first word of the same frame; LateTick then combines the
 * stored values with the animated pose. The static _prev and _prevFrameCount carry the same-frame
 * rule from call to call.
 */
#include "screens/comics_text.h"

#include "battle/const.h"
#include "battle/prefabs.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "screens/point_text.h"

bool ComicsText::IsStrong(COMICS_TEXT word) {
  return word == COMICS_TEXT::GODLIKE || word == COMICS_TEXT::SMASHED ||
         word == COMICS_TEXT::CLINK || word == COMICS_TEXT::POW;
}

// A later call in the same frame can destroy a word returned earlier, so the pointer should not be
// kept.
ComicsText* ComicsText::Appearance(engine::Vec2 position, COMICS_TEXT index, float rotation) {
  const engine::Template* prefab = Prefabs::comicsTextPrefab();
  engine::World* world = engine::World::Current();
  if (!prefab || !world) return nullptr;
  engine::Object& made = world->Instantiate(*prefab, PointText::Container());
  ComicsText* word = made.GetComponent<ComicsText>();
  if (!word) {
    world->Destroy(made);
    return nullptr;
  }
  made.transform().SetPosition({position.x, position.y, PointText::kDepth});
  // Setting the world position and reading back the local one converts the spawn point to the
  // container's space.
  word->_position = made.transform().localPosition();
  // The animation poses the word about its spawn point, which the late step adds.
  made.transform().SetLocalPosition(engine::Vec3::zero());
  word->_rotation = rotation;
  word->type = index;
  const int picture = static_cast<int>(index);
  if (engine::SpriteRenderer* renderer = word->spriteRenderer.get();
      renderer && picture >= 0 && picture < static_cast<int>(word->sprites.size()))
    renderer->material.texture = word->sprites[picture];

  const int frame = world->time().frameCount;
  ComicsText* prev = _prev.get();
  if (prev && _prevFrameCount >= frame) {
    if (prev->type == COMICS_TEXT::KABOOM && IsStrong(index)) {
      world->DestroyImmediate(prev->object());
      _prev = word;
    } else if (IsStrong(prev->type) && index == COMICS_TEXT::KABOOM) {
      world->DestroyImmediate(made);
      return nullptr;
    }
    // _prev stays the first word: after a FLASH, a KABOOM and a POW of the same frame both remain,
    // as each is compared with the FLASH only.
    return word;
  }
  _prev = word;
  _prevFrameCount = frame;
  return word;
}

void ComicsText::OnCreate() {
  Invoke(kLifeTime, [this] { world().Destroy(object()); });
}

void ComicsText::LateTick() {
  engine::Transform& t = transform();
  // A pose that differs from the one written last has come from outside and becomes the new base.
  // Without this test an unmoved word would take its own output as input, and be scaled and
  // shifted again on every step.
  if (!_written || t.localScale() != _writtenScale || t.localPosition() != _writtenPosition ||
      t.localEulerAngles() != _writtenEuler) {
    _baseScale = t.localScale();
    _basePosition = t.localPosition();
    _baseEuler = t.localEulerAngles();
  }
  engine::Vec3 scale = _baseScale * CONST::CHARACTER_SIZE_MULTIPLIER;
  scale.x *= _ls.x;
  scale.y *= _ls.y;
  _writtenScale = scale;
  _writtenPosition = _basePosition + _position;
  _writtenEuler = _baseEuler + engine::Vec3(0, 0, _rotation);
  t.SetLocalScale(_writtenScale);
  t.SetLocalPosition(_writtenPosition);
  t.SetLocalEulerAngles(_writtenEuler);
  _written = true;
}
