/*
 * Logs the object's own text, if it has one, then has the language manager translate the object.
 */
#include "content/translate_object_enable.h"

#include "content/language_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

void TranslateObject_enable::changetext() {
  if (auto* label = object().GetComponent<engine::Text>()) engine::Log(label->text);
  if (LanguageManager* translator = LanguageManager::_instance.get())
    translator->changeTextPart(object());
}
