/*
 * Records each requested link, checks its scheme and characters, and only then passes it to the
 * installed opener, if there is one.
 */
#include "engine/device/url_opener.h"

#include "engine/core/log.h"

namespace engine {

bool UrlOpener::IsSafe(const std::string& url) {
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!scheme) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return url.size() > 8;
}

bool UrlOpener::Open(const std::string& url) {
  last_ = url;
  if (!IsSafe(url)) {
    LogWarning("open url: refused a link that is not http or https: " + url);
    return false;
  }
  if (!opener_) {
    Log("open url: " + url + " (no browser in this run)");
    return false;
  }
  return opener_(url);
}

void UrlOpener::Install(Opener opener) {
  opener_ = std::move(opener);
}

const std::string& UrlOpener::lastUrl() {
  return last_;
}

void UrlOpener::Reset() {
  opener_ = nullptr;
  last_.clear();
}

}  // namespace engine
