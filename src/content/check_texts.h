// The data check of the text files (part of --check-data): every file under texts/ must be
// well formed (an id and ten language columns per row, no empty shown text, no duplicate id),
// and the files the game reads must hold exactly the ids it asks for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Appends one "FILE:LINE: message" per problem to `errors`; true when there was none.
bool CheckTexts(const std::filesystem::path& dataRoot, std::vector<std::string>& errors);
