/*
 * Passes its object to the language manager, if one exists.
 */
#include "content/translate_object.h"

#include "content/language_manager.h"

void TranslateObject::OnFirstFrame() {
  if (LanguageManager* translator = LanguageManager::_instance.get())
    translator->changeTextPart(object());
}
