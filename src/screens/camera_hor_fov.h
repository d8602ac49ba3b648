// The comics' camera: it drives leaving a comic scene. Eight seconds into the comic the skip
// button slides in from the right; leaving (the skip button, or the comic's own end) fades the
// screen to black over a second, shows the loading label and then loads the menu scene: the
// level map with its reveal and the first briefing after the intro comic, menu 1 after the
// final comic. A comic is the intro's when the level id it follows is below 89.
//
// Leaving happens once: a second press of skip, or the comic's end after a skip, does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Object;
class RectTransform;
}  // namespace engine

class CameraHorFOV : public engine::Component {
 public:
  engine::Ref<engine::Object> loadingText;
  engine::Ref<engine::RectTransform> skipButton;
  engine::Ref<engine::Image> fade;
  bool _intro = true;

  // The level map plays its reveal and opens the first level's briefing at its next layout.
  static inline bool needAnim = false;

  static constexpr float kSkipDelay = 8;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kSlideSeconds = 0.5f;

  void OnCreate() override;

  // Leaves the comic (the skip button's action).
  void Load();
  // Brings the skip button in (run 8 seconds after creation).
  void Fade();
  void SkipActive() {}
  bool leaving() const { return leaving_; }

  // The skip button's x while it slides in, `v` the share of the slide still to go.
  static float SkipX(float v);

 private:
  void ShowButton(float time);
  void FadeOut(float time);
  bool leaving_ = false;
};
