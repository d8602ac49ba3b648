/*
 * Grows the text a piece at a time and trims it to the bytes the stream really gave.
 */
#include "engine/storage/bounded_read.h"

#include <algorithm>

namespace engine {

std::string ReadAtMost(std::istream& in, std::size_t count) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::string text;
  while (text.size() < count && in) {
    const std::size_t had = text.size();
    text.resize(had + std::min(kPiece, count - had));
    in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
    // A short read also fails the stream, which ends the loop.
    text.resize(had + static_cast<std::size_t>(in.gcount()));
  }
  return text;
}

}  // namespace engine
