/*
 * Collects the scene's menus into static records, shows one of them and sets the frame rate.
 * OnCreate rebuilds the records at a scene load, and the static lookups and Click read them
 * afterwards.
 */
#include "screens/menu_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "screens/base_menu.h"

void MenuController::OnCreate() {
  _list.clear();
  // Direct children count, popups included, so startMenuIndex is a position among the menus and
  // not among the children.
  for (engine::Object* child : object().children()) {
    BaseMenu* menu = child->GetComponent<BaseMenu>();
    if (!menu) continue;
    menu->SetActive(false);
    _list.emplace_back(menu);
  }
  if (!_list.empty()) {
    int index = startMenuIndex < 0 ? 0 : startMenuIndex;
    // With three menus, an index of 5 gives null here and falls back to 0, as does the index of a
    // popup.
    const BaseMenu* wanted =
        index < static_cast<int>(_list.size()) ? _list[static_cast<size_t>(index)].get() : nullptr;
    if (!wanted || wanted->popup) {
      // A caller asked for a screen this scene does not hold (yet): the first one is better
      // than a popup over nothing or no screen at all.
      engine::Log("MenuController: no start screen " + std::to_string(index) +
                  "; showing the first");
      index = 0;
    }
    // Reset so that the request serves one load.
    startMenuIndex = -1;
    if (BaseMenu* start = _list[static_cast<size_t>(index)].get()) start->SetActive(true);
  }
  world().time().targetFrameRate = kFrameRate;
  _audioSource = object().GetComponent<engine::AudioSource>();
}

void MenuController::OnRemove() {
  // Clears the source if it is this object's own; one registered meanwhile by another controller
  // stays.
  if (_audioSource.get_unchecked() == object().GetComponent<engine::AudioSource>())
    _audioSource.reset();
}

void MenuController::Click() {
  if (engine::AudioSource* source = _audioSource.get()) source->Play();
}

std::string MenuController::ActiveMenuName() {
  const BaseMenu* menu = BaseMenu::activeMenu();
  return menu ? menu->object().name() : std::string();
}

std::string MenuController::ActivePopupName() {
  const BaseMenu* menu = BaseMenu::activePopupMenu();
  return menu ? menu->object().name() : std::string();
}

void MenuController::Reset() {
  _list.clear();
  startMenuIndex = -1;
  _audioSource.reset();
}
