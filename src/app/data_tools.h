// The developer commands over the game's data: printing a level file in its canonical form, and
// checking every data file (levels, star thresholds, store settings) before a release or in
// CI. Each fault is printed as "FILE:LINE: message" with the message naming the field.
#pragma once

#include <filesystem>
#include <ostream>

// Reads a level file and prints the level's file form to `out`: 0. A format fault is printed to
// `err` and answers 2; so does a file that cannot be read.
int FormatLevelCommand(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

// Reads every level file (the intro and 4 x 30 levels) and the star table under `dataRoot`,
// prints each fault to `err` and a summary line to `out`. Answers 0 when all are clean, else 1.
int CheckDataCommand(const std::filesystem::path& dataRoot, std::ostream& out, std::ostream& err);
