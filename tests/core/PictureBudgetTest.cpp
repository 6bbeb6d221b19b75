// What a hostile picture may cost: a few hundred bytes claiming a huge picture or holding
// endless empty scans are refused within the decoder's work budget, and a picture that
// the memory cannot hold is an error, not a crash.

#include "core/JpegDecoder.h"
#include "core/JpegMarkers.h"
#include "core/JpegSource.h"
#include "core/JpegWorkBudget.h"
#include "core/PictureError.h"
#include "core/PictureFile.h"
#include "jpegkit/JpegWriter.h"
#include "tests/support/JpegFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <vector>

namespace {

const TShownPartFor FitBox = [](int, int) { return TShownPart(TSize{233, 175}); };
const TShownPartFor PlainBoxCorner = [](int, int) { return TShownPart({}, TRect{0, 0, 233, 233}); };

TJpegEncoding Coding(bool arithmetic, unsigned restartInterval, bool progressive) {
  return {.Quality = 90, .Tune = [=](jpeg_compress_struct& info) {
            info.arith_code = arithmetic ? TRUE : FALSE;
            info.restart_interval = restartInterval;
            for (int i = 0; i < info.num_components; ++i)
              info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1; // 4:4:4
            if (progressive)
              jpeg_simple_progression(&info);
          }};
}

// A 16 x 16 picture whose header claims 65500 x 21800: one scan whose data runs out
// after four blocks, so every other block decodes from nothing.
std::vector<std::uint8_t> ClaimsHugeSize(bool arithmetic, unsigned restartInterval) {
  std::vector<std::uint8_t> rgb(16 * 16 * 3, 100);
  return WithClaimedSize(EncodeJpeg(rgb.data(), 16, 16, Coding(arithmetic, restartInterval, false)), 65500, 21800);
}

// A greyscale progressive header claiming 6400 x 6400, then the same empty first scan
// scanCount times.
std::vector<std::uint8_t> EmptyScans(bool arithmetic, int scanCount) {
  std::vector<std::uint8_t> grey(16 * 16, 100);
  const std::vector<std::uint8_t> small = WithClaimedSize(
      EncodeJpeg(grey.data(), 16, 16,
                 {.Quality = 90, .InputSpace = JCS_GRAYSCALE, .Tune = Coding(arithmetic, 0, true).Tune}),
      6400, 6400);
  const TJpegHeader header = ReadJpegHeader(small);
  const std::size_t scan = header.ScanHeaderOffset.value();
  const std::size_t scanHeaderBytes = header.ImageDataOffset.value() - scan;
  std::vector<std::uint8_t> bytes(small.begin(), small.begin() + static_cast<std::ptrdiff_t>(scan));
  for (int i = 0; i < scanCount; ++i)
    bytes.insert(bytes.end(), small.begin() + static_cast<std::ptrdiff_t>(scan),
                 small.begin() + static_cast<std::ptrdiff_t>(scan + scanHeaderBytes));
  bytes.insert(bytes.end(), {0xFF, 0xD9});
  return bytes;
}

// Decodes as DecodeJpeg does; work receives what the decoder counted, refused or not.
TDecodedPicture DecodeCounting(const std::vector<std::uint8_t>& bytes, const TShownPartFor& shownPart,
                               std::uint64_t& work) {
  TJpegSource source;
  UseMemorySource(source, bytes.data(), bytes.size());
  return DecodeJpegFrom(source, shownPart, &work);
}

struct THostileCase {
  const char* What;
  std::vector<std::uint8_t> Bytes;
  TShownPartFor ShownPart;
  std::string Message; // empty: decodes, as far as there is data
};

TEST(WorkBudget, HostilePicturesAreAnsweredWithinTheBudget) {
  const THostileCase cases[] = {
      {"Huffman, one scan, claims 65500x21800, in a fit box", ClaimsHugeSize(false, 0), FitBox, "JPEG error #40"},
      {"the same with a restart marker every block", ClaimsHugeSize(false, 1), FitBox, "JPEG error #40"},
      {"arithmetic, one scan, claims 65500x21800", ClaimsHugeSize(true, 0), FitBox, "JPEG error #40"},
      {"the same with a restart marker every block", ClaimsHugeSize(true, 1), FitBox, "JPEG error #40"},
      {"the same at full scale", ClaimsHugeSize(true, 1), {}, "JPEG error #40"},
      {"the same, only the corner a plain box shows", ClaimsHugeSize(true, 1), PlainBoxCorner, ""},
      {"Huffman, 60 empty progressive scans of 6400x6400", EmptyScans(false, 60), FitBox, "JPEG error #40"},
      {"arithmetic, 60 empty progressive scans", EmptyScans(true, 60), FitBox, "JPEG error #40"},
      {"arithmetic, 60 empty progressive scans, plain box", EmptyScans(true, 60), PlainBoxCorner, "JPEG error #40"},
      {"arithmetic, 10 empty progressive scans", EmptyScans(true, 10), FitBox, ""},
  };
  for (const THostileCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_LT(c.Bytes.size(), 1000u) << "a tiny file";
    std::uint64_t work = 0;
    try {
      const TDecodedPicture picture = DecodeCounting(c.Bytes, c.ShownPart, work);
      EXPECT_EQ(c.Message, "") << "decoded";
      EXPECT_TRUE(picture.DataEnded || picture.Corrupt) << "the missing data was noticed";
    } catch (const TPictureError& error) {
      EXPECT_EQ(std::string(error.what()), c.Message);
    }
    EXPECT_LE(work, JpegWorkBudget);
  }
}

TEST(WorkBudget, CountsEveryScanOfAProgressivePicture) {
  const std::vector<std::uint8_t> one = EmptyScans(false, 1);
  const std::vector<std::uint8_t> ten = EmptyScans(false, 10);
  std::uint64_t oneScan = 0;
  std::uint64_t tenScans = 0;
  DecodeCounting(one, FitBox, oneScan);
  DecodeCounting(ten, FitBox, tenScans);
  // 800 x 800 blocks a scan; the first scan counts like every other.
  EXPECT_GE(oneScan, 800u * 800u);
  EXPECT_GE(tenScans, 10 * 800u * 800u);
  EXPECT_LT(tenScans, 11 * 800u * 800u);
}

#ifndef _WIN32 // a process's memory is capped there through a job object, not a resource limit
// Run in a child process whose address space is capped just above what it uses.
[[noreturn]] void DecodeWithLittleMemory(const std::vector<std::uint8_t>& jpeg) {
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  const rlim_t cap = static_cast<rlim_t>(pages) * 4096 + (rlim_t{24} << 20);
  const rlimit limit{cap, cap};
  setrlimit(RLIMIT_AS, &limit);
  try {
    DecodeJpeg(jpeg.data(), jpeg.size());
    std::fputs("decoded", stderr);
  } catch (const TPictureError& error) {
    std::fputs(error.what(), stderr);
  }
  std::exit(0);
}

TEST(OutOfMemory, APictureTheMemoryCannotHoldIsAPictureError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the cap allows";
#endif
  // 48 MB of pixels at full scale, in a process allowed 24 MB more than it has.
  const std::vector<std::uint8_t> photo = SmoothJpeg(4000, 3000);
  EXPECT_EXIT(DecodeWithLittleMemory(photo), testing::ExitedWithCode(0), "^JPEG error #53$");
  const std::vector<std::uint8_t> progressive = SmoothJpeg(4000, 3000, true);
  EXPECT_EXIT(DecodeWithLittleMemory(progressive), testing::ExitedWithCode(0), "^JPEG error #53$");
}
#endif

} // namespace
