#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string ErrnoText(int error) {
  return std::strerror(error);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

bool WriteAll(int fd, std::string_view content, std::string* error) {
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      *error = "write failed: " + ErrnoText(errno);
      return false;
    }
    if (written == 0) {
      *error = "write failed: no progress";
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot open the folder to flush it: " + ErrnoText(errno);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) *error = "flushing the folder failed: " + ErrnoText(errno);
  ::close(fd);
  return ok;
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

std::filesystem::path BackupPathFor(const std::filesystem::path& file) {
  std::filesystem::path backup = file;
  backup += ".bak";
  return backup;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         const AtomicWriteOptions& options, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  const std::filesystem::path temp = TempPathFor(file);

  // Something other than a regular file where the file belongs is never moved or replaced. (A
  // link to a regular file is replaced by the file itself, as any atomic save does.)
  struct stat info {};
  bool mainExists = false;
  if (::stat(file.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      *error = "something other than a regular file is in its place";
      return false;
    }
    mainExists = true;
  } else if (errno != ENOENT) {
    *error = "cannot look at the file: " + ErrnoText(errno);
    return false;
  }

  // O_EXCL after removing a stale regular temp file: never write through a link or into a
  // folder that sits at the temporary name.
  struct stat tempInfo {};
  if (::lstat(temp.c_str(), &tempInfo) == 0 && S_ISREG(tempInfo.st_mode)) ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot create " + temp.string() + ": " + ErrnoText(errno);
    return false;
  }
  bool ok = WriteAll(fd, content, error);
  if (ok && ::fsync(fd) != 0) {
    *error = "flushing to disk failed: " + ErrnoText(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    *error = "closing failed: " + ErrnoText(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }

  const std::filesystem::path backup = BackupPathFor(file);
  bool movedToBackup = false;
  if (options.keepBackup && mainExists) {
    if (::rename(file.c_str(), backup.c_str()) != 0) {
      *error = "cannot keep the previous file as " + backup.string() + ": " + ErrnoText(errno);
      ::unlink(temp.c_str());
      return false;
    }
    movedToBackup = true;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    *error = "cannot move the new file into place: " + ErrnoText(errno);
    if (movedToBackup) ::rename(backup.c_str(), file.c_str());
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(FolderOf(file), error);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = ErrnoText(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      *error = "read failed: " + ErrnoText(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return content;
}

}  // namespace engine
