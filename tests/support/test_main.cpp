// The main of every test binary: GoogleTest with a listener that resets the static stores
// before each test starts.
#include <gtest/gtest.h>

#include "static_store_reset.h"

namespace {

class StaticStoreReset final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    test_support::ResetGameStores();
    test_support::ResetEngineStores();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StaticStoreReset);
  return RUN_ALL_TESTS();
}
