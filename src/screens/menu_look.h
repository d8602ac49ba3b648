// The look the menu scene's screens and dialogs share, built on `ui_look`: the popups' dim
// backdrop and their warm wooden frame around a parchment sheet, dark ink text on parchment,
// the large captioned buttons, and the small gold coin and medal counters.
#pragma once

#include <string>

#include "engine/math/vec.h"
#include "screens/ui_look.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;

namespace menu_look {

inline constexpr engine::Color kWood{0.55f, 0.34f, 0.17f, 1};
inline constexpr engine::Color kParchment{0.97f, 0.9f, 0.73f, 1};
inline constexpr engine::Color kInkText{0.27f, 0.16f, 0.08f, 1};
inline constexpr engine::Color kDim{0.05f, 0.04f, 0.1f, 0.6f};
inline constexpr engine::Color kGreen{0.36f, 0.74f, 0.22f, 1};
inline constexpr engine::Color kRed{0.86f, 0.33f, 0.24f, 1};
inline constexpr engine::Color kOrange{0.96f, 0.6f, 0.16f, 1};
inline constexpr engine::Color kBlue{0.27f, 0.56f, 0.86f, 1};
inline constexpr engine::Color kGold{1, 0.8f, 0.2f, 1};

// A popup's body under its menu object: a dim backdrop over the whole screen that catches
// presses, and in its middle the window of `size` canvas units (a wooden frame around
// parchment) that scales in. Answers the window, where the popup's parts go.
engine::Object& PopupWindow(engine::Object& menu, engine::Vec2 size);

// Dark text on parchment, wrapped at its rectangle.
engine::Text& InkLabel(engine::Object& parent, const std::string& name, const ui_look::Place& place,
                       const std::string& text, float fontSize);

// A large rounded button with a white caption (its "Caption" child).
ButtonOnlyLeft& CaptionButton(engine::Object& parent, const std::string& name,
                              const ui_look::Place& place, engine::Color color,
                              const std::string& caption, float fontSize = 64);

// A picture from the art catalogue that lets presses through.
engine::Image& Picture(engine::Object& parent, const std::string& name, const ui_look::Place& place,
                       const std::string& sprite);

// A counter: a picture (coin or medal) and a number beside it on a dark rounded backing.
// Answers the number's label.
engine::Text& Counter(engine::Object& parent, const std::string& name, const ui_look::Place& place,
                      const std::string& iconSprite);

}  // namespace menu_look
