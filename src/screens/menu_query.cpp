/*
 * Answers the name questions through two replaceable callbacks kept as static state; `Ask` calls
 * one afresh per question and turns a missing callback or an empty name into "-".
 */
#include "screens/menu_query.h"

#include <utility>

std::string MenuQuery::Ask(const NameQuery& query) {
  if (!query) return "-";
  std::string name = query();
  return name.empty() ? "-" : name;
}

std::string MenuQuery::ActiveMenuName() {
  return Ask(activeMenu_);
}

std::string MenuQuery::ActivePopupName() {
  return Ask(activePopup_);
}

void MenuQuery::Install(NameQuery activeMenu, NameQuery activePopup) {
  activeMenu_ = std::move(activeMenu);
  activePopup_ = std::move(activePopup);
}

void MenuQuery::Reset() {
  activeMenu_ = nullptr;
  activePopup_ = nullptr;
}
