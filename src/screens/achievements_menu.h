// The achievements screen, opened from the main menu: the list of the 32 achievements with
// their progress (`AchievementsTab`), refilled each time the screen is shown, and a hidden
// counter for testing (five presses on its button reveal two counters that count presses).
// The game-service buttons are removed: no store of this edition has a game centre.
//
// Control names: "AchievementsBack", the rows' fold controls "AchievementRow_0".."_31", the post
// buttons "AchievementPost_N" and "AchievementTweet_N".
#pragma once

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Object;
}

class AchievementsTab;
class WaitMenu;

class AchievementsMenu : public BaseMenu {
 public:
  engine::Ref<AchievementsTab> achievementsTab;
  std::vector<engine::Ref<engine::Object>> socialButtons;
  // 0 the counting button, 1 and 2 the counters it reveals (each with its label "Count").
  std::array<engine::Ref<engine::Object>, 3> adsButtons;
  int _clickCount = 5;
  // Where the rows tell that a post cannot be made.
  engine::Ref<WaitMenu> waitMenu;

  void OnFirstFrame() override;
  void OnActivate() override;

  void ShowAds();
  void ShowAds(int index);
  void ResetAds();
  void OpenAchievements() {}
  void OpenLeaderboards() {}

  static AchievementsMenu& Build(engine::Object& root,
                                 const std::string& name = "AchievementsMenu");
};
