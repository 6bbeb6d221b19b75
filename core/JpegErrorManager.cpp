/*
 * Turns libjpeg's error callbacks into a jump and two flags: a fatal error goes back to the
 * caller's setjmp, while a warning is noted in the manager and decoding goes on. The text
 * functions turn libjpeg's codes into numbered messages.
 */
#include "core/JpegErrorManager.h"

#include "core/PictureError.h"

#include <jerror.h>

namespace {

[[noreturn]] void JumpBackToCaller(j_common_ptr info) {
  // Valid only while Manager is the first member, since info->err points at that member.
  auto* errors = reinterpret_cast<TJpegErrorManager*>(info->err);
  std::longjmp(errors->Escape, 1);
}

void DiscardMessage(j_common_ptr) {}

// Level -1 is a warning; higher levels are trace messages, which stay silent.
void NoteWarning(j_common_ptr info, int level) {
  if (level >= 0)
    return;
  auto* errors = reinterpret_cast<TJpegErrorManager*>(info->err);
  ++errors->Manager.num_warnings;
  switch (errors->Manager.msg_code) {
  case JWRN_JPEG_EOF:
  case JWRN_HIT_MARKER: errors->DataEnded = true; break;
  case JWRN_HUFF_BAD_CODE:
  case JWRN_MUST_RESYNC:
  case JWRN_NOT_SEQUENTIAL:
  case JWRN_BOGUS_PROGRESSION: errors->Corrupt = true; break;
  default: break;
  }
}

} // namespace

jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& errors) {
  // Fills in the defaults, so the three replacements must come after it.
  jpeg_error_mgr* manager = jpeg_std_error(&errors.Manager);
  manager->error_exit = JumpBackToCaller;
  manager->output_message = DiscardMessage;
  manager->emit_message = NoteWarning;
  return manager;
}

int JpegErrorNumber(int libjpegMessageCode) {
  // Codes from JERR_BAD_ALIGN_TYPE up move down by one, so that code shares its number with the
  // one before it.
  return libjpegMessageCode >= JERR_BAD_ALIGN_TYPE ? libjpegMessageCode - 1 : libjpegMessageCode;
}

std::string JpegErrorText(int libjpegMessageCode) {
  return "JPEG error #" + std::to_string(JpegErrorNumber(libjpegMessageCode));
}

TPictureError PictureOutOfMemory() { return TPictureError(JpegErrorText(JERR_OUT_OF_MEMORY)); }
