#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/put_aside.h"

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

// Frees `name` for a new file: a regular file there is removed; anything else (a folder, a link,
// a device) is put aside with a log line, since it is not ours to delete.
bool ClearName(const std::filesystem::path& name, std::string* error) {
  struct stat info {};
  if (::lstat(name.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    *error = "cannot look at " + name.string() + ": " + ErrnoText(errno);
    return false;
  }
  if (S_ISREG(info.st_mode)) {
    if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
    *error = "cannot remove the old " + name.string() + ": " + ErrnoText(errno);
    return false;
  }
  std::string moveError;
  std::optional<std::filesystem::path> target = PutAside::Move(name, "obstacle", &moveError);
  if (!target) {
    *error = "something other than a regular file is at " + name.string() +
             " and cannot be moved aside (" + moveError + ")";
    return false;
  }
  LogWarning("save: something other than a regular file was at " + name.string() +
             "; moved it aside to " + target->string());
  PutAside::Prune(name.parent_path() / name.stem());
  return true;
}

// Gives the file a second name as its backup. Where the file system has no hard links, the
// backup is a flushed copy instead; the file itself is never touched.
bool KeepAsBackup(const std::filesystem::path& file, const std::filesystem::path& backup,
                  std::string* error) {
  if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, backup.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK) {
    *error = ErrnoText(errno);
    return false;
  }
  std::optional<std::string> old = ReadWholeFile(file, error);
  if (!old) return false;
  int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = ErrnoText(errno);
    return false;
  }
  bool ok = WriteAll(fd, *old, error);
  if (ok && ::fsync(fd) != 0) {
    *error = "flushing the backup failed: " + ErrnoText(errno);
    ok = false;
  }
  ::close(fd);
  if (!ok) ::unlink(backup.c_str());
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
  auto step = [&](const char* name) {
    if (options.onStep) options.onStep(name);
  };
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

  // O_EXCL after clearing the temporary name: never write through a link or into a folder.
  if (!ClearName(temp, error)) return false;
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
  step("temp written");

  // The backup is a second name of the file being replaced, so the file itself stays in place
  // until the one rename below. Without a backup the save still goes ahead: the new file is
  // whole, and refusing it would lose the player's progress for the sake of an older copy.
  if (options.keepBackup && mainExists) {
    const std::filesystem::path backup = BackupPathFor(file);
    std::string backupError;
    if (!ClearName(backup, &backupError) || !KeepAsBackup(file, backup, &backupError)) {
      LogWarning("save: cannot keep the previous " + file.string() + " as " + backup.string() +
                 " (" + backupError + "); saving without a backup");
    }
    step("backup made");
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    *error = "cannot move the new file into place: " + ErrnoText(errno);
    ::unlink(temp.c_str());
    return false;
  }
  step("renamed");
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
