#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

// The loader's reason for the last failure, or a plain one when it gives none.
std::string LoaderError() {
  const char* text = dlerror();
  return text ? text : "no reason given";
}

}  // namespace

std::optional<SharedLibrary> SharedLibrary::Open(const std::string& soname, std::string& error) {
  // RTLD_NOW resolves the library's own references while it opens, so a broken install fails
  // here, with a message, rather than later in the middle of a frame.
  void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = soname + " could not be loaded (" + LoaderError() + ")";
    return std::nullopt;
  }
  return SharedLibrary(handle, soname);
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
  dlerror();  // forget an earlier failure
  void* address = dlsym(handle_, name);
  if (!address) error = soname_ + " has no " + name + " (" + LoaderError() + ")";
  return address;
}

}  // namespace engine
