/*
 * Leave does the work in order: MustShow matches the level against the list and moves the saved
 * step, an alert goes up, and ReviewCallback hears the button. The step is all they share, and
 * each change is saved to the preferences at once.
 */
#include "services/review_kelto.h"

#include <string>

#include "content/localized_texts.h"
#include "content/text_id.h"
#include "engine/core/log.h"
#include "engine/device/url_opener.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"
#include "services/tq_alerts.h"

int Review_Kelto::step() {
  return engine::Prefs().GetInt(_KEY_REVIEW, 1);
}

void Review_Kelto::SetStep(int value) {
  engine::Prefs().SetInt(_KEY_REVIEW, value);
  engine::Prefs().Save();
}

bool Review_Kelto::MustShow(int number) {
  if (Kelto_Platform::review_link().empty()) return false;
  const std::vector<int>& levels = Kelto_Platform::review_level_numbers();
  // Step 0 gives -1 and a step past the last entry is too large; both end the prompts.
  const int from = step() - 1;
  if (from < 0 || from >= static_cast<int>(levels.size())) return false;
  // Entries before the step are passed over. With levels {5, 12, 20}, step 1 and number 11, entry
  // 1 matches and the step becomes 2.
  for (int j = from; j < static_cast<int>(levels.size()); ++j) {
    if (levels[static_cast<size_t>(j)] != number + 1) continue;
    SetStep(j + 1);
    return true;
  }
  return false;
}

void Review_Kelto::Leave(int number) {
  engine::Log("Review_Kelto " + std::to_string(number));
  if (!MustShow(number)) return;
  engine::LogWarning("Review_Kelto SHOW");
  // Moves on before any answer, so a dismissed alert counts as postponed.
  SetStep(step() + 1);
  const std::string& text = LocalizedTexts::GetValue(TEXT_ID::RATE_US);
  const size_t cut = text.find('\n');
  const std::string title = text.substr(0, cut);
  std::string message = cut == std::string::npos ? "" : text.substr(cut + 1);
  if (const size_t end = message.find('\n'); end != std::string::npos) message.resize(end);
  const SHOW_ERROR shown = TQAlerts::Show(
      title, message,
      {LocalizedTexts::GetValue(TEXT_ID::LATER), LocalizedTexts::GetValue(TEXT_ID::RATE)},
      &Review_Kelto::ReviewCallback);
  engine::Log("Review_Kelto alert " + std::string(EnumName(shown)));
}

void Review_Kelto::ReviewCallback(int index) {
  engine::Log("Review_Kelto ClickedButtonAtIndex " + std::to_string(index));
  if (index != 1) return;
  engine::UrlOpener::Open(Kelto_Platform::review_link());
  SetStep(0);
}
