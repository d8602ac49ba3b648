// Fills a text label of a scene object from the interface table when the component is made.
// The label is filled once, at creation; a later change of `textId` shows only on a new
// component. How a label is reached is the UI toolkit's business: it installs a label writer
// that puts a text into the label an object carries and says whether there was one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/text_id.h"
#include "engine/core/component.h"

class LocalizedUIText : public engine::Component {
 public:
  // Puts `text` into the label that `object` carries; false when it carries none.
  using LabelWriter = std::function<bool(engine::Object& object, const std::string& text)>;

  // Installs the writer (an empty one: no object carries a label).
  static void SetLabelWriter(LabelWriter writer);

  // Sets the label of the component's object to the text of its `textId`; with `textId` NO
  // or an object without a label nothing changes.
  static void SetText(LocalizedUIText& localizedUIText);

  // The text a label with this id shows; none for NO (the label keeps its editor text).
  static std::optional<std::string> TextFor(TEXT_ID textId);

  explicit LocalizedUIText(TEXT_ID textId = TEXT_ID::NO) : textId(textId) {}

  void OnCreate() override { SetText(*this); }

  TEXT_ID textId = TEXT_ID::NO;
};
