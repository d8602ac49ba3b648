// The options of the marrowfall executable and their parser.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/upgrade_entity.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool bot = false;
  bool idle = false;  // with the bot: it only answers the popups and never fights
  bool checkData = false;
  bool verbose = false;
  std::optional<int> frames;
  std::optional<unsigned> seed;
  std::optional<int> level;
  std::string dataDir;
  std::string formatLevel;
  std::string screenshot;
  std::string script;
  std::string scene;      // a developer's test or sample scene to open
  std::string levelFile;  // a level file played as the --level battle
  // Stored fighter levels set before a headless battle (--upgrades KIND=LEVEL,...).
  std::vector<std::pair<UPGRADE_ENTITY, int>> upgrades;
};

// Parses the arguments after the program name. On a bad argument answers none and sets
// `error` to a one-line message.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// Reads "KIND=LEVEL,KIND=LEVEL" (the --upgrades value). On a bad item answers none and sets
// `error` to a message naming it.
std::optional<std::vector<std::pair<UPGRADE_ENTITY, int>>> ParseUpgradeList(std::string_view text,
                                                                            std::string& error);

// The text of --help, exit codes included.
std::string UsageText();

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitDataErrors = 1;
inline constexpr int kExitUsage = 2;
