// Data files under the data root, each read and parsed once: the figures and their looks are
// asked for by every actor that is made, and parsed only the first time.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace engine {

template <class T>
class DataFileCache {
 public:
  // Parses a file's text; on a fault answers none with `error` naming the file and the field.
  using Parser = std::optional<T> (*)(const std::string& text, const std::string& fileName,
                                      std::string& error);

  explicit DataFileCache(Parser parse) : parse_(parse) {}

  // The parsed file at `relativePath`, e.g. "figures/infantry.json"; nullptr when it is
  // missing or broken (a log line names it), also on later calls.
  std::shared_ptr<const T> Get(const std::string& relativePath) {
    if (auto it = files_.find(relativePath); it != files_.end()) return it->second;
    std::shared_ptr<const T> result;
    if (auto text = ReadTextResource(relativePath)) {
      std::string error;
      if (auto parsed = parse_(*text, (DataRoot() / relativePath).string(), error))
        result = std::make_shared<const T>(std::move(*parsed));
      else
        Log(error);
    }
    files_[relativePath] = result;
    return result;
  }

  void Clear() { files_.clear(); }

 private:
  Parser parse_;
  std::map<std::string, std::shared_ptr<const T>> files_;
};

}  // namespace engine
