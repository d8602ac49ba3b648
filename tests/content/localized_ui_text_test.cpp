/*
 * Checks when a localized text component writes its label and when it leaves the object alone. A
 * label writer installed in set-up stores each text it accepts in a map under the object's name,
 * and the tests read that map. The writer is static and captures the fixture, so tear-down clears
 * it before the fixture's map is gone.
 */
#include "content/localized_ui_text.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.h"
#include "text_test_data.h"

namespace {

// Stands in for the UI toolkit: objects named "label..." carry a label.
class LocalizedUITextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseGameData();
    LocalizedUIText::SetLabelWriter([this](engine::Object& object, const std::string& text) {
      if (object.name().rfind("label", 0) != 0) return false;
      labels[object.name()] = text;
      return true;
    });
  }
  void TearDown() override { LocalizedUIText::SetLabelWriter({}); }

  engine::World world;
  std::map<std::string, std::string> labels;
};

TEST_F(LocalizedUITextTest, FillsTheLabelOnceAtCreation) {
  auto& object = world.CreateObject("label");
  auto& text = object.AddComponent<LocalizedUIText>(TEXT_ID::PLAY_BUTTON);
  EXPECT_EQ(labels["label"], "开始");
  // A later change of the id is not shown by this component.
  text.textId = TEXT_ID::SHOP_HEADER;
  EXPECT_EQ(labels["label"], "开始");
  LocalizedUIText::SetText(text);
  EXPECT_EQ(labels["label"], "商店");
}

TEST_F(LocalizedUITextTest, NoIdOrNoLabelLeavesTheObjectAlone) {
  // The first object has no text id. The second has one, but its name fails the writer's prefix
  // check, so the map stays empty either way.
  world.CreateObject("label").AddComponent<LocalizedUIText>();
  world.CreateObject("picture").AddComponent<LocalizedUIText>(TEXT_ID::PLAY_BUTTON);
  EXPECT_TRUE(labels.empty());
  EXPECT_FALSE(LocalizedUIText::TextFor(TEXT_ID::NO).has_value());
  EXPECT_EQ(LocalizedUIText::TextFor(TEXT_ID::BUY_BUTTON), "购买");
}

}  // namespace
