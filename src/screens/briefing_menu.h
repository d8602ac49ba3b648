// The briefing before each level: a popup over the level map with the level's number, the
// first lecture of its mission briefing (caption and text), the character giving it and the
// picture of the thing it talks about. Its play button ("BriefingPlay") needs a life: with one
// it opens the loading screen and loads the location's battle background scene, which adds
// the battle on top; without one it says when the next life comes and offers the refill for
// two medals. No path starts a battle without a life. "BriefingClose" goes back to the map.
#pragma once

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class Briefing;
class WaitMenu;

class BriefingMenu : public BaseMenu {
 public:
  static constexpr int kLecturers = 6;

  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Text> missionCaption;
  engine::Ref<engine::Text> missionDescription;
  engine::Ref<engine::Image> missionIcon;
  // One picture per lecturing character, by LECTURER.
  std::array<engine::Ref<engine::Object>, kLecturers> missionLecturers;
  engine::Ref<BaseMenu> loadingMenu;
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;

  BriefingMenu() { popup = true; }

  // Fills the screen for level id `number` and makes it the current level.
  void Setup(int number);
  // The play button.
  void Play();
  // Play with the lives check.
  void _Play();
  // The no-lives dialog's answer: yes refills for two medals and plays.
  void AnswerLifes(bool yes);
  // The level set up last; -1 before any.
  int level() const { return level_; }
  // Whether the battle's loading has begun (it begins once).
  bool loading() const { return loading_; }

  // The picture of a desk object's name, from the art catalogue; empty when there is none.
  static std::string IconFor(const std::string& textureName);
  // The caption: the first line of the mission header and the level's number (id + 1).
  static std::string CaptionFor(int number);

  static BriefingMenu& Build(engine::Object& root);

 private:
  int level_ = -1;
  bool loading_ = false;
};
