// The MD5 digest engine of the save signature: digests bytes and writes the 16 bytes as 32
// lower-case hexadecimal characters in byte order. One engine is made at the wallet's load and
// reused for every digest. MD5 is the signature's format, not a guard against anyone but a
// casual editor of the save; the game computes it itself (RFC 1321) rather than start a
// cryptography library for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Md5Digest {
 public:
  // The digest of the concatenated parts, in hexadecimal.
  std::string Hex(std::string_view a, std::string_view b = {}, std::string_view c = {});

 private:
  void Reset();
  void Update(std::string_view bytes);
  std::array<std::uint8_t, 16> Finish();
  void Block(const std::uint8_t* block);

  std::array<std::uint32_t, 4> state_{};
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes digested
};
