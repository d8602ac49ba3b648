/*
 * Walks the arguments once from left to right and fills one CommandLine, stopping at the first bad
 * argument with a message in `error`. Options that take a value fetch it through a local helper
 * that also moves the loop past it; numbers then go through ParseNumber and the upgrade list
 * through ParseUpgradeList, which shares the same `error` string. Rules that tie options together
 * are checked after the walk, so the options may come in any order. Nothing is carried out here:
 * the caller reads the filled struct and acts on it.
 */
#include "app/command_line.h"

#include <charconv>

#include "battle/string_ext.h"

namespace {

// Accepts the text only when the whole of it is one number that fits Int. from_chars skips no
// spaces and takes no leading plus sign, and for an unsigned Int no minus sign either. "12x" stops
// at the x, so `ptr` is not `end` and the answer is false; an empty text and an overflowing number
// fail through `ec`. On those two failures `out` keeps its old value, but "12x" leaves 12 in it,
// so callers must test the result before using it.
template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Cuts the text at its commas and checks each item before adding it, so a bad item anywhere
// discards the whole list. Items keep their order, and a kind given twice stays in the list twice.
// Example: "CORN=2,PEAS=-1" gives the pairs (CORN, 2) and (PEAS, -1).
std::optional<std::vector<std::pair<UPGRADE_ENTITY, int>>> ParseUpgradeList(std::string_view text,
                                                                            std::string& error) {
  std::vector<std::pair<UPGRADE_ENTITY, int>> list;
  size_t start = 0;
  // The comparison includes `start == size` so that an empty item is still looked at: an empty
  // text, or the end of "CORN=2,", gives an item without '=' and is refused. After the last item
  // `comma` is the size, so `start` becomes size + 1 and the loop ends.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view item = text.substr(start, comma - start);
    start = comma + 1;
    const size_t equals = item.find('=');
    // The level files' name of the sunflower names it here too.
    const std::string_view name = item.substr(0, equals);
    const int entity = name == "SUNFLOWER_AG" ? static_cast<int>(UPGRADE_ENTITY::SUNFLOWER)
                                              : StringExt::EnumParse<UPGRADE_ENTITY>(name);
    // Stays empty when the item has no '=' or when the name lookup gave a negative number, so both
    // cases share the message below. ALL does parse as a kind, but it is no single fighter and is
    // turned down by the same test.
    std::optional<UPGRADE_ENTITY> kind;
    if (equals != std::string_view::npos && entity >= 0) kind = static_cast<UPGRADE_ENTITY>(entity);
    int level = 0;
    const std::string value(equals == std::string_view::npos ? "" : item.substr(equals + 1));
    if (!kind || *kind == UPGRADE_ENTITY::ALL) {
      error = "'" + std::string(item) +
              "' is not KIND=LEVEL with KIND one of SUNFLOWER, TOMATO, CORN, PEAS, CUCUMBER, "
              "PUMPKIN, PEPPER, FERTILIZER";
      return std::nullopt;
    }
    // The number check comes after the kind check, so an item wrong in both ways is reported for
    // its kind. "CORN=" has an empty value and fails here, as does "CORN=3".
    if (!ParseNumber(value, level) || level < -1 || level > 2) {
      error = "'" + std::string(item) + "' needs a level of -1 (not met), 0, 1 or 2";
      return std::nullopt;
    }
    list.emplace_back(*kind, level);
  }
  return list;
}

// An option given twice keeps its last value; for --upgrades the later list replaces the earlier
// one whole. --help and --version only set a flag, so a bad argument after them still makes the
// parse fail.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty value is an error, never "not given": `--data-dir ""` must not fall back to
    // the player's real saves, nor `--format-level ""` start the game.
    auto value = [&](const char* what) -> const std::string* {
      // The next argument is taken as it stands, even when it begins with a dash: this is what
      // lets `--level -31` through.
      if (i + 1 >= args.size()) {
        error = arg + " needs " + what;
        return nullptr;
      }
      if (args[i + 1].empty()) {
        error = arg + " needs " + what + ", not an empty text";
        return nullptr;
      }
      // Moving `i` here makes the loop's own step land on the argument after the value. Without it
      // the value would be read as an option and refused as unknown. The pointer refers into
      // `args`, so it is valid as long as the caller's vector is unchanged.
      return &args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--bot") {
      cl.bot = true;
    } else if (arg == "--idle") {
      cl.idle = true;
    } else if (arg == "--verbose") {
      cl.verbose = true;
    } else if (arg == "--check-data") {
      cl.checkData = true;
    } else if (arg == "--frames") {
      const std::string* v = value("a number of frames");
      int frames = 0;
      if (!v) return std::nullopt;
      // ParseNumber lets negative numbers through for an int, so the range needs its own test; 0
      // is allowed and is stored as a given value, distinct from no --frames at all.
      if (!ParseNumber(*v, frames) || frames < 0) {
        error = "--frames needs a whole number of 0 or more, not '" + *v + "'";
        return std::nullopt;
      }
      cl.frames = frames;
    } else if (arg == "--seed") {
      const std::string* v = value("a number");
      unsigned seed = 0;
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, seed)) {
        error = "--seed needs a whole number of 0 or more, not '" + *v + "'";
        return std::nullopt;
      }
      cl.seed = seed;
    } else if (arg == "--level") {
      const std::string* v = value("a level id");
      int level = 0;
      if (!v) return std::nullopt;
      // Only the form of the number is checked. Whether such a level exists is not decided here,
      // so `--level 9999` parses.
      if (!ParseNumber(*v, level)) {
        error = "--level needs a level id (location x 30 + level, or -31), not '" + *v + "'";
        return std::nullopt;
      }
      cl.level = level;
    } else if (arg == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (arg == "--level-file") {
      const std::string* v = value("a level file");
      if (!v) return std::nullopt;
      cl.levelFile = *v;
    } else if (arg == "--upgrades") {
      const std::string* v = value("a list of KIND=LEVEL");
      if (!v) return std::nullopt;
      std::optional<std::vector<std::pair<UPGRADE_ENTITY, int>>> list = ParseUpgradeList(*v, error);
      if (!list) {
        // ParseUpgradeList knows nothing of the option it serves; its message gets the option's
        // name in front here.
        error = "--upgrades: " + error;
        return std::nullopt;
      }
      cl.upgrades = std::move(*list);
    } else if (arg == "--format-level") {
      const std::string* v = value("a level file");
      if (!v) return std::nullopt;
      cl.formatLevel = *v;
    } else if (arg == "--screenshot") {
      const std::string* v = value("a PNG file name");
      if (!v) return std::nullopt;
      cl.screenshot = *v;
    } else if (arg == "--scene") {
      const std::string* v = value("a scene name");
      if (!v) return std::nullopt;
      cl.scene = *v;
    } else if (arg == "--script") {
      const std::string* v = value("a script file");
      if (!v) return std::nullopt;
      cl.script = *v;
    } else {
      error = "unknown option '" + arg + "' (see --help)";
      return std::nullopt;
    }
  }
  // Tests whether a level was given, not its value, so `--level 0` counts. An option left at its
  // empty default cannot be told from one not given, which is why the value helper and
  // ParseUpgradeList must never let an empty value through.
  if ((cl.idle || !cl.upgrades.empty() || !cl.levelFile.empty()) && !(cl.headless && cl.level)) {
    error = "--idle, --upgrades and --level-file belong to a --headless --level battle";
    return std::nullopt;
  }
  return cl;
}

// The text is a raw string and is printed exactly as laid out here, line breaks and indents
// included. The option names, the fighter kinds and the level range are written out by hand, so a
// change in the parsers above has to be repeated here.
std::string UsageText() {
  return R"(Usage: marrowfall [options]

Marrowfall: brave vegetables hold the shelves against waves of zombies.
Without options the game opens its window.

Options:
  --headless            run without a window or sound, at a fixed 1/60 s frame time
  --frames N            stop after N frames (headless: 600 when no battle runs)
  --seed N              seed of the random source (the same seed plays the same way)
  --level ID            start the battle of level ID (location x 30 + level; -31 the intro)
  --bot                 the built-in player plays the battle (with --script: every battle)
  --idle                with --bot: the player only closes the hints and answers the offers,
                        and never fights (level design: an idle player must lose)
  --upgrades LIST       with --headless --level: store these fighter levels in the data folder
                        first; LIST is KIND=LEVEL,... with KIND SUNFLOWER, TOMATO, CORN, PEAS,
                        CUCUMBER, PUMPKIN, PEPPER or FERTILIZER and LEVEL -1, 0, 1 or 2
  --level-file FILE     with --headless --level: play FILE as that level (level design)
  --data-dir DIR        keep saves in DIR instead of the per-user data folder
  --check-data          check every data file; print each error as FILE:LINE: message
  --verbose             also print the game's debug lines (warnings and errors always show)
  --format-level FILE   read a level file and print it in its canonical form
  --screenshot FILE     render frame N (--frames, default 180) of the --level battle to a PNG
                        with the software renderer; the bot plays with --bot; without
                        --level, of the game from its logos (the main menu from frame 300)
  --script FILE         drive the game (the window, or --headless) with the timed input of
                        FILE: one line per event, FRAME click X Y | tap NAME | key NAME |
                        type TEXT | shot FILE.png | state | controls | bot on|off | quit;
                        # starts a comment
  --scene NAME          open a developer's test or sample scene instead of the logos:
                        test_geometry, test_touch, test_video, test_device, demo, or a
                        comic (04_intro, 05_final); with --screenshot, draws it
  --version             print the version
  --help                print this text

Exit codes:
  0  done
  1  --check-data found errors; the level of a battle (or of a --script run) cannot be
     played; a screenshot could not be written; the game could not be saved; the install
     is broken
  2  bad command line (an empty option value included), --format-level found an error in
     the file, or the --script file has an error (printed as FILE:LINE: message)
  3  no window could be opened
)";
}
