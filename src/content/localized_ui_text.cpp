/*
 * Passes the interface text of a component's id to one installed writer. The writer must be
 * installed before components are created, since SetText does nothing without it and creation does
 * not try again.
 */
#include "content/localized_ui_text.h"

#include <utility>

#include "content/localized_texts.h"

namespace {

LocalizedUIText::LabelWriter& Writer() {
  static LocalizedUIText::LabelWriter writer;
  return writer;
}

}  // namespace

void LocalizedUIText::SetLabelWriter(LabelWriter writer) {
  Writer() = std::move(writer);
}

std::optional<std::string> LocalizedUIText::TextFor(TEXT_ID textId) {
  if (textId == TEXT_ID::NO) return std::nullopt;
  return LocalizedTexts::GetValue(textId);
}

void LocalizedUIText::SetText(LocalizedUIText& localizedUIText) {
  if (!Writer()) return;
  if (const auto text = TextFor(localizedUIText.textId)) Writer()(localizedUIText.object(), *text);
}
