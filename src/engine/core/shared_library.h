// A shared library opened while the game runs (dlopen), for the heavy libraries only some runs
// need: the window, sound and text (SDL), SVG pictures (librsvg and cairo) and HTTP (libcurl).
// A headless battle never opens them, so it starts without mapping them at all.
//
// Each library's functions are reached through a table of its own: a struct with one member per
// function used, typed from the library's own header, so the compiler checks every call as if
// the library were linked. `LoadedFunctions<Table>()` fills a table once per process, all or
// nothing, and keeps the answer:
//
//   #define MF_ZLIB_FUNCTIONS(X) X(, crc32) X(, adler32)
//   struct ZlibFunctions {
//     MF_ZLIB_FUNCTIONS(MF_LIBRARY_FUNCTION)
//     bool Load(std::string& error) {
//       const auto library = SharedLibrary::Open("libz.so.1", error);
//       return library MF_ZLIB_FUNCTIONS(MF_LIBRARY_BIND);
//     }
//   };
//   if (const ZlibFunctions* zlib = LoadedFunctions<ZlibFunctions>(error)) zlib->crc32(...);
//
// A library once opened stays open until the process ends: its threads and exit handlers may
// still run code from it after any one user of it is gone.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // Opens the library of that file name (a soname such as "libSDL2-2.0.so.0", found the way
  // the loader finds libraries); none when it cannot be loaded, `error` naming it and the
  // loader's reason.
  static std::optional<SharedLibrary> Open(const std::string& soname, std::string& error);

  const std::string& soname() const { return soname_; }

  // The address of a symbol of the library (or of the libraries it needs); null when there is
  // none, `error` naming both.
  void* Symbol(const char* name, std::string& error) const;

  // Sets `function` to the library's function of that name; false (and `function` unchanged)
  // when it has none.
  template <class Function>
  bool Bind(Function& function, const char* name, std::string& error) const {
    void* address = Symbol(name, error);
    if (!address) return false;
    function = reinterpret_cast<Function>(address);
    return true;
  }

 private:
  SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}

  void* handle_;
  std::string soname_;
};

// The table of a library's functions, loaded by the first call (`Table::Load`); null with the
// reason in `error` when the library or one of the functions is missing, then and on every
// later call. Safe to call from several threads. The table lives as long as the process (it is
// never destroyed), so objects destroyed at exit may still call through it.
template <class Table>
const Table* LoadedFunctions(std::string& error) {
  struct Loaded {
    std::unique_ptr<Table> table;
    std::string error;
  };
  static const Loaded* const loaded = [] {
    auto* result = new Loaded;
    auto table = std::make_unique<Table>();
    if (table->Load(result->error)) result->table = std::move(table);
    return result;
  }();
  if (!loaded->table) error = loaded->error;
  return loaded->table.get();
}

}  // namespace engine

// One member of a function table: `name`, typed as the library's `prefix##name`.
#define MF_LIBRARY_FUNCTION(prefix, name) decltype(&::prefix##name) name = nullptr;
// Binds one member from `library` (an optional SharedLibrary) in a chain of `&&`, so the first
// missing function stops the chain with its message in `error`.
#define MF_LIBRARY_BIND(prefix, name) &&library->Bind(name, #prefix #name, error)
