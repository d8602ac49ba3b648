// The secret boxes in the shipped battle scene: on a secret level and on a walking-boss level
// that brings a carrot bomber the stack of supply crates stands on the shelf at the boss's end,
// scaled like the characters, drawn with its picture, and no boss is set; a walking-boss level
// without a bomber shows none.
#include <gtest/gtest.h>

#include <string>

#include "../support/fixture_figures.h"
#include "app/scenes.h"
#include "art/picture_catalogue.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "economy/progress_reset.h"
#include "enemies/secret_boxes_template.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/renderable.h"
#include "fixture_battle.h"

namespace {

constexpr int kLevelId = 12;  // a level with no tutorial hint

void BuildTestBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, FixtureBattleFigures());
}

struct SecretCase {
  const char* level;
  bool boxes;
};

class SecretBoxesBattle : public testing::TestWithParam<SecretCase> {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  // The spawner's children named after the secret boxes' template.
  static std::vector<engine::Object*> Boxes() {
    std::vector<engine::Object*> found;
    for (engine::Object* child : Enemies::_this->object().children())
      if (child->name() == "SecretBoxes") found.push_back(child);
    return found;
  }

  engine::TestHost host;
};

TEST_P(SecretBoxesBattle, StandAtTheBossEndOnlyWhereTheLevelCallsForThem) {
  const SecretCase& c = GetParam();
  ASSERT_TRUE(LoadFixtureBattle(host, BuildTestBattle, kLevelId, c.level));
  for (int i = 0; i < 600 && GameLogic::phase() != GAME_PHASE::PLAY; ++i) host.RunFrames(1);
  ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  host.RunFrames(30);  // the stack is made once, not again every frame

  const std::vector<engine::Object*> boxes = Boxes();
  if (!c.boxes) {
    EXPECT_TRUE(boxes.empty());
    return;
  }
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(nullptr, Enemies::_this->_boss.get());
  const engine::Transform& at = boxes[0]->transform();
  EXPECT_FLOAT_EQ(PathClass::XToCellCenterX(10.75f), at.position().x);
  EXPECT_FLOAT_EQ(PathClass::YToCellBottomY(4), at.position().y);
  EXPECT_FLOAT_EQ(0.6f, at.position().z);
  EXPECT_GT(CONST::CHARACTER_SIZE_MULTIPLIER, 0);
  EXPECT_FLOAT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, at.localScale().y);

  // Drawn upright from its bottom edge with a picture the game ships.
  const auto* picture = boxes[0]->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(nullptr, picture);
  EXPECT_EQ(secret_boxes_template::kPicture, picture->material.texture);
  EXPECT_FLOAT_EQ(0, picture->pivot.y);
  bool shipped = false;
  for (const PictureEntry& entry : PictureCatalogue::all())
    shipped = shipped || entry.name == picture->material.texture;
  EXPECT_TRUE(shipped);
}

INSTANTIATE_TEST_SUITE_P(Levels, SecretBoxesBattle,
                         testing::Values(SecretCase{"secret_boxes_secret.txt", true},
                                         SecretCase{"secret_boxes_bomber.txt", true},
                                         SecretCase{"secret_boxes_plain_dyson.txt", false}));

}  // namespace
