#include "services/kiv_test2.h"

#include <algorithm>
#include <fstream>

#include "economy/md5_digest.h"
#include "engine/ui/text.h"

namespace {

// What the platform answers for the telephony device id: the desktop has none (the call fails).
bool TelephonyId(std::string& id) {
  id.clear();
  return false;
}

// The secure Android id: none on the desktop.
std::string SecureId() {
  return {};
}

}  // namespace

std::string KIV_Test2::getMd5Hash(const std::string& text) {
  if (text.empty()) return {};
  Md5Digest digest;
  return digest.Hex(text);
}

std::string KIV_Test2::generateDeviceUniqueIdentifier(bool oldBehavior) {
  std::string id;
  const bool failed = !TelephonyId(id);
  if ((!oldBehavior && failed) || (oldBehavior && !failed && id.empty())) id = SecureId();
  if (id.empty()) {
    std::ifstream file(adapterAddressFile);
    if (!file || !std::getline(file, id)) id = std::string(32, '0');
    std::erase(id, ':');
  }
  return getMd5Hash(id);
}

void KIV_Test2::OnFirstFrame() {
  strid.clear();
  stridnew = generateDeviceUniqueIdentifier(true);
  stridold = generateDeviceUniqueIdentifier(false);
  const std::string* texts[] = {&strid, &stridold, &stridnew};
  for (size_t i = 0; i < labels.size(); ++i)
    if (engine::Text* t = labels[i].get()) t->text = *texts[i] + "-END";
}
