// A stable id of this installation, standing in for the device serial and secure id that a
// desktop does not give: made once at random and kept in the persistent-data folder.
#pragma once

#include <string>

namespace engine {

// The install id (32 lower-case hex digits). Made and stored on first use; the same on every
// later call and run. Never empty: when the folder cannot be written, the id made for this
// run is used and a log line says that it will not persist. A damaged id file is replaced
// with a new id and a log line.
const std::string& InstallId();

// Forgets the id held in memory, so the next call reads the file again as a new run would.
void ForgetInstallId();

}  // namespace engine
