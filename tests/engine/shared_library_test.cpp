// Libraries opened while the game runs: a missing one is a failure naming it and the loader's
// reason; a present one gives its functions, typed and callable; a table of functions is loaded
// whole or not at all, once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/shared_library.h"

using engine::LoadedFunctions;
using engine::SharedLibrary;

// Declared only to give the table below a type for it: no library has it.
extern "C" int marrowfall_no_such_function(int);

namespace {

constexpr const char* kMissing = "libmarrowfall-no-such-library.so.0";

#define MF_TEST_MATH_FUNCTIONS(X) X(, cosf) X(, sqrtf)

struct MathFunctions {
  MF_TEST_MATH_FUNCTIONS(MF_LIBRARY_FUNCTION)
  bool Load(std::string& error) {
    const auto library = SharedLibrary::Open("libm.so.6", error);
    return library MF_TEST_MATH_FUNCTIONS(MF_LIBRARY_BIND);
  }
};

#define MF_TEST_BROKEN_FUNCTIONS(X) X(, sqrtf) X(, marrowfall_no_such_function)

// One function the library has and one it lacks.
struct BrokenFunctions {
  MF_TEST_BROKEN_FUNCTIONS(MF_LIBRARY_FUNCTION)
  bool Load(std::string& error) {
    const auto library = SharedLibrary::Open("libm.so.6", error);
    return library MF_TEST_BROKEN_FUNCTIONS(MF_LIBRARY_BIND);
  }
};

}  // namespace

TEST(SharedLibrary, AMissingLibraryIsAFailureNamingItAndTheLoadersReason) {
  std::string error;
  EXPECT_FALSE(SharedLibrary::Open(kMissing, error));
  EXPECT_EQ(error.rfind(std::string(kMissing) + " could not be loaded (", 0), 0u) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(SharedLibrary, APresentLibraryGivesItsSymbolsAndNamesOneItLacks) {
  std::string error;
  const auto libm = SharedLibrary::Open("libm.so.6", error);
  ASSERT_TRUE(libm) << error;
  EXPECT_EQ(libm->soname(), "libm.so.6");
  float (*cosine)(float) = nullptr;
  ASSERT_TRUE(libm->Bind(cosine, "cosf", error)) << error;
  EXPECT_EQ(cosine(0.0f), 1.0f);
  EXPECT_EQ(libm->Symbol("marrowfall_no_such_function", error), nullptr);
  EXPECT_EQ(error.rfind("libm.so.6 has no marrowfall_no_such_function (", 0), 0u) << error;
}

TEST(SharedLibrary, ATableIsLoadedWholeOrNotAtAllAndTheAnswerIsKept) {
  std::string error;
  const MathFunctions* math = LoadedFunctions<MathFunctions>(error);
  ASSERT_NE(math, nullptr) << error;
  EXPECT_EQ(math->sqrtf(6.25f), 2.5f);
  EXPECT_EQ(LoadedFunctions<MathFunctions>(error), math);

  for (int call = 0; call < 2; ++call) {
    error.clear();
    EXPECT_EQ(LoadedFunctions<BrokenFunctions>(error), nullptr);
    EXPECT_NE(error.find("libm.so.6 has no marrowfall_no_such_function"), std::string::npos)
        << error;
  }
}
