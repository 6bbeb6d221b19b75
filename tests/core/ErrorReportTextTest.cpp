/*
 * Pins down when an error message gains a closing full stop: when its last character sorts after
 * the full stop, so a question mark gains one too, while a blank, a bracket or an empty message
 * stays as it is.
 */
#include "core/ErrorReportText.h"

#include <gtest/gtest.h>

// The full stop is 0x2E: a final 2 is 0x32 and gains one, a closing bracket is 0x29 and does not.
// The last UTF-8 byte of č is 0x8D, which must compare as unsigned to sort after it.
TEST(ErrorReportText, AddsAFullStopAfterCharactersThatSortAfterIt) {
  const struct {
    const char* What;
    const char* Message;
    const char* Text;
  } cases[] = {
      // clang-format off
      {"ends in a digit",           "Cannot open file obr/0/0.jpg", "Cannot open file obr/0/0.jpg."},
      {"error number",              "JPEG error #52",               "JPEG error #52."},
      {"ends in a letter",          "Bitmap image is not valid",    "Bitmap image is not valid."},
      {"Czech letter",              "Chyba č",                      "Chyba č."},
      {"question mark sorts after", "Really?",                      "Really?."},
      {"full stop already",         "Done.",                        "Done."},
      {"ends in a blank",           "Trailing ",                    "Trailing "},
      {"bracket sorts before",      "(none)",                       "(none)"},
      {"empty",                     "",                             ""},
      // clang-format on
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorReportText(c.Message), c.Text) << c.What;
}
