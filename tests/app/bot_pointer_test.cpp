// The bot plays through touches only: it taps what lies on the field, selects the fighter that
// suits its target by tapping it, aims where the target will be, and keeps a person's pace.
#include "../forces/forces_battle.h"
#include "app/bot.h"
#include "battle/input_element_base.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/event_handlers.h"

namespace {

using engine::Vec2;

// A bonus lying on the field: it takes every press while active.
struct Bonus : InputElementBase {
  int presses = 0;
  InputElementBase* Press(Vec2 position) override {
    InputElementBase* taken = InputElementBase::Press(position);
    if (taken) ++presses;
    return taken;
  }
};

// A button drawn over the field: presses on it never reach the field.
struct Button : engine::Component, engine::PointerDownHandler {
  int presses = 0;
  void OnPointerDown(engine::PointerEventData&) override { ++presses; }
};

class BotPlays : public ForcesBattle {
 protected:
  // Runs frames with the bot looking before each.
  void Play(Bot& bot, float seconds) {
    const int frames = static_cast<int>(seconds / host.frameSeconds() + 0.5f);
    for (int i = 0; i < frames; ++i) {
      bot.Step();
      Frames(1);
    }
  }
};

}  // namespace

TEST_F(BotPlays, ItTapsWhatLiesOnTheField) {
  LoadAndPlay("forces_line.txt");
  engine::Object& o = host.world().CreateObject("bonus");
  o.transform().SetPosition({1, 1, 0});
  auto& bonus = o.AddComponent<Bonus>();
  Bot bot;
  Play(bot, 0.1f);
  EXPECT_EQ(1, bonus.presses);
  EXPECT_EQ(1, bot.stats().elementTaps);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());  // the tap aimed nothing
}

TEST_F(BotPlays, ItShootsALoneWalkerWithSeedsAndAGroupWithABlast) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& lone = Target({1, PathClass::YToCellBottomY(2)});
  Bot bot;
  Play(bot, 1.5f);
  EXPECT_LT(lone.health(), 100);  // the sunflower, selected already, hit it
  EXPECT_EQ(0, bot.stats().selections);
  EXPECT_EQ(2, fighter(2)._ammoCount);  // no blast spent on one walker
  host.world().Destroy(lone.object());
  Frames(1);

  // Three walkers close together: the cucumber's blast catches them all.
  std::vector<TargetEnemy*> group;
  for (float dx : {0.0f, 0.3f, 0.6f})
    group.push_back(&Target({2 + dx, PathClass::YToCellBottomY(6)}));
  Play(bot, 1.5f);
  EXPECT_GE(bot.stats().selections, 1);  // a tap on the cucumber
  EXPECT_LT(fighter(2)._ammoCount, 2);
  for (TargetEnemy* t : group) EXPECT_LT(t->health(), 100);
}

TEST_F(BotPlays, ItLeadsAWalkingTarget) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& walker = Target({4, PathClass::YToCellBottomY(2)});
  Bot bot;
  // The walker comes left at one unit a second; the bot sees it move before it shoots.
  const int frames = 90;
  for (int i = 0; i < frames; ++i) {
    engine::Vec3 p = walker.transform().position();
    p.x -= host.frameSeconds();
    walker.transform().SetPosition(p);
    bot.Step();
    Frames(1);
  }
  EXPECT_LT(walker.health(), 100 - 3 * 0.41f + 1e-3f);  // most of a volley struck
}

TEST_F(BotPlays, ItNeverPressesOnAControlOverTheFieldAndKeepsAPersonsPace) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& target = Target({1, PathClass::YToCellBottomY(2)});
  // A button nearer the camera than the field, over the target and around it.
  engine::Object& b = host.world().CreateObject("button");
  b.transform().SetPosition({target.GetCollider().center(), -9});
  b.AddComponent<engine::BoxCollider2D>().size = {3, 3};
  auto& button = b.AddComponent<Button>();
  Bot bot;
  Play(bot, 2);
  EXPECT_EQ(0, button.presses);
  EXPECT_FLOAT_EQ(100, target.health());
  host.world().Destroy(b);
  Frames(1);
  Play(bot, 2);
  EXPECT_LT(target.health(), 100);
  EXPECT_LE(bot.stats().presses, static_cast<int>(4 / Bot::Options{}.pressInterval) + 1);
}
