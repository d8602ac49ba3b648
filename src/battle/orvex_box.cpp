#include "battle/orvex_box.h"

namespace Orvex {

constinit const Box Box::zero{};

}  // namespace Orvex
