/*
 * Sets the object's active state by region, where language type 1 counts as China.
 */
#include "content/chinese_show.h"

#include "content/language_manager.h"
#include "engine/core/object.h"

void Chinese_show::showorhide() {
  const bool china = LanguageManager::getLanguageType() == 1;
  object().SetActive(chinaShow == showType::chinese_show ? china : !china);
}
