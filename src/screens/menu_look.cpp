/*
 * Builds the shared pieces of the menus by calling the `ui_look` helpers and then adjusting what
 * they return. The functions keep no state: they add children under the given parent and answer a
 * reference to the part the caller goes on with, such as the window, the button or the number's
 * label. Decorative layers get `raycastTarget` off so that presses fall through to whatever lies
 * beneath them.
 */
#include "screens/menu_look.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"

using ui_look::Place;

namespace menu_look {

namespace {
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
}

// The dim layer and the window are siblings under `menu`, so a caller that scales the answered
// window leaves the backdrop at full size.
engine::Object& PopupWindow(engine::Object& menu, engine::Vec2 size) {
  // The backdrop is a press target: nothing under a popup can be pressed through it.
  ui_look::Panel(menu, "Dim", Place::Fill(), kDim, 0);
  engine::Image& frame =
      ui_look::Panel(menu, "Window", Place::At(kCentre, kCentre, {0, 0}, size), kWood, 60, true);
  frame.topColor = ui_look::Lighter(kWood, 0.25f);
  engine::Image& sheet =
      ui_look::Panel(frame.object(), "Parchment", Place::Fill(22), kParchment, 42);
  sheet.topColor = ui_look::Lighter(kParchment, 0.5f);
  sheet.raycastTarget = false;
  return frame.object();
}

engine::Text& InkLabel(engine::Object& parent, const std::string& name, const Place& place,
                       const std::string& text, float fontSize) {
  engine::Text& label = ui_look::Label(parent, name, place, text, fontSize);
  label.color = kInkText;
  label.outline = 0;
  label.wrap = true;
  return label;
}

ButtonOnlyLeft& CaptionButton(engine::Object& parent, const std::string& name, const Place& place,
                              engine::Color color, const std::string& caption, float fontSize) {
  // The corner radius comes from `place.size.y`, so the place needs a fixed height; one stretched
  // between anchors holds a size difference there instead.
  ButtonOnlyLeft& button = ui_look::RoundButton(parent, name, place, color, place.size.y * 0.4f);
  ui_look::Label(button.object(), "Caption", Place::Fill(), caption, fontSize);
  return button;
}

engine::Image& Picture(engine::Object& parent, const std::string& name, const Place& place,
                       const std::string& sprite) {
  engine::Object& o = ui_look::Node(parent, name, place);
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return image;
}

engine::Text& Counter(engine::Object& parent, const std::string& name, const Place& place,
                      const std::string& iconSprite) {
  engine::Image& backing = ui_look::Panel(parent, name, place, ui_look::kBacking, place.size.y / 2);
  backing.raycastTarget = false;
  const float h = place.size.y;
  // With a height of 80 the icon is 96 square and centred 40 from the left edge, so it sticks out
  // above and below the backing and ends at 88.
  Picture(backing.object(), "Icon",
          Place::At({0, 0.5f}, {0.5f, 0.5f}, {h * 0.5f, 0}, {h * 1.2f, h * 1.2f}), iconSprite);
  // The label stretches with the backing but loses 1.1 heights on the left, so at a height of 80
  // it begins at 88, just where the icon ends.
  engine::Text& count = ui_look::Label(
      backing.object(), "Count", Place{{0, 0}, {1, 1}, kCentre, {h * 0.55f, 0}, {-h * 1.1f, 0}},
      "0", h * 0.62f);
  count.color = kGold;
  return count;
}

}  // namespace menu_look
