// The root of the menu scene ("interface"): it collects the menus placed directly under it,
// hides them all and shows the start menu the caller chose before loading the scene (none
// chosen: the first, the main menu). Its sound source plays the shared button click. The
// records of the collected menus and the start index are static, so callers and scripts reach
// them without a scene at hand; menus of an unloaded scene read as none.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
}

class BaseMenu;

class MenuController : public engine::Component {
 public:
  // The menus collected at the last load of the menu scene, in child order.
  static inline std::vector<engine::Ref<BaseMenu>> _list;
  // The menu to show at the next load of the menu scene; -1: the first. Consumed there.
  static inline int startMenuIndex = -1;
  // The click sound's source.
  static inline engine::Ref<engine::AudioSource> _audioSource;

  // The scene's name and build index.
  static constexpr const char* kSceneName = "interface";
  static constexpr int kBuildIndex = 1;
  static constexpr int kFrameRate = 60;

  void OnCreate() override;
  void OnRemove() override;

  // The first collected menu of type T (a subclass counts); none when there is none.
  template <class T>
  static T* GetMenu() {
    for (const auto& ref : _list)
      if (T* menu = dynamic_cast<T*>(ref.get())) return menu;
    return nullptr;
  }
  // Collected menu `index` as a T; none for an index outside the list or another type.
  template <class T>
  static T* GetMenu(int index) {
    if (index < 0 || index >= static_cast<int>(_list.size())) return nullptr;
    return dynamic_cast<T*>(_list[static_cast<size_t>(index)].get());
  }

  // Plays the click when a source is registered; else nothing.
  static void Click();

  // The object names of the active full-screen menu and the active popup; empty for none.
  static std::string ActiveMenuName();
  static std::string ActivePopupName();

  // Forgets the collected menus and the start index (between tests).
  static void Reset();
};
