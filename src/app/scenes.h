// The scenes of the game, registered by name and build index.
#pragma once

// Build index of the scene the game starts in.
inline constexpr int kStartSceneIndex = 0;

// Registers every scene of the game (safe to call more than once).
void RegisterScenes();
