// The first scene of a launch: the logos one after another (fade in, hold, fade out; a press
// shortens the one on screen), then the menu scene loads in the background. A press in the
// first `minFadeTime` seconds of a logo waits until that time is over; one during a fade-out
// shortens the next logo. With `lastStop` the menu scene starts loading as soon as the last
// logo is fully shown, and presses on it do nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class LogoLoader : public engine::Component {
 public:
  // The logos' pictures in the order shown, and the background colour behind each.
  std::vector<std::string> logos;
  std::vector<engine::Color> colors;
  bool fadeInFirst = false;
  bool lastStop = true;
  float displayTime = 2;
  float fadeTime = 1;
  float minFadeTime = 0.5f;
  // Time left of the current logo, counting down from 2 x fadeTime + displayTime.
  float _time = 0;
  int _curTexture = 0;
  bool _clickFlag = false;
  // The loading indicator shown once the menu scene starts loading.
  engine::Ref<engine::Object> chamoline;
  // What draws the logo (its colour's alpha is the fade) and the background behind it.
  engine::Ref<engine::Image> logo;
  engine::Ref<engine::Image> background;
  // Per logo, the words drawn over or under it (shown with it, fading with it); may be none.
  std::vector<engine::Ref<engine::Object>> overlays;

  void OnCreate() override;
  void Tick() override;

  // The logo's alpha now.
  float alpha() const { return alpha_; }
  bool loading() const { return loading_; }

  // Builds the logo scene: a camera, a canvas with the background and the logo (our studio's,
  // then the game's), and the loading indicator.
  static void BuildScene(engine::Scene& scene);
  static constexpr const char* kSceneName = "logo";
  static constexpr int kBuildIndex = 0;

 private:
  void Click();
  void Load();
  void ShowLogo(int index);
  void SetAlpha(float alpha);
  bool IsLast() const { return _curTexture >= static_cast<int>(logos.size()) - 1; }
  float alpha_ = 1;
  bool loading_ = false;
};
