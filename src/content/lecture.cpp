/*
 * Both accessors ask for the current language at each call and return a reference into the
 * lecture's own texts, so the reference must not outlive the lecture.
 */
#include "content/lecture.h"

#include <utility>

#include "content/localization_kelto.h"

Lecture::Lecture(DESK_OBJECT deskObject, LocalizedText caption, LocalizedText text)
    : deskObject(deskObject), _caption(std::move(caption)), _text(std::move(text)) {}

Lecture::Lecture(DESK_OBJECT deskObject, const std::string& caption, const std::string& text)
    : Lecture(deskObject, LocalizedText(caption), LocalizedText(text)) {}

const std::string& Lecture::caption() const {
  return _caption.In(Localization_Kelto::language());
}

const std::string& Lecture::text() const {
  return _text.In(Localization_Kelto::language());
}
