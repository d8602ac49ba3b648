#include "economy/md5_digest.h"

#include <openssl/evp.h>

#include "engine/core/log.h"

Md5Digest::Md5Digest() : context_(EVP_MD_CTX_new()) {}

Md5Digest::~Md5Digest() {
  EVP_MD_CTX_free(context_);
}

std::string Md5Digest::Hex(std::string_view a, std::string_view b, std::string_view c) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  bool ok = context_ != nullptr && EVP_DigestInit_ex(context_, EVP_md5(), nullptr) == 1;
  for (std::string_view part : {a, b, c}) {
    ok = ok && EVP_DigestUpdate(context_, part.data(), part.size()) == 1;
  }
  ok = ok && EVP_DigestFinal_ex(context_, digest, &length) == 1;
  if (!ok) {
    // Without a digest nothing verifies; an empty text equals no stored signature.
    engine::LogError("MD5 digest unavailable");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 15];
  }
  return text;
}
