// The look the battle screen's own popups share (the tutorial hint, the lab's offer): a dim
// backdrop over the paused battle that takes every press, a bright rounded sheet that scales in,
// a coloured caption ribbon across its top edge, wrapped body text, and the chime they open with.
#pragma once

#include <string>

#include "engine/math/vec.h"
#include "screens/ui_look.h"

namespace engine {
class World;
class Image;
class Object;
class Text;
}  // namespace engine

class BaseMenu;

namespace battle_popup_look {

// The popup's root under the battle canvas: the dim backdrop, so nothing reaches the field.
engine::Object& Backdrop(engine::Object& canvas, const std::string& name);

// The sheet in the middle, `raise` units below the centre, registered to scale in with `menu`.
engine::Image& Sheet(BaseMenu& menu, const std::string& name, float raise, engine::Vec2 size,
                     engine::Color color);

// The caption ribbon across the sheet's top edge.
void Ribbon(engine::Image& sheet, const std::string& name, float width, engine::Color color,
            const std::string& caption);

// Wrapped body text in `color`, without the outline of labels on pictures.
engine::Text& BodyText(engine::Image& sheet, const std::string& name, const ui_look::Place& place,
                       const std::string& text, float fontSize, engine::Color color);

// The chime the popup plays as it opens (`Play` its AudioSource).
void AddChime(engine::Object& root);

// The canvas of the battle's own screens (pause, continue offer, end screen and their
// dialogs), drawn over the battle screen: made in `world` at the first call, found later.
engine::Object& ScreensCanvas(engine::World& world);

// A menu of `world` whose object is named `name`, shown or hidden; none without one. The
// battle's screens find the shop this way once it is part of the battle scene.
BaseMenu* FindMenu(engine::World& world, const std::string& name);

}  // namespace battle_popup_look
