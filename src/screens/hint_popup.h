// The battle screen's tutorial hint: a popup over the paused battle with the hint's text and
// one button to go on. The battle screen opens it (`GameMenu::SetHint`) with a callback that
// resumes the battle; the button or the back key closes it and runs the callback once.
//
// Its controls keep stable object names ("HintPopup", "HintText", "HintClose") so that scripts
// and the bot find them. It plays a soft chime as it opens.
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;

class HintPopup : public BaseMenu {
 public:
  // The hint shown (0 to 15); -1 before the first.
  int index = -1;
  engine::Ref<engine::Text> text;
  // A picture of what the hint is about, where the game has one.
  engine::Ref<engine::Image> picture;
  engine::Ref<ButtonOnlyLeft> closeButton;

  HintPopup() { popup = true; }
  // Builds the hidden popup under the battle screen's canvas.
  static HintPopup& Build(engine::Object& canvas);

  // Opens the popup at hint `index`; `closed` runs when the player closes it. An index outside
  // the hints shows an empty text.
  void Show(int index, std::function<void()> closed);
  // The picture shown with hint `index`; empty for none.
  static std::string PictureFor(int index);
  // The button and the back key.
  void Close();
  // The back key, given to the active popup first.
  void ClickBackButton() override;
  void SetActive(bool shown) override;

 private:
  std::function<void()> closed_;
};
