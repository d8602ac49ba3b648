// The functions of SDL_ttf the game calls, reached through a table opened from
// libSDL2_ttf-2.0.so.0 when text is first drawn (see SharedLibrary and SdlFunctions). Its error
// texts are SDL's own: TTF_GetError is `SdlFunctions::GetError`.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/core/shared_library.h"

#define MF_TTF_FUNCTIONS(X)   \
  X(TTF_, Init)               \
  X(TTF_, Quit)               \
  X(TTF_, OpenFont)           \
  X(TTF_, CloseFont)          \
  X(TTF_, SetFontHinting)     \
  X(TTF_, SetFontOutline)     \
  X(TTF_, SizeUTF8)           \
  X(TTF_, FontLineSkip)       \
  X(TTF_, FontHeight)         \
  X(TTF_, RenderUTF8_Blended) \
  X(TTF_, GlyphIsProvided32)

namespace engine {

struct TtfFunctions {
  static constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";

  MF_TTF_FUNCTIONS(MF_LIBRARY_FUNCTION)

  // The table, opened by the first call; null with `error` naming the library and the
  // loader's reason when SDL_ttf is missing.
  static const TtfFunctions* Open(std::string& error) {
    return LoadedFunctions<TtfFunctions>(error);
  }

  // Binds every member (once, through LoadedFunctions).
  bool Load(std::string& error);
};

}  // namespace engine
