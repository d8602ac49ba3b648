/*
 * Checks the text files under a data root and gathers the problems in the caller's list. The files
 * with a known id list come first and are checked for form and ids. Then come the other .tsv
 * files, for form only, and last the regional terms, through their own parser. Nothing stops at
 * the first problem, so one run reports them all.
 */
#include "content/check_texts.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "content/all_briefing.h"
#include "content/battle_screen_texts.h"
#include "content/comic_texts.h"
#include "content/hint_texts.h"
#include "content/language_config.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "content/text_file.h"
#include "economy/shop_desc.h"

namespace {

// The files the game reads, with the ids each must hold.
std::map<std::string, std::function<std::vector<std::string>()>> KnownFiles() {
  // Holds the id functions themselves, so an id list is built only when its file is checked. The
  // keys also serve to leave these files out of the later folder scan.
  return {
      {LocalizedTexts::kFileName, LocalizedTexts::FileIds},
      {AllBriefing::kTextFileName, AllBriefing::TextIds},
      {AllBriefing::kCaptionFileName, AllBriefing::CaptionIds},
      {ShopDesc::kFileName, ShopDesc::TextIds},
      {MenuTexts::kFileName, MenuTexts::FileIds},
      {HintTexts::kFileName, HintTexts::TextIds},
      {BattleScreenTexts::kFileName, BattleScreenTexts::FileIds},
      {ComicTexts::kFileName, ComicTexts::FileIds},
  };
}

}  // namespace

bool CheckTexts(const std::filesystem::path& dataRoot, std::vector<std::string>& errors) {
  // The list may already hold messages from other checks, so success means that it did not grow,
  // not that it is empty.
  const size_t before = errors.size();
  const std::filesystem::path folder = dataRoot / "texts";
  const auto known = KnownFiles();
  for (const auto& [name, ids] : known) {
    const bool present = std::filesystem::exists(folder / name);
    const TextFile file = TextFile::Read(folder / name, errors);
    // An absent file skips the id check, which would otherwise complain about its ids one by one.
    if (present) file.CheckIds(ids(), errors);
  }
  // With the error code, a folder that cannot be opened gives an empty scan instead of an
  // exception.
  std::error_code ec;
  std::vector<std::filesystem::path> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".tsv" && !known.count(entry.path().filename().string()))
      others.push_back(entry.path());
  // A directory is listed in no fixed order; sorting keeps the report the same from run to run.
  std::sort(others.begin(), others.end());
  for (const auto& path : others) TextFile::Read(path, errors);
  // The regional translator's terms have a format of their own.
  if (std::ifstream terms(folder / LanguageConfig::kFileName, std::ios::binary); terms) {
    std::stringstream text;
    text << terms.rdbuf();
    LanguageConfig::Parse(text.str(), (folder / LanguageConfig::kFileName).string(), errors);
  }
  return errors.size() == before;
}
