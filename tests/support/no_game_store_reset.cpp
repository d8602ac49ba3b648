// The engine's test binary links no game code: there are no game stores to reset.
#include "static_store_reset.h"

namespace test_support {

void ResetGameStores() {}

}  // namespace test_support
