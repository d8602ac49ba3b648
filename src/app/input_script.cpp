/*
 * Turns script text into a list of checked commands and stops at the first bad line. Load reads
 * the whole file and hands it to Parse, which cuts comments, splits the line into words, finds the
 * verb in kVerbs with its argument count, then checks the arguments verb by verb. An error fills
 * `error` and gives back no script, not even the lines read so far. Commands come out ordered by
 * frame, those of one frame in file order.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// The whole text must be the number: "12x" stops short of the end and fails, as do an empty text,
// "+5" and a value too large for an int. `out` may already be written when the answer is false
// ("12x" leaves 12).
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// `name` must be in lower case: Parse lowers the script's word before comparing.
struct VerbName {
  const char* name;
  InputScript::Verb verb;
  int arguments;  // -1: one or more words taken as one text
};

constexpr VerbName kVerbs[] = {
    {"click", InputScript::Verb::Click, 2},       {"tap", InputScript::Verb::Tap, 1},
    {"key", InputScript::Verb::Key, 1},           {"type", InputScript::Verb::Type, -1},
    {"shot", InputScript::Verb::Shot, -1},        {"state", InputScript::Verb::State, 0},
    {"controls", InputScript::Verb::Controls, 0}, {"quit", InputScript::Verb::Quit, 0},
    {"bot", InputScript::Verb::Bot, 1},
};

}  // namespace

engine::Key InputScript::KeyOf(const std::string& name) {
  const std::string wanted = Lower(name);
  if (wanted == "esc" || wanted == "escape") return engine::Key::Back;
  for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
    const auto key = static_cast<engine::Key>(k);
    if (Lower(std::string(engine::KeyName(key))) == wanted) return key;
  }
  return engine::Key::None;
}

bool InputScript::takesShots() const {
  return std::any_of(commands_.begin(), commands_.end(),
                     [](const Command& c) { return c.verb == Verb::Shot; });
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string& error) {
  // Binary mode leaves the "\r" of Windows line ends in the text; Parse drops it with the white
  // space.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": the script cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& fileName,
                                              std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  // `lineNumber` is captured by reference, so the message names the line being read at that
  // moment.
  auto fail = [&](const std::string& message) {
    error = fileName + ":" + std::to_string(lineNumber) + ": " + message;
    return std::nullopt;
  };
  while (std::getline(lines, raw)) {
    ++lineNumber;
    // The cut comes before the words are split, so a '#' inside a text counts too: "5 type a#b"
    // types "a".
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) continue;

    Command command;
    command.line = lineNumber;
    if (!ParseInt(parts[0], command.frame) || command.frame < 0)
      return fail("a line starts with its frame, a whole number of 0 or more, not '" + parts[0] +
                  "'");
    // Equal frames are fine: 10, 10, 12 passes, 10, 5 fails. ScriptRunner looks only at the next
    // command, so it relies on this order.
    if (!script.commands_.empty() && command.frame < script.commands_.back().frame)
      return fail("frame " + parts[0] + " comes after frame " +
                  std::to_string(script.commands_.back().frame) + "; frames never go back");
    if (parts.size() < 2) return fail("frame " + parts[0] + " has no command");
    const std::string verb = Lower(parts[1]);
    const VerbName* known = nullptr;
    for (const VerbName& v : kVerbs)
      if (verb == v.name) known = &v;
    if (!known)
      return fail("unknown command '" + parts[1] +
                  "' (click, tap, key, type, shot, state, controls, quit)");
    command.verb = known->verb;
    // Words after the frame and the verb: "10 click 5 7" has four parts, so 2 are given.
    const int given = static_cast<int>(parts.size()) - 2;
    // This check also makes the parts[2] and parts[3] reads below valid; verbs with -1 are checked
    // in their own case.
    if (known->arguments >= 0 && given != known->arguments)
      return fail(std::string(known->name) + " takes " + std::to_string(known->arguments) +
                  (known->arguments == 1 ? " argument" : " arguments") + ", not " +
                  std::to_string(given));
    switch (command.verb) {
      case Verb::Click:
        if (!ParseInt(parts[2], command.x) || !ParseInt(parts[3], command.y) || command.x < 0 ||
            command.y < 0 || command.x >= kWidth || command.y >= kHeight)
          return fail("click needs X Y inside the 1280x720 window, not '" + parts[2] + " " +
                      parts[3] + "'");
        break;
      case Verb::Tap:
        command.name = parts[2];
        break;
      case Verb::Key:
        command.key = KeyOf(parts[2]);
        if (command.key == engine::Key::None) return fail("unknown key '" + parts[2] + "'");
        break;
      case Verb::Bot:
        if (Lower(parts[2]) != "on" && Lower(parts[2]) != "off")
          return fail("bot takes on or off, not '" + parts[2] + "'");
        command.on = Lower(parts[2]) == "on";
        break;
      case Verb::Type:
      case Verb::Shot: {
        if (given < 1)
          return fail(std::string(known->name) + " needs " +
                      (command.verb == Verb::Shot ? "a file name" : "a text"));
        // The rest of the line, so that names and texts may hold spaces.
        const size_t at = raw.find(parts[2], raw.find(parts[1]) + parts[1].size());
        // The search for the argument starts behind the verb: in "5 type t" the text is the "t" at
        // index 7, not the one that opens "type" at index 2. Spaces inside the text stay as
        // written.
        std::string rest = raw.substr(at);
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        // Five characters are the least, a letter and ".png"; the size test also comes first so
        // that `size() - 4` cannot wrap around.
        if (command.verb == Verb::Shot &&
            (rest.size() < 5 || Lower(rest.substr(rest.size() - 4)) != ".png"))
          return fail("shot writes a PNG file: its name ends in .png, not '" + rest + "'");
        command.name = rest;
        break;
      }
      default:
        break;
    }
    script.commands_.push_back(std::move(command));
  }
  return script;
}
