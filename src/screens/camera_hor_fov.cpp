#include "screens/camera_hor_fov.h"

#include <algorithm>
#include <memory>

#include "battle/game_logic.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/easing.h"
#include "screens/menu_controller.h"
#include "services/kiv_adv.h"

namespace {

// Where the skip button waits, outside the screen's right edge, and where it comes to rest.
constexpr engine::Vec2 kSkipHidden{220, 20};

}  // namespace

float CameraHorFOV::SkipX(float v) {
  return Easing::EaseInBack(v) * 240 - 20;
}

void CameraHorFOV::OnCreate() {
  // Our camera is orthographic: the comics are framed by its height, not by a field of view.
  _intro = GameLogic::levelLocationNumber() < 89;
  Invoke(kSkipDelay, [this] { Fade(); });
}

void CameraHorFOV::Fade() {
  if (engine::Image* image = fade.get()) {
    image->color = engine::Color::clear();
    image->object().SetActive(true);
  }
  if (engine::RectTransform* button = skipButton.get()) button->anchoredPosition = kSkipHidden;
  ShowButton(kSlideSeconds);
}

void CameraHorFOV::ShowButton(float time) {
  auto remaining = std::make_shared<float>(time);
  StartRoutine([this, remaining, time]() {
    if (*remaining <= 0) return true;
    *remaining -= this->time().deltaTime;
    if (engine::RectTransform* button = skipButton.get())
      button->anchoredPosition = {SkipX(*remaining / time), kSkipHidden.y};
    return false;
  });
}

void CameraHorFOV::Load() {
  if (leaving_) return;
  leaving_ = true;
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::First_Start);
  if (engine::RectTransform* button = skipButton.get()) button->anchoredPosition = kSkipHidden;
  if (engine::Object* label = loadingText.get()) label->SetActive(false);
  FadeOut(kFadeSeconds);
  needAnim = _intro;
  MenuController::startMenuIndex = _intro ? 2 : 1;
}

void CameraHorFOV::FadeOut(float time) {
  if (engine::Image* image = fade.get()) image->object().SetActive(true);
  auto remaining = std::make_shared<float>(time);
  auto shown = std::make_shared<bool>(false);
  StartRoutine([this, remaining, shown, time]() {
    if (*shown) {
      // One frame with the label on screen, then the menu scene loads in the background.
      world().LoadSceneAsync(MenuController::kSceneName);
      return true;
    }
    if (*remaining > 0) {
      *remaining -= this->time().deltaTime;
      if (engine::Image* image = fade.get())
        image->color = {0, 0, 0, 1 - std::max(*remaining, 0.0f) / time};
      return false;
    }
    if (engine::Object* label = loadingText.get()) label->SetActive(true);
    *shown = true;
    return false;
  });
}
