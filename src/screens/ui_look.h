// The game's way of building screens in code, in the look of the art direction: large rounded
// buttons with a soft shadow, flat colours with one soft gradient, dark outlines that are a
// darker shade and never pure black, and white text with a dark outline over pictures. The
// screens place their parts with `Place` in canvas units (the canvas is 1280 units high).
#pragma once

#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/ui/text.h"

namespace engine {
class Image;
class Object;
class UiPolygon;
}  // namespace engine

class ButtonOnlyLeft;

namespace ui_look {

// The dark outline and shadow colour of shapes.
inline constexpr engine::Color kInk{0.17f, 0.11f, 0.08f, 1};
// The see-through dark backing of texts and bars over the battlefield.
inline constexpr engine::Color kBacking{0.1f, 0.08f, 0.07f, 0.62f};
inline constexpr engine::Color kTextWhite{1, 1, 1, 1};
// The outline of texts over pictures, as a share of the font size.
inline constexpr float kTextOutline = 0.09f;

// Where a part sits in its parent: anchors, pivot, position from the anchors, size.
struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100, 100};

  // A part of fixed size at a point of the parent.
  static Place At(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position,
                  engine::Vec2 size);
  // The whole parent, `inset` units in from each edge.
  static Place Fill(float inset = 0);
  // The part of the parent between two anchor points, `inset` in from each edge.
  static Place Span(engine::Vec2 anchorMin, engine::Vec2 anchorMax, float inset = 0);
};

// An empty part with a rectangle.
engine::Object& Node(engine::Object& parent, const std::string& name, const Place& place);
// A flat rounded shape; `shadow` gives it the soft shadow of buttons and panels.
engine::Image& Panel(engine::Object& parent, const std::string& name, const Place& place,
                     engine::Color color, float cornerRadius, bool shadow = false);
// A white label with a dark outline that lets presses through.
engine::Text& Label(engine::Object& parent, const std::string& name, const Place& place,
                    const std::string& text, float fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A shape of straight edges (points as fractions of its rectangle) with a dark outline, which
// lets presses through.
engine::UiPolygon& Shape(engine::Object& parent, const std::string& name, const Place& place,
                         std::vector<engine::Vec2> points, engine::Color color,
                         float outlineWidth = 6);
// A large rounded button: a dark rim with a soft shadow around a face of `color` that is
// lighter at the top. Its icon goes on the answer's object (the face fills it). The face is
// what hover and press tint.
ButtonOnlyLeft& RoundButton(engine::Object& parent, const std::string& name, const Place& place,
                            engine::Color color, float cornerRadius);

// Lets `LocalizedUIText` fill the toolkit's labels: the text of an object's `engine::Text`.
// Called once at start-up (again does no harm).
void InstallLabelWriter();

// A lighter shade of a colour (towards white by `amount`).
engine::Color Lighter(engine::Color c, float amount = 0.35f);
// A darker shade (towards black by `amount`), for outlines.
engine::Color Darker(engine::Color c, float amount = 0.55f);

}  // namespace ui_look
