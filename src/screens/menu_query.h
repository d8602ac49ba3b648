// What the tools outside the screens ask about them: the name of the active full-screen menu
// and of the active popup. The menu registry installs the two answers when it exists; until
// then, and after `Reset`, both answer "-" (none). The `--script` runner's state line reads
// them.
#pragma once

#include <functional>
#include <string>

class MenuQuery {
 public:
  using NameQuery = std::function<std::string()>;

  // The active menu's and popup's names, "-" for none or when nothing is installed.
  static std::string ActiveMenuName();
  static std::string ActivePopupName();

  // Installs the answers (an empty function leaves that one at "-").
  static void Install(NameQuery activeMenu, NameQuery activePopup);
  static void Reset();

 private:
  static std::string Ask(const NameQuery& query);

  static inline NameQuery activeMenu_;
  static inline NameQuery activePopup_;
};
