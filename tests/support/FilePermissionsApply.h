#pragma once
// Root reads every file whatever its permissions, so a test of a file that may not be read
// proves nothing when run as root (as CI runs). While one of these lives, the calling
// thread has the two capabilities that allow it set aside, and permissions apply to it as
// to a teacher; for any other user nothing changes.

#include <linux/capability.h>

class TFilePermissionsApply {
public:
  TFilePermissionsApply();
  ~TFilePermissionsApply();
  TFilePermissionsApply(const TFilePermissionsApply&) = delete;
  TFilePermissionsApply& operator=(const TFilePermissionsApply&) = delete;

  // Whether they do: a file with no permissions at all cannot be opened. Tried by opening
  // one, since access() grants root everything whatever its capabilities.
  static bool Hold();

private:
  __user_cap_header_struct Header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct Saved_[2]{};
  bool Reduced_ = false;
};
