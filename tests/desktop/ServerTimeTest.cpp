// Server times compared across the 32-bit clock's wrap: input made just before a wrap is
// older than a mark just after it, and input made after the wrap is not taken for older
// than a mark made before it.

#include "desktop/platforms/ServerTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

constexpr std::uint32_t Last = 0xFFFFFFFFu;

struct TCase {
  const char* Name;
  unsigned long long Earlier;
  unsigned long long Later;
};

void PrintTo(const TCase& c, std::ostream* out) { *out << c.Earlier << " before " << c.Later; }

class ServerTimeOrder : public testing::TestWithParam<TCase> {};

TEST_P(ServerTimeOrder, EarlierComesBeforeLaterAndNotTheOtherWayRound) {
  const TCase& c = GetParam();
  EXPECT_TRUE(IsServerTimeBefore(c.Earlier, c.Later));
  EXPECT_FALSE(IsServerTimeBefore(c.Later, c.Earlier));
}

INSTANTIATE_TEST_SUITE_P(AcrossTheClock, ServerTimeOrder,
                         testing::Values(TCase{"FarFromTheWrap", 1000, 1001},
                                         TCase{"RightBeforeTheWrap", Last - 1, Last},
                                         TCase{"OnBothSidesOfTheWrap", Last - 5, 3},
                                         TCase{"LastTickAndFirstAfterTheWrap", Last, 0},
                                         TCase{"AWeekApartAcrossTheWrap", Last - 302'400'000u, 302'400'000u},
                                         TCase{"JustUnderHalfTheClockApart", 10, 10 + 0x7FFFFFFFu}),
                         [](const testing::TestParamInfo<TCase>& info) { return info.param.Name; });

TEST(ServerTime, ATimeIsNotBeforeItself) {
  for (const unsigned long long time : {0ull, 1ull, 0x7FFFFFFFull, 0x80000000ull, 0xFFFFFFFFull})
    EXPECT_FALSE(IsServerTimeBefore(time, time)) << time;
}

} // namespace
