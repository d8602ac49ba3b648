// Figures, their clips and the clip player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/backend/headless/test_host.h"

namespace {

// Checks that a figure's JSON is read into parts and clips, that broken text is refused with an
// exact message, and that the player turns clips into times, weights and poses. The player tests
// give an Animation a parsed figure before they play a clip by name or id, then step time with
// Advance or the host's frames and read the states back. In this figure "mov" loops and turns the
// body from 0 to 10 in 0.5 s, while "at" lifts the head by 1 in 1 s without looping.
const char* kFigure = R"({
  "name": "walker", "art": "walker.svg", "size": [0.8, 0.9],
  "parts": [ { "id": "body", "pivot": [0, 0.2] }, { "id": "head", "parent": "body", "z": -1 } ],
  "clips": [
    { "name": "mov", "length": 0.5, "loop": true,
      "keys": [ { "part": "body", "t": 0, "angle": 0 }, { "part": "body", "t": 0.5, "angle": 10 } ] },
    { "name": "at", "length": 1.0,
      "keys": [ { "part": "head", "t": 0, "offset": [0, 0] }, { "part": "head", "t": 1, "offset": [0, 1] } ] }
  ] })";

// A failed parse is recorded with its message and an empty figure goes back, so the calling test
// runs on to its own checks instead of reading an empty optional. ASSERT would not compile here,
// since it returns without a value.
engine::Figure Parse(const char* text = kFigure) {
  std::string error;
  auto figure = engine::ParseFigure(text, "walker.json", error);
  EXPECT_TRUE(figure) << error;
  return figure.value_or(engine::Figure{});
}

TEST(FigureTest, ReadsPartsClipsAndLengths) {
  const engine::Figure f = Parse();
  EXPECT_EQ(f.parts.size(), 2u);
  EXPECT_EQ(f.parts[1].parent, "body");
  EXPECT_FLOAT_EQ(f.ClipLength("mov"), 0.5f);
  EXPECT_FLOAT_EQ(f.ClipLength("at"), 1.0f);
  EXPECT_FLOAT_EQ(f.ClipLength("death"), 0.0f) << "a missing clip has length 0";
  // 0.25 lies halfway between the keys at 0 and 0.5, so the angle is halfway from 0 to 10.
  EXPECT_NEAR(f.Clip("mov")->Track("body")->Sample(0.25f).angle, 5, 1e-5);
}

TEST(FigureTest, BrokenFilesNameTheLineColumnAndField) {
  struct Case {
    const char* text;
    const char* error;  // the whole message
  };
  // A double ends near 1.8e308, so 400 nines do not fit. The first nine stands at column 23,
  // counted from 1, and the message repeats the digits in full.
  const std::string digits400(400, '9');
  const std::string huge = R"({"name":"w","size":[1,)" + digits400 + "]}";
  const std::string hugeError = "walker.json:1:23: the number " + digits400 + " is too large";
  // A missing field is reported at the clip's opening brace (column 22), a wrong value at the
  // value itself (column 43), and a clip defined twice at the second one (column 46). A 'size' out
  // of range is reported at the start of its array, column 20. Columns start again after a line
  // break, as in 2:50.
  const Case cases[] = {
      {"{",
       "walker.json:1:2: not valid JSON: syntax error while parsing object key - unexpected "
       "end of input; expected string literal"},
      {R"({"name":"w","clips":[{"name":"a"}]})",
       "walker.json:1:22: clip 'a': missing field 'length'"},
      {R"({"name":"w","clips":[{"name":"a","length":"x"}]})",
       "walker.json:1:43: clip 'a': field 'length' is not a number"},
      {"{\"name\":\"w\",\n "
       "\"clips\":[{\"name\":\"a\",\"length\":1,\"keys\":[{\"part\":\"arm\",\"t\":0}]}]}",
       "walker.json:2:50: clip 'a' key 0: field 'part' names no part: 'arm'"},
      {R"({"name":"w","parts":[{"id":"b"}],"clips":[{"name":"a","length":1,"keys":[{"part":"b","t":2}]}]})",
       "walker.json:1:90: clip 'a' key 0: field 't' lies outside the clip"},
      {R"({"name":"w","clips":[{"name":"a","length":1},{"name":"a","length":2}]})",
       "walker.json:1:46: clip 'a': is defined twice"},
      // Numbers beyond a double, a float, or any sane clip.
      {R"({"name":"w","clips":[{"name":"a","length":1e999}]})",
       "walker.json:1:43: the number 1e999 is too large"},
      {huge.c_str(), hugeError.c_str()},
      {R"({"name":"w","size":[1,1e300]})",
       "walker.json:1:20: figure: field 'size' holds a number outside -100 to 100"},
      {R"({"name":"w","clips":[{"name":"a","length":1e10}]})",
       "walker.json:1:43: clip 'a': field 'length' is outside 0 to 60"},
      {R"({"name":"w","parts":[{"id":"b","z":-1e39}]})",
       "walker.json:1:36: part 0: field 'z' is outside -1000 to 1000"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::ParseFigure(c.text, "walker.json", error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(AnimationTest, PlaysAdvancesLoopsAndHoldsTheEnd) {
  engine::TestHost host;
  auto& anim = host.world().CreateObject("w").AddComponent<engine::Animation>();
  anim.SetFigure(std::make_shared<engine::Figure>(Parse()));
  EXPECT_FALSE(anim.Play("fly"));
  ASSERT_TRUE(anim.Play("mov"));
  anim.State("mov")->speed = 2;
  anim.Advance(0.3f);
  EXPECT_NEAR(anim.State("mov")->time, 0.1f, 1e-5) << "0.6 s of a 0.5 s looping clip";
  ASSERT_TRUE(anim.Play("at"));
  EXPECT_FALSE(anim.State("mov")->enabled);
  // 1.5 s runs past the 1 s clip. It does not loop, so it stops playing, yet the head keeps the
  // offset of the last key.
  anim.Advance(1.5f);
  EXPECT_FALSE(anim.IsPlaying("at"));
  EXPECT_NEAR(anim.PoseOf("head").offset.y, 1, 1e-5) << "holds its last pose";
}

TEST(AnimationTest, ClipIdsFindTheSameStatesAsNames) {
  engine::TestHost host;
  auto& anim = host.world().CreateObject("w").AddComponent<engine::Animation>();
  anim.SetFigure(std::make_shared<engine::Figure>(Parse()));
  const engine::ClipId mov = engine::ClipId::Of("mov");
  // The second name is put together at run time, so the ids must agree by text and not by the
  // address of a literal.
  EXPECT_EQ(mov, engine::ClipId::Of(std::string("mo") + "v"));
  EXPECT_EQ(mov.name(), "mov");
  EXPECT_EQ(anim.State(mov), anim.State("mov"));
  EXPECT_EQ(anim.State(mov)->id, mov);
  EXPECT_EQ(anim.State(engine::ClipId()), nullptr);
  EXPECT_TRUE(engine::ClipId::Find("a clip no figure has").empty()) << "a query adds no name";
  EXPECT_FALSE(anim.Play(engine::ClipId::Of("fly")));
  ASSERT_TRUE(anim.Play(mov));
  EXPECT_TRUE(anim.IsPlaying("mov"));
  ASSERT_TRUE(anim.CrossFade(engine::ClipId::Of("at"), 0.2f));
  EXPECT_NEAR(anim.ClipLength(engine::ClipId::Of("at")), 1.0f, 1e-6);
  // No time has passed since the cross-fade began, so this stops a clip that is still fading out.
  anim.Stop(mov);
  EXPECT_FALSE(anim.IsPlaying(mov));
}

TEST(AnimationTest, CrossFadeBlendsThenStopsTheOld) {
  engine::TestHost host;
  auto& anim = host.world().CreateObject("w").AddComponent<engine::Animation>();
  anim.SetFigure(std::make_shared<engine::Figure>(Parse()));
  anim.Play("mov");
  anim.CrossFade("at", 0.2f);
  // This is half of the 0.2 s fade, so both weights stand at 0.5. The second 0.1 s ends the fade
  // and turns the old clip off.
  anim.Advance(0.1f);
  EXPECT_NEAR(anim.State("at")->weight, 0.5f, 1e-5);
  EXPECT_NEAR(anim.State("mov")->weight, 0.5f, 1e-5);
  anim.Advance(0.1f);
  EXPECT_FALSE(anim.State("mov")->enabled);
  EXPECT_EQ(anim.current(), "at");
}

TEST(AnimationTest, AnySpeedOrFadeStepsInBoundedTimeToAFiniteTime) {
  engine::TestHost host;
  auto& anim = host.world().CreateObject("w").AddComponent<engine::Animation>();
  anim.SetFigure(std::make_shared<engine::Figure>(Parse()));
  // At speed 1e10 one frame is about 1.7e8 s of clip time. Wrapping it by taking off 0.5 s at a
  // time would need some 3.3e8 rounds, so the wrap must not depend on how far the time ran.
  const float speeds[] = {INFINITY, -INFINITY, NAN, 1e10f, -1e10f, 3e38f, 1e-30f};
  for (const char* clip : {"mov", "at"}) {
    for (float speed : speeds) {
      SCOPED_TRACE(std::string(clip) + " at speed " + std::to_string(speed));
      ASSERT_TRUE(anim.Play(clip));
      anim.State(clip)->speed = speed;
      for (int frame = 0; frame < 3; ++frame) anim.Advance(1.0f / 60);
      const engine::AnimationState& s = *anim.State(clip);
      ASSERT_TRUE(std::isfinite(s.time));
      if (s.clip->loop) {
        EXPECT_GE(s.time, 0);
        EXPECT_LT(s.time, s.length());
      }
      EXPECT_TRUE(std::isfinite(anim.PoseOf("body").angle));
      anim.Stop();
    }
  }
  // 0.1 divided by 1e-45 is beyond a float, and the other lengths give no usable share of a fade
  // either, yet the weight must stay finite.
  for (float fade : {NAN, 1e-45f, -1.0f, INFINITY}) {
    ASSERT_TRUE(anim.CrossFade("mov", fade));
    anim.Advance(0.1f);
    EXPECT_TRUE(std::isfinite(anim.State("mov")->weight)) << fade;
  }
}

TEST(AnimationTest, DisabledPlayerKeepsItsPlace) {
  engine::TestHost host;
  auto& anim = host.world().CreateObject("w").AddComponent<engine::Animation>();
  anim.SetFigure(std::make_shared<engine::Figure>(Parse()));
  anim.Play("at");
  host.RunFrames(6);
  const float at = anim.State("at")->time;
  EXPECT_NEAR(at, 0.1f, 1e-4);
  anim.SetEnabled(false);
  host.RunFrames(6);
  EXPECT_FLOAT_EQ(anim.State("at")->time, at);
}

// The frame's step is taken when the states are next read; whenever that is, the states are
// where a player stepped at once would have them.
TEST(AnimationTest, AStepTakenLaterGivesTheSameStates) {
  engine::TestHost host;
  const auto figure = std::make_shared<engine::Figure>(Parse());
  auto& ticked = host.world().CreateObject("ticked").AddComponent<engine::Animation>();
  engine::Animation stepped;  // no world: stepped by hand with the same frame times
  ticked.SetFigure(figure);
  stepped.SetFigure(figure);
  for (engine::Animation* a : {&ticked, &stepped}) {
    a->Play("mov");
    a->CrossFade("at", 0.25f);
  }
  for (int frame = 1; frame <= 40; ++frame) {
    host.RunFrames(1);
    stepped.Advance(host.world().time().deltaTime);
    // After a skipped frame the next read has two steps to account for: the read at frame 4 covers
    // frames 3 and 4.
    if (frame % 3 == 0) continue;  // some frames nobody reads
    ASSERT_EQ(ticked.isPlaying(), stepped.isPlaying()) << frame;
    ASSERT_EQ(ticked.current(), stepped.current()) << frame;
    for (const char* clip : {"mov", "at"}) {
      const engine::AnimationState& t = *ticked.State(clip);
      const engine::AnimationState& s = *stepped.State(clip);
      // The floats are compared exactly, so a late step must keep the frames' steps apart: adding
      // two frame times first could round differently.
      ASSERT_EQ(t.time, s.time) << clip << " at frame " << frame;
      ASSERT_EQ(t.weight, s.weight) << clip << " at frame " << frame;
      ASSERT_EQ(t.enabled, s.enabled) << clip << " at frame " << frame;
    }
    // 20 is not a multiple of 3, so the skip above lets this frame through; with 21 the switch
    // back would never happen.
    if (frame == 20) {
      ticked.Play("mov");
      stepped.Play("mov");
    }
  }
}

// A figure with more clips than the player marks one by one is walked whole, with the same
// answers.
TEST(AnimationTest, AFigureOfManyClipsPlaysAsAFewDo) {
  std::string text = R"({ "name": "many", "art": "many.svg", "size": [1, 1],
    "parts": [ { "id": "body" } ], "clips": [)";
  // Counting from 100 keeps the names at three digits, c100 to c169, so c168 is the last clip but
  // one.
  for (int i = 0; i < 70; ++i)
    text += std::string(i ? "," : "") + R"({ "name": "c)" + std::to_string(100 + i) +
            R"(", "length": 1, "keys": [ { "part": "body", "t": 0, "angle": 0 },
              { "part": "body", "t": 1, "angle": )" +
            std::to_string(i) + " } ] }";
  text += "] }";
  engine::TestHost host;
  auto& anim = host.world().CreateObject("w").AddComponent<engine::Animation>();
  anim.SetFigure(std::make_shared<engine::Figure>(Parse(text.c_str())));
  ASSERT_EQ(70u, anim.states().size());
  for (const char* clip : {"c103", "c168"}) {  // below and beyond the marked ones
    SCOPED_TRACE(clip);
    ASSERT_TRUE(anim.Play(clip));
    anim.Advance(0.5f);
    EXPECT_EQ(anim.current(), clip);
    EXPECT_TRUE(anim.anyWeighted());
    ASSERT_TRUE(anim.CrossFade("c169", 0.25f));
    // This one step covers the whole 0.25 s fade. The old clip has reached 0.75 s of its 1 s, so
    // it stops because of the fade and not because it ran out.
    anim.Advance(0.25f);
    EXPECT_FALSE(anim.IsPlaying(clip)) << "faded out";
    EXPECT_EQ(anim.current(), "c169");
    std::vector<std::string> on;
    anim.ForEachOn([&](const engine::AnimationState& s) { on.push_back(s.name()); });
    EXPECT_EQ(std::vector<std::string>{"c169"}, on);
    anim.Stop();
    EXPECT_FALSE(anim.anyWeighted());
  }
}

}  // namespace
