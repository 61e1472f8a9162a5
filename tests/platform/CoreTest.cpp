/*
 * Checks the number, text and random helpers against fixed inputs, with no stage or host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace platform {
namespace {

// Fractions are cut towards zero and the rest wraps modulo 2^32: 4294967301 is 2^32 + 5 and gives
// 5, while -1.5 gives -1 or 4294967295. What is not finite gives 0.
TEST(Numbers, AnyFloatBecomesAnInteger) {
    const struct {
        double value;
        std::int32_t asSigned;
        std::uint32_t asUnsigned;
    } cases[] = {
        {2.7, 2, 2},
        {-1.5, -1, 4294967295},
        {2147483648.0, std::numeric_limits<std::int32_t>::min(), 2147483648},
        {4294967301.0, 5, 5},
        {1e300, 0, 0},
        {std::nan(""), 0, 0},
        {-HUGE_VAL, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.value), c.asSigned) << c.value;
        EXPECT_EQ(toUint32(c.value), c.asUnsigned) << c.value;
    }
    // Between bounds nothing wraps: NaN takes the lower bound and a huge value the upper.
    EXPECT_EQ(toIntBetween(std::nan(""), 1, 101), 1);
    EXPECT_EQ(toIntBetween(1e300, 1, 101), 101);
}

TEST(Numbers, ParseExactlyOrNotAtAll) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" 12 ", 12},           {"0.2", 0.2}, {"-.35", -0.35}, {"+1.5e3", 1500},
        {"0xCC3F33", 0xCC3F33}, {"0e999", 0}, {"", {}},        {"1,5", {}},
        {"12px", {}},           {"1e", {}},   {"0x", {}},      {"-", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
    EXPECT_EQ(formatFixed(9, 1), "9.0");
    EXPECT_EQ(formatNumber(0.1 + 0.2), "0.3");
}

TEST(Strings, CountAndCheckUtf8) {
    // The first four characters take one UTF-16 unit each and the emoji a surrogate pair, so 4 + 2
    // = 6.
    EXPECT_EQ(utf16Length("vœu€😀"), 6U);
    EXPECT_TRUE(isValidUtf8("vœu€😀"));
    // In turn: Latin-1 bytes, an overlong zero, an encoded surrogate, a lone continuation byte and
    // a sequence cut short.
    for (const char* broken : {"\xE9t\xE9", "\xC0\x80", "\xED\xA0\x80", "a\x80", "\xE2\x82"}) {
        EXPECT_FALSE(isValidUtf8(broken));
    }
}

TEST(Random, IsUniformAndRepeatsWithItsSeed) {
    Random random(7);
    Random twin(7);
    int tenths[10] = {};
    for (int i = 0; i < 10000; ++i) {
        const double draw = random.next();
        ASSERT_EQ(draw, twin.next());
        ASSERT_TRUE(draw >= 0 && draw < 1);
        ++tenths[static_cast<int>(draw * 10)];
    }
    // Each tenth expects 1000 of the 10000 draws with a standard deviation of 30, so 120 allows
    // four of them.
    for (const int count : tenths) EXPECT_NEAR(count, 1000, 120);
    EXPECT_NE(Random(7).next(), Random(8).next());
}

}  // namespace
}  // namespace platform
