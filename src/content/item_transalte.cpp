/*
 * Swaps in the regional words and picture once, at the first frame, when the region's language
 * differs.
 */
#include "content/item_transalte.h"

#include "content/language_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

void ItemTransalte::OnFirstFrame() {
  if (!LanguageManager::Differs()) return;
  if (auto* label = object().GetComponent<engine::Text>()) label->text = transstr;
  // Only the picture is optional: a label has already received `transstr` by now, even an empty
  // one.
  if (trancsprite.empty()) return;
  if (auto* image = object().GetComponent<engine::Image>()) image->sprite = trancsprite;
  if (auto* raw = object().GetComponent<engine::RawImage>()) raw->texture = trancsprite;
}
