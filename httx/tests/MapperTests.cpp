/*
 * Checks how the mappers turn a content object into body bytes and a result, held in a std::any,
 * back into a value. The any may be empty, or hold bytes, text or a header map, and each mapper
 * has its own answer for the kinds it does not read: an exception, an empty optional or a default
 * value. The tests pin these answers, because callers tell a missing result from a wrong one by
 * them.
 */
#include "httx/Mappers/ContentLengthMapper.h"
#include "httx/Mappers/ContentTypeMapper.h"
#include "httx/Mappers/HeadersMapper.h"
#include "httx/Mappers/NopMapper.h"
#include "httx/Mappers/Utf8JsonUtilityMapper.h"
#include "httx/Mappers/Utf8TextMapper.h"

#include <gtest/gtest.h>

namespace {

using namespace Httx;
using namespace Httx::Mappers;

// The macro generates the JSON conversions from the member names, so renaming a member also
// changes the JSON keys that the tests below spell out.
struct Pet {
    std::string name;
    int legs = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Pet, name, legs)
};

TEST(Utf8TextMapper, BodiesAndResults)
{
    Utf8TextMapper m;
    // Empty text yields no body at all, not a body of zero bytes.
    EXPECT_EQ(m.AsBody(""), nullptr);
    ASSERT_NE(m.AsBody("hé"), nullptr);
    EXPECT_EQ(AsTextView(*m.AsBody("hé")), "hé");
    EXPECT_EQ(m.FromResult(std::any()), "");
    EXPECT_EQ(m.FromResult(std::any(MakeBytes("abc"))), "abc");
    // An empty result reads as empty text, but a result of the wrong kind is an error.
    EXPECT_THROW(m.FromResult(std::any(HeaderMap{})), InvalidCastException);
}

TEST(Utf8TextMapper, IllFormedSequencesBecomeReplacementCharacters)
{
    Utf8TextMapper m;
    // The literals are split after "\xFF" because a hex escape takes all hex digits that follow,
    // and the "b" would become part of it.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},             // a byte that never starts a sequence
        {"\xE2\x82", "\xEF\xBF\xBD"},                   // a truncated three-byte sequence is one subpart
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},               // the euro sign stays
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},       // overlong forms are two errors
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogates are not text
    };
    for (auto& c : cases) EXPECT_EQ(m.FromResult(std::any(MakeBytes(c.in))), c.out) << c.in;
}

TEST(Utf8JsonUtilityMapper, RoundTripsRecords)
{
    Utf8JsonUtilityMapper<Pet> m;
    auto body = m.AsBody(Pet{"Rex", 4});
    ASSERT_NE(body, nullptr);
    // The shared byte array goes back in as the result, so writing and reading are checked against
    // each other.
    Pet back = m.FromResult(std::any(body));
    EXPECT_EQ(back.name, "Rex");
    EXPECT_EQ(back.legs, 4);
    // A result may also arrive as text instead of bytes.
    Pet fromText = m.FromResult(std::any(std::string(R"({"name":"Tom","legs":3})")));
    EXPECT_EQ(fromText.name, "Tom");
}

TEST(Utf8JsonUtilityMapper, NoBodyOrMalformedJsonFails)
{
    Utf8JsonUtilityMapper<Pet> m;
    EXPECT_THROW(m.FromResult(std::any()), InvalidOperationException);
    EXPECT_THROW(m.FromResult(std::any(HeaderMap{{"a", "b"}})), InvalidOperationException);
    // Any exception will do here, so the type thrown for broken JSON is left open.
    EXPECT_ANY_THROW(m.FromResult(std::any(MakeBytes("{not json"))));
}

TEST(Utf8JsonUtilityMapper, GenericDefinitionCompletedAtRunTime)
{
    // The open parameters are filled in by the list of types, content first and result second. The
    // result then comes back inside a std::any.
    Utf8JsonUtilityMapper<Open, Open> m({&Type::Object(), &Type::Of<Pet>()});
    std::any pet = m.FromResultObject(std::any(MakeBytes(R"({"name":"Ada","legs":2})")));
    EXPECT_EQ(std::any_cast<Pet>(pet).name, "Ada");
    EXPECT_EQ(m.ResultType(), Type::Of<Pet>());
}

TEST(NopMapper, KeepsTheSameArray)
{
    NopMapper<std::any, ByteArray> m;
    auto bytes = MakeBytes("xyz");
    // Compares pointers, so a copy with equal bytes would fail.
    EXPECT_EQ(m.FromResult(std::any(bytes)).get(), bytes.get());
    EXPECT_EQ(m.FromResult(std::any()), nullptr);
    EXPECT_THROW(m.FromResult(std::any(HeaderMap{})), InvalidCastException);
    EXPECT_EQ(m.AsBody(std::any(bytes)).get(), bytes.get());
    EXPECT_EQ(m.AsBody(std::any()), nullptr);
    EXPECT_THROW(m.AsBody(std::any(std::string("text"))), InvalidCastException);
}

TEST(HeaderMappers, ReadTheHeaderMap)
{
    HeaderMap headers{{"Content-Length", "12345"}, {"Content-Type", "text/plain"}};
    EXPECT_EQ(HeadersMapper().FromResult(std::any(headers)), headers);
    EXPECT_EQ(HeadersMapper().FromResult(std::any(MakeBytes("x"))), std::nullopt);
    EXPECT_EQ(ContentTypeMapper().FromResult(std::any(headers)), "text/plain");
    EXPECT_EQ(ContentTypeMapper().FromResult(std::any(HeaderMap{})), std::nullopt);
    // Without a header map the answer is an empty string, while a map that lacks the header gives
    // no value.
    EXPECT_EQ(ContentTypeMapper().FromResult(std::any(MakeBytes("x"))), std::string());

    // The whole value must be a number: blanks around it and a sign are accepted, "12a" gives 0
    // and not 12, and a value beyond 64 bits gives 0 too.
    struct Case {
        const char* value;
        std::int64_t expected;
    } cases[] = {{"12345", 12345}, {" 7 ", 7}, {"+8", 8}, {"-3", -3}, {"abc", 0}, {"12a", 0}, {"", 0},
                 {"99999999999999999999", 0}};
    for (auto& c : cases)
        EXPECT_EQ(ContentLengthMapper().FromResult(std::any(HeaderMap{{"Content-Length", c.value}})), c.expected) << c.value;
    EXPECT_EQ(ContentLengthMapper().FromResult(std::any(HeaderMap{})), 0);
    EXPECT_EQ(ContentLengthMapper().FromResult(std::any(MakeBytes("1"))), 0);
}

} // namespace
