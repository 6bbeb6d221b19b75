#include "core/PictureFile.h"
#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every path a game can ask for, under the committed sample set: present, decodable,
// and baseline (the picture set's format; a progressive file is not one).
TEST(SampleSet, HoldsABaselinePictureForEveryPathAGameAsksFor) {
  const std::filesystem::path sample = std::filesystem::path(ZRNOVKA_SOURCE_DIR) / "sample";
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
    for (int slot = 0; slot < 4; ++slot) {
      const std::filesystem::path path = sample / SeedPicturePath(seed, slot);
      SCOPED_TRACE(path.string());
      ASSERT_TRUE(std::filesystem::is_regular_file(path));
      EXPECT_EQ(FrameMarker(ReadBytes(path)), 0xC0) << "not baseline";
      const TDecodedPicture picture = LoadPictureFile(path.string());
      EXPECT_GT(picture.Width, 0);
      EXPECT_EQ(picture.Pixels.size(), static_cast<std::size_t>(picture.Width) * picture.Height * 4);
    }
  }
}

} // namespace
