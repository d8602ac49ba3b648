// The new-achievement window: at the end of a level the battle screen opens it over itself for
// each achievement reached during the level, in the order they were reached, one per close,
// with the achievement's picture, caption and completion text. The last close hands back to
// the battle screen, which goes on to the end of the level with the battle's result.
//
// Control names: "AchievementNewClose", "AchievementNewPost", "AchievementNewTweet".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;
class WaitMenu;

class AchievementsNewWindow : public BaseMenu {
 public:
  // The pictures by ACHIEVEMENT.
  std::vector<std::string> achievementSprites;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Text> description;
  int _achievement = -1;
  std::array<engine::Ref<ButtonOnlyLeft>, 2> postButtons;
  engine::Ref<WaitMenu> waitMenu;

  AchievementsNewWindow() { popup = true; }

  // Shows the next queued achievement over `backMenu`; with none queued, nothing happens.
  void Show(BaseMenu* backMenu);
  // The close button and the back key: the next achievement, or back to the battle screen's
  // end of the level.
  void ClickBackButton() override;
  void PostFacebook();
  void PostTwitter();

  // The pictures by ACHIEVEMENT, shared with the achievements list.
  static const std::vector<std::string>& Pictures();

  static AchievementsNewWindow& Build(engine::Object& parent,
                                      const std::string& name = "AchievementsNewWindow");
};
