// The developer's test and sample scenes, opened with `marrowfall --scene NAME`; no scene of
// the game leads to them. "test_geometry" logs a segment-box check, the log check and the
// run-time value check; "test_touch" swaps two panels at each touch under a frame-rate
// counter; "test_video" shows the rewarded-video buttons; "test_device" shows the device
// identifiers; "demo" has a button for every call of the host-application bridge.
#pragma once

#include <string>
#include <vector>

namespace sample_scenes {

const std::vector<std::string>& Names();
bool Exists(const std::string& name);
void Register();

}  // namespace sample_scenes
