/*
 * Fades a black cover off the level map and then opens the first level. StartIfDue checks the
 * conditions and creates the component and cover when they are missing; Start runs the fade as a
 * routine that is repeated until it returns true.
 */
#include "screens/map_reveal.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/camera_hor_fov.h"
#include "screens/easing.h"
#include "screens/level_select_menu.h"
#include "screens/ui_look.h"

void MapReveal::StartIfDue(LevelSelectMenu& map, int current) {
  if (current != 0 || !CameraHorFOV::needAnim) return;
  MapReveal* reveal = map.object().GetComponent<MapReveal>();
  if (!reveal) reveal = &map.object().AddComponent<MapReveal>();
  if (!reveal->hole) {
    engine::Image& cover =
        ui_look::Panel(map.object(), "MapHole", ui_look::Place::Fill(), engine::Color::black(), 0);
    reveal->hole = &cover;
  }
  reveal->Start();
}

void MapReveal::Start() {
  // A second call during a running reveal must not start another routine on the same cover.
  if (running_) return;
  running_ = true;
  cutoff_ = 0;
  if (engine::Image* cover = hole.get()) {
    cover->object().SetActive(true);
    // Moved to the end of the siblings so that it lies over the map's other children.
    cover->object().SetAsLastSibling();
    cover->color = engine::Color::black();
  }
  auto frames = std::make_shared<int>(0);
  auto remaining = std::make_shared<float>(kSeconds);
  StartRoutine([this, frames, remaining]() {
    if (*frames < 2) {
      ++*frames;
      return false;
    }
    *remaining -= time().deltaTime;
    // The seconds left serve directly as the curve's input, which works because kSeconds is 1;
    // another length would leave the 0 to 1 range.
    cutoff_ = *remaining > 0 ? 1 - Easing::EaseOutCubic(*remaining) : 1;
    if (engine::Image* cover = hole.get()) cover->color = {0, 0, 0, 1 - cutoff_};
    if (*remaining > 0) return false;
    if (engine::Image* cover = hole.get()) cover->object().SetActive(false);
    running_ = false;
    // Cleared before PlayLevel, so the reveal is already over when the level opens.
    CameraHorFOV::needAnim = false;
    if (auto* map = object().GetComponent<LevelSelectMenu>()) map->PlayLevel(0);
    return true;
  });
}
