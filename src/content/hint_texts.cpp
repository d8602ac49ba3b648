/*
 * Serves the tutorial popups' words from a map of id to text. Hint and Fighter check their index,
 * build the row's id and pass it to Get, which finds the row and picks the current language.
 * TextIds builds its list with the same id functions, so the data check and the lookups agree.
 */
#include "content/hint_texts.h"

#include <filesystem>
#include <map>

#include "content/localization_kelto.h"
#include "content/text_file.h"
#include "economy/upgrade_entity.h"
#include "engine/storage/paths.h"

namespace {

// The file's texts by id, read once per data root (tests and tools switch roots).
const std::map<std::string, LocalizedText, std::less<>>& Table() {
  static std::filesystem::path root;
  static std::map<std::string, LocalizedText, std::less<>> table;
  static bool read = false;
  // The flag forces the first read whatever the root is; after that only a changed root reads
  // again. Such a reload clears the map, so references into it must not be kept across a change of
  // root.
  if (!read || root != engine::DataRoot()) {
    read = true;
    root = engine::DataRoot();
    table.clear();
    const TextFile file = TextFile::LoadFromDataRoot(HintTexts::kFileName);
    for (const TextRow& row : file.rows()) table.emplace(row.id, row.text);
  }
  return table;
}

}  // namespace

std::string HintTexts::HintId(int index) {
  return "HINT_" + std::to_string(index);
}

std::string HintTexts::FighterId(int index) {
  return "FIGHTER_" + std::string(EnumName(static_cast<UPGRADE_ENTITY>(index)));
}

std::string HintTexts::Get(std::string_view id) {
  const auto& table = Table();
  const auto found = table.find(id);
  // An unknown id falls back to a default text. The result is a copy, which a later reload cannot
  // disturb.
  const LocalizedText text = found == table.end() ? LocalizedText() : found->second;
  return text.In(Localization_Kelto::language());
}

std::string HintTexts::Hint(int index) {
  if (index < 0 || index >= kHintCount) return "";
  return Get(HintId(index));
}

std::string HintTexts::Fighter(int index) {
  if (index < 0 || index >= kFighterCount) return "";
  return Get(FighterId(index));
}

std::vector<std::string> HintTexts::TextIds() {
  std::vector<std::string> ids;
  for (int i = 0; i < kHintCount; ++i) ids.push_back(HintId(i));
  for (int i = 0; i < kFighterCount; ++i) ids.push_back(FighterId(i));
  for (const char* id : {kHintClose, kTempTake, kTempDecline}) ids.emplace_back(id);
  return ids;
}
