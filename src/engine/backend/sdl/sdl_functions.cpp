#include "engine/backend/sdl/sdl_functions.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

const SdlFunctions& SdlFunctions::Opened() {
  std::string error;
  const SdlFunctions* sdl = Open(error);
  if (!sdl) {
    // Nothing made through SDL can exist without it: this is a fault of the code calling.
    std::fprintf(stderr, "SDL was used before it was opened: %s\n", error.c_str());
    std::abort();
  }
  return *sdl;
}

bool SdlFunctions::Load(std::string& error) {
  const auto library = SharedLibrary::Open(kLibrary, error);
  return library MF_SDL_FUNCTIONS(MF_LIBRARY_BIND);
}

}  // namespace engine
