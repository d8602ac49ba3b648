// The table of the 129 interface texts, addressed by TEXT_ID. Every screen, the shop and deal
// tables, the notifications and the video rewards take their words from here. The texts live
// in data/texts/interface.tsv and are read once, at the first use; a row the file lacks shows
// the placeholder text. Callers that compute an id (PUSH_0 + r, HOT_DEALS_AIRSTRIKE - d) read
// `values()` at that index and take the current language's slot themselves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/localized_text.h"
#include "content/text_id.h"

class LocalizedTexts {
 public:
  LocalizedTexts() = delete;

  // The table; element i is the text of TEXT_ID i.
  static const std::array<LocalizedText, kTextIdCount>& values();
  // Forgets the texts read, so the next use reads the file again as a new process would.
  static void Unload();

  // The text of `textId` in the current language; empty for NO, ALL or any other value
  // outside 0..128 (no caller passes one).
  static const std::string& GetValue(TEXT_ID textId);

  // The coin sign, kept with the table; nothing reads it.
  static constexpr char16_t CoinChar = u'\u262D';

  // The word that stands for the coins in the GOT_COINS row of the file.
  static constexpr const char* kCoinsMark = "{coins}";

  // The id of every row of the file, in order.
  static std::vector<std::string> FileIds();
  static constexpr const char* kFileName = "interface.tsv";
};
