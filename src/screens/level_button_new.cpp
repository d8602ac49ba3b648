/*
 * Turns one star count into the whole look of a level button; a linked part that is absent is
 * skipped.
 */
#include "screens/level_button_new.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"

void LevelButtonNew::SetStarCount(int count) {
  starCount_ = count < 0 ? -1 : count;
  const bool open = count >= 0;
  if (ButtonOnlyLeft* press = back.get()) press->SetInteractable(open);
  if (engine::Text* label = number.get()) label->object().SetActive(open);
  if (engine::Object* padlock = lock.get()) padlock->SetActive(!open);
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::Object* star = stars[i].get();
    if (!star) continue;
    if (engine::Object* holder = star->parent()) holder->SetActive(open);
    // Star i lights while i is below the count: 2 lights stars 0 and 1.
    star->SetActive(open && static_cast<int>(i) < count);
  }
}
