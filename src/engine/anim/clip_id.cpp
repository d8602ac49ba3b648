#include "engine/anim/clip_id.h"

#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct Table {
  std::mutex lock;
  // Node-based: the address of a name stays put as the table grows.
  std::unordered_set<std::string> names;
};

Table& TheTable() {
  static Table* table = new Table;  // never freed: ids may be read during static teardown
  return *table;
}

}  // namespace

ClipId ClipId::Of(std::string_view name) {
  if (name.empty()) return {};
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  return ClipId(&*t.names.emplace(name).first);
}

ClipId ClipId::Find(std::string_view name) {
  if (name.empty()) return {};
  Table& t = TheTable();
  std::lock_guard guard(t.lock);
  const auto it = t.names.find(std::string(name));
  return it == t.names.end() ? ClipId() : ClipId(&*it);
}

const std::string& ClipId::name() const {
  static const std::string none;
  return name_ ? *name_ : none;
}

}  // namespace engine
