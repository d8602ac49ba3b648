// The functions of SDL2 the game calls, reached through a table opened from libSDL2-2.0.so.0 when
// a window, a screenshot or the sound first needs them (see SharedLibrary). Code calls
// `sdl.CreateWindow(...)` where it would call SDL_CreateWindow; SDL's macros over other
// functions are listed by the function they stand for (SDL_BlitSurface is `UpperBlit`).
#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/shared_library.h"

#define MF_SDL_FUNCTIONS(X)           \
  X(SDL_, InitSubSystem)              \
  X(SDL_, QuitSubSystem)              \
  X(SDL_, GetError)                   \
  X(SDL_, SetHint)                    \
  X(SDL_, OpenURL)                    \
  X(SDL_, CreateWindow)               \
  X(SDL_, DestroyWindow)              \
  X(SDL_, SetWindowMinimumSize)       \
  X(SDL_, GetWindowFlags)             \
  X(SDL_, SetWindowFullscreen)        \
  X(SDL_, GetWindowSize)              \
  X(SDL_, GetWindowSurface)           \
  X(SDL_, UpdateWindowSurface)        \
  X(SDL_, CreateRenderer)             \
  X(SDL_, CreateSoftwareRenderer)     \
  X(SDL_, DestroyRenderer)            \
  X(SDL_, GetRendererInfo)            \
  X(SDL_, GetRendererOutputSize)      \
  X(SDL_, RenderPresent)              \
  X(SDL_, RenderClear)                \
  X(SDL_, SetRenderDrawBlendMode)     \
  X(SDL_, SetRenderDrawColor)         \
  X(SDL_, RenderGeometry)             \
  X(SDL_, RenderCopyExF)              \
  X(SDL_, CreateTexture)              \
  X(SDL_, CreateTextureFromSurface)   \
  X(SDL_, DestroyTexture)             \
  X(SDL_, UpdateTexture)              \
  X(SDL_, QueryTexture)               \
  X(SDL_, SetTextureBlendMode)        \
  X(SDL_, SetTextureScaleMode)        \
  X(SDL_, SetTextureColorMod)         \
  X(SDL_, SetTextureAlphaMod)         \
  X(SDL_, CreateRGBSurfaceWithFormat) \
  X(SDL_, FreeSurface)                \
  X(SDL_, LockSurface)                \
  X(SDL_, UnlockSurface)              \
  X(SDL_, SetSurfaceBlendMode)        \
  X(SDL_, UpperBlit)                  \
  X(SDL_, ConvertPixels)              \
  X(SDL_, BuildAudioCVT)              \
  X(SDL_, ConvertAudio)               \
  X(SDL_, PollEvent)                  \
  X(SDL_, PushEvent)                  \
  X(SDL_, GetPerformanceCounter)      \
  X(SDL_, GetPerformanceFrequency)    \
  X(SDL_, Delay)                      \
  X(SDL_, TLSCleanup)

namespace engine {

struct SdlFunctions {
  static constexpr const char* kLibrary = "libSDL2-2.0.so.0";

  MF_SDL_FUNCTIONS(MF_LIBRARY_FUNCTION)

  // The table, opened by the first call; null with `error` naming the library and the
  // loader's reason when SDL is missing.
  static const SdlFunctions* Open(std::string& error) {
    return LoadedFunctions<SdlFunctions>(error);
  }
  // The table for code that runs only after it was opened (it was handed a window, renderer,
  // texture or surface made through it).
  static const SdlFunctions& Opened();

  // Binds every member (once, through LoadedFunctions).
  bool Load(std::string& error);
};

}  // namespace engine
