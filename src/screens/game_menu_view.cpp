/*
 * Builds the HUD as a tree of panels and shapes under the menu and then mirrors the menu's state
 * into it. Build makes the canvas, the field node and the parts on it, and ends with a first
 * Refresh; after that OnActivate and LateTick call Refresh again. A refresh first fits the field
 * and the bar to the canvas and camera, then copies score, bars and icon, then updates wave and
 * carrot marks. Those marks are rebuilt only when the menu's lists no longer match; otherwise just
 * their colours and visibility change. The menu's state is read here, not written.
 */
#include "screens/game_menu_view.h"

#include <algorithm>
#include <string>

#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "content/localized_ui_text.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_polygon.h"
#include "screens/base_menu.h"
#include "screens/button_only_left.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/game_menu.h"
#include "screens/powerup_panel.h"
#include "screens/ui_look.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using ui_look::Place;

namespace {

// Canvas units of the layout (the canvas is 1280 high).
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
constexpr float kMargin = 36;
// The width is an upper limit: Layout narrows the bar when the score and the pause button leave
// less room.
constexpr Vec2 kBarSize{980, 60};
constexpr float kBarTop = -44;
constexpr float kIconSize = 140;
constexpr Vec2 kScoreSize{460, 112};
constexpr float kPauseSize = 124;
// The least room between the bar (with its icon) and the score or the pause button.
constexpr float kGap = 40;
constexpr float kCarrotSize = 128;

constexpr Color kRemainingColor{0.9f, 0.3f, 0.18f, 1};
constexpr Color kProgressColor{0.34f, 0.74f, 0.22f, 1};
constexpr Color kWaveComing{0.9f, 0.18f, 0.16f, 1};
constexpr Color kWavePassed{0.62f, 0.6f, 0.56f, 1};
constexpr Color kPauseColor{0.98f, 0.62f, 0.16f, 1};
constexpr Color kCarrotColor{0.97f, 0.5f, 0.1f, 1};
constexpr Color kLeafColor{0.3f, 0.7f, 0.2f, 1};
constexpr Color kLostColor{0.55f, 0.52f, 0.5f, 1};

// A text that cannot be found becomes an empty label, so building the HUD goes on.
std::string Interface(TEXT_ID id) {
  return LocalizedUIText::TextFor(id).value_or("");
}

void BuildScore(GameMenuView& view, Object& hud) {
  engine::Image& panel =
      ui_look::Panel(hud, "Score", Place::At(kTopLeft, {0, 1}, {kMargin, -32}, kScoreSize),
                     ui_look::kBacking, 40, true);
  panel.raycastTarget = false;
  ui_look::Label(panel.object(), "Caption", {{0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {170, 0}},
                 Interface(TEXT_ID::SCORE), 40, engine::TextAnchor::MiddleLeft);
  view.scoreText =
      &ui_look::Label(panel.object(), "Value", {{1, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {260, 0}}, "0",
                      68, engine::TextAnchor::MiddleRight);
}

// The slider sizes `fill` through fillRect to show its value. It is a display only: interaction is
// off, and the fill is no raycast target.
engine::Slider& BuildBar(Object& bar, const std::string& name, Color color,
                         engine::Slider::Direction direction) {
  Object& area = ui_look::Node(bar, name, Place::Fill(8));
  engine::Image& fill = ui_look::Panel(area, "Fill", Place::Fill(), color, 22);
  fill.topColor = ui_look::Lighter(color, 0.4f);
  fill.raycastTarget = false;
  auto& slider = area.AddComponent<engine::Slider>();
  slider.fillRect = fill.rectTransform();
  slider.direction = direction;
  slider.SetInteractable(false);
  return slider;
}

Object& EmblemNode(Object& icon, const std::string& name, Color face) {
  Object& e = ui_look::Node(icon, name, Place::Fill());
  // The last argument is half the side left after the inset, (140 - 2 * 8) / 2 = 62, which rounds
  // the square into a disc. It has to follow the inset if that changes.
  engine::Image& disc = ui_look::Panel(e, "Face", Place::Fill(8), face, kIconSize / 2 - 8);
  disc.topColor = ui_look::Lighter(face);
  disc.raycastTarget = false;
  return e;
}

void BuildIcon(GameMenuView& view, Object& bar) {
  engine::Image& rim =
      ui_look::Panel(bar, "Icon", Place::At({0, 0.5f}, kCentre, {-12, 0}, {kIconSize, kIconSize}),
                     ui_look::kInk, kIconSize / 2, true);
  rim.raycastTarget = false;
  Object& icon = rim.object();
  view.icon = &icon;

  Object& boss = EmblemNode(icon, "Boss", {0.56f, 0.3f, 0.72f, 1});
  ui_look::Shape(boss, "Crown", Place::Fill(30),
                 {{0.1f, 0.18f},
                  {0.9f, 0.18f},
                  {0.97f, 0.78f},
                  {0.72f, 0.5f},
                  {0.5f, 0.88f},
                  {0.28f, 0.5f},
                  {0.03f, 0.78f}},
                 {1, 0.8f, 0.2f, 1});
  Object& boxes = EmblemNode(icon, "Boxes", {0.3f, 0.55f, 0.85f, 1});
  ui_look::Shape(boxes, "Crate", Place::Fill(34), {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 {0.82f, 0.58f, 0.3f, 1});
  ui_look::Shape(boxes, "Plank", Place::Fill(34), {{0, 0.12f}, {0.12f, 0}, {1, 0.88f}, {0.88f, 1}},
                 {0.6f, 0.38f, 0.18f, 1}, 4);
  Object& flag = EmblemNode(icon, "Flag", {0.3f, 0.65f, 0.3f, 1});
  ui_look::Shape(flag, "Pole", Place::Fill(30),
                 {{0.2f, 0.02f}, {0.3f, 0.02f}, {0.3f, 1}, {0.2f, 1}}, {0.98f, 0.94f, 0.85f, 1});
  ui_look::Shape(flag, "Banner", Place::Fill(30), {{0.3f, 0.42f}, {0.95f, 0.68f}, {0.3f, 0.98f}},
                 {0.95f, 0.2f, 0.18f, 1});
  // The position in this array is compared with the numeric Emblem value in Refresh, so the order
  // must match that enum. Slot 0 is None and stays null.
  view.emblems = {nullptr, &boss, &boxes, &flag};
}

void BuildProgress(GameMenuView& view, Object& hud) {
  Object& bar = ui_look::Node(hud, "Progress", Place::At(kTop, kTop, {0, kBarTop}, kBarSize));
  view.progress = &bar;
  ui_look::Panel(bar, "Track", Place::Fill(), ui_look::kBacking, kBarSize.y / 2, true)
      .raycastTarget = false;
  // The order matches GameMenu::sliders, as Refresh pairs them by index. The directions are
  // opposite so that both bars have their edge at the same place: 0.75 remaining fills the left
  // three quarters, 0.25 done the right quarter. This lets one set of wave anchors serve either
  // bar.
  view.sliders = {
      &BuildBar(bar, "RemainingBar", kRemainingColor, engine::Slider::Direction::LeftToRight),
      &BuildBar(bar, "ProgressBar", kProgressColor, engine::Slider::Direction::RightToLeft)};
  view.waveRow = &ui_look::Node(bar, "Waves", Place::Fill());
  BuildIcon(view, bar);
}

// One wave mark: a pole across the bar with a pennant above it, hung at its anchor on the
// bar's top edge.
Object& MakeWaveMark(Object& row, float at) {
  // The pivot at 0.7 of a height of 100 leaves 30 units above the bar's top edge for the pennant
  // and 70 below it, 10 more than the bar is high.
  Object& mark = ui_look::Node(row, "Wave", Place::At({at, 1}, {0.5f, 0.7f}, {0, 0}, {44, 100}));
  engine::Image& pole = ui_look::Panel(
      mark, "Pole", Place::At({0.5f, 0}, {0.5f, 0}, {0, 0}, {9, 100}), {0.98f, 0.94f, 0.85f, 1}, 4);
  pole.raycastTarget = false;
  auto& shadow = pole.object().AddComponent<engine::Shadow>();
  shadow.effectColor = {0, 0, 0, 0.4f};
  shadow.effectDistance = {2, -2};
  shadow.softness = 6;
  // RefreshWaves finds this node by the name "Pennant" to recolour it; a rename has to be made in
  // both places.
  ui_look::Shape(mark, "Pennant", Place::At({0.5f, 1}, {0, 1}, {3, 0}, {38, 30}),
                 {{0, 0}, {1, 0.5f}, {0, 1}}, kWaveComing, 5);
  return mark;
}

Object& CarrotShape(Object& parent, const std::string& name, Color body, Color leaves) {
  Object& carrot = ui_look::Node(parent, name, Place::Fill());
  // The leaves are made first, so the body is drawn over their lower ends.
  ui_look::Shape(carrot, "Leaves", Place::Fill(),
                 {{0.4f, 0.66f},
                  {0.6f, 0.66f},
                  {0.72f, 0.94f},
                  {0.56f, 0.8f},
                  {0.5f, 0.98f},
                  {0.44f, 0.8f},
                  {0.28f, 0.94f}},
                 leaves, 5);
  ui_look::Shape(carrot, "Body", Place::Fill(),
                 {{0.5f, 0.04f}, {0.72f, 0.62f}, {0.62f, 0.72f}, {0.38f, 0.72f}, {0.28f, 0.62f}},
                 body, 5);
  return carrot;
}

// Carrot mark `k`, hung by its upper-right corner at `at` from the row's point.
Object& MakeCarrotMark(Object& row, int k, Vec2 at) {
  engine::Image& holder = ui_look::Panel(row, "Carrot" + std::to_string(k),
                                         Place::At(kCentre, {1, 1}, at, {kCarrotSize, kCarrotSize}),
                                         ui_look::kBacking, kCarrotSize / 2, true);
  holder.raycastTarget = false;
  // RefreshCarrots looks up "Check", "Killed" and "Escaped" by name and expects the last two under
  // the first, so both names and nesting must be kept.
  Object& check = ui_look::Node(holder.object(), "Check", Place::Fill(10));
  // Picture 0: a carrot killed, with a tick; picture 1: one that got through, greyed and
  // crossed out.
  Object& killed = CarrotShape(check, "Killed", kCarrotColor, kLeafColor);
  ui_look::Shape(
      killed, "Tick", Place::At({1, 0}, {1, 0}, {6, -6}, {56, 56}),
      {{0.05f, 0.5f}, {0.22f, 0.64f}, {0.42f, 0.42f}, {0.8f, 0.9f}, {0.95f, 0.76f}, {0.42f, 0.14f}},
      {0.35f, 0.85f, 0.3f, 1}, 5);
  Object& escaped = CarrotShape(check, "Escaped", kLostColor, ui_look::Darker(kLostColor, 0.2f));
  for (float angle : {45.0f, -45.0f}) {
    engine::Image& bar =
        ui_look::Panel(escaped, "Cross", Place::At(kCentre, kCentre, {0, 0}, {96, 20}),
                       {0.88f, 0.16f, 0.12f, 1}, 10);
    bar.raycastTarget = false;
    bar.object().transform().SetLocalEulerAngles({0, 0, angle});
  }
  // Until its carrot is decided a mark shows just the round backing; RefreshCarrots switches this
  // part on.
  check.SetActive(false);
  return holder.object();
}

void BuildPauseButton(GameMenuView& view, Object& hud, GameMenu& menu) {
  ButtonOnlyLeft& button = ui_look::RoundButton(
      hud, "PauseButton",
      Place::At(kTopRight, kTopRight, {-kMargin, -32}, {kPauseSize, kPauseSize}), kPauseColor, 40);
  // Two bars of width 22 centred at -17 and 17 span -28 to -6 and 6 to 28, leaving a gap of 12
  // between them.
  for (float x : {-17.0f, 17.0f}) {
    engine::Image& bar = ui_look::Panel(
        button.object(), "Bar", Place::At(kCentre, kCentre, {x, 0}, {22, 58}), Color::white(), 7);
    bar.raycastTarget = false;
    auto& shadow = bar.object().AddComponent<engine::Shadow>();
    shadow.effectColor = {ui_look::kInk.r, ui_look::kInk.g, ui_look::kInk.b, 0.6f};
    shadow.effectDistance = {0, -3};
    shadow.softness = 8;
  }
  // The listener holds a Ref and tests it, so a click does nothing if the menu no longer exists.
  button.onClick.AddListener([ref = engine::Ref<GameMenu>(&menu)] {
    if (GameMenu* m = ref.get()) m->Pause();
  });
  view.pauseButton = &button;
}

}  // namespace

GameMenuView& GameMenuView::Build(GameMenu& menu) {
  Object& hud = menu.world().CreateObject("HUD", &menu.object());
  auto& canvas = hud.AddComponent<engine::Canvas>();
  hud.AddComponent<CanvasScalerTQ>();
  hud.AddComponent<engine::GraphicRaycaster>();
  auto& view = hud.AddComponent<GameMenuView>();
  view.menu = &menu;
  view.canvas = &canvas;

  // Everything of the HUD sits on the field, whatever the window's shape: never in the bands
  // beside or above it.
  Object& field = ui_look::Node(hud, "Field", Place::At(kCentre, kCentre, {0, 0}, {0, 0}));
  view.field = &field;
  // At this point Layout can size the field alone, as the bar and the carrot row do not exist yet.
  // They get their places in the Refresh at the end.
  view.Layout();
  BuildScore(view, field);
  BuildProgress(view, field);
  view.carrotRow =
      &ui_look::Node(field, "Carrots", Place::At(kTop, kTop, {kBarSize.x / 2, -112}, {0, 0}));
  BuildPauseButton(view, field, menu);
  PowerupPanel::Build(menu, field);
  view.Refresh();
  return view;
}

// Finds the room between the score, with the icon's 82 units beside the bar, and the pause button,
// in units from the field's centre. At width 1600 it runs from -182 to 600, so the bar shrinks to
// 782 and sits at 209. At 2276 it runs from -520 to 938, and the full 980 fits centred at 0.
GameMenuView::BarSpan GameMenuView::BarSpanFor(float canvasWidth) {
  // The icon stands out of the bar's left end by its half, less the 12 it is moved in.
  const float iconOut = kIconSize / 2 + 12;
  const float left = kMargin + kScoreSize.x + kGap + iconOut - canvasWidth / 2;
  const float right = canvasWidth / 2 - kMargin - kPauseSize - kGap;
  const float width = std::max(0.0f, std::min(kBarSize.x, right - left));
  // Takes the offset nearest the centre that keeps the bar inside its room. At width 1900 the
  // allowed range is 158 to 260, so the bar moves right by 158. The max keeps the upper bound from
  // falling below the lower one, which std::clamp requires, when there is no room and the width is
  // 0.
  const float offset =
      std::clamp(0.0f, left + width / 2, std::max(left + width / 2, right - width / 2));
  return {offset, width};
}

// Turns the menu's icon numbers into the few emblems drawn here. Numbers not listed count as
// bosses, so a new icon for a level without a boss needs a case of its own.
GameMenuView::Emblem GameMenuView::EmblemFor(int icon) {
  switch (icon) {
    case 0:
      return Emblem::None;
    case 7:
      return Emblem::Boxes;
    case 13:
      return Emblem::Flag;
    default:
      return Emblem::Boss;
  }
}

// Brings the HUD in line on activation, so that it does not show the values from before it was
// hidden until the next LateTick.
void GameMenuView::OnActivate() {
  Refresh();
}

void GameMenuView::LateTick() {
  Refresh();
}

void GameMenuView::Refresh() {
  const GameMenu* m = menu.get();
  if (!m) return;
  Layout();
  if (engine::Text* t = scoreText.get()) t->text = std::to_string(GameLogic::levelPoints());

  // Icon and wave marks are children of this node, so with both bars off, as in the intro, they
  // disappear too.
  if (Object* p = progress.get()) p->SetActive(m->sliders[0].shown || m->sliders[1].shown);
  for (size_t i = 0; i < sliders.size(); ++i) {
    engine::Slider* s = sliders[i].get();
    if (!s) continue;
    s->object().SetActive(m->sliders[i].shown);
    // Set without notification, because this only mirrors the menu's value and is no input from
    // the player.
    s->SetValueWithoutNotify(m->sliders[i].value);
  }
  const Emblem emblem = EmblemFor(m->progressIcon);
  if (Object* i = icon.get()) i->SetActive(emblem != Emblem::None);
  for (size_t k = 0; k < emblems.size(); ++k)
    if (Object* e = emblems[k].get()) e->SetActive(static_cast<int>(k) == static_cast<int>(emblem));

  RefreshWaves();
  RefreshCarrots();
}

// Converts the battlefield's size to canvas units and cuts it to the canvas. With a canvas height
// of 1280, a view height of 8 and a ratio of 1.5, one world unit is 160 canvas units, so the field
// is 1536 by 1024 on a canvas at least that wide.
GameMenuView::FieldSize GameMenuView::FieldSizeFor(float canvasWidth, float canvasHeight,
                                                   float viewHeight, float fieldRatio) {
  constexpr float kFieldHeight = 6.4f;  // world units
  // Without a usable height there is no scale to divide by, so the field takes the whole canvas.
  if (viewHeight <= 0 || canvasHeight <= 0) return {canvasWidth, canvasHeight};
  const float unitsPerWorld = canvasHeight / viewHeight;
  const float height = std::min(canvasHeight, kFieldHeight * unitsPerWorld);
  // A ratio of 0 or less sets no limit on the width.
  const float width = fieldRatio > 0
                          ? std::min(canvasWidth, fieldRatio * kFieldHeight * unitsPerWorld)
                          : canvasWidth;
  return {width, height};
}

void GameMenuView::Layout() {
  const engine::Canvas* c = canvas.get();
  if (!c) return;
  const engine::Camera* camera = engine::Camera::main();
  const FieldSize size =
      FieldSizeFor(c->rect().width, c->rect().height, camera ? 2 * camera->orthographicSize : 6.4f,
                   BaseMenu::ratio);
  if (Object* f = field.get())
    f->GetComponent<engine::RectTransform>()->sizeDelta = {size.width, size.height};
  const BarSpan span = BarSpanFor(size.width);
  if (Object* p = progress.get()) {
    // Just the x parts are written; height and vertical position stay as Build set them.
    auto* rt = p->GetComponent<engine::RectTransform>();
    rt->anchoredPosition.x = span.offset;
    rt->sizeDelta.x = span.width;
  }
  // The carrot marks run leftward from the bar's right end.
  if (Object* row = carrotRow.get())
    row->GetComponent<engine::RectTransform>()->anchoredPosition.x = span.offset + span.width / 2;
}

// Keeps the result of a lookup by name, since the refreshes ask for the same children again and
// again. A new search is made when the parent is another object, as after the marks are rebuilt,
// or when its tree version has changed. A child that was not found is remembered as well.
Object* GameMenuView::Find(Object& under, const char* name, Found& found) {
  if (found.under.get() != &under || found.version != under.treeVersion()) {
    found.under = &under;
    found.version = under.treeVersion();
    found.child = under.Find(name);
  }
  return found.child.get();
}

void GameMenuView::RefreshWaves() {
  const GameMenu* m = menu.get();
  Object* row = waveRow.get();
  if (!m || !row) return;
  // Compares the whole list, not its length, because two levels can have equally many waves at
  // different times. An identical list keeps the existing marks.
  if (m->_waves != shownWaves_) {
    for (const auto& ref : waveMarks)
      if (Object* mark = ref.get()) {
        // Hidden before it is destroyed, so the old mark does not show beside the new ones however
        // late the destruction takes effect. The carrot marks are handled the same way.
        mark->SetActive(false);
        world().Destroy(*mark);
      }
    waveMarks.clear();
    for (float at : m->_waves) waveMarks.emplace_back(&MakeWaveMark(*row, at));
    shownWaves_ = m->_waves;
  }
  // A wave the front has reached shows a grey pennant.
  pennants_.resize(waveMarks.size());
  for (size_t i = 0; i < waveMarks.size() && i < shownWaves_.size(); ++i) {
    Object* mark = waveMarks[i].get();
    Object* pennant = mark ? Find(*mark, "Pennant", pennants_[i]) : nullptr;
    // The bar falls, so a mark is passed once the shown value is at or below its anchor: a mark at
    // 0.75 turns grey at 0.7501. The small tolerance absorbs rounding in the stepwise movement.
    if (auto* shape = pennant ? pennant->GetComponent<engine::UiPolygon>() : nullptr)
      shape->color = m->_progressCurrent <= shownWaves_[i] + 1e-4f ? kWavePassed : kWaveComing;
  }
}

void GameMenuView::RefreshCarrots() {
  const GameMenu* m = menu.get();
  Object* row = carrotRow.get();
  if (!m || !row) return;
  // The count is enough here, because SetBoss derives a mark's position from its index alone. A
  // new level with the same count reuses the marks, and the loop below resets their pictures.
  if (carrotMarks.size() != m->_carrotChecks.size()) {
    for (const auto& ref : carrotMarks)
      if (Object* mark = ref.get()) {
        mark->SetActive(false);
        world().Destroy(*mark);
      }
    carrotMarks.clear();
    for (size_t k = 0; k < m->_carrotChecks.size(); ++k)
      carrotMarks.emplace_back(
          &MakeCarrotMark(*row, static_cast<int>(k), m->_carrotChecks[k].anchoredPosition));
  }
  row->SetActive(!carrotMarks.empty());
  carrotParts_.resize(carrotMarks.size());
  for (size_t k = 0; k < carrotMarks.size(); ++k) {
    Object* mark = carrotMarks[k].get();
    // One cache slot per lookup: the check node, then its killed and escaped pictures.
    std::array<Found, 3>& parts = carrotParts_[k];
    Object* check = mark ? Find(*mark, "Check", parts[0]) : nullptr;
    if (!check) continue;
    const GameMenu::CarrotCheck& state = m->_carrotChecks[k];
    check->SetActive(state.shown);
    // With sprite still -1 neither comparison holds, so both pictures stay off.
    if (Object* killed = Find(*check, "Killed", parts[1])) killed->SetActive(state.sprite == 0);
    if (Object* escaped = Find(*check, "Escaped", parts[2])) escaped->SetActive(state.sprite == 1);
  }
}
