// The regional translator of scene words and pictures. Beside the ten-language tables, the
// words and pictures placed straight in scenes (the logos' names, a few captions) follow the
// region of the store the game is built for (ADManager::isGuoNei: China or elsewhere). Scenes
// are written in one source language, English unless `isChinese`; when the region's language
// differs, `changeTextPart` puts the region's term from LanguageConfig on every label of a part
// of a scene, and the Chinese version of every picture that has one (a catalogue picture named
// "chinese/" + the picture's name). Small components translate their own object, or show an
// object only in or outside China.
//
// One instance for the run (the first made; a later one leaves at the end of the frame).
// Labels in this game share one CJK font, so the translator changes words, not fonts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class LanguageManager : public engine::Component {
 public:
  // The region code: 1 China, 0 elsewhere (1 until the first query).
  int languagType = 1;
  bool isChinese = false;

  static inline engine::Ref<LanguageManager> _instance;
  // The term-table column of the scenes' source language: 2 English, 1 Chinese.
  static inline int changeType = 2;

  void OnCreate() override;

  // 1 in China, 2 elsewhere.
  static int getLanguageType();
  static std::string getLanguageText(const std::string& str);
  // The source language's code (1 Chinese, 2 English).
  static int SourceType() { return changeType == 2 ? 2 : 1; }
  // Whether the region's language differs from the scenes'.
  static bool Differs();

  void changeTextPart(engine::Object& gopart);
  void changeText();
  void changeEnglishImage(engine::Image& img);
  // The regional version of a picture, or "" when it has none.
  static std::string RegionalPicture(const std::string& picture);
};
