// A folder made slow or unreachable for the tests and measurements of sets on a school's
// share, without a network: preloaded (LD_PRELOAD, into Wine too), it delays every open and
// stat of a path below $ZRNOVKA_SLOW_FOLDER by $ZRNOVKA_SLOW_MS milliseconds, then does it. A delay of a
// minute stands for a server that has gone away.

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// path relative to the open folder at (or the working folder), as Wine's file calls name it.
bool Below(int at, const char* path) {
  const char* folder = std::getenv("ZRNOVKA_SLOW_FOLDER");
  if (path == nullptr || folder == nullptr || *folder == '\0')
    return false;
  std::string full = path;
  if (path[0] != '/') {
    char base[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(at);
    const ssize_t length = at == AT_FDCWD ? (::getcwd(base, sizeof base) ? std::strlen(base) : -1)
                                          : ::readlink(link.c_str(), base, sizeof base - 1);
    if (length < 0)
      return false;
    full = std::string(base, static_cast<std::size_t>(length)) + "/" + path;
  }
  const std::size_t length = std::strlen(folder);
  return full.compare(0, length, folder) == 0 && (full.size() == length || full[length] == '/');
}

void DelayFor(const char* path, int at = AT_FDCWD) {
  if (!Below(at, path))
    return;
  const char* text = std::getenv("ZRNOVKA_SLOW_MS");
  const long ms = text ? std::atol(text) : 50;
  timespec delay{ms / 1000, (ms % 1000) * 1000000};
  while (::nanosleep(&delay, &delay) != 0) {
  }
}

template <typename T> T Next(const char* name) { return reinterpret_cast<T>(::dlsym(RTLD_NEXT, name)); }

mode_t ModeArgument(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  DelayFor(path);
  return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  DelayFor(path);
  return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  DelayFor(path, folder);
  return Next<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  DelayFor(path, folder);
  return Next<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags, mode);
}

int fstatat(int folder, const char* path, struct stat* status, int flags) {
  DelayFor(path, folder);
  return Next<int (*)(int, const char*, struct stat*, int)>("fstatat")(folder, path, status, flags);
}

int fstatat64(int folder, const char* path, struct stat64* status, int flags) {
  DelayFor(path, folder);
  return Next<int (*)(int, const char*, struct stat64*, int)>("fstatat64")(folder, path, status, flags);
}

int stat64(const char* path, struct stat64* status) {
  DelayFor(path);
  return Next<int (*)(const char*, struct stat64*)>("stat64")(path, status);
}

int lstat64(const char* path, struct stat64* status) {
  DelayFor(path);
  return Next<int (*)(const char*, struct stat64*)>("lstat64")(path, status);
}

int stat(const char* path, struct stat* status) {
  DelayFor(path);
  return Next<int (*)(const char*, struct stat*)>("stat")(path, status);
}

int lstat(const char* path, struct stat* status) {
  DelayFor(path);
  return Next<int (*)(const char*, struct stat*)>("lstat")(path, status);
}

int chdir(const char* path) {
  DelayFor(path);
  return Next<int (*)(const char*)>("chdir")(path);
}

} // extern "C"
