/*
 * Turns a Place and a few style values into ready UI objects. Node is the base step: it creates a
 * child in the parent's world and copies the Place into its rectangle. Panel, Label and Shape add
 * their drawable to such a node, and RoundButton stacks two panels. Callers get references to the
 * new components and adjust them afterwards.
 */
#include "screens/ui_look.h"

#include <utility>

#include "content/localized_ui_text.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_polygon.h"
#include "screens/button_only_left.h"

namespace ui_look {

// With both anchors at one point the rectangle has no stretch, so size is the actual width and
// height.
Place Place::At(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
  return {anchor, anchor, pivot, position, size};
}

Place Place::Fill(float inset) {
  return Span({0, 0}, {1, 1}, inset);
}

Place Place::Span(engine::Vec2 anchorMin, engine::Vec2 anchorMax, float inset) {
  // Between two separate anchors the size is added to the anchored span, so a negative value
  // shrinks it: 1000 units with an inset of 40 become 920. The centre pivot splits the loss evenly
  // between both sides.
  return {anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

engine::Object& Node(engine::Object& parent, const std::string& name, const Place& place) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  auto& rt = o.AddComponent<engine::RectTransform>();
  rt.anchorMin = place.anchorMin;
  rt.anchorMax = place.anchorMax;
  rt.pivot = place.pivot;
  rt.anchoredPosition = place.position;
  rt.sizeDelta = place.size;
  return o;
}

// raycastTarget is left at the Image default here, unlike in Label and Shape, so callers turn it
// off for panels that are only decoration.
engine::Image& Panel(engine::Object& parent, const std::string& name, const Place& place,
                     engine::Color color, float cornerRadius, bool shadow) {
  engine::Object& o = Node(parent, name, place);
  if (shadow) {
    auto& s = o.AddComponent<engine::Shadow>();
    s.effectColor = {kInk.r, kInk.g, kInk.b, 0.45f};
    s.effectDistance = {0, -10};
    s.softness = 22;
  }
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

engine::Text& Label(engine::Object& parent, const std::string& name, const Place& place,
                    const std::string& text, float fontSize, engine::TextAnchor alignment) {
  engine::Object& o = Node(parent, name, place);
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = kTextWhite;
  label.outline = kTextOutline;
  label.wrap = false;
  label.raycastTarget = false;
  return label;
}

engine::UiPolygon& Shape(engine::Object& parent, const std::string& name, const Place& place,
                         std::vector<engine::Vec2> points, engine::Color color,
                         float outlineWidth) {
  engine::Object& o = Node(parent, name, place);
  auto& shape = o.AddComponent<engine::UiPolygon>();
  shape.points = std::move(points);
  shape.color = color;
  shape.outlineWidth = outlineWidth;
  shape.outlineColor = kInk;
  shape.raycastTarget = false;
  return shape;
}

ButtonOnlyLeft& RoundButton(engine::Object& parent, const std::string& name, const Place& place,
                            engine::Color color, float cornerRadius) {
  engine::Image& rim = Panel(parent, name, place, Darker(color), cornerRadius, true);
  constexpr float kRim = 7;
  // The smaller radius keeps the face's corners parallel to the rim's: 40 outside gives 33 inside.
  // cornerRadius must therefore be at least 7.
  engine::Image& face =
      Panel(rim.object(), "Face", Place::Fill(kRim), color, cornerRadius - kRim, false);
  face.topColor = Lighter(color);
  // The button sits on the rim, so the face must not catch presses itself.
  face.raycastTarget = false;
  auto& button = rim.object().AddComponent<ButtonOnlyLeft>();
  button.targetGraphic = &face;
  button.colors.highlightedColor = {1.08f, 1.08f, 1.08f, 1};
  button.colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
  return button;
}

void InstallLabelWriter() {
  LocalizedUIText::SetLabelWriter([](engine::Object& object, const std::string& text) {
    engine::Text* label = object.GetComponent<engine::Text>();
    if (!label) return false;
    label->text = text;
    return true;
  });
}

engine::Color Lighter(engine::Color c, float amount) {
  // Each channel covers the share `amount` of its way to 1: 0.2 at 0.35 becomes 0.48. Alpha is
  // kept.
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

engine::Color Darker(engine::Color c, float amount) {
  const float k = 1 - amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace ui_look
