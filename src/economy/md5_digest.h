// The MD5 digest engine of the save signature: digests bytes and writes the 16 bytes as 32
// lower-case hexadecimal characters in byte order. One engine is made at the wallet's load and
// reused for every digest.
#pragma once

#include <string>
#include <string_view>

struct evp_md_ctx_st;

class Md5Digest {
 public:
  Md5Digest();
  ~Md5Digest();
  Md5Digest(const Md5Digest&) = delete;
  Md5Digest& operator=(const Md5Digest&) = delete;

  // The digest of the concatenated parts, in hexadecimal.
  std::string Hex(std::string_view a, std::string_view b = {}, std::string_view c = {});

 private:
  evp_md_ctx_st* context_;
};
