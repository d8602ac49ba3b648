// A clip name made once into a small id, so that the clip player finds a clip by comparing two
// ids instead of hashing or comparing strings. The same name always gives the same id, for the
// life of the process; the names are kept in one table that only grows (they are few: the clip
// names of the figures).
#pragma once

#include <string>
#include <string_view>

namespace engine {

class ClipId {
 public:
  // The empty name; no clip has it.
  ClipId() = default;
  // The id of the name, entered in the table on first use.
  static ClipId Of(std::string_view name);
  // The id of a name already entered, or the empty one (a query for a name no figure has
  // leaves the table as it was).
  static ClipId Find(std::string_view name);

  const std::string& name() const;
  bool empty() const { return name_ == nullptr; }
  bool operator==(const ClipId& o) const { return name_ == o.name_; }

 private:
  explicit ClipId(const std::string* name) : name_(name) {}
  const std::string* name_ = nullptr;
};

}  // namespace engine
