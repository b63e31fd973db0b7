/*
 * Pins exact results of small helpers: digests and encodings, times in milliseconds, type
 * identities, and conversions into a std::any. The tests call the helpers directly and share no
 * state. A conversion that does not fit shows in two ways: FromInt32 gives an empty result, while
 * Unbox and ReadJson throw.
 */
#include "httx/Utils/Crypto.h"
#include "httx/Utils/Time.h"
#include "httx/Utils/Type.h"

#include <gtest/gtest.h>

namespace {

using namespace Httx;
using Httx::Utils::Crypto;

template <class T>
struct Box {};

TEST(Crypto, Sha256IsTheStandardDigestInLowerCaseHex)
{
    EXPECT_EQ(Crypto::Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 32 digest bytes give 64 hex digits, whatever the input; the accented letter makes this one
    // non-ASCII.
    EXPECT_EQ(Crypto::Sha256("héllo").size(), 64u);
}

TEST(Crypto, ToHexAndBase64)
{
    std::uint8_t bytes[] = {10, 255};
    // 10 is below 16 and has to keep its leading zero: "0a", not "a".
    EXPECT_EQ(Crypto::ToHex(bytes), "0aff");
    // Five bytes make one group of three and a rest of two, hence the single padding sign.
    EXPECT_EQ(Crypto::Base64("user:"), "dXNlcjo=");
    EXPECT_EQ(Crypto::Base64(""), "");
}

TEST(Time, SinceIsAbsolute)
{
    auto now = Utils::Time::UnixTime();
    EXPECT_GT(now, 1600000000000LL);
    // The time lies 100000 ms ahead, so a signed difference would be negative; 10000 ms are left
    // for a slow run.
    EXPECT_GE(Utils::Time::Since(now + 100000), 90000);
}

TEST(Kind, GenericClassesReduceToTheirDefinition)
{
    EXPECT_EQ(Kind::Of<Box<int>>(), Kind::Of<Box<std::string>>());
    EXPECT_EQ(Kind::Of<Box<int>>(), Kind::Of<Box<Open>>());
    EXPECT_FALSE(Kind::Of<Box<int>>() == Kind::Of<int>());
    EXPECT_EQ(Kind::Of<Box<int>>().Arity(), 1);
    // rfind from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(ShortTypeName(typeid(Box<std::string>)).rfind("Box<", 0), 0u);
}

TEST(Type, ConvertsIntegersAndRejectsOtherTypes)
{
    EXPECT_EQ(std::any_cast<long long>(*Type::Of<long long>().FromInt32(5)), 5);
    EXPECT_EQ(std::any_cast<int>(*Type::Object().FromInt32(5)), 5);
    EXPECT_FALSE(Type::Of<std::string>().FromInt32(5));
    // The any holds an int, and Unbox does not widen it to long long.
    EXPECT_THROW(Type::Unbox<long long>(std::any(5)), InvalidCastException);
}

// An answer read as a whole number is one only when it fits the type: no wrapping round, no
// fraction beyond the range.
TEST(Type, AnAnswerReadAsAWholeNumberMustFitItsType)
{
    EXPECT_EQ(std::any_cast<int>(Type::Of<int>().ReadJson("42")), 42);
    EXPECT_EQ(std::any_cast<int>(Type::Of<int>().ReadJson("-2147483648")), -2147483648);
    EXPECT_EQ(std::any_cast<std::uint8_t>(Type::Of<std::uint8_t>().ReadJson("255")), 255);
    EXPECT_EQ(Type::Of<int>().WriteJson(std::any(7)), "7");
    // The first four lie outside the range of int, 4.5 has a fraction, and the last two are a
    // string and a boolean, not numbers.
    for (const char* answer : {"2147483648", "30497554221488149447", "1e300", "-1e19", "4.5", "\"7\"", "true"})
        EXPECT_THROW(Type::Of<int>().ReadJson(answer), InvalidCastException) << answer;
    EXPECT_THROW(Type::Of<std::uint8_t>().ReadJson("-1"), InvalidCastException);
    EXPECT_THROW(Type::Of<std::uint8_t>().ReadJson("256"), InvalidCastException);
}

} // namespace
