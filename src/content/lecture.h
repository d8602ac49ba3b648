// One lecture of a briefing: the picture on the desk and the caption and text the lecturer
// gives about it, each in the ten languages. Readers get them in the current language.
#pragma once

#include <string>

#include "content/desk_object.h"
#include "content/localized_text.h"

class Lecture {
 public:
  Lecture() = default;
  Lecture(DESK_OBJECT deskObject, LocalizedText caption, LocalizedText text);
  // Each string goes into all ten language slots.
  Lecture(DESK_OBJECT deskObject, const std::string& caption, const std::string& text);

  // The caption and text in the current language.
  const std::string& caption() const;
  const std::string& text() const;

  DESK_OBJECT deskObject = DESK_OBJECT::NO;
  LocalizedText _caption;
  LocalizedText _text;
};
