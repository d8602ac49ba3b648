/*
 * Shows a clip as a row of round icons and its reload as a filling circle. SetInfo creates icons
 * as larger clips need them, hides the surplus instead of destroying it, and puts the circle away;
 * Reload brings the circle back. The two counting methods read the icons themselves, so they
 * report what is on show rather than a stored number.
 */
#include "forces/ammo_info.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "screens/circle_fill_mesh.h"

namespace {

void SetLook(engine::Object& icon, const engine::Material& material) {
  if (auto* sprite = icon.GetComponent<engine::SpriteRenderer>()) sprite->material = material;
  if (auto* mesh = icon.GetComponent<engine::MeshRenderer>()) mesh->material = material;
}

// An icon with neither renderer gives a default material.
engine::Material LookOf(const engine::Object& icon) {
  if (auto* sprite = icon.GetComponent<engine::SpriteRenderer>()) return sprite->material;
  if (auto* mesh = icon.GetComponent<engine::MeshRenderer>()) return mesh->material;
  return {};
}

}  // namespace

void AmmoInfo::SetInfo(int count, int total) {
  if (CircleFillMesh* circle = reload.get()) circle->object().SetActive(false);
  // A one-round clip (the corn) shows its one round too, so the player sees that it is loaded.
  if (total < 1) {
    for (auto& icon : _bullets)
      if (icon) icon->SetActive(false);
    if (firstBullet) firstBullet->SetActive(false);
    return;
  }
  engine::Object* first = firstBullet.get();
  if (!first) return;
  // The first icon becomes entry 0, so the list's size is also the next copy's place in the row:
  // with three entries the new one sits three offsets along.
  if (_bullets.empty()) _bullets.push_back(first);
  while (static_cast<int>(_bullets.size()) < total) {
    engine::Object& copy = world().CreateObject(first->name(), first->parent());
    copy.transform().SetLocalScale(first->transform().localScale());
    copy.transform().SetLocalPosition(first->transform().localPosition() +
                                      offset * static_cast<float>(_bullets.size()));
    if (auto* sprite = first->GetComponent<engine::SpriteRenderer>()) {
      auto& s = copy.AddComponent<engine::SpriteRenderer>();
      s.size = sprite->size;
      s.material = sprite->material;
    }
    _bullets.push_back(&copy);
  }
  for (int i = 0; i < static_cast<int>(_bullets.size()); ++i) {
    engine::Object* icon = _bullets[i].get();
    if (!icon) continue;
    if (i < total) {
      icon->SetActive(true);
      // With 2 rounds of 5, icons 0 and 1 take material 1 and icons 2 to 4 take material 0.
      SetLook(*icon, bulletMaterials[i < count ? 1 : 0]);
    } else {
      icon->SetActive(false);
    }
  }
}

void AmmoInfo::Reload(float value) {
  if (CircleFillMesh* circle = reload.get()) {
    circle->object().SetActive(true);
    circle->fill = value;
  }
  // Only a value of exactly 1 hides the icons; they stay hidden until SetInfo shows them again.
  if (value == 1)
    for (auto& icon : _bullets)
      if (icon) icon->SetActive(false);
}

int AmmoInfo::shownLoaded() const {
  int n = 0;
  for (const auto& icon : _bullets)
    if (icon && icon->activeSelf() && LookOf(*icon).name == bulletMaterials[1].name) ++n;
  return n;
}

int AmmoInfo::shownTotal() const {
  int n = 0;
  for (const auto& icon : _bullets)
    if (icon && icon->activeSelf()) ++n;
  return n;
}
