#include "core/CaseInsensitiveName.h"

#include <gtest/gtest.h>

TEST(EqualIgnoringCase, FoldsOnlyAsciiLetters) {
  const struct {
    const char* A;
    const char* B;
    bool Equal;
  } cases[] = {
      // clang-format off
      {"5.JPG",      "5.jpg",      true},
      {".Jpeg",      ".jpeg",      true},
      {"",           "",           true},
      {"5.jpg",      "5.jpg ",     false}, // a longer name is another name
      {"5.jpg",      "5.jpe",      false},
      {"[.jpg",      "{.jpg",      false}, // 0x5B and 0x7B: a fold of every byte by 32 would match them
      {"Čočka.jpg",  "čočka.jpg",  false}, // the UTF-8 bytes of Č and č differ; no locale decides here
      {"čočka.JPG",  "čočka.jpg",  true},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.A) + " ~ " + c.B);
    EXPECT_EQ(EqualIgnoringCase(c.A, c.B), c.Equal);
    EXPECT_EQ(EqualIgnoringCase(c.B, c.A), c.Equal);
  }
}
