// Templates: registered functions that build an object tree. `World::Instantiate` runs one
// under a parent at a position; the components' OnCreate hooks run after the whole tree is
// built, so a component can find its children there.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;

// Fills a fresh root object (named after the template) with children and components.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Templates by name, for data that refers to them.
class TemplateRegistry {
 public:
  static void Register(Template t);
  // nullptr when no template has that name.
  static const Template* Find(const std::string& name);
  static void Clear();
};

}  // namespace engine
