#pragma once
// libjpeg reports a fatal error by calling error_exit, whose default ends the process.
// Ours jumps back to the caller's setjmp instead, so the caller can release libjpeg's
// state and throw from its own frame: C++ exceptions must never cross libjpeg's C frames.

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <string>

#include <jpeglib.h>

struct TJpegErrorManager {
  jpeg_error_mgr Manager{}; // first member: libjpeg hands back a pointer to it
  std::jmp_buf Escape{};
  bool DataEnded = false; // warned that the data breaks off
  bool Corrupt = false;   // warned about damaged scan data
};

// Installs the manager on a compress or decompress object (before jpeg_create_*).
// Warnings are silenced, counted and sorted into the two flags above.
jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& errors);

// The error number the player reads for a libjpeg message code. The numbering players
// know has one entry fewer before JERR_BAD_ALIGN_TYPE than libjpeg-turbo's table, so
// libjpeg-turbo's codes from there on are one higher: "not a JPEG file" is 53 there and
// reads 52, an empty file is 42 and reads 41. Lower codes are the same in both.
int JpegErrorNumber(int libjpegMessageCode);

// "JPEG error #<n>" for a libjpeg message code.
std::string JpegErrorText(int libjpegMessageCode);
