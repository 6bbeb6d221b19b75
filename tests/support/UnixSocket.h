#pragma once

#include <string>

// A Unix socket bound at path: a directory entry that is neither a file nor a folder.
bool MakeSocket(const std::string& path);
