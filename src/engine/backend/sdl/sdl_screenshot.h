// Screenshots of headless runs: the world's current frame drawn with the software renderer and
// written as a PNG. Needs no display (nothing opens a window), so it runs on build machines.
#pragma once

#include <filesystem>

namespace engine {

class World;

// Renders the world as it stands at `width` x `height` pixels into a PNG file. False (with a
// log line naming the file) when it cannot.
bool RenderScreenshot(World& world, const std::filesystem::path& path, int width = 1280,
                      int height = 720);

}  // namespace engine
