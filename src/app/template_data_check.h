// The data that the battle's templates name, checked against the files on disk: it builds the
// battle scene headless (in a memory save, so the player's files are not touched), makes one
// object of every template the scene holds (each fighter with its shot, each enemy, boss,
// drop, blast and text), and answers every sound recipe and figure they asked for that has no
// file under the data root. A recipe missing on disk would otherwise play as silence, and a
// figure missing would draw nothing, with no fault at all.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class TemplateDataCheck {
 public:
  // The names asked for, once the scene and its templates were made.
  std::set<std::string> sounds;
  std::set<std::string> figures;

  // Builds and makes everything; the names land in `sounds` and `figures`. A fault of the
  // scene itself (it did not load) is added to `errors`.
  void Collect(const std::filesystem::path& dataRoot, std::vector<std::string>& errors);

  // One line per named sound recipe or figure with no file under `dataRoot`.
  void ReportMissing(const std::filesystem::path& dataRoot, std::vector<std::string>& errors) const;
};
