// The functions of SDL_mixer the game calls, reached through a table opened from
// libSDL2_mixer-2.0.so.0 when the sound device first opens (see SharedLibrary and
// SdlFunctions). Its error texts are SDL's own: Mix_GetError is `SdlFunctions::GetError`.
#pragma once

#include <SDL_mixer.h>

#include <string>

#include "engine/core/shared_library.h"

#define MF_MIXER_FUNCTIONS(X) \
  X(Mix_, OpenAudio)          \
  X(Mix_, CloseAudio)         \
  X(Mix_, QuerySpec)          \
  X(Mix_, AllocateChannels)   \
  X(Mix_, QuickLoad_RAW)      \
  X(Mix_, FreeChunk)          \
  X(Mix_, PlayChannel)        \
  X(Mix_, HaltChannel)        \
  X(Mix_, Volume)             \
  X(Mix_, Playing)

namespace engine {

struct MixerFunctions {
  static constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

  MF_MIXER_FUNCTIONS(MF_LIBRARY_FUNCTION)

  // The table, opened by the first call; null with `error` naming the library and the
  // loader's reason when SDL_mixer is missing.
  static const MixerFunctions* Open(std::string& error) {
    return LoadedFunctions<MixerFunctions>(error);
  }

  // Binds every member (once, through LoadedFunctions).
  bool Load(std::string& error);
};

}  // namespace engine
