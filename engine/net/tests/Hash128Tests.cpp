/*
 * Checks that a 128-bit hash prints as 32 hex digits and parses back, and that unreadable text
 * gives an invalid hash.
 */
#include "engine/net/Hash128.h"

#include <gtest/gtest.h>

using engine::Hash128;

TEST(Hash128, TextFormRoundTripsAndRejectsJunk)
{
    Hash128 h(0x0123456789abcdefull, 0xfedcba9876543210ull);
    EXPECT_EQ(h.ToString(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Hash128::Parse(h.ToString()), h);
    // Short text fills from the low end: "FF" gives high 0, low 0xff.
    EXPECT_EQ(Hash128::Parse("FF"), Hash128(0, 0xff));
    EXPECT_FALSE(Hash128::Parse("xyz").IsValid());
    EXPECT_FALSE(Hash128::Parse(std::string(33, '1')).IsValid());
    EXPECT_FALSE(Hash128::Parse("").IsValid());
    EXPECT_EQ(Hash128::FromVersion(7).ToString(), "00000000000000000000000000000007");
    EXPECT_EQ(Hash128::Compute("abc").ToString(), "900150983cd24fb0d6963f7d28e17f72");
}
