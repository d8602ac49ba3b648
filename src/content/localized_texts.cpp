/*
 * Builds the interface table on first use and keeps it in one optional shared by values and
 * Unload. GetValue picks the text by id, then the slot of the current language.
 */
#include "content/localized_texts.h"

#include <optional>

#include "battle/const.h"
#include "content/localization_kelto.h"
#include "content/text_file.h"

namespace {

std::array<LocalizedText, kTextIdCount> Build() {
  const TextFile file = TextFile::LoadFromDataRoot(LocalizedTexts::kFileName);
  std::array<LocalizedText, kTextIdCount> table;
  // The row is found by the id's name, so the order of rows in the file does not matter.
  for (int i = 0; i < kTextIdCount; ++i) table[i] = file.Get(EnumName(static_cast<TEXT_ID>(i)));
  // The reward of a watched video is composed into its message when the table is built.
  const std::string coins = std::to_string(CONST::PRICE_VIDEO);
  // Each language's text is handled separately. Only the first mark in a text is replaced, and a
  // text without one stays as written.
  for (std::string& text : table[static_cast<int>(TEXT_ID::GOT_COINS)].values) {
    const size_t mark = text.find(LocalizedTexts::kCoinsMark);
    if (mark != std::string::npos)
      text.replace(mark, std::string_view(LocalizedTexts::kCoinsMark).size(), coins);
  }
  return table;
}

std::optional<std::array<LocalizedText, kTextIdCount>>& Loaded() {
  static std::optional<std::array<LocalizedText, kTextIdCount>> table;
  return table;
}

}  // namespace

const std::array<LocalizedText, kTextIdCount>& LocalizedTexts::values() {
  auto& table = Loaded();
  if (!table) table = Build();
  return *table;
}

// References handed out earlier by values or GetValue dangle after this.
void LocalizedTexts::Unload() {
  Loaded().reset();
}

const std::string& LocalizedTexts::GetValue(TEXT_ID textId) {
  static const std::string kNone;
  const int i = static_cast<int>(textId);
  if (i < 0 || i >= kTextIdCount) return kNone;
  return values()[i].In(Localization_Kelto::language());
}

std::vector<std::string> LocalizedTexts::FileIds() {
  std::vector<std::string> ids;
  for (int i = 0; i < kTextIdCount; ++i) ids.emplace_back(EnumName(static_cast<TEXT_ID>(i)));
  return ids;
}
