#include "app/desktop_main.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/screen.h"
#include "engine/storage/paths.h"

using namespace engine;

namespace {

constexpr int kExitFailed = 1;

// A line of text at the object's position.
class TextLabel : public Renderable {
 public:
  std::string text;
  float size = 0.5f;
  Color color = Color::white();
  float outline = 0.06f;
  void Draw(DrawList& list) override {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.transform = transform().WorldMatrix();
    item.z = item.transform.t.z;
    item.text = text;
    item.textSize = size;
    item.color = color;
    item.material.floats["outline"] = outline;
    item.owner = object().name();
    list.Add(std::move(item));
  }
};

// Bobs its object up and down.
class Bob : public Component {
 public:
  float height = 0.08f;
  float speed = 2;
  void OnFirstFrame() override { base_ = transform().localPosition(); }
  void Tick() override {
    const float t = time().time;
    transform().SetLocalPosition(base_ + Vec3{0, height * std::sin(t * speed), 0});
  }

 private:
  Vec3 base_;
};

// Lets the player try the sounds: keys 1-4 fire the four shots, S sounds the alarm, a click
// clicks, Back quits.
class SoundKeys : public Component {
 public:
  void Tick() override {
    static constexpr const char* kShots[] = {"shot_pop", "shot_thwip", "shot_splat", "shot_crunch"};
    for (int i = 0; i < 4; ++i)
      if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Alpha1) + i))) Play(kShots[i]);
    if (Input::GetKeyDown(Key::Shake)) Play("wave_alarm");
    if (Input::GetMouseButtonDown(MouseButton::Left)) Play("ui_click");
    if (Input::GetKeyDown(Key::Back))
      if (World* world = World::Current()) world->Quit();
  }

 private:
  void Play(const std::string& clip) {
    AudioSource*& source = sources_[clip];
    if (!source) {
      source = &object().AddComponent<AudioSource>();
      source->clip = ClipLibrary::shared().Find(clip);
    }
    source->Play();
  }
  std::map<std::string, AudioSource*> sources_;
};

std::shared_ptr<Mesh> Band(float y0, float y1, Color bottom, Color top) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-8, y0, 0}, {8, y0, 0}, {8, y1, 0}, {-8, y1, 0}};
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->colors = {bottom, bottom, top, top};
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  return mesh;
}

std::shared_ptr<Mesh> Disc(float radius, Color centre, Color rim) {
  auto mesh = std::make_shared<Mesh>();
  constexpr int kSides = 40;
  mesh->vertices.push_back({0, 0, 0});
  mesh->colors.push_back(centre);
  for (int i = 0; i <= kSides; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    mesh->vertices.push_back({radius * std::cos(a), radius * std::sin(a), 0});
    mesh->colors.push_back(rim);
  }
  mesh->uv.assign(mesh->vertices.size(), {});
  for (int i = 1; i <= kSides; ++i) mesh->triangles.insert(mesh->triangles.end(), {0, i, i + 1});
  return mesh;
}

void AddMesh(World& world, const char* name, std::shared_ptr<Mesh> mesh, Vec3 at) {
  Object& o = world.CreateObject(name);
  o.transform().SetLocalPosition(at);
  o.AddComponent<MeshRenderer>().mesh = std::move(mesh);
}

}  // namespace

bool LoadGameSounds() {
  return ClipLibrary::shared().LoadFolder(DataRoot() / "sounds");
}

void BuildPlaceholderScene(World& world) {
  Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<Camera>().backgroundColor = {0.45f, 0.72f, 0.95f, 1};
  AddMesh(world, "sky", Band(-0.5f, 3.3f, {0.85f, 0.93f, 0.98f, 1}, {0.38f, 0.66f, 0.93f, 1}),
          {0, 0, 20});
  AddMesh(world, "sun", Disc(0.55f, {1, 0.97f, 0.7f, 1}, {1, 0.8f, 0.25f, 1}), {4.2f, 2.1f, 19});
  AddMesh(world, "hills", Band(-3.3f, -0.4f, {0.3f, 0.55f, 0.2f, 1}, {0.55f, 0.78f, 0.3f, 1}),
          {0, 0, 10});
  AddMesh(world, "path", Band(-2.2f, -1.6f, {0.6f, 0.42f, 0.25f, 1}, {0.72f, 0.52f, 0.3f, 1}),
          {0, 0, 9});

  Object& title = world.CreateObject("title");
  title.transform().SetLocalPosition({0, 0.6f, -1});
  auto& label = title.AddComponent<TextLabel>();
  label.text = "马罗秋：战斗即将开始";
  label.size = 0.6f;
  title.AddComponent<Bob>();

  Object& hint = world.CreateObject("hint");
  hint.transform().SetLocalPosition({0, -0.3f, -1});
  auto& hintLabel = hint.AddComponent<TextLabel>();
  hintLabel.text = "按 1–4 试听射击声，S 摇一摇，Esc 退出";
  hintLabel.size = 0.24f;
  hintLabel.color = {1, 0.96f, 0.85f, 1};

  Object& music = world.CreateObject("music");
  auto& tune = music.AddComponent<AudioSource>();
  tune.clip = ClipLibrary::shared().Find("music_battle");
  tune.loop = true;
  tune.volume = 0.6f;
  tune.Play();
  music.AddComponent<SoundKeys>();
}

int RunDesktopPlaceholder(const DesktopRun& run) {
  LoadGameSounds();
  World world;
  BuildPlaceholderScene(world);
  WindowOptions options;
  options.fullscreen = run.fullscreen;
  options.softwareRenderer = run.softwareRenderer;
  options.sound = run.sound;
  options.maxFrames = run.maxFrames;
  const int code = RunWindowed(world, options);
  world.UnloadAll();
  return code;
}

int ScreenshotPlaceholder(const std::string& file, int frames, int width, int height) {
  LoadGameSounds();
  Screen::SetSize(width, height);
  HeadlessHost host;
  BuildPlaceholderScene(host.world());
  host.RunFrames(frames > 0 ? frames : 1);
  const bool ok = RenderScreenshot(host.world(), file, width, height);
  host.world().UnloadAll();
  return ok ? 0 : kExitFailed;
}
