/*
 * Swaps the words and pictures of a scene part for their regional versions. changeText finds the
 * canvas, changeTextPart compares source and region, and Visit walks the object tree, sending
 * labels to getLanguageText and pictures to changeEnglishImage. The region is asked of ADManager
 * at each query, while the source column is the static changeType, shared by the whole run.
 */
#include "content/language_manager.h"

#include <vector>

#include "art/picture_catalogue.h"
#include "content/language_config.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ad_manager.h"

namespace {

constexpr const char* kRegionalFolder = "chinese/";

// An object with a label has only its label translated, even if it also carries an image.
void Visit(engine::Object& o, LanguageManager& translator) {
  if (auto* label = o.GetComponent<engine::Text>()) {
    label->text = LanguageManager::getLanguageText(label->text);
  } else if (auto* image = o.GetComponent<engine::Image>()) {
    translator.changeEnglishImage(*image);
  }
  for (engine::Object* child : o.children()) Visit(*child, translator);
}

}  // namespace

void LanguageManager::OnCreate() {
  if (!_instance)
    _instance = this;
  else if (_instance.get() != this)
    world().Destroy(object());
  world().DontDestroyOnLoad(object());
  engine::Log("LanguageManager created");
  // changeType is static, so this setting outlives the component, and nothing here puts it back to
  // 2.
  if (isChinese) changeType = 1;
}

int LanguageManager::getLanguageType() {
  const ADManager* bridge = ADManager::_instance.get();
  // With no ADManager yet, the region counts as elsewhere.
  const bool china = bridge && bridge->isGuoNei;
  // The field stores 0 for elsewhere, while the return value is 2, a column of the term table.
  if (LanguageManager* self = _instance.get()) self->languagType = china ? 1 : 0;
  return china ? 1 : 2;
}

bool LanguageManager::Differs() {
  return getLanguageType() != SourceType();
}

std::string LanguageManager::getLanguageText(const std::string& str) {
  const int region = getLanguageType();
  for (const LanguageConfig::Row& row : LanguageConfig::languageArray()) {
    if (row[static_cast<size_t>(changeType)] != str) continue;
    if (changeType == 2) return region == 1 ? row[1] : row[2];
    return row[static_cast<size_t>(region)];
  }
  return str;
}

void LanguageManager::changeTextPart(engine::Object& gopart) {
  const int source = SourceType();
  const int region = getLanguageType();
  engine::Log(std::to_string(region) + "+" + std::to_string(source));
  if (region == source) return;
  Visit(gopart, *this);
}

void LanguageManager::changeText() {
  if (engine::Object* canvas = world().FindObject("Canvas")) changeTextPart(*canvas);
}

std::string LanguageManager::RegionalPicture(const std::string& picture) {
  if (picture.empty()) return {};
  const std::string regional = kRegionalFolder + picture;
  // An empty answer makes changeEnglishImage keep the picture it has.
  return PictureCatalogue::Find(regional) ? regional : std::string();
}

void LanguageManager::changeEnglishImage(engine::Image& img) {
  if (const std::string regional = RegionalPicture(img.sprite); !regional.empty())
    img.sprite = regional;
}
