// The battle texts: the floating points text, the speech bubble and the comic words with their
// same-frame rule.
#include <gtest/gtest.h>

#include <vector>

#include "battle/const.h"
#include "battle/prefabs.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/renderable.h"
#include "screens/base_menu.h"
#include "screens/buble_text.h"
#include "screens/comics_text.h"
#include "screens/point_text.h"

namespace {

// A registry holding the three text templates, on a measured 1920 x 1080 screen.
class Texts : public testing::Test {
 protected:
  // The registry has to exist before any Create call, since without it no text is made. Init comes
  // first because sizes and drift are checked against the cell metrics it sets.
  void SetUp() override {
    BaseMenu::Init();
    auto& prefabs = host.world().CreateObject("Prefabs").AddComponent<Prefabs>();
    prefabs._pointText = {"PointText", [](engine::Object& o) { o.AddComponent<PointText>(); }};
    // Five templates make 0 to 4 the valid bubble numbers; 5 and -1 are refused in a test below.
    for (int i = 0; i < 5; ++i)
      prefabs._bubleTexts.push_back(
          {"Bubble", [](engine::Object& o) { o.AddComponent<BubleText>(); }});
    prefabs._comicsTextPrefab = {"ComicsText", [](engine::Object& o) {
                                   auto& renderer = o.AddComponent<engine::SpriteRenderer>();
                                   auto& word = o.AddComponent<ComicsText>();
                                   word.spriteRenderer = &renderer;
                                   // The sprite names carry their index, so a texture name tells
                                   // which enum value picked it: SEEDS shows word9.
                                   for (int w = 0; w < 14; ++w)
                                     word.sprites.push_back("word" + std::to_string(w));
                                 }};
  }
  // Measured against the base scale, so 1 is full size whatever the screen.
  static float Scale(const engine::Component& c) {
    return c.transform().localScale().x / PointText::BaseScale().x;
  }

  engine::TestHost host;
};

}  // namespace

// No fixture here, so there is no registry: each factory returns null, and callers must be ready
// for that.
TEST(TextsWithoutBattle, AreNotMade) {
  EXPECT_EQ(nullptr, PointText::Create({0, 0, 0}, "+60"));
  EXPECT_EQ(nullptr, BubleText::Create({0, 0, 0}, 4, 2.5f));
  EXPECT_EQ(nullptr, ComicsText::Appearance({0, 0}, COMICS_TEXT::POW));
}

TEST_F(Texts, APointTextPopsInDriftsUpAndGoes) {
  PointText* text = PointText::Create({1, 2, 5}, "+60");
  ASSERT_NE(nullptr, text);
  // The Ref turns false once the object is destroyed, whereas the raw pointer would dangle. The
  // end of the text is therefore checked through the Ref.
  engine::Ref<engine::Object> object = &text->object();
  EXPECT_EQ("+60", text->text);
  // The given depth of 5 is replaced by -8.1; only x and y are kept.
  EXPECT_EQ(engine::Vec3(1, 2, -8.1f), text->transform().position());
  EXPECT_EQ(engine::Vec3::zero(), text->transform().localScale());

  host.RunFrames(9);  // 0.15 s: halfway through the pop
  EXPECT_NEAR(0.964f, Scale(*text), 1e-3f);
  host.RunFrames(9);  // 0.3 s
  // The drift is measured from the end of the pop. Over the next 72 frames, 1.2 s, the text climbs
  // 0.6 of a cell radius and moves 0.12 to the right.
  const engine::Vec3 popped = text->transform().position();
  host.RunFrames(72);  // 1.5 s
  EXPECT_NEAR(0.6f * CONST::CELL_RADIUS, text->transform().position().y - popped.y, 0.01f);
  EXPECT_NEAR(0.12f * CONST::CELL_RADIUS, text->transform().position().x - popped.x, 0.01f);
  EXPECT_FLOAT_EQ(1, Scale(*text));
  // 170 frames have run by now. The pop curve is read backwards from the 3 s end: about 0.17 s
  // remain, which is 0.56 of the 0.3 s pop.
  host.RunFrames(80);  // 2.83 s: shrinking out along the same curve
  EXPECT_NEAR(BaseMenu::PopScale((3 - text->_time) / 0.3f), Scale(*text), 1e-4f);
  host.RunFrames(12);  // past 3 s
  EXPECT_FALSE(object);
}

TEST_F(Texts, ABubbleHiddenEarlyShrinksAtOnce) {
  BubleText* bubble = BubleText::Create({0, 0, 0}, 4, 2);
  ASSERT_NE(nullptr, bubble);
  engine::Ref<engine::Object> object = &bubble->object();
  host.RunFrames(30);  // 0.5 s
  EXPECT_FLOAT_EQ(1, Scale(*bubble));
  bubble->Hide();
  // Hiding jumps the age to the start of the shrink, 2 - 0.3 = 1.7 s, so the bubble goes through
  // its usual ending and does not vanish at a stroke.
  EXPECT_FLOAT_EQ(1.7f, bubble->_time);
  EXPECT_TRUE(host.log().Contains("BubleText Hide"));
  host.RunFrames(1);
  EXPECT_NEAR(BaseMenu::PopScale((2 - bubble->_time) / 0.3f), Scale(*bubble), 1e-4f);
  // With the frame above this makes 18 frames, or 0.3 s, and the age is about 2 s. The bubble is
  // still there and goes on the following frame.
  host.RunFrames(17);
  EXPECT_TRUE(object);
  host.RunFrames(1);  // 0.3 s after the hide
  EXPECT_FALSE(object);
}

// At 1.9 s the bubble is already past the 1.7 s where shrinking starts. Hide must leave the age
// alone, or the bubble would grow back to full size and last longer.
TEST_F(Texts, ABubbleHiddenWhileShrinkingGoesOnShrinking) {
  BubleText* bubble = BubleText::Create({0, 0, 0}, 0, 2);
  engine::Ref<engine::Object> object = &bubble->object();
  host.RunFrames(114);  // 1.9 s
  const float age = bubble->_time;
  bubble->Hide();
  EXPECT_FLOAT_EQ(age, bubble->_time);
  host.RunFrames(5);
  EXPECT_TRUE(object);
  host.RunFrames(2);  // past 2 s
  EXPECT_FALSE(object);
}

TEST_F(Texts, ABubbleThatDoesNotExistIsNotMade) {
  EXPECT_EQ(nullptr, BubleText::Create({0, 0, 0}, 5, 2));
  EXPECT_EQ(nullptr, BubleText::Create({0, 0, 0}, -1, 2));
}

TEST_F(Texts, ComicWordsOfOneFrame) {
  using W = COMICS_TEXT;
  struct Case {
    std::vector<W> words;  // made in one frame
    std::vector<bool> stay;
  };
  // A KABOOM gives way to a POW, SMASHED, CLINK or GODLIKE of its frame, whether it came before or
  // after that word. With a FREEZE made first it stays, even when a GODLIKE follows.
  const std::vector<Case> cases{
      {{W::KABOOM, W::POW}, {false, true}},
      {{W::SMASHED, W::KABOOM}, {true, false}},
      {{W::FREEZE, W::KABOOM}, {true, true}},
      {{W::FREEZE, W::KABOOM, W::GODLIKE}, {true, true, true}},
      {{W::CLINK, W::KABOOM, W::KABOOM}, {true, false, false}},
      {{W::KABOOM, W::GODLIKE, W::KABOOM}, {false, true, false}},
  };
  for (const Case& c : cases) {
    // Without this frame the words of the previous case would count as made together with these.
    host.RunFrames(1);  // a new frame for each case
    std::vector<engine::Ref<ComicsText>> made;
    for (W word : c.words) made.emplace_back(ComicsText::Appearance({0, 0}, word));
    // Checked only after the whole frame's words are made, because a later word can remove an
    // earlier one. A word never made and a word removed both read as false.
    for (size_t i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(c.stay[i], static_cast<bool>(made[i]))
          << "case " << &c - &cases[0] << " word " << i;
  }
}

// The same pair loses its KABOOM when made in one frame; a single frame between them is enough to
// keep both.
TEST_F(Texts, AKaboomAndAPowOfTwoFramesBothStay) {
  engine::Ref<ComicsText> kaboom = ComicsText::Appearance({0, 0}, COMICS_TEXT::KABOOM);
  host.RunFrames(1);
  engine::Ref<ComicsText> pow = ComicsText::Appearance({0, 0}, COMICS_TEXT::POW);
  EXPECT_TRUE(kaboom);
  EXPECT_TRUE(pow);
}

TEST_F(Texts, AComicWordStandsAtItsSpotTurnedAndScaledThenGoes) {
  ComicsText* word = ComicsText::Appearance({2, -1}, COMICS_TEXT::SEEDS, 30);
  ASSERT_NE(nullptr, word);
  engine::Ref<engine::Object> object = &word->object();
  EXPECT_EQ("word9", word->spriteRenderer->material.texture);
  // Position, scale and angle must read the same on each of the ten frames; a pose multiplied onto
  // the last frame's result would drift from the second one on.
  for (int frame = 0; frame < 10; ++frame) {  // the pose does not run away without a clip
    host.RunFrames(1);
    EXPECT_EQ(engine::Vec3(2, -1, -8.1f), word->transform().position());
    EXPECT_NEAR(0.25f * CONST::CHARACTER_SIZE_MULTIPLIER, word->transform().localScale().x, 1e-6f);
    EXPECT_NEAR(0.5f * CONST::CHARACTER_SIZE_MULTIPLIER, word->transform().localScale().y, 1e-6f);
    EXPECT_FLOAT_EQ(30, word->transform().localEulerAngles().z);
  }
  // 65 frames in all, so the word is gone a little after one second.
  host.RunFrames(55);  // 1.08 s
  EXPECT_FALSE(object);
}
