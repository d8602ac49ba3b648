// Puts every static store of the game back to what a fresh process holds, before each test,
// so a test binary passes as one process and in any order, as it does one test per process.
//
// `ResetEngineStores` covers the engine (preferences, clock, random, paths, install id, screen,
// input, registries and caches); `ResetGameStores` the game's wallet, progress, deals, texts'
// language, battle lists and facades. The test main calls both through a gtest listener, so a
// test added later is covered without naming it here. The reset runs before every test, so a
// suite's state is made per test (in the fixture), never once in SetUpTestSuite. A new static
// store of the game gets its line here.
#pragma once

namespace test_support {

void ResetEngineStores();
// Does nothing in the engine's test binary, which links no game code.
void ResetGameStores();

}  // namespace test_support
