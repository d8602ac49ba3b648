// The fighter line on scripted pointer events: the drop-in, selection, aiming and firing, a
// press a tappable element takes first, the keys, the boss quake, the airstrike and the
// earthquake, and the end of a battle.
#include <set>

#include "battle/input_element_base.h"
#include "forces/base_ammo.h"
#include "forces/bonuses.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"
#include "forces_battle.h"
#include "screens/point_text.h"

namespace {

using engine::Vec2;

// A projectile that only counts how many were made.
struct CountedAmmo : BaseAmmo {
  static inline int made = 0;
  void Init() override { ++made; }
};

engine::Template Counted() {
  return {"Counted", [](engine::Object& root) { root.AddComponent<CountedAmmo>(); }};
}

// A tappable element that takes every press while it is active.
struct Catcher : InputElementBase {
  int presses = 0;
  InputElementBase* Press(Vec2 position) override {
    InputElementBase* taken = InputElementBase::Press(position);
    if (taken) ++presses;
    return taken;
  }
};

class Line : public ForcesBattle {
 protected:
  // Presses at a world point in one frame and lifts the finger in the next.
  void Tap(Vec2 at) {
    host.PressWorld(at);
    Frames(1);
    host.ReleaseWorld(at);
    Frames(1);
  }
  // The handle ids of the line's shots of one kind seen while `seconds` run.
  template <class Shot>
  int ShotsDuring(float seconds) {
    std::set<std::uint32_t> seen;
    const int frames = static_cast<int>(seconds / host.frameSeconds() + 0.5f);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      for (Shot* s : host.world().FindAll<Shot>(true)) seen.insert(s->handleId().index);
    }
    return static_cast<int>(seen.size());
  }
};

}  // namespace

TEST_F(Line, FightersDropInFromTheBottomSlotUpAndThenPlayBegins) {
  Load("forces_line.txt");
  ASSERT_NE(nullptr, line().plant(0));
  EXPECT_EQ(nullptr, line().plant(1));
  ASSERT_NE(nullptr, line().plant(2));
  const auto landed = [&](int slot) {
    return engine::Vec3::Distance(fighter(slot).transform().position(),
                                  PlantControl::SlotPosition(slot)) < 1e-4f;
  };
  EXPECT_FALSE(landed(2));
  ASSERT_TRUE(host.RunUntil([&] { return landed(2); }, 1));
  EXPECT_FALSE(landed(0));  // slot 2 first
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  const float before = host.world().time().time;
  RunToPlay();
  EXPECT_TRUE(landed(0));
  EXPECT_NEAR(0.5f, host.world().time().time - before, 0.05f);  // each falls for 0.5 s
  EXPECT_EQ(0, line()._activePlant);
  ASSERT_TRUE(line().arrow);
  EXPECT_TRUE(line().arrow->activeSelf());
  EXPECT_LT(engine::Vec3::Distance(fighter(0).transform().position() + line()._offset,
                                   line().arrow->transform().position()),
            1e-4f);
}

TEST_F(Line, AQuickTapFiresOneSunflowerVolleyOfFiveSeedsThatCostsFifteenOnce) {
  LoadAndPlay("forces_line.txt");
  const int points = GameLogic::levelPoints();
  host.PressWorld(RightOf(0, 4));
  Frames(1);
  EXPECT_EQ(PLANT_PHASE::AIM_START, fighter(0).phase());
  host.ReleaseWorld(RightOf(0, 4));
  Frames(1);
  EXPECT_TRUE(fighter(0)._mustShot);
  EXPECT_EQ(5, ShotsDuring<BaseAmmo>(1.2f));
  EXPECT_EQ(points - 15, GameLogic::levelPoints());
  EXPECT_EQ(2, fighter(0)._ammoCount);
}

TEST_F(Line, PressingAFighterSelectsItAndItsReleaseFiresNothing) {
  LoadAndPlay("forces_line.txt");
  const Vec2 onCucumber = fighter(2).transform().position().xy() + Vec2(0, 0.2f);
  Tap(onCucumber);
  EXPECT_EQ(2, line()._activePlant);
  EXPECT_EQ(-1, line()._newActivePlant);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(2).phase());
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());
  Seconds(0.35f);  // the arrow's glide
  EXPECT_LT(engine::Vec3::Distance(PathClass::XYToCellCenter(0.5f, 6) + line()._offset,
                                   line().arrow->transform().position()),
            1e-3f);
  host.PressWorld(RightOf(2, 4));
  Frames(1);
  EXPECT_EQ(PLANT_PHASE::AIM_START, fighter(2).phase());
}

TEST_F(Line, APressCloseToTheRightOfTheFighterAimsNothingAndAtOneRadiusKeepsTheOldAim) {
  LoadAndPlay("forces_line.txt");
  Tap(RightOf(0, 0.5f));
  Seconds(0.5f);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());
  EXPECT_EQ(3, fighter(0)._ammoCount);

  const Vec2 before = fighter(0)._aimPosition;
  host.PressWorld(RightOf(0, 1.0f));
  Frames(1);
  EXPECT_EQ(PLANT_PHASE::AIM_START, fighter(0).phase());
  EXPECT_EQ(before, fighter(0)._aimPosition);  // below the fighter's 1.2 radii
  host.ReleaseWorld(RightOf(0, 1.0f));
  Seconds(0.5f);
  EXPECT_EQ(2, fighter(0)._ammoCount);  // fired at the previous aim point
}

TEST_F(Line, APressThatATappableElementTakesNeitherSelectsNorAimsNorDrags) {
  LoadAndPlay("forces_line.txt");
  engine::Object& bonus = host.world().CreateObject("bonus");
  auto& catcher = bonus.AddComponent<Catcher>();
  host.PressWorld(RightOf(0, 4));
  Frames(1);
  EXPECT_EQ(1, catcher.presses);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());
  host.MoveWorld(RightOf(0, 6));  // far beyond the drag threshold
  Frames(2);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());
  host.ReleaseWorld(RightOf(0, 6));
  Seconds(0.5f);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());  // Shot() on an idle fighter
  EXPECT_EQ(3, fighter(0)._ammoCount);

  // A disabled element takes nothing: the press aims.
  catcher.SetEnabled(false);
  host.PressWorld(RightOf(0, 4));
  Frames(1);
  EXPECT_EQ(PLANT_PHASE::AIM_START, fighter(0).phase());
}

TEST_F(Line, OnlyThePrimaryPointerActs) {
  LoadAndPlay("forces_line.txt");
  host.PressWorld(RightOf(0, 4), 0);
  Frames(1);
  host.PressWorld(RightOf(0, 6), 1);
  Frames(1);
  host.ReleaseWorld(RightOf(0, 6), 1);
  Seconds(0.5f);
  EXPECT_EQ(3, fighter(0)._ammoCount);  // the second finger fires nothing
  host.ReleaseWorld(RightOf(0, 4), 0);
  Seconds(0.6f);
  EXPECT_EQ(2, fighter(0)._ammoCount);
}

TEST_F(Line, DragStepsReAimAndTheKeysChangeTheSelectionOnlyBetweenAims) {
  LoadAndPlay("forces_line.txt");
  host.PressWorld(RightOf(0, 4));
  Frames(1);
  const Vec2 target = RightOf(0, 7) + Vec2(0, 1);
  host.MoveWorld(target);
  Frames(2);
  EXPECT_LT((fighter(0)._aimPosition - target).magnitude(), 0.02f);
  host.TapKey(engine::Key::Alpha3);
  Frames(1);
  EXPECT_EQ(0, line()._activePlant);  // keys wait while a press aims
  host.ReleaseWorld(target);
  Frames(1);
  host.TapKey(engine::Key::Alpha3);
  Frames(1);
  EXPECT_EQ(2, line()._activePlant);
  host.TapKey(engine::Key::Alpha2);  // an empty slot
  Frames(1);
  EXPECT_EQ(2, line()._activePlant);
}

TEST_F(Line, ABossQuakeFiresAHeldAimAndThenEveryFighterReloads) {
  LoadAndPlay("forces_line.txt");
  host.PressWorld(RightOf(0, 4));
  ASSERT_TRUE(host.RunUntil([&] { return fighter(0).phase() == PLANT_PHASE::AIM_LOOP; }, 1));
  GameLogic::Quake();
  EXPECT_EQ(PLANT_PHASE::ATTACK, fighter(0).phase());
  EXPECT_TRUE(line().stones[0]->activeSelf());
  EXPECT_FALSE(line().stones[1]->activeSelf());  // an empty slot
  EXPECT_TRUE(line().stones[2]->activeSelf());
  // While the stones fall a press does not aim.
  host.ReleaseWorld(RightOf(0, 4));
  Frames(1);
  host.PressWorld(RightOf(2, 4));
  Frames(1);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(2).phase());
  host.ReleaseWorld(RightOf(2, 4));
  Seconds(0.5f);
  EXPECT_LE(line()._quakeTime, 0);
  for (int slot : {0, 2}) {
    const int p = static_cast<int>(fighter(slot).phase());
    EXPECT_GE(p, static_cast<int>(PLANT_PHASE::RELOAD_START)) << slot;
    EXPECT_LE(p, static_cast<int>(PLANT_PHASE::RELOAD_END)) << slot;
  }
  EXPECT_FALSE(line().stones[0]->activeSelf());
  EXPECT_FALSE(Boom::all.empty());  // the stones' puffs
}

TEST_F(Line, TheAirstrikeDropsNineBombsHalfASecondApart) {
  LoadAndPlay("forces_line.txt");
  line().bombAmmo = Counted();
  CountedAmmo::made = 0;
  EXPECT_TRUE(GameLogic::CanAnnihilation());
  GameLogic::Annihilation();
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  Frames(1);
  EXPECT_EQ(1, CountedAmmo::made);  // the first at once
  GameLogic::Annihilation();        // ignored while one runs
  Seconds(2);
  EXPECT_EQ(5, CountedAmmo::made);
  Seconds(2.05f);
  EXPECT_EQ(9, CountedAmmo::made);
  EXPECT_TRUE(GameLogic::CanAnnihilation());
  Seconds(1);
  EXPECT_EQ(9, CountedAmmo::made);
}

TEST_F(Line, AShakeSetsOffSixStonesOnlyWithTheEarthquakeBonus) {
  LoadAndPlay("forces_line.txt");
  line().rockAmmo = Counted();
  CountedAmmo::made = 0;
  host.TapKey(engine::Key::Alpha4);
  Seconds(0.5f);
  EXPECT_EQ(0, CountedAmmo::made);  // no bonus held

  Bonuses::canShake = true;
  host.SetAcceleration({0, 2, -1});  // a jolt far from the filtered value
  Frames(1);
  EXPECT_FALSE(Bonuses::canShake);
  EXPECT_EQ(1, CountedAmmo::made);
  Seconds(0.5f);
  EXPECT_EQ(3, CountedAmmo::made);  // at 0, 0.2 and 0.4 s
  Seconds(1);
  EXPECT_EQ(6, CountedAmmo::made);
}

TEST_F(Line, AtAWinTheFightersPoseAndTheBagsShowTheirRewardOneSecondApart) {
  LoadAndPlay("forces_line.txt");
  ASSERT_EQ(2u, Fertilizer::all.size());
  const engine::Ref<Fertilizer> upper = Fertilizer::At(0), lower = Fertilizer::At(1);
  line().Victory(10);
  EXPECT_EQ(PLANT_PHASE::VICTORY, fighter(0).phase());
  EXPECT_EQ(PLANT_PHASE::VICTORY, fighter(2).phase());
  Frames(1);
  EXPECT_FALSE(upper);
  EXPECT_TRUE(lower);
  auto texts = host.world().FindAll<PointText>();
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ("30", texts[0]->text);  // three health points at 10 coins
  Seconds(1.05f);
  EXPECT_EQ(2u, host.world().FindAll<PointText>().size());
  EXPECT_FALSE(lower);
}

TEST_F(Line, AtAWinWithTheUpperBagGoneTheLowerBagsRewardShowsAtOnce) {
  LoadAndPlay("forces_line.txt");
  const engine::Ref<Fertilizer> lower = Fertilizer::At(1);
  Fertilizer::At(0)->ApplyDamage(3);
  Frames(1);
  line().Victory(10);
  Frames(1);
  EXPECT_FALSE(lower);
  ASSERT_EQ(1u, host.world().FindAll<PointText>().size());
  EXPECT_EQ("30", host.world().FindAll<PointText>()[0]->text);
}
