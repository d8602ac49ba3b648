/*
 * Shows or hides the object and its loading notice by region, on the first frame.
 */
#include "content/guoneishow.h"

#include "content/language_manager.h"
#include "engine/core/object.h"

void guoneishow::OnFirstFrame() {
  engine::Object* shown = loading.get();
  if (LanguageManager::getLanguageType() == 1) {
    object().SetActive(true);
    // The flag is set only when a notice was really shown, so a component without one does not use
    // up the run's single showing.
    if (!hasshow && shown) {
      shown->SetActive(true);
      hasshow = true;
    }
    return;
  }
  object().SetActive(false);
  if (shown) shown->SetActive(false);
}
