/*
 * Checks the fixed tables of TSeedCatalogue against each other and against known values. The name
 * table and the choice list must hold the same names in their own orders, and the two flag tables
 * must agree with known totals and seed numbers.
 */
#include "core/SeedCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

TEST(SeedCatalogue, ChoiceListIsAPermutationOfTheNames) {
  using C = TSeedCatalogue;
  // ChoiceListHigh is the last valid index, not the number of entries.
  static_assert(C::ChoiceList.size() == C::ChoiceListHigh + 1);
  for (const auto& entry : C::ChoiceList)
    EXPECT_EQ(std::count(C::Name.begin(), C::Name.end(), entry), 1) << entry;
  // The loop above would not notice a name left out of the choice list; this one does.
  for (const auto& name : C::Name)
    EXPECT_EQ(std::count(C::ChoiceList.begin(), C::ChoiceList.end(), name), 1) << name;
}

TEST(SeedCatalogue, FlagsAndFixedPositions) {
  using C = TSeedCatalogue;
  EXPECT_EQ(std::count(C::PairAvailable.begin(), C::PairAvailable.end(), 1), 29);
  EXPECT_EQ(std::count(C::Slot2Available.begin(), C::Slot2Available.end(), 1), 27);
  // The totals alone would still match if flags were swapped between seeds, so these seeds are
  // checked by number.
  for (int seed : {21, 23, 24, 35, 38}) {
    EXPECT_NE(C::PairAvailable[seed], 1) << seed;
    EXPECT_NE(C::Slot2Available[seed], 1) << seed;
  }
  EXPECT_EQ(C::Name[0], "Bob koňský");
  EXPECT_EQ(C::Name[17], "Oves pluchatý");
  EXPECT_EQ(C::Name[18], "Oves nahý");
  EXPECT_LT(std::find(C::ChoiceList.begin(), C::ChoiceList.end(), "Oves nahý"),
            std::find(C::ChoiceList.begin(), C::ChoiceList.end(), "Oves pluchatý"));
  const auto longest = std::max_element(C::Name.begin(), C::Name.end(), [](auto a, auto b) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so "ý" counts once although it takes two bytes.
    auto chars = [](std::string_view s) {
      return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
    };
    return chars(a) < chars(b);
  });
  EXPECT_EQ(*longest, "Hrách setý polní zelenosemenný");
}
