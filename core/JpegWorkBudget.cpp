#include "core/JpegWorkBudget.h"

#include "core/CeilDiv.h"

#include <jerror.h>

#include <algorithm>

namespace {

// A restart marker costs libjpeg a reset of its decoder and a search for the marker: a
// file with one before every block costs about this many blocks' work per marker.
constexpr std::uint64_t RestartWeight = 16;

// An arithmetic-coded block of a file that claims more than it holds costs about twice a
// Huffman-coded one. No camera writes arithmetic coding, so this costs no photograph.
std::uint64_t BlockWeight(const jpeg_decompress_struct& info) { return info.arith_code ? 2 : 1; }

std::uint64_t RestartsAmong(const jpeg_decompress_struct& info, std::uint64_t mcus) {
  return info.restart_interval == 0 ? 0 : CeilDiv(mcus, std::uint64_t{info.restart_interval});
}

// Charged before the work is done, so that work past the budget is never done.
void Charge(jpeg_decompress_struct& info, TJpegWork& work, std::uint64_t amount) {
  if (amount > JpegWorkBudget - work.Done)
    ERREXIT(&info, JERR_IMAGE_TOO_BIG);
  work.Done += amount;
}

// libjpeg reads a multi-scan file one row of MCUs of the current scan per call; a
// scan of one component has as many block rows per such row as its vertical sampling.
void CountRow(j_common_ptr common) {
  auto& info = *reinterpret_cast<j_decompress_ptr>(common);
  auto& work = *reinterpret_cast<TJpegWork*>(info.progress);
  if (!work.AbsorbingScans)
    return;
  const std::uint64_t rowsOfMcus = info.comps_in_scan == 1 ? info.cur_comp_info[0]->v_samp_factor : 1;
  const std::uint64_t mcus = std::uint64_t{info.MCUs_per_row} * rowsOfMcus;
  Charge(info, work,
         mcus * static_cast<std::uint64_t>(info.blocks_in_MCU) * BlockWeight(info) +
             RestartWeight * RestartsAmong(info, mcus));
}

} // namespace

void CountJpegWork(jpeg_decompress_struct& info, TJpegWork& work) {
  work.Progress.progress_monitor = CountRow;
  info.progress = &work.Progress;
}

void ChargeSingleScanRows(jpeg_decompress_struct& info, TJpegWork& work, unsigned lastRow) {
  // Row lastRow needs the next row of MCUs too, for smoothing the chroma between them.
  const std::uint64_t outputRowsPerMcuRow =
      static_cast<std::uint64_t>(info.max_v_samp_factor) * static_cast<std::uint64_t>(info.min_DCT_scaled_size);
  const std::uint64_t mcuRows = std::min<std::uint64_t>(info.total_iMCU_rows, lastRow / outputRowsPerMcuRow + 2);
  const std::uint64_t mcusPerRow = CeilDiv(std::uint64_t{info.image_width}, std::uint64_t{8} * info.max_h_samp_factor);
  std::uint64_t blocksPerMcu = 0;
  for (int i = 0; i < info.num_components; ++i)
    blocksPerMcu += static_cast<std::uint64_t>(info.comp_info[i].h_samp_factor) * info.comp_info[i].v_samp_factor;
  const std::uint64_t mcus = mcuRows * mcusPerRow;
  Charge(info, work, mcus * blocksPerMcu * BlockWeight(info) + RestartWeight * RestartsAmong(info, mcus));
}
