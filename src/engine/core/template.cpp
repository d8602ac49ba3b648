/*
 * Holds the templates in one map made on first use; registering a name again overwrites its entry
 * in place, so pointers from Find last until Clear.
 */
#include "engine/core/template.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Template>& templates() {
  static std::map<std::string, Template> map;
  return map;
}

}  // namespace

void TemplateRegistry::Register(Template t) {
  std::string name = t.name;
  templates()[name] = std::move(t);
}

const Template* TemplateRegistry::Find(const std::string& name) {
  auto it = templates().find(name);
  return it == templates().end() ? nullptr : &it->second;
}

void TemplateRegistry::Clear() {
  templates().clear();
}

}  // namespace engine
