/*
 * Checks the UTF-8 and white space helpers against fixed byte strings and code points. One
 * parameterised body runs each table row through decoding, counting, validation and sanitising, so
 * those functions must agree on where a fault starts and ends. The plain tests below cover
 * encoding at the edges of the code point range and trimming by Unicode property.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

// The flag is separate from the expected code points because U+FFFD in the result proves nothing:
// the last row holds it as genuine text and is valid.
struct DecodeCase {
    const char* label;
    std::string bytes;
    std::u32string codePoints;
    bool valid;
};
// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.label; }

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesWellFormedTextAndReplacesEachFaultOnce)
{
    const auto& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes), c.codePoints);
    // Length counts decoded code points, replacements included: the bytes E2 9C 61 count as 2, one
    // fault and the letter.
    EXPECT_EQ(Utf8::Length(c.bytes), c.codePoints.size());
    EXPECT_EQ(Utf8::IsValid(c.bytes), c.valid);
    // Sanitised text is valid and decodes to the same code points.
    auto sanitized = Utf8::Sanitize(c.bytes);
    EXPECT_TRUE(Utf8::IsValid(sanitized));
    EXPECT_EQ(Utf8::Decode(sanitized), c.codePoints);
    // Only valid input survives the round trip. "a\xC3" decodes to a and U+FFFD, which encodes as
    // 61 EF BF BD.
    if (c.valid) {
        EXPECT_EQ(Utf8::Encode(c.codePoints), c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    ::testing::Values(DecodeCase{"ascii", "hello", U"hello", true},
                      DecodeCase{"twoThreeAndFourBytes", "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80", U"h\u00E9llo \u2713 \U0001F600", true},
                      DecodeCase{"truncatedAtTheEnd", "a\xC3", U"a\uFFFD", false},
                      DecodeCase{"truncatedThreeByteIsOneFault", "\xE2\x9C" "a", U"\uFFFDa", false},
                      DecodeCase{"strayContinuationBytes", "\x80\xBF", U"\uFFFD\uFFFD", false},
                      DecodeCase{"invalidLeadBytes", "\xFF\xFE", U"\uFFFD\uFFFD", false},
                      DecodeCase{"overlongSlash", "\xC0\xAF", U"\uFFFD\uFFFD", false},
                      DecodeCase{"overlongThreeBytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},
                      DecodeCase{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},
                      DecodeCase{"aboveTheLastCodePoint", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
                      DecodeCase{"anEncodedReplacementIsText", "x\xEF\xBF\xBD", U"x\uFFFD", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Utf8Test, EncodingRefusesWhatIsNoCodePoint)
{
    // A surrogate and the first value past U+10FFFF both encode as U+FFFD, while U+10FFFF itself
    // still gets its four bytes.
    EXPECT_EQ(Utf8::Encode(char32_t(0xD800)), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(char32_t(0x110000)), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(char32_t(0x10FFFF)), "\xF4\x8F\xBF\xBF");
}

TEST(UnicodeTest, WhiteSpaceIsTheUnicodeProperty)
{
    for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680', U'\u2000', U'\u200A',
                       U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'})
        EXPECT_TRUE(Unicode::IsWhiteSpace(c)) << std::hex << uint32_t(c);
    // U+200B, U+180E and U+FEFF are invisible or space-like but lack the White_Space property.
    for (char32_t c : {U'a', U'\0', U'\u0008', U'\u200B', U'\u180E', U'\uFEFF', U'\uFFFD', U'\u00E9'})
        EXPECT_FALSE(Unicode::IsWhiteSpace(c)) << std::hex << uint32_t(c);
}

TEST(UnicodeTest, TrimRemovesUnicodeWhiteSpaceAtBothEnds)
{
    // E3 80 80 is U+3000 and C2 A0 is U+00A0, so trimming must step over whole sequences; the
    // space between the letters stays.
    EXPECT_EQ(Unicode::TrimWhiteSpace("\xE3\x80\x80 a b\xC2\xA0\t"), "a b");
    EXPECT_EQ(Unicode::TrimWhiteSpace(" \xE2\x80\xA8 "), "");
    EXPECT_EQ(Unicode::TrimWhiteSpace("\xC3\xA9"), "\xC3\xA9");
}

} // namespace
} // namespace engine
