// Reading a file whose size the game bounds: at most a given number of bytes, in pieces, so a
// small file costs only its own size and an endless one (a device) still ends.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace engine {

// Up to `count` bytes of `in`, fewer when the stream ends first. A reader that refuses files
// over a limit asks for one byte past it and checks the size. Check `in.bad()` afterwards.
std::string ReadAtMost(std::istream& in, std::size_t count);

}  // namespace engine
