#pragma once
// A bound on the entropy-decoding work of one picture. A header can claim 65500 x 65500
// pixels and a file can hold any number of scans, each of which walks every block of
// its components whether it carries data or not, so a few hundred bytes could otherwise
// keep the decoder busy for minutes. The work is counted in blocks decoded over all
// scans, the first included, plus a weight for each restart interval; past the budget
// the picture is refused with "JPEG error" for an image too big.

#include "core/JpegErrorManager.h"

#include <cstdint>

// A 100-megapixel progressive photograph (4:2:0, ten scans) takes about 13 million, and
// about 1.4 s of CPU here, mostly for its 300 MB of coefficients; the worst file within
// the budget costs about the same.
constexpr std::uint64_t JpegWorkBudget = std::uint64_t{1} << 24;

struct TJpegWork {
  jpeg_progress_mgr Progress{}; // first member: libjpeg hands back a pointer to it
  std::uint64_t Done = 0;
  bool AbsorbingScans = false; // libjpeg is reading a multi-scan file into its buffer
};

// Installs the counter on a decompress object; from then on every row of a multi-scan
// file that libjpeg reads is counted, and it stops with an error past the budget.
void CountJpegWork(jpeg_decompress_struct& info, TJpegWork& work);

// A single-scan file is decoded as its rows are asked for: the work up to output row
// lastRow (at the chosen scale) is known before any of it is done, and charged at once.
void ChargeSingleScanRows(jpeg_decompress_struct& info, TJpegWork& work, unsigned lastRow);
