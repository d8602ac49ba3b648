// Whole battles on fixture levels in the battle scene: loading one and playing it to its end,
// for the tests of each enemy kind and boss.
#pragma once

#include <string>

#include "../support/fixture_levels.h"
#include "app/bot.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"

// Loads the battle scene that `build` makes on level id `levelId`, which reads the fixture level
// `file` of the test data; answers whether the battle is there.
inline bool LoadFixtureBattle(engine::TestHost& host, engine::SceneBuilder build, int levelId,
                              const std::string& file) {
  engine::SetDataRoot(MF_TEST_DATA_DIR);
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, std::move(build));
  GameLogic::_levelLocationNumber = levelId;
  host.world().LoadScene(std::string(kBattleSceneName));
  if (!GameLogic::inGame()) return false;
  UseFixtureLevel(*GameLogic::_this->allLevels, levelId, file);
  return true;
}

// Plays frame after frame for at most `seconds`, the bot stepping before each when there is one
// and `each` running after it, until the battle reaches its end phase; answers whether it did.
template <class Each>
bool PlayToEnd(engine::TestHost& host, Bot* bot, float seconds, Each each) {
  const int frames = static_cast<int>(seconds / host.frameSeconds());
  for (int i = 0; i < frames; ++i) {
    if (bot) bot->Step();
    host.RunFrames(1);
    each();
    if (GameLogic::phase() == GAME_PHASE::END_LEVEL) return true;
  }
  return false;
}

inline bool PlayToEnd(engine::TestHost& host, Bot* bot, float seconds) {
  return PlayToEnd(host, bot, seconds, [] {});
}
