/*
 * Compresses a picture to JPEG bytes in memory and writes finished bytes to disk, as two
 * independent steps. encodeJpeg owns the C++ objects and hands plain pointers to compress, which
 * makes the libjpeg calls in the order the library requires. A libjpeg error travels back through
 * ErrorJump as a message and becomes an exception only in encodeJpeg.
 */
#include "jpeg_writer.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace looks {
namespace {

// libjpeg's own error_exit ends the process; jump back out and throw once outside its frames.
struct ErrorJump {
    // Must stay the first member: libjpeg knows only this part, and jumpOut casts its address back
    // to the whole ErrorJump.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void jumpOut(j_common_ptr info)
{
    auto* jump = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, jump->message);
    std::longjmp(jump->back, 1);
}

// Everything touching libjpeg lives here, with no C++ objects needing destruction, so the
// longjmp skips nothing.
bool compress(const QImage& rgb, int quality, ChromaSubsampling chroma, ErrorJump& jump,
              unsigned char** out, unsigned long* outSize)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&jump.manager);
    jump.manager.error_exit = jumpOut;
    // Returns 0 when first called and 1 when jumpOut lands here. It is armed before
    // jpeg_create_compress because that call can already report an error.
    if (setjmp(jump.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Only the first component, luma, is set; the chroma factors stay at the 1 that
    // jpeg_set_defaults gives them. A luma factor of 2 therefore halves chroma in both directions.
    // Setting it before the defaults would lose it.
    const int factor = chroma == ChromaSubsampling::Half420 ? 2 : 1;
    info.comp_info[0].h_samp_factor = factor;
    info.comp_info[0].v_samp_factor = factor;
    // Smaller files without leaving baseline: the Huffman tables are still sequential ones.
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop needs no counter.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const QImage& picture, int quality, ChromaSubsampling chroma)
{
    // Three bytes per pixel in red, green, blue order, matching the components and colour space
    // that compress declares, so rows go to libjpeg without copying.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    ErrorJump jump{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = compress(rgb, quality, chroma, jump, &buffer, &size);
    std::vector<std::uint8_t> bytes;
    if (ok)
        bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok)
        throw std::runtime_error(std::string("JPEG encoding failed: ") + jump.message);
    return bytes;
}

void writeFileBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace looks
