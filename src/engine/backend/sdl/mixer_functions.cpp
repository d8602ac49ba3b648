/*
 * Opens SDL_mixer's library, then expands the function list into one success result.
 */
#include "engine/backend/sdl/mixer_functions.h"

namespace engine {

bool MixerFunctions::Load(std::string& error) {
  const auto library = SharedLibrary::Open(kLibrary, error);
  return library MF_MIXER_FUNCTIONS(MF_LIBRARY_BIND);
}

}  // namespace engine
