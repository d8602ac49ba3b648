// The reset of all the player's progress (the shop's reset action): every key of the
// preference store is deleted and flushed, and every store held in memory is built again from
// the emptied store, so the running game is at a first run's state and nothing old is written
// back by a later change. The hot deals keep their own list and must be reloaded by their
// owner after this call.
#pragma once

void ResetAllProgress();
