/*
 * The constructor saves the thread's capability sets and clears two effective bits; the destructor
 * writes the saved sets back, but only if that change succeeded.
 */
#include "tests/support/FilePermissionsApply.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

TFilePermissionsApply::TFilePermissionsApply() {
  if (::syscall(SYS_capget, &Header_, Saved_) != 0)
    return;
  __user_cap_data_struct reduced[2] = {Saved_[0], Saved_[1]};
  // Only the effective bits go. The permitted set keeps both capabilities, which is what lets the
  // destructor raise them again.
  reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  Reduced_ = ::syscall(SYS_capset, &Header_, reduced) == 0;
}

TFilePermissionsApply::~TFilePermissionsApply() {
  if (Reduced_)
    ::syscall(SYS_capset, &Header_, Saved_);
}

bool TFilePermissionsApply::Hold() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/permissions-XXXXXX";
  const int made = ::mkstemp(path.data());
  if (made < 0)
    return false;
  ::fchmod(made, 0);
  ::close(made);
  const int probe = ::open(path.c_str(), O_RDONLY);
  if (probe >= 0)
    ::close(probe);
  std::remove(path.c_str());
  return probe < 0;
}
