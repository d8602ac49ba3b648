/*
 * Builds five small scenes in code. One table pairs each name with its builder; Names, Exists and
 * Register all read it, so a new row there is enough to make a scene known to all three. Each
 * builder first calls Base for the camera, input and canvas, then adds its components and hands
 * them the labels and panels they work on. Button actions run long after the builder has returned,
 * so those that call a component reach it through a Ref.
 */
#include "services/sample_scenes.h"

#include <algorithm>
#include <functional>

#include "battle/single_touch_input_module.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/menu_look.h"
#include "screens/ui_look.h"
#include "services/demo.h"
#include "services/fps.h"
#include "services/kiv_test.h"
#include "services/kiv_test2.h"
#include "services/test.h"
#include "services/test_1.h"
#include "services/test_fps.h"
#include "services/zorlek.h"

using ui_look::Place;

namespace sample_scenes {
namespace {

constexpr engine::Color kButton{0.35f, 0.62f, 0.9f, 1};

// Sets up what a sample needs to be seen and touched, and returns the canvas object, the parent
// for the scene's widgets. It must run before a builder makes its first label, since it installs
// the label writer.
engine::Object& Base(engine::Scene& scene) {
  engine::World& world = scene.world();
  ui_look::InstallLabelWriter();
  world.CreateObject("Main Camera").AddComponent<engine::Camera>().backgroundColor = {0.12f, 0.14f,
                                                                                      0.2f, 1};
  engine::Object& events = world.CreateObject("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<SingleTouchInputModule>();
  engine::Object& root = world.CreateObject("SampleCanvas");
  root.AddComponent<engine::Canvas>();
  root.AddComponent<CanvasScalerTQ>();
  root.AddComponent<engine::GraphicRaycaster>();
  return root;
}

// A button at the top-left corner's offset (x, y down), captioned, running `action`.
engine::Text& Button(engine::Object& parent, const std::string& name, engine::Vec2 at,
                     engine::Vec2 size, const std::string& caption, std::function<void()> action) {
  // The offset counts downwards but the placement counts upwards, so y changes sign: {10, 200}
  // goes in as {10, -200}.
  ButtonOnlyLeft& b = ui_look::RoundButton(
      parent, name, Place::At({0, 1}, {0, 1}, {at.x, -at.y}, size), kButton, 20);
  engine::Text& label = ui_look::Label(b.object(), "Caption", Place::Fill(), caption, 36);
  b.onClick.AddListener(std::move(action));
  // The caption is returned, not the button, because Touch and Video pass it on to the component
  // that keeps it.
  return label;
}

// The checks report to the log, so the canvas carries only a note that says so.
void Geometry(engine::Scene& scene) {
  engine::Object& root = Base(scene);
  ui_look::Label(root, "Note", Place::Fill(), "test_geometry: see the log", 60);
  engine::Object& o = scene.world().CreateObject("Tests");
  o.AddComponent<Test>();
  o.AddComponent<Test_1>();
  o.AddComponent<zorlek>();
}

void Touch(engine::Scene& scene) {
  engine::Object& root = Base(scene);
  engine::Object& a =
      ui_look::Panel(root, "PanelA", Place::Fill(200), {0.9f, 0.5f, 0.3f, 1}, 40).object();
  ui_look::Label(a, "Caption", Place::Fill(), "A", 200);
  engine::Object& b =
      ui_look::Panel(root, "PanelB", Place::Fill(200), {0.3f, 0.7f, 0.4f, 1}, 40).object();
  ui_look::Label(b, "Caption", Place::Fill(), "B", 200);
  // The switcher is an object of its own, apart from the panels, as it hides one of them at each
  // swap.
  engine::Object& switcher = scene.world().CreateObject("TestFPS");
  auto& swap = switcher.AddComponent<TestFPS>();
  swap.g = {&a, &b};  // its creation, after the scene is built, shows the first
  auto& counter = switcher.AddComponent<FPS>();
  // The button is only a frame for the counter's text; pressing it does nothing.
  counter.label = &Button(root, "FPS", {10, 10}, {160, 40}, "FPS: 0.00", [] {});
}

void Video(engine::Scene& scene) {
  engine::Object& root = Base(scene);
  auto& test = scene.world().CreateObject("KIV_Test").AddComponent<KIV_Test>();
  // Looked up again at each press, so a button that outlives the component does nothing.
  engine::Ref<KIV_Test> ref = &test;
  const float ys[] = {10, 200, 300};
  // The index ties the three parts together: button ShowAd_1 sits 200 down, its caption is
  // captions[1] and a press calls ShowAd(1). It is captured by value, so each button keeps its
  // own.
  for (int i = 0; i < 3; ++i)
    test.captions[static_cast<size_t>(i)] = &Button(
        root, "ShowAd_" + std::to_string(i), {10, ys[i]}, {300, 100}, "Waiting...", [ref, i] {
          if (KIV_Test* t = ref.get()) t->ShowAd(i);
        });
}

void Device(engine::Scene& scene) {
  engine::Object& root = Base(scene);
  auto& test = scene.world().CreateObject("KIV_Test2").AddComponent<KIV_Test2>();
  // Rows go down by 100 from -100 to -300; a height of 90 leaves a gap of 10 between them. The
  // labels start empty.
  for (int i = 0; i < 3; ++i)
    test.labels[static_cast<size_t>(i)] = &ui_look::Label(
        root, "Id_" + std::to_string(i),
        Place::At({0, 1}, {0, 1}, {100, -100.0f - 100.0f * static_cast<float>(i)}, {1800, 90}), "",
        44, engine::TextAnchor::MiddleLeft);
}

void DemoScene(engine::Scene& scene) {
  engine::Object& root = Base(scene);
  auto& demo = scene.world().CreateObject("Demo").AddComponent<Demo>();
  demo.goodnum =
      &ui_look::Label(root, "GoodNum", Place::At({1, 1}, {1, 1}, {-40, -40}, {400, 100}), "0", 64);
  // The buttons hang under one node, which the component also gets, so it can treat the whole menu
  // as one object.
  engine::Object& menu = ui_look::Node(root, "DemoMenu", Place::Fill());
  demo.menu = &menu;
  engine::Ref<Demo> ref = &demo;
  using Call = void (Demo::*)();
  // The text serves as both object name and caption. The calls share one signature, which lets a
  // single loop build all the buttons.
  const std::pair<const char*, Call> calls[] = {{"showInsert", &Demo::showInsert},
                                                {"showInsertVideo", &Demo::showInsertVideo},
                                                {"showVideo", &Demo::showVideo},
                                                {"onEvent", &Demo::onEvent},
                                                {"showBanner", &Demo::showBanner},
                                                {"hidNative", &Demo::hidNative},
                                                {"showNative", &Demo::showNative},
                                                {"slts", &Demo::slts},
                                                {"more", &Demo::more},
                                                {"yszc", &Demo::yszc},
                                                {"exitgame", &Demo::exitgame},
                                                {"enterGameCenter", &Demo::enterGameCenter}};
  int i = 0;
  // Four buttons to a row: i = 5 is column 1 of row 1, at {560, 360}. Steps of 520 and 160 leave
  // 40 between buttons of 480 by 120.
  for (const auto& [name, call] : calls) {
    const engine::Vec2 at{40.0f + 520.0f * static_cast<float>(i % 4),
                          200.0f + 160.0f * static_cast<float>(i / 4)};
    // The member pointer is copied under its own name because C++17 does not let a lambda capture
    // a structured binding directly.
    Button(menu, name, at, {480, 120}, name, [ref, call = call] {
      if (Demo* d = ref.get()) (d->*call)();
    });
    ++i;
  }
  demo.ShowCount();
}

// One row of the table. Plain pointers, to a literal and to a function, let the table be
// constexpr.
struct Entry {
  const char* name;
  void (*build)(engine::Scene&);
};
constexpr Entry kScenes[] = {{"test_geometry", Geometry},
                             {"test_touch", Touch},
                             {"test_video", Video},
                             {"test_device", Device},
                             {"demo", DemoScene}};

}  // namespace

// The list is made at the first call and kept for the run, so the returned reference stays valid.
// It follows the table's order.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : kScenes) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

// The match is exact and minds the case: "demo" is found, "Demo" is not.
bool Exists(const std::string& name) {
  return std::find(Names().begin(), Names().end(), name) != Names().end();
}

// Passes on the builder itself; no scene is built here.
void Register() {
  for (const Entry& e : kScenes) engine::SceneRegistry::Register(e.name, -1, e.build);
}

}  // namespace sample_scenes
