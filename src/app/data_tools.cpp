/*
 * Reads data files and turns every problem into a printed line and an exit code. Formatting one
 * level stops at the first fault, while the full check keeps going and counts. The full check has
 * two stages: the levels, the star table and the upgrade table print their faults at once, then
 * the remaining checks gather lines in one list that is printed at the end. Both stages add to the
 * same count, which decides the summary and the answer.
 */
#include "app/data_tools.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "app/template_data_check.h"
#include "app/upgrade_table.h"
#include "art/art_library.h"
#include "battle/all_levels.h"
#include "battle/game_level.h"
#include "battle/level_limits.h"
#include "battle/star_price_table.h"
#include "content/check_texts.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/log.h"
#include "engine/storage/bounded_read.h"
#include "services/kelto_platform.h"

namespace {

// The whole file, or none with the reason in `error`. At most `limit` bytes are read: a
// larger file (or an endless one such as /dev/zero) is refused.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error,
                                    size_t limit = LevelLimits::kMaxFileBytes) {
  // Opening a folder as a stream can succeed on some systems and fail only at the read, so folders
  // are told apart first. The form with an error code does not throw; a missing path answers false
  // and is reported by the open below.
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  // One byte more than allowed is asked for, so a file of exactly the limit can be told from a
  // larger one. With a limit of 100, a file of 100 bytes passes, and one of 5000 yields 101 bytes
  // and is refused.
  std::string text = engine::ReadAtMost(in, limit + 1);
  // Reaching the end of a short file sets other stream flags, which are expected here; only `bad`
  // means that the reading itself broke.
  if (in.bad()) {
    error = "read error";
    return std::nullopt;
  }
  if (text.size() > limit) {
    error = "the file is larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  return text;
}

}  // namespace

int FormatLevelCommand(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<std::string> text = ReadFile(path, error);
  if (!text) {
    err << path.string() << ": cannot read the level file: " << error << "\n";
    return 2;
  }
  // The path goes along with the text so that a fault can name the file. Unlike the full check
  // below, this passes no LevelChecks of its own.
  auto parsed = GameLevel::Parse(*text, path.string());
  if (auto* fault = std::get_if<DataError>(&parsed)) {
    err << fault->ToString() << "\n";
    return 2;
  }
  out << std::get<GameLevel>(parsed).ToString();
  return 0;
}

int CheckDataCommand(const std::filesystem::path& dataRoot, std::ostream& out, std::ostream& err) {
  // Only `faults` affects the answer: with levels missing and nothing else wrong, the result is
  // still 0.
  int faults = 0, unwritten = 0;
  auto report = [&](const DataError& fault) {
    err << fault.ToString() << "\n";
    ++faults;
  };

  LevelChecks checks;
  checks.knownNamesOnly = true;
  for (const std::string& relative : AllLevels::StandardPaths()) {
    std::filesystem::path path = dataRoot / relative;
    std::string error;
    std::error_code code;
    if (!std::filesystem::exists(path, code)) {
      // The level content is written level by level; the game reports a missing level when
      // it is asked for one.
      ++unwritten;
      continue;
    }
    std::optional<std::string> text = ReadFile(path, error);
    if (!text) {
      report({path.string(), 0, "", "cannot read the level file: " + error});
      continue;
    }
    // Parse answers either a level or a single fault, so a level file adds at most one to the
    // count, and mending it may bring up the next.
    auto parsed = GameLevel::Parse(*text, path.string(), checks);
    if (auto* fault = std::get_if<DataError>(&parsed)) report(*fault);
  }

  // The star table is required, so its absence is a fault, unlike that of a level. Its parser
  // answers a list, and each entry is counted.
  std::filesystem::path stars = dataRoot / std::string(StarPriceTable::kRelativePath);
  std::string error;
  if (std::optional<std::string> text = ReadFile(stars, error)) {
    auto parsed = StarPriceTable::Parse(*text, stars.string());
    if (auto* list = std::get_if<std::vector<DataError>>(&parsed)) {
      for (const DataError& fault : *list) report(fault);
    }
  } else {
    std::error_code code;
    report({stars.string(), 0, "",
            std::filesystem::exists(stars, code) ? "cannot read the star table: " + error
                                                 : "missing star table"});
  }

  // The game plays without the upgrade table (only the level tests read it), but a damaged one
  // is a fault.
  if (std::error_code code;
      std::filesystem::exists(dataRoot / std::string(UpgradeTable::kRelativePath), code)) {
    auto parsed = UpgradeTable::Read(dataRoot);
    if (auto* fault = std::get_if<DataError>(&parsed)) report(*fault);
  }

  std::vector<std::string> lines;
  // Each check answers its faults as lines; one that fails in an unforeseen way is reported as
  // such and the others still run.
  auto guarded = [&](const char* what, const std::function<void()>& check) {
    // Lines that a check added before it threw stay in the list, and the line about the stop
    // follows them.
    try {
      check();
    } catch (const std::exception& e) {
      lines.push_back(dataRoot.string() + ": the check of the " + what + " stopped: " + e.what());
    }
  };
  // Filled by Collect and then used by ReportMissing and the figure search below, so this order
  // has to stay. The two calls are guarded apart: if Collect throws, ReportMissing still runs on
  // what was gathered.
  TemplateDataCheck named;
  engine::SetLogEcho(false);  // the faults are printed below, once
  guarded("templates", [&] { named.Collect(dataRoot, lines); });
  guarded("templates", [&] { named.ReportMissing(dataRoot, lines); });
  // Figures the templates name that have no JSON file in the figures folder. The set is handed to
  // the check of the drawings, so it must be complete before that one runs.
  std::set<std::string> missingFigures;
  for (const std::string& name : named.figures) {
    std::error_code code;
    if (!std::filesystem::exists(dataRoot / "figures" / (name + ".json"), code))
      missingFigures.insert(name);
  }
  guarded("store settings", [&] {
    const StoreConfig store = StoreConfig::ReadShipped(dataRoot);
    lines.insert(lines.end(), store.errors.begin(), store.errors.end());
  });
  guarded("texts", [&] { CheckTexts(dataRoot, lines); });
  guarded("figures", [&] { engine::FigureLibrary::CheckAll(dataRoot, lines); });
  guarded("drawings", [&] { ArtLibrary::CheckAll(dataRoot, lines, missingFigures); });
  guarded("sounds", [&] {
    // The library lives only for this check; passing `lines` to the load is what collects its
    // faults.
    engine::ClipLibrary sounds;
    sounds.LoadFolder(dataRoot / "sounds", &lines);
  });
  // Must be reached whatever the checks did, or later log messages would stay silent; exceptions
  // from the checks end inside `guarded`.
  engine::SetLogEcho(true);
  for (const std::string& line : lines) {
    err << line << "\n";
    ++faults;
  }

  // Example: two faults and 30 absent levels print "2 faults (30 level files not written yet)" and
  // answer 1.
  out << "checked the data under " << dataRoot.string() << ": "
      << (faults == 0 ? std::string("all clean") : std::to_string(faults) + " faults");
  if (unwritten > 0) out << " (" << unwritten << " level files not written yet)";
  out << "\n";
  return faults == 0 ? 0 : 1;
}
