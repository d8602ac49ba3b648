// A developer's check of the device identifier: it shows the identifier made the old way and
// the new way. The desktop has no telephony id and no secure Android id, so both come from the
// network adapter's hardware address (or 32 zeros where none can be read), its colons taken
// out, as an MD5 digest in lower-case hexadecimal.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class KIV_Test2 : public engine::Component {
 public:
  std::string strid, stridold, stridnew;
  std::array<engine::Ref<engine::Text>, 3> labels;

  static inline std::filesystem::path adapterAddressFile = "/sys/class/net/wlan0/address";

  void OnFirstFrame() override;
  static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
  // Empty text gives empty text, not the digest of nothing.
  static std::string getMd5Hash(const std::string& text);
};
