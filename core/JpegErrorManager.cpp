#include "JpegErrorManager.h"

#include <jerror.h>

namespace {

[[noreturn]] void JumpBackToCaller(j_common_ptr info) {
  auto* errors = reinterpret_cast<TJpegErrorManager*>(info->err);
  std::longjmp(errors->Escape, 1);
}

void DiscardMessage(j_common_ptr) {}

} // namespace

jpeg_error_mgr* InstallJpegErrorManager(TJpegErrorManager& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.Manager);
  manager->error_exit = JumpBackToCaller;
  manager->output_message = DiscardMessage;
  return manager;
}

int JpegErrorNumber(int libjpegMessageCode) {
  return libjpegMessageCode >= JERR_BAD_ALIGN_TYPE ? libjpegMessageCode - 1 : libjpegMessageCode;
}

std::string JpegErrorText(int libjpegMessageCode) {
  return "JPEG error #" + std::to_string(JpegErrorNumber(libjpegMessageCode));
}
