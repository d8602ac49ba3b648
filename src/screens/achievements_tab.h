// The achievements list: 32 rows, one per achievement, each with its picture (grey until done),
// its progress bar, its caption and its task, or once done its completion text and a done mark.
// One row at a time folds out to show its details and, for a done achievement where the store
// settings name the social links, the buttons that post it. It is refilled and folded in each
// time the achievements screen becomes active.
//
// `AchievementsSlot`, in the same file for its few lines, is one row.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "economy/achievement.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

class WaitMenu;

class AchievementsSlot : public engine::Component {
 public:
  engine::Ref<engine::Text> caption;
  std::array<engine::Ref<engine::Text>, 2> description;
  // Shown only while folded out: 0 and 1 the details, 2 the network post button, 3 the
  // microblog post button (each with its posted mark, the child "Posted").
  std::array<engine::Ref<engine::Object>, 4> toDisable;
  // 0 the picture, 1 the progress fill, 2 the remaining fill, 3 the done mark.
  std::array<engine::Ref<engine::Image>, 4> icons;
  engine::Ref<engine::Image> foldout;
  int index = 0;
  std::function<void(int)> foldoutCallbak;
  // Where a post that cannot be made is told.
  engine::Ref<WaitMenu> waitMenu;

  void Foldout();
  void PostFacebook();
  void PostTwitter();
};

class AchievementsTab : public engine::Component {
 public:
  static constexpr float kFolded = 188;
  static constexpr float kUnfolded = 296;
  static constexpr float kGap = 8;

  std::array<engine::Ref<AchievementsSlot>, kAchievementCount> slots;
  engine::Ref<engine::RectTransform> content;
  std::array<std::string, 2> foldoutSprites;
  int _selectedSlot = -1;

  void Init();
  // Refills the rows each time the list becomes active (with its screen).
  void OnActivate() override { Setup(); }
  void Setup();
  void Foldout(int index);

  // Line `line` (0..4) of achievement `a`'s text in the language shown; empty when missing.
  static std::string Line(int a, int line);
  // The post text of achievement `a`: the done word and the task.
  static std::string PostMessage(int a);
};
