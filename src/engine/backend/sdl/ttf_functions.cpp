/*
 * Opens the SDL_ttf library and binds the listed functions from it.
 */
#include "engine/backend/sdl/ttf_functions.h"

namespace engine {

bool TtfFunctions::Load(std::string& error) {
  const auto library = SharedLibrary::Open(kLibrary, error);
  return library MF_TTF_FUNCTIONS(MF_LIBRARY_BIND);
}

}  // namespace engine
