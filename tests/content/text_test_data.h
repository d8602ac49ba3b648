// Test set-up shared by the text tests: the game's own data root.
#pragma once

#include "engine/storage/paths.h"

inline void UseGameData() {
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
}
