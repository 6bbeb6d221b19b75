#pragma once
// A regular disk file opened for reading as a stream, the one way pictures are read.
// Opening never waits: a pipe, a device or a folder at the path is refused at once, since
// reading one could block or never end. Another program may hold the file open meanwhile.
// The platform's part is ReadOnlyFilePosix.cpp or ReadOnlyFileWindows.cpp.

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

class TReadOnlyFile {
public:
  // path is UTF-8. On failure IsOpen() is false and Error() says why.
  explicit TReadOnlyFile(const std::string& path);
  ~TReadOnlyFile();
  TReadOnlyFile(const TReadOnlyFile&) = delete;
  TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;

  bool IsOpen() const { return Handle != Closed; }
  std::error_code Error() const { return LastError; }

  // Up to size bytes into buffer: how many came, 0 at the end, -1 on failure (see Error()).
  std::ptrdiff_t Read(void* buffer, std::size_t size);
  // Steps count bytes forward without reading them; false when the file cannot seek.
  bool Skip(std::uint64_t count);

private:
  static constexpr std::intptr_t Closed = -1; // a POSIX descriptor or a Windows HANDLE
  std::intptr_t Handle = Closed;
  std::error_code LastError;
};
