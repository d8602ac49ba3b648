// Runs the built game headless on a script, the way the script tests drive it as a player would:
// `marrowfall --headless --seed 5 --script` over a save folder, keeping its exit code, the
// "state: " lines it printed and what it wrote to stderr.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct GameRun {
  int exitCode = -1;
  std::vector<std::string> states;
  std::string err;
};

// Writes `script` into `folder` and runs the game on it with `folder`/saves as its data folder.
inline GameRun RunGameScript(const std::filesystem::path& folder, const std::string& script) {
  const std::filesystem::path file = folder / "journey.txt";
  std::ofstream(file) << script;
  const std::filesystem::path err = folder / "stderr.txt";
  const std::string command = std::string(MF_MARROWFALL_EXE) + " --headless --seed 5 --data-dir " +
                              (folder / "saves").string() + " --script " + file.string() + " 2>" +
                              err.string();
  GameRun run;
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("state: ", 0) == 0) run.states.push_back(line);
  std::ifstream in(err);
  std::ostringstream text;
  text << in.rdbuf();
  run.err = text.str();
  return run;
}

// Whether a state line holds `part`.
inline bool Has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}
