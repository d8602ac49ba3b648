/*
 * Supplies the shared parts from which battle popups are assembled, along with the canvas and
 * lookup they rely on. A popup usually sits on a Backdrop, gets a Sheet, and passes that sheet to
 * Ribbon and BodyText, which attach their parts as its children. Because Sheet registers itself in
 * the menu's `popupScale`, those children grow with it during the scale-in.
 */
#include "screens/battle_popup_look.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/base_menu.h"
#include "screens/canvas_scaler_tq.h"

using ui_look::Place;

namespace battle_popup_look {
namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kDim{0.05f, 0.04f, 0.1f, 0.6f};
constexpr float kChimeSeconds = 0.55f;
constexpr const char* kScreensCanvas = "BattleScreens";
// Over the battle screen's canvas.
constexpr int kScreensOrder = 10;

}  // namespace

engine::Object& Backdrop(engine::Object& canvas, const std::string& name) {
  return ui_look::Panel(canvas, name, Place::Fill(), kDim, 0).object();
}

engine::Image& Sheet(BaseMenu& menu, const std::string& name, float raise, engine::Vec2 size,
                     engine::Color color) {
  engine::Image& sheet = ui_look::Panel(
      menu.object(), name, Place::At(kCentre, kCentre, {0, -raise}, size), color, 60, true);
  // The top colour is derived from the base colour, so callers pick one colour and still get a
  // shaded sheet.
  sheet.topColor = ui_look::Lighter(color, 0.5f);
  menu.popupScale.emplace_back(&sheet.object());
  return sheet;
}

void Ribbon(engine::Image& sheet, const std::string& name, float width, engine::Color color,
            const std::string& caption) {
  engine::Image& ribbon = ui_look::Panel(
      sheet.object(), name, Place::At({0.5f, 1}, kCentre, {0, -6}, {width, 120}), color, 40, true);
  ribbon.topColor = ui_look::Lighter(color);
  // The ribbon is decoration and must not catch presses meant for what lies behind it.
  ribbon.raycastTarget = false;
  ui_look::Label(ribbon.object(), "Caption", Place::Fill(), caption, 72);
}

engine::Text& BodyText(engine::Image& sheet, const std::string& name, const Place& place,
                       const std::string& text, float fontSize, engine::Color color) {
  engine::Text& words = ui_look::Label(sheet.object(), name, place, text, fontSize);
  words.wrap = true;
  words.color = color;
  words.outline = 0;
  return words;
}

void AddChime(engine::Object& root) {
  auto& chime = root.AddComponent<engine::AudioSource>();
  // Only assigns the clip; nothing is played here, so the owner of the popup starts the sound when
  // it opens.
  chime.clip = engine::ClipLibrary::Sound("hint_open", kChimeSeconds);
}

engine::Object& ScreensCanvas(engine::World& world) {
  // The canvas is recognised by name alone, so no other object in the world may be called this.
  // Reusing it puts all battle screens on one canvas with a single sorting order.
  if (engine::Object* found = world.FindObject(kScreensCanvas)) return *found;
  engine::Object& root = world.CreateObject(kScreensCanvas);
  root.AddComponent<engine::Canvas>().sortingOrder = kScreensOrder;
  root.AddComponent<CanvasScalerTQ>();
  root.AddComponent<engine::GraphicRaycaster>();
  return root;
}

BaseMenu* FindMenu(engine::World& world, const std::string& name) {
  // With several menus of the same name, the first one found is returned.
  for (BaseMenu* menu : world.FindAll<BaseMenu>(true))
    if (menu->object().name() == name) return menu;
  return nullptr;
}

}  // namespace battle_popup_look
