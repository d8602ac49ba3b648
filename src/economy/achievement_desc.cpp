/*
 * Turns the achievements texts file into one row per achievement and caches the result. The first
 * call of list reads the file from the data root; FromFile then pairs each ACHIEVEMENT name with
 * its texts and icon number and collects errors, which list logs as warnings. Later calls return
 * the same array until Unload clears it, so a reference taken from list must not be kept across an
 * Unload.
 */
#include "economy/achievement_desc.h"

#include <algorithm>
#include <optional>

#include "content/localized_text.h"
#include "content/text_file.h"
#include "engine/core/log.h"

namespace {

// Indexed by ACHIEVEMENT value: TOMATO (0) has icon 27, POLKAN (31) has icon 26. The numbers run
// from 0 to 32 with 7 unused, so an icon number can equal kAchievementCount and is no index into
// the rows.
constexpr std::array<int, kAchievementCount> kIconIndex{27, 22, 29, 5,  3,  28, 4,  19, 6,  1,  13,
                                                        32, 23, 9,  31, 20, 2,  12, 25, 18, 10, 14,
                                                        30, 21, 17, 11, 24, 15, 16, 8,  0,  26};

// `text` with exactly five lines: extra lines are joined to the last, missing ones added empty.
std::string FiveLines(const std::string& text) {
  std::string out;
  int breaks = 0;
  for (char c : text) {
    // Keeps the first four line feeds and drops the rest with nothing in their place: the six
    // lines a, b, c, d, e, f become a, b, c, d, ef.
    if (c == '\n' && ++breaks >= AchievementDesc::kLineCount) continue;
    out += c;
  }
  // A text with one line feed gains 5 - 1 - 1 = 3 more, which makes five lines. With five or more
  // the difference is negative, and max keeps the cast to size_t from making it a huge count.
  out.append(static_cast<std::size_t>(std::max(0, AchievementDesc::kLineCount - 1 - breaks)), '\n');
  return out;
}

}  // namespace

AchievementDesc::AchievementDesc(int iconIndex, std::string english, std::string german,
                                 std::string french, std::string spanish, std::string italian,
                                 std::string russian, std::string chinese, std::string korean,
                                 std::string japanese, std::string chinese_2)
    : iconIndex(iconIndex), description{std::move(english),  std::move(german),
                                        std::move(french),   std::move(spanish),
                                        std::move(italian),  std::move(russian),
                                        std::move(chinese),  std::move(korean),
                                        std::move(japanese), std::move(chinese_2)} {}

// The Chinese text is used twice in one call, so it is copied; arguments are evaluated in no fixed
// order, and a move could empty it before the other use.
AchievementDesc::AchievementDesc(int iconIndex, std::string english, std::string german,
                                 std::string french, std::string spanish, std::string italian,
                                 std::string russian, std::string chinese, std::string korean,
                                 std::string japanese)
    : AchievementDesc(iconIndex, std::move(english), std::move(german), std::move(french),
                      std::move(spanish), std::move(italian), std::move(russian), chinese,
                      std::move(korean), std::move(japanese), chinese) {}

// The English text is copied five times for the same reason.
AchievementDesc::AchievementDesc(int iconIndex, std::string english, std::string german,
                                 std::string french, std::string spanish, std::string italian,
                                 std::string russian)
    : AchievementDesc(iconIndex, english, std::move(german), std::move(french), std::move(spanish),
                      std::move(italian), std::move(russian), english, english, english, english) {}

const std::string& AchievementDesc::In(LANGUAGE language) const {
  // Static, so the reference returned for an unknown language outlives the call.
  static const std::string none;
  const int index = static_cast<int>(language);
  return index >= 0 && index < kLanguageCount ? description[index] : none;
}

std::array<AchievementDesc, kAchievementCount> AchievementDesc::FromFile(
    const TextFile& file, std::vector<std::string>& errors) {
  std::array<AchievementDesc, kAchievementCount> rows;
  for (int i = 0; i < kAchievementCount; ++i) {
    const std::string name(EnumName(static_cast<ACHIEVEMENT>(i)));
    AchievementDesc& row = rows[i];
    row.iconIndex = kIconIndex[i];
    const TextRow* found = file.Find(name);
    if (!found) {
      errors.push_back(file.label() + ":0: no texts for achievement " + name);
      row.description.fill(FiveLines(LocalizedText::kPlaceholder));
      continue;
    }
    for (int l = 0; l < kLanguageCount; ++l) {
      const std::string& text = found->text.values[l];
      // Line feeds separate lines, hence the + 1: an empty text counts as one line and is
      // reported.
      const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
      if (lines != kLineCount) {
        errors.push_back(file.label() + ":" + std::to_string(found->line) + ": achievement " +
                         name + ", column " + std::string(EnumName(static_cast<LANGUAGE>(l))) +
                         ": " + std::to_string(lines) + " lines instead of 5");
      }
      // Stored after an error too, so a faulty text still shows, brought to five lines.
      row.description[l] = FiveLines(text);
    }
  }
  return rows;
}

namespace {

// Shared by list and Unload; an empty optional means that the file has not been read yet.
std::optional<std::array<AchievementDesc, kAchievementCount>>& LoadedRows() {
  static std::optional<std::array<AchievementDesc, kAchievementCount>> rows;
  return rows;
}

}  // namespace

void AchievementDesc::Unload() {
  LoadedRows().reset();
}

const std::array<AchievementDesc, kAchievementCount>& AchievementDesc::list() {
  auto& rows = LoadedRows();
  if (!rows)
    rows = [] {
      const TextFile file = TextFile::LoadFromDataRoot(kFileName);
      std::vector<std::string> errors;
      auto built = FromFile(file, errors);
      for (const std::string& e : errors) engine::LogWarning(e);
      return built;
    }();
  return *rows;
}
