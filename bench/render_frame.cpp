// One rendered frame at 1280x720 with our own rasteriser (the screenshots', and the window's
// without a GPU): a frame of the game's first battle as the window shows it (its art
// rasterised, the bot playing for a while), and a crowded field of textured sprites and
// vertex-coloured meshes, aim lines and Chinese texts, more than a battle draws.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/bot.h"
#include "app/desktop_battle.h"
#include "battle/game_logic.h"
#include "engine/storage/paths.h"

#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/software_canvas.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"

using namespace engine;

namespace {

// Queues one text item at the object's world place on each draw. The depth is copied out of the
// matrix's translation because the item carries it in a field of its own.
class Label : public Renderable {
 public:
  std::string text;
  void Draw(DrawList& list) override {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.transform = transform().WorldMatrix();
    item.z = item.transform.t.z;
    item.text = text;
    item.textSize = 0.35f;
    item.material.floats["outline"] = 0.08f;
    list.Add(std::move(item));
  }
};

// Its own Draw adds nothing: on the first frame it hooks a callback to the main camera, and that
// callback draws eight slanted lines after the render. So the camera has to exist before this
// object's first frame, and a frame has to run before the lines can show.
class AimLines : public Renderable {
 public:
  void Draw(DrawList&) override {}
  void OnFirstFrame() override {
    Camera::main()->AddAfterRender([] {
      for (int i = 0; i < 8; ++i)
        DrawList::DrawLine({-5, -2.0f + i * 0.5f}, {5, -1.0f + i * 0.4f}, {1, 1, 1, 0.7f});
    });
  }
};

// Makes the sprite picture in memory, so that this scene needs no art file: an opaque disc of
// radius 120 on a transparent square. The distance is largest at pixel (0, 0), about 181, where
// red is 200 - 90.5, stored as 109, so the byte does not run below zero.
void RegisterPicture() {
  std::vector<std::uint8_t> rgba(256 * 256 * 4);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      std::uint8_t* p = &rgba[static_cast<size_t>((y * 256 + x) * 4)];
      const float d = std::hypot(x - 128.0f, y - 128.0f);
      p[0] = static_cast<std::uint8_t>(200 - d / 2);
      p[1] = static_cast<std::uint8_t>(80 + x / 4);
      p[2] = 60;
      p[3] = d < 120 ? 255 : 0;
    }
  TextureStore::shared().Register("actor", 256, 256, std::move(rgba));
}

// Layers the scene by z: ground at 10, shelves at 5, actors at 1, labels at -2. The camera is
// created ahead of the aim lines, which look it up. The sprites name the texture "actor", which
// RegisterPicture has to store before the first render.
void BuildBattleLikeScene(World& world) {
  world.CreateObject("camera").AddComponent<Camera>();
  Object& ground = world.CreateObject("ground");
  ground.transform().SetLocalPosition({0, 0, 10});
  auto& back = ground.AddComponent<MeshRenderer>();
  back.mesh = std::make_shared<Mesh>();
  back.mesh->AddQuad({-6, -3.2f, 0}, {6, -3.2f, 0}, {6, 3.2f, 0}, {-6, 3.2f, 0}, {0, 0}, {1, 1},
                     {0.4f, 0.7f, 0.3f, 1});
  for (int row = 0; row < 5; ++row) {
    Object& shelf = world.CreateObject("shelf");
    shelf.transform().SetLocalPosition({0, -2.4f + row * 1.0f, 5});
    auto& r = shelf.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>();
    for (int cell = 0; cell < 12; ++cell)
      r.mesh->AddQuad({-5.0f + cell * 0.8f, 0, 0}, {-4.25f + cell * 0.8f, 0, 0},
                      {-4.25f + cell * 0.8f, 0.2f, 0}, {-5.0f + cell * 0.8f, 0.2f, 0}, {0, 0},
                      {1, 1}, {0.6f, 0.4f, 0.2f, 1});
  }
  for (int i = 0; i < 120; ++i) {
    Object& actor = world.CreateObject("actor");
    // Fifteen to a row, eight rows: actor 119 is column 14, row 7, at (5.0, 2.3). Both steps are
    // smaller than the sprite size of 0.8, so neighbours overlap.
    actor.transform().SetLocalPosition({-5.5f + (i % 15) * 0.75f, -2.6f + (i / 15) * 0.7f, 1});
    auto& sprite = actor.AddComponent<SpriteRenderer>();
    sprite.material.texture = "actor";
    sprite.size = {0.8f, 0.8f};
  }
  const char* texts[] = {"马罗秋：战斗即将开始", "得分 12345", "第 3 波", "暴击！", "+25"};
  for (int i = 0; i < 10; ++i) {
    Object& o = world.CreateObject("label");
    o.transform().SetLocalPosition({-4.0f + i * 0.9f, 2.5f - (i % 3) * 0.4f, -2});
    o.AddComponent<Label>().text = texts[i % 5];
  }
  world.CreateObject("aim").AddComponent<AimLines>();
}

void BM_RenderFrame1280x720(benchmark::State& state) {
  SetLogEcho(false);
  TestHost host(TestHostOptions{.screenWidth = 1280, .screenHeight = 720});
  RegisterPicture();
  BuildBattleLikeScene(host.world());
  host.RunFrames(1);
  SoftwareCanvas canvas(1280, 720);
  if (!canvas.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  canvas.Render(host.world());  // glyphs and textures are made once, as in a running game
  for (auto _ : state) {
    canvas.Render(host.world());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderFrame1280x720)->Unit(benchmark::kMillisecond);

// The first level after ten seconds of the bot's play, in a window of that height (16:9).
void BM_RenderBattleFrame(benchmark::State& state) {
  SetLogEcho(false);
  // Multiplying before dividing keeps the ratio in whole numbers: 720 * 16 / 9 is 1280 and 1080
  // gives 1920, while 16 / 9 alone would be 1.
  const int height = static_cast<int>(state.range(0)), width = height * 16 / 9;
  TestHost host(TestHostOptions{.screenWidth = width, .screenHeight = height});
  SetDataRoot(MF_SOURCE_DATA_DIR);
  DesktopBattle::RasteriseArt(height);
  Input::SetTouchSupported(true);
  DesktopBattle& shell = DesktopBattle::Start(host.world(), 0);
  auto bot = std::make_unique<Bot>();
  for (int frame = 0; frame < 600; ++frame) {
    bot->Step();
    host.RunFrames(1);
  }
  // Checked after the ten seconds of play, not right after Start, so that a battle that failed or
  // is no longer in game is reported instead of timed.
  if (shell.failed() || !GameLogic::inGame()) {
    state.SkipWithError("the first level did not start");
    return;
  }
  SoftwareCanvas canvas(width, height);
  if (!canvas.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  canvas.Render(host.world());
  // Neither the bot nor the host runs in this loop, so the world stands still and each pass draws
  // the same battle state.
  for (auto _ : state) {
    canvas.Render(host.world());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderBattleFrame)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
