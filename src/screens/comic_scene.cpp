/*
 * Turns two tables of panels, captions and actors into complete scenes. BuildIntro and BuildFinal
 * only fill a ComicLayout; Build then makes the camera, the music, the backdrop, the panels, the
 * progress bar and the canvas on top. The running is left to components: ComicStrip receives the
 * pages, the credits, the bar and the caption, and switches between them over time. Both its end
 * and the skip button go through the one CameraHorFOV on the camera, which is wired last because
 * it points at the label, the button and the fade.
 */
#include "screens/comic_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/single_touch_input_module.h"
#include "content/comic_texts.h"
#include "content/translate_object.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/camera_hor_fov.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/comic_strip.h"
#include "screens/credits_move.h"
#include "screens/gradient.h"
#include "screens/linear_fill_mesh.h"
#include "screens/menu_look.h"
#include "screens/pause_slide.h"
#include "screens/plane.h"
#include "screens/rotate.h"
#include "screens/simple_sprite.h"
#include "screens/skew.h"
#include "screens/sky.h"
#include "screens/ui_look.h"

using ui_look::Place;

namespace comic_scene {
namespace {

// How an actor moves on its panel.
enum class Motion { Still, Sway, Bob, Twinkle };

// One figure of a panel. The tables below fill the fields by position, so a flipped actor must
// also spell out its turn, as in Motion::Bob, 0, true.
struct Actor {
  const char* picture;
  engine::Vec2 at;  // world units from the panel's centre (the actor's feet for a sway)
  float size;
  Motion motion;
  float turn = 0;  // degrees
  bool flip = false;
};

struct PanelLayout {
  const char* picture;
  COMIC_TEXT caption;
  std::vector<Actor> actors;
};

constexpr engine::Vec2 kPanelSize{8.0f, 5.2f};
// Raises the strip so that a panel spans y from 0.35 - 2.6 = -2.25 to 2.95, which keeps its lower
// edge above the progress bar at -2.95.
constexpr float kPanelY = 0.35f;

// A quad whose top edge (vertices 1 and 2) runs from x = 0.5 to -0.5 at y = 1 and whose
// bottom stands on the origin, so that Skew leans it from its feet.
std::shared_ptr<engine::Mesh> SwayQuad() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{-0.5f, 0, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}, {0.5f, 0, 0}};
  // Each entry follows its vertex: x = -0.5 reads u = 0 and y = 1 reads v = 1, so reordering one
  // list means reordering the other.
  mesh->uv = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
  mesh->triangles = {0, 2, 1, 1, 3, 0};
  return mesh;
}

void AddActor(engine::World& world, engine::Object& panel, const Actor& a, int index) {
  engine::Object& o = world.CreateObject("Actor_" + std::to_string(index), &panel);
  // Each actor sits 0.01 further forward than the one before: index 0 at z = -0.1, index 3 at
  // -0.13. Overlapping figures therefore do not share a depth, and the order in the layout is the
  // order of layering.
  o.transform().SetLocalPosition({a.at.x, a.at.y, -0.1f - 0.01f * static_cast<float>(index)});
  o.transform().SetLocalEulerAngles({0, 0, a.turn});
  if (a.motion == Motion::Sway) {
    // The quad is one unit wide and tall, so the scale gives the size, and a negative x mirrors it
    // in place of the sprite's flipX.
    o.transform().SetLocalScale({a.flip ? -a.size : a.size, a.size, 1});
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    renderer.mesh = SwayQuad();
    renderer.material.texture = a.picture;
    auto& skew = o.AddComponent<Skew>();
    skew.amplitude = 0.06f;
    // The period grows with the index (0.9 for the first actor, 1.29 for the fourth), so a row of
    // plants drifts out of step instead of leaning as one.
    skew.period = 0.9f + 0.13f * static_cast<float>(index);
    return;
  }
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  sprite.material.texture = a.picture;
  sprite.size = {a.size, a.size};
  sprite.flipX = a.flip;
  if (a.motion == Motion::Bob) {
    auto& sky = o.AddComponent<Sky>();
    sky.amplitude = 0.07f;
    sky.period = 0.6f + 0.1f * static_cast<float>(index);
  } else if (a.motion == Motion::Twinkle) {
    o.AddComponent<Rotate>().speed = 6;
  }
}

engine::Object& AddPanel(engine::World& world, engine::Object& strip, const PanelLayout& layout,
                         int index) {
  // The holder keeps the panel's place; the panel itself slides in from the left of it.
  engine::Object& holder = world.CreateObject("PanelPlace_" + std::to_string(index), &strip);
  engine::Object& panel = world.CreateObject("Panel_" + std::to_string(index), &holder);
  panel.AddComponent<PauseSlide>();
  engine::Object& picture = world.CreateObject("Picture", &panel);
  // The scale is on the picture alone. On the panel it would stretch the actors, which are its
  // children too.
  picture.transform().SetLocalScale({kPanelSize.x, kPanelSize.y, 1});
  auto& renderer = picture.AddComponent<engine::MeshRenderer>();
  renderer.material.texture = layout.picture;
  picture.AddComponent<SimpleSprite>();
  for (size_t i = 0; i < layout.actors.size(); ++i)
    AddActor(world, panel, layout.actors[i], static_cast<int>(i));
  return panel;
}

// What differs between the comics. With creditsSeconds at 0, Build makes no credits and ComicStrip
// ends right after the last panel's time.
struct ComicLayout {
  std::vector<PanelLayout> panels;
  const char* music;
  float musicSeconds;
  Gradient::Color32 top, bottom;  // the backdrop around the panels
  float creditsSeconds;
};

void AddCredits(engine::World& world, ComicStrip& strip) {
  // The roll rises from just under the screen; its words are on a canvas in the world.
  engine::Object& place = world.CreateObject("CreditsPlace");
  // At z = -1 the words stay in front of the actors; the largest group, seven of them, reaches
  // only -0.16. CreditsMove resets its own local position to the origin, so this parent has to
  // carry the starting height.
  place.transform().SetPosition({0, -3.3f, -1});
  engine::Object& roll = world.CreateObject("Credits", &place);
  roll.AddComponent<CreditsMove>();
  engine::Object& board = world.CreateObject("CreditsCanvas", &roll);
  // Shrinks canvas units to world units: the 1500 by 920 board becomes 7.5 by 4.6, a little
  // narrower than a panel.
  board.transform().SetLocalScale({1 / 200.0f, 1 / 200.0f, 1});
  auto& canvas = board.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
  engine::RectTransform* found = board.GetComponent<engine::RectTransform>();
  auto& rect = found ? *found : board.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {1500, 920};
  // With the pivot at the top, the board hangs below the roll's origin and its first line comes
  // into view first.
  rect.pivot = {0.5f, 1};
  engine::Text& words =
      ui_look::Label(board, "CreditsText", Place::Fill(), ComicTexts::Get(COMIC_TEXT::CREDITS), 64);
  words.color = {1, 0.96f, 0.82f, 1};
  strip.credits = &roll;
}

// Makes and connects the objects. pageSeconds is left at its default of 4, so the comic's length
// follows from the number of panels and creditsSeconds.
void Build(engine::Scene& scene, const ComicLayout& layout) {
  engine::World& world = scene.world();
  ui_look::InstallLabelWriter();
  engine::Object& cameraObject = world.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = {0.08f, 0.06f, 0.1f, 1};
  engine::Object& events = world.CreateObject("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<SingleTouchInputModule>();

  engine::Object& music = world.CreateObject("ComicMusic");
  auto& tune = music.AddComponent<engine::AudioSource>();
  tune.clip = engine::ClipLibrary::Sound(layout.music, layout.musicSeconds);
  // The loop carries the tune through the comic: the intro runs 4 panels x 4 s = 16 s, twice its
  // musicSeconds of 8.
  tune.loop = true;
  tune.volume = 0.7f;
  tune.Play();

  // The backdrop: a plane over the whole view, shaded from top to bottom.
  engine::Object& backdrop = world.CreateObject("Backdrop");
  backdrop.transform().SetPosition({0, 0, 5});
  backdrop.AddComponent<engine::MeshRenderer>();
  auto& plane = backdrop.AddComponent<Plane>();
  plane.meshRect = {-8, -3.2f, 16, 6.4f};
  plane.uvRect = {0, 0, 1, 1};
  // Called by hand after both rects are set, so that it works with these values; the Gradient is
  // added after it.
  plane.OnCreate();
  auto& shade = backdrop.AddComponent<Gradient>();
  shade.topColor = layout.top;
  shade.bottomColor = layout.bottom;

  engine::Object& stripObject = world.CreateObject("ComicStrip");
  stripObject.transform().SetPosition({0, kPanelY, 0});
  auto& strip = stripObject.AddComponent<ComicStrip>();
  strip.creditsSeconds = layout.creditsSeconds;
  for (size_t i = 0; i < layout.panels.size(); ++i) {
    engine::Object& panel = AddPanel(world, stripObject, layout.panels[i], static_cast<int>(i));
    strip.pages.push_back({&panel, ComicTexts::Get(layout.panels[i].caption)});
  }
  if (layout.creditsSeconds > 0) AddCredits(world, strip);

  engine::Object& bar = world.CreateObject("ComicProgress");
  bar.transform().SetPosition({0, -2.95f, -0.2f});
  bar.transform().SetLocalScale({8, 0.1f, 1});
  bar.AddComponent<engine::MeshRenderer>();
  auto& fill = bar.AddComponent<LinearFillMesh>();
  fill.fill = 0;
  fill.activeColor = {1, 0.82f, 0.25f, 1};
  fill.inactiveColor = {0.2f, 0.16f, 0.24f, 0.8f};
  strip.progress = &fill;

  // Over the world: the caption, then the fade, then the skip button and the loading label.
  engine::Object& root = world.CreateObject("ComicCanvas");
  root.AddComponent<engine::Canvas>();
  root.AddComponent<CanvasScalerTQ>();
  root.AddComponent<engine::GraphicRaycaster>();
  root.AddComponent<TranslateObject>();
  strip.caption = &ui_look::Label(
      root, "ComicCaption", Place::At({0.5f, 0}, {0.5f, 0.5f}, {0, 128}, {2000, 100}), "", 56);
  engine::Image& fade = ui_look::Panel(root, "ComicFade", Place::Fill(), engine::Color::clear(), 0);
  fade.raycastTarget = false;
  fade.object().SetActive(false);
  ButtonOnlyLeft& skip =
      ui_look::RoundButton(root, "ComicSkip", Place::At({1, 0}, {1, 0}, {220, 20}, {200, 110}),
                           {0.98f, 0.74f, 0.2f, 1}, 40);
  ui_look::Label(skip.object(), "Caption", Place::At({0, 0.5f}, {0, 0.5f}, {18, 0}, {110, 90}),
                 ComicTexts::Get(COMIC_TEXT::SKIP), 44);
  menu_look::Picture(skip.object(), "Arrow", Place::At({1, 0.5f}, {1, 0.5f}, {-12, 0}, {70, 70}),
                     "comic_skip");
  engine::Text& loading =
      ui_look::Label(root, "ComicLoading", Place::At({0.5f, 0}, {0.5f, 0}, {0, 80}, {800, 100}),
                     ComicTexts::Get(COMIC_TEXT::LOADING), 56);
  loading.object().SetActive(false);

  // Both ways out use this component: ComicStrip calls Load when its time is up, the skip button
  // when it is pressed.
  auto& leave = cameraObject.AddComponent<CameraHorFOV>();
  leave.loadingText = &loading.object();
  leave.skipButton = skip.object().GetComponent<engine::RectTransform>();
  leave.fade = &fade;
  strip.camera = &leave;
  // The listener keeps a Ref and asks it on each press, so a press after the component is gone
  // does nothing.
  engine::Ref<CameraHorFOV> ref = &leave;
  skip.onClick.AddListener([ref] {
    if (CameraHorFOV* c = ref.get()) c->Load();
  });
}

}  // namespace

// Without credits the comic ends after its four panels. Reordering the actors of a panel changes
// their layering and also the periods of those that sway or bob.
void BuildIntro(engine::Scene& scene) {
  const ComicLayout layout{{{"comic_intro_1",
                         COMIC_TEXT::INTRO_1,
                         {{"icon_sunflower", {-2.4f, -1.9f}, 1.3f, Motion::Sway},
                          {"icon_tomato", {-0.8f, -1.9f}, 1.1f, Motion::Sway},
                          {"icon_peas", {0.8f, -1.9f}, 1.1f, Motion::Sway},
                          {"icon_pumpkin", {2.4f, -1.9f}, 1.2f, Motion::Sway},
                          {"impact_sparkle", {2.4f, 1.5f}, 0.8f, Motion::Twinkle}}},
                        {"comic_intro_2",
                         COMIC_TEXT::INTRO_2,
                         {{"comic_walker", {-1.1f, -1.0f}, 1.7f, Motion::Bob},
                          {"comic_shuffler", {1.4f, -1.1f}, 1.6f, Motion::Bob, 0, true}}},
                        {"comic_intro_3",
                         COMIC_TEXT::INTRO_3,
                         {{"comic_walker", {0.6f, -0.9f}, 1.5f, Motion::Bob, 0, true},
                          {"comic_shuffler", {1.7f, -1.0f}, 1.6f, Motion::Bob, 0, true},
                          {"comic_walker", {2.9f, -1.1f}, 1.5f, Motion::Bob, 0, true}}},
                        {"comic_intro_4",
                         COMIC_TEXT::INTRO_4,
                         {{"icon_sunflower", {-2.8f, -2.0f}, 1.3f, Motion::Sway},
                          {"icon_tomato", {-1.4f, -2.0f}, 1.1f, Motion::Sway},
                          {"icon_corn", {0, -2.0f}, 1.2f, Motion::Sway},
                          {"icon_pepper", {1.4f, -2.0f}, 1.1f, Motion::Sway},
                          {"icon_cucumber", {2.8f, -2.0f}, 1.1f, Motion::Sway},
                          {"comics_attack", {0, 1.45f}, 2.4f, Motion::Still}}}},
                       "music_comic_intro",
                       8.0f,
                       {40, 48, 90, 255},
                       {10, 8, 20, 255},
                       0};
  Build(scene, layout);
}

// Three panels of 4 s and 20 s of credits make 32 s. In those 20 s the roll climbs 0.4 x 20 = 8
// units, short of the 11.8 at which CreditsMove would start it over.
void BuildFinal(engine::Scene& scene) {
  const ComicLayout layout{{{"comic_final_1",
                         COMIC_TEXT::FINAL_1,
                         {{"comic_boss", {-0.2f, -1.2f}, 2.2f, Motion::Still, -75},
                          {"comics_kaboom", {-2.2f, 1.2f}, 2.2f, Motion::Still},
                          {"impact_sparkle", {-1.2f, 1.8f}, 0.8f, Motion::Twinkle}}},
                        {"comic_final_2",
                         COMIC_TEXT::FINAL_2,
                         {{"comic_walker", {1.2f, -0.9f}, 1.5f, Motion::Bob},
                          {"comic_shuffler", {2.5f, -1.0f}, 1.5f, Motion::Bob}}},
                        {"comic_final_3",
                         COMIC_TEXT::FINAL_3,
                         {{"icon_sunflower", {-2.8f, -2.0f}, 1.3f, Motion::Sway},
                          {"icon_tomato", {-1.4f, -2.0f}, 1.1f, Motion::Sway},
                          {"icon_pumpkin", {0, -2.0f}, 1.2f, Motion::Sway},
                          {"icon_peas", {1.4f, -2.0f}, 1.1f, Motion::Sway},
                          {"icon_corn", {2.8f, -2.0f}, 1.2f, Motion::Sway},
                          {"impact_sparkle", {-2.4f, 1.6f}, 0.7f, Motion::Twinkle},
                          {"impact_sparkle", {2.4f, 1.5f}, 0.7f, Motion::Twinkle}}}},
                       "music_comic_final",
                       60.0f / 140 / 2 * 32,
                       {70, 40, 90, 255},
                       {14, 10, 30, 255},
                       20};
  Build(scene, layout);
}

void PlayFinal(engine::World& world) {
  world.LoadSceneAsync(kFinalScene);
}

void Register() {
  engine::SceneRegistry::Register(kIntroScene, -1, BuildIntro);
  engine::SceneRegistry::Register(kFinalScene, -1, BuildFinal);
}

}  // namespace comic_scene
