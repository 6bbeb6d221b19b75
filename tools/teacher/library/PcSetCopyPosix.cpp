// Run as root through pkexec. Every path is walked one name at a time from an open folder,
// with O_NOFOLLOW, so a link put anywhere in the set or in the PC's set is refused rather
// than followed; the set is read with the asking user's rights, the PC's set written as root.

#include "tools/teacher/library/PcSetCopy.h"
#include "tools/teacher/library/PcSetFiles.h"

#include "tools/teacher/library/SetFiles.h"
#include "tools/teacher/library/SetLocations.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Owns one file descriptor and closes it on destruction. It can be moved but not copied, so no two
// objects close the same one; -1 stands for none.
class TDescriptor {
public:
  explicit TDescriptor(int descriptor = -1) : Descriptor(descriptor) {}
  ~TDescriptor() {
    if (Descriptor >= 0)
      ::close(Descriptor);
  }
  TDescriptor(TDescriptor&& other) noexcept : Descriptor(other.Descriptor) { other.Descriptor = -1; }
  // Swaps instead of closing: the descriptor held before goes to other and is closed when other
  // dies, which in the walks below is the end of the round.
  TDescriptor& operator=(TDescriptor&& other) noexcept {
    std::swap(Descriptor, other.Descriptor);
    return *this;
  }
  int Get() const { return Descriptor; }
  bool IsOpen() const { return Descriptor >= 0; }

private:
  int Descriptor;
};

// Splits at '/' and drops empty names: "obr/3/7.jpg" gives obr, 3 and 7.jpg, and a leading or
// doubled slash adds nothing.
std::vector<std::string> Components(const std::string& slashPath) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < slashPath.size();) {
    const std::size_t end = std::min(slashPath.find('/', start), slashPath.size());
    if (end > start)
      names.push_back(slashPath.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Reads errno, so it must follow the failed call before anything else changes it. With O_NOFOLLOW
// a link fails with ELOOP, or on Linux with ENOTDIR when O_DIRECTORY is given too; both replace
// the caller's status with PcCopyLinkRefused.
TPcCopyFailure SystemFailure(int status, const std::string& what) {
  const bool link = errno == ELOOP || errno == ENOTDIR;
  return {link ? PcCopyLinkRefused : status, what + (link ? ": je to symbolický odkaz, ten se nekopíruje."
                                                          : ": " + std::string(std::strerror(errno)) + ".")};
}

// Every file of the set at folder, or why not.
std::variant<std::vector<TSetFile>, TPcCopyFailure> ReadSet(const fs::path& folder) {
  TDescriptor root(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!root.IsOpen())
    return SystemFailure(PcCopyCannotRead, "Složku sady „" + folder.string() + "“ nelze otevřít");
  std::vector<TSetFile> files;
  for (const std::string& name : SetFileNames()) {
    const std::vector<std::string> parts = Components(name);
    // A fresh copy of the root's descriptor for each name, so the walk can replace and close at
    // while root stays open.
    TDescriptor at(::dup(root.Get()));
    bool missing = false;
    for (std::size_t i = 0; i + 1 < parts.size() && !missing; ++i) {
      TDescriptor next(::openat(at.Get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next.IsOpen() && errno != ENOENT)
        return SystemFailure(PcCopyCannotRead, "Složku „" + name.substr(0, name.rfind('/')) + "“ nelze otevřít");
      missing = !next.IsOpen();
      at = std::move(next);
    }
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO; the fstat check
    // below then refuses it as no regular file.
    TDescriptor file(
        missing ? -1 : ::openat(at.Get(), parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (missing || (!file.IsOpen() && errno == ENOENT)) {
      // A file the set lacks is kept as an entry without bytes, which makes WriteSet remove it
      // from the PC's set.
      files.push_back({name, std::nullopt});
      continue;
    }
    if (!file.IsOpen())
      return SystemFailure(PcCopyCannotRead, "Soubor „" + name + "“ nelze otevřít");
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > static_cast<off_t>(LargestSetFile))
      return TPcCopyFailure{PcCopyCannotRead, "„" + name + "“ není soubor s obrázkem."};
    std::string bytes;
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
      if (got < 0 && errno == EINTR)
        continue;
      if (got < 0)
        return SystemFailure(PcCopyCannotRead, "Soubor „" + name + "“ nelze přečíst");
      if (got == 0)
        break;
      bytes.append(buffer, static_cast<std::size_t>(got));
      // Checked again because the file may grow after fstat; this bounds the bytes held at
      // LargestSetFile plus one buffer.
      if (bytes.size() > LargestSetFile)
        return TPcCopyFailure{PcCopyCannotRead, "„" + name + "“ není soubor s obrázkem."};
    }
    files.push_back({name, std::move(bytes)});
  }
  return files;
}

// The user pkexec ran us for: the set is read with their rights, not root's.
class TAsAsker {
public:
  // Changes the effective ids, so the saved user id stays 0 and the destructor can return to root.
  // When not root, or without PKEXEC_UID, there is nothing to switch and both flags stay false.
  TAsAsker() {
    const char* asker = std::getenv("PKEXEC_UID");
    if (::geteuid() != 0 || asker == nullptr)
      return;
    const passwd* account = ::getpwuid(static_cast<uid_t>(std::strtoul(asker, nullptr, 10)));
    if (account == nullptr || account->pw_uid == 0)
      return;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // A result below 0 means the 64 places were too few; count then holds the number needed, and
    // the second call has room. If that fails too, the asker gets no supplementary groups instead
    // of keeping root's.
    if (::getgrouplist(account->pw_name, account->pw_gid, groups.data(), &count) < 0) {
      groups.resize(static_cast<std::size_t>(count));
      if (::getgrouplist(account->pw_name, account->pw_gid, groups.data(), &count) < 0)
        count = 0;
    }
    // The user id goes last: once it is no longer 0, the process may not change its groups.
    Switched = ::setgroups(static_cast<std::size_t>(count), groups.data()) == 0 && ::setegid(account->pw_gid) == 0 &&
               ::seteuid(account->pw_uid) == 0;
    Failed = !Switched;
  }
  ~TAsAsker() {
    // A switch that stopped half way is undone too. The user id comes back first, since the group
    // calls need root.
    if (Switched || Failed) {
      // Back to root for writing the PC's set; failing that, nothing is written at all.
      if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(0, nullptr) != 0)
        std::abort();
    }
  }
  bool Failed = false;

private:
  bool Switched = false;
};

// Opens (making it when missing) the folder name below at as root's own: owned by root and
// written by no one else, whatever made it before.
std::optional<TDescriptor> OwnFolder(int at, const std::string& name) {
  if (::mkdirat(at, name.c_str(), 0755) != 0 && errno != EEXIST)
    return std::nullopt;
  TDescriptor folder(::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.IsOpen())
    return std::nullopt;
  struct stat status {};
  if (::fstat(folder.Get(), &status) != 0)
    return std::nullopt;
  // The owner is changed before the mode, as a former owner could otherwise set the mode back.
  if ((status.st_uid != 0 || status.st_gid != 0) && ::fchown(folder.Get(), 0, 0) != 0)
    return std::nullopt;
  // 07777 takes in the setuid, setgid and sticky bits, so 0775 and 02755 are both brought to 0755.
  if ((status.st_mode & 07777) != 0755 && ::fchmod(folder.Get(), 0755) != 0)
    return std::nullopt;
  return folder;
}

// Writes under a temporary name in the same folder (".7.jpg.1234.zapis" for 7.jpg in process 1234)
// and renames it over leaf, so a reader sees the old file or the whole new one. name is the path
// used in messages.
std::optional<TPcCopyFailure> WriteFile(int folder, const std::string& leaf, const std::string& bytes,
                                        const std::string& name) {
  const std::string temporary = "." + leaf + "." + std::to_string(::getpid()) + ".zapis";
  ::unlinkat(folder, temporary.c_str(), 0);
  TDescriptor out(::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!out.IsOpen())
    return SystemFailure(PcCopyCannotWrite, "Soubor „" + name + "“ nelze zapsat");
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(out.Get(), bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR)
      continue;
    if (wrote <= 0) {
      // Built before the unlink, which may overwrite errno.
      TPcCopyFailure failure = SystemFailure(PcCopyCannotWrite, "Soubor „" + name + "“ nelze zapsat");
      ::unlinkat(folder, temporary.c_str(), 0);
      return failure;
    }
    done += static_cast<std::size_t>(wrote);
  }
  // fsync comes before the rename, or a crash could leave the final name on a file whose bytes had
  // not reached the disk.
  if (::fchmod(out.Get(), 0644) != 0 || ::fsync(out.Get()) != 0 ||
      ::renameat(folder, temporary.c_str(), folder, leaf.c_str()) != 0) {
    TPcCopyFailure failure = SystemFailure(PcCopyCannotWrite, "Soubor „" + name + "“ nelze zapsat");
    ::unlinkat(folder, temporary.c_str(), 0);
    return failure;
  }
  return std::nullopt;
}

// Walks to the PC's set, takes it over with OwnFolder, then handles the files in turn. It stops at
// the first failure; files already replaced or removed stay so.
std::optional<TPcCopyFailure> WriteSet(const std::vector<TSetFile>& files) {
  // The folders above the PC's set are the system's: walked, never made or changed.
  const std::vector<std::string> pcSet = Components(PcSetFolder().string());
  TDescriptor at(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (std::size_t i = 0; i + 1 < pcSet.size() && at.IsOpen(); ++i)
    at = TDescriptor(::openat(at.Get(), pcSet[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  std::optional<TDescriptor> own = at.IsOpen() ? OwnFolder(at.Get(), pcSet.back()) : std::nullopt;
  if (!own)
    return SystemFailure(PcCopyCannotWrite, "Složku „" + PcSetFolder().string() + "“ nelze připravit");
  at = std::move(*own);
  for (const TSetFile& file : files) {
    const std::vector<std::string> parts = Components(file.Name);
    TDescriptor folder(::dup(at.Get()));
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      std::optional<TDescriptor> next = OwnFolder(folder.Get(), parts[i]);
      if (!next)
        return SystemFailure(PcCopyCannotWrite, "Složku pro „" + file.Name + "“ nelze připravit");
      folder = std::move(*next);
    }
    // Without bytes the old file is removed; one already gone, or a folder of that name, is no
    // failure.
    if (file.Bytes) {
      if (std::optional<TPcCopyFailure> failure = WriteFile(folder.Get(), parts.back(), *file.Bytes, file.Name))
        return failure;
    } else if (::unlinkat(folder.Get(), parts.back().c_str(), 0) != 0 && errno != ENOENT && errno != EISDIR) {
      return SystemFailure(PcCopyCannotWrite, "Soubor „" + file.Name + "“, který sada nemá, nelze odstranit");
    }
    ::fsync(folder.Get());
  }
  return std::nullopt;
}

} // namespace

std::variant<std::vector<TSetFile>, TPcCopyFailure> ReadSetFiles(const fs::path& set) {
  // Lives until the set is read: its destructor makes the process root again before the caller
  // starts writing.
  const TAsAsker asker;
  if (asker.Failed)
    return TPcCopyFailure{PcCopyCannotRead, "Nelze číst s oprávněními uživatele, který o zveřejnění požádal."};
  return ReadSet(set);
}

std::optional<TPcCopyFailure> WritePcSetFiles(const std::vector<TSetFile>& files) {
  ::umask(022);
  return WriteSet(files);
}
