// The logos: each fades in, holds and fades out; a press shortens the one on screen (held back
// during a logo's first half second, passed on to the next logo during a fade-out); the menu
// scene starts loading once the last logo is fully shown.
#include "screens/logo_loader.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "menu_test_support.h"
#include "screens/menu_controller.h"

using menu_test::MenuTest;

namespace {

class Logos : public MenuTest {
 protected:
  Logos() {
    engine::SceneRegistry::Register(LogoLoader::kSceneName, LogoLoader::kBuildIndex,
                                    LogoLoader::BuildScene);
    engine::SceneRegistry::Register(
        MenuController::kSceneName, MenuController::kBuildIndex,
        [](engine::Scene& scene) { scene.world().CreateObject("MenuMarker"); });
    host.UseMouse(true);
  }
  ~Logos() override { engine::SceneRegistry::Clear(); }

  // A loader of three logos, F = 1, D = 2: each lasts 2F + D = 4 s.
  LogoLoader& Three(bool fadeInFirst) {
    auto& loader = host.world().CreateObject("Loader").AddComponent<LogoLoader>();
    loader.logos = {"a", "b", "c"};
    loader.fadeInFirst = fadeInFirst;
    loader.OnCreate();
    return loader;
  }
  // Seconds (from now) until `done`, with a press at `pressAt` seconds (none when negative).
  float SecondsUntil(const std::function<bool()>& done, float pressAt = -1) {
    for (int frame = 1; frame <= 60 * 20; ++frame) {
      if (pressAt >= 0 && frame == static_cast<int>(pressAt * 60)) host.Tap({640, 360});
      host.RunFrames(1);
      if (done()) return frame / 60.0f;
    }
    return -1;
  }
};

}  // namespace

TEST_F(Logos, TheShippedLogosLeadToTheMenuScene) {
  host.world().LoadScene(LogoLoader::kBuildIndex);
  auto* loader = host.world().FindFirst<LogoLoader>();
  ASSERT_NE(nullptr, loader);
  EXPECT_EQ(2u, loader->logos.size());
  EXPECT_EQ(1.0f, loader->alpha());  // the first logo starts in its hold
  // Hold and fade of the first (3 s), fade-in of the last (1 s): then loading starts.
  EXPECT_NEAR(4.0f, SecondsUntil([loader] { return loader->loading(); }), 0.05f);
  EXPECT_TRUE(
      host.RunUntil([this] { return host.world().FindObject("MenuMarker") != nullptr; }, 2));
}

TEST_F(Logos, PressesShortenTheLogoOnScreen) {
  struct Case {
    const char* what;
    bool fadeInFirst;
    float pressAt;
    float nextLogoAt;  // when the second logo starts
  };
  const Case cases[] = {
      {"no press", true, -1, 4.0f},
      // Too early: held until 0.5 s, then the fade-in turns into a fade-out from there.
      {"press at 0.2 s while fading in", true, 0.2f, 1.0f},
      {"press in the hold fades out at once", false, 1.0f, 2.0f},
      // The first fades out untouched; the next is cut once its first 0.5 s are over.
      {"press in a fade-out", false, 2.5f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogoLoader& loader = Three(c.fadeInFirst);
    EXPECT_NEAR(c.nextLogoAt, SecondsUntil([&] { return loader._curTexture == 1; }, c.pressAt),
                0.07f);
    host.world().DestroyImmediate(loader.object());
  }
}

TEST_F(Logos, APressDuringAFadeOutShortensTheNextLogo) {
  LogoLoader& loader = Three(false);
  // Without a press the second logo would end at 3 + 4 = 7 s.
  EXPECT_NEAR(4.0f, SecondsUntil([&] { return loader._curTexture == 2; }, 2.5f), 0.07f);
}
