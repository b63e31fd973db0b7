/*
 * Pins down how a setting is stored: a bool or float is written as a boxed record, encoded in
 * Base64 and kept in Preferences under its key. The SavableValue tests cover the round trip, the
 * notifications and the fallback to the default. The BoxedValueReader tests feed the reader
 * streams assembled record by record with Nrbf, both valid layouts that the writer does not
 * produce itself and broken ones it must refuse.
 */
#include "apptoolkit/Base64.h"
#include "apptoolkit/sound/SavableValue.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

using namespace KernUtils::SoundManager::Audio;

namespace {

class SavableValueTest : public engine::test::EngineTest {};

// The exact text expected in Preferences for true. A writer that produces anything else, even if
// it could read it back, fails the tests.
constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* kOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";

TEST_F(SavableValueTest, StoredTextsAreTheBoxedRecordsInBase64)
{
    EXPECT_EQ(PelloMi::Base64Encode(WriteBoxed(true)), kTrue);
    EXPECT_EQ(PelloMi::Base64Encode(WriteBoxed(1.0f)), kOne);
    // The float record is two bytes longer: its class name is one letter shorter, but its value
    // takes four bytes instead of one. Base64 turns each started group of three bytes into four
    // characters, so 53 bytes give 18 x 4 = 72 and 55 give 19 x 4 = 76.
    EXPECT_EQ(WriteBoxed(true).size(), 53u);
    EXPECT_EQ(WriteBoxed(0.25f).size(), 55u);
    EXPECT_EQ(std::string(kTrue).size(), 72u);
    EXPECT_EQ(std::string(kOne).size(), 76u);
}

TEST_F(SavableValueTest, FirstRunWritesTheDefaultAndLaterRunsReadIt)
{
    {
        SavableValue<bool> enabled("k.enabled", true);
        SavableValue<float> volume("k.volume", 1.0f);
        EXPECT_EQ(engine::Preferences::GetString("k.enabled"), kTrue);
        EXPECT_EQ(engine::Preferences::GetString("k.volume"), kOne);
        volume.SetValue(0.5f);
        enabled.SetValue(false);
    }
    // The objects above are gone by now, so the values can only come from storage. The defaults
    // passed below differ from what was saved; a failed load would show.
    RestartEngine();
    SavableValue<float> volume("k.volume", 1.0f);
    SavableValue<bool> enabled("k.enabled", true);
    EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
    EXPECT_FALSE(enabled.Value());
    EXPECT_FLOAT_EQ(volume.PrevValue(), 1.0f) << "loading does not touch the previous value";
}

TEST_F(SavableValueTest, EveryAssignmentSavesAndNotifies)
{
    SavableValue<float> volume("k.volume", 1.0f);
    int changes = 0;
    auto count = [&] { ++changes; };
    volume.OnChanged().Add(engine::Delegate<>(count));
    volume.SetValue(0.5f);
    // Assigning the same value again is not filtered out: it notifies once more, and the previous
    // value becomes 0.5 as well.
    volume.SetValue(0.5f);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(volume.PrevValue(), 0.5f);
}

TEST_F(SavableValueTest, DamagedEntriesFallBackToTheDefault)
{
    struct Case { const char* stored; };
    // Three depths of damage: text that is not Base64, Base64 that holds no record, and a sound
    // record of the wrong type. Each gives the default and overwrites the entry with it.
    for (const char* stored : {"not base64!", "AAAA", kOne /* a float where a bool is kept */}) {
        SCOPED_TRACE(stored);
        engine::Preferences::SetString("k.bool", stored);
        SavableValue<bool> value("k.bool", true);
        EXPECT_TRUE(value.Value());
        EXPECT_EQ(engine::Preferences::GetString("k.bool"), kTrue) << "rewritten with the default";
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "k.bool"));
}

// Streams of the format as other writers lay them out, built record by record.
struct Nrbf {
    std::string bytes;
    Nrbf& U8(int v)
    {
        bytes.push_back(char(v));
        return *this;
    }
    // Lowest byte first, so 1 becomes 01 00 00 00. The cast to unsigned keeps the shifts well
    // defined for -1, which gives four FF bytes.
    Nrbf& I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // The length goes first, seven bits per byte with the lowest group in front; the top bit says
    // that more follow. A length of 200 is written as C8 01. The loop body runs at least once, so
    // an empty string still gets its 0 byte.
    Nrbf& Text(const std::string& s)
    {
        size_t n = s.size();
        do {
            bytes.push_back(char((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        bytes += s;
        return *this;
    }
    // The start record: the root object's id, a header id of -1, then version 1.0 as two numbers.
    Nrbf& Header(int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // A boxed value's class record with member types; `library` > 0 names a library record.
    Nrbf& Boxed(int32_t id, const std::string& cls, int primitive, int32_t library = 0)
    {
        // Writes the class record up to the member's type code: 1 for bool, 8 for int, 11 for
        // float. The value itself is left to the caller, which must append it next.
        U8(library ? 5 : 4).I32(id).Text(cls).I32(1).Text("m_value").U8(0).U8(primitive);
        // The library id belongs at the end of the class record, ahead of the value.
        if (library) I32(library);
        return *this;
    }
    Nrbf& Library(int32_t id) { return U8(12).I32(id).Text("mscorlib, Version=4.0.0.0, Culture=neutral"); }
    Nrbf& True() { return U8(1); }
    Nrbf& End() { return U8(11); }
    std::string Base64() const { return PelloMi::Base64Encode(bytes); }
};

TEST(BoxedValueReader, ReadsTheFormatAsOtherWritersLayItOut)
{
    struct Case {
        const char* what;
        std::string stored;
    };
    std::string spaced;
    // Puts white space after every character, line break and spaces both, which the decoder has to
    // skip.
    for (char c : std::string(kTrue)) spaced += std::string(1, c) + (spaced.size() % 10 == 0 ? "\r\n" : " ");
    // In the case with a shared class record, the first object holds false and only the root holds
    // true, so a reader that stops at the first boxed bool gives the wrong answer.
    const Case cases[] = {
        {"another object id", Nrbf().Header(7).Boxed(7, "System.Boolean", 1).True().End().Base64()},
        {"a library record before the class record",
         Nrbf().Header(1).Library(2).Boxed(1, "System.Boolean", 1, 2).True().End().Base64()},
        {"Base64 with white space", spaced},
        {"a class without member types",
         Nrbf().Header(1).U8(2).I32(1).Text("System.Boolean").I32(1).Text("m_value").U8(8).U8(1).U8(1).End().Base64()},
        {"the root after another object, sharing its class record",
         Nrbf().Header(3).Boxed(2, "System.Boolean", 1).U8(0).U8(1).I32(3).I32(2).True().End().Base64()},
        {"a string and an array before the root",
         Nrbf().Header(1).U8(6).I32(4).Text("x").U8(15).I32(5).I32(2).U8(8).I32(1).I32(2)
             .Boxed(1, "System.Boolean", 1).True().End().Base64()},
        {"any byte but 0 is true", Nrbf().Header(1).Boxed(1, "System.Boolean", 1).U8(2).End().Base64()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = PelloMi::Base64Decode(c.stored);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(ReadBoxedBool(*bytes), std::optional<bool>(true));
    }
    // 0x3F000000 is the bit pattern of 0.5f. The chain returns a reference to a temporary, and
    // plain auto copies it before the temporary is gone.
    auto half = Nrbf().Header(9).Library(3).Boxed(9, "System.Single", 11, 3).I32(0x3F000000).End();
    EXPECT_EQ(ReadBoxedFloat(half.bytes), std::optional<float>(0.5f));
}

TEST(BoxedValueReader, RefusesEverythingElse)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Takes the stream by value and, through the plain auto return type, gives back a copy, so no
    // reference to the parameter escapes.
    auto boxedTrue = [](Nrbf n) { return n.Boxed(1, "System.Boolean", 1).True(); };
    // Most streams here are one change away from a valid one. In the over-long string the prefix
    // FF FF 7F announces 2,097,151 bytes, far more than follow.
    const Case cases[] = {
        {"a float", Nrbf().Header(1).Boxed(1, "System.Single", 11).I32(0x3F800000).End().bytes},
        {"a bool member typed as an int", Nrbf().Header(1).Boxed(1, "System.Boolean", 8).I32(1).End().bytes},
        {"another member name",
         Nrbf().Header(1).U8(4).I32(1).Text("System.Boolean").I32(1).Text("value").U8(0).U8(1).U8(1).End().bytes},
        {"no object of the root id", boxedTrue(Nrbf().Header(2)).End().bytes},
        {"a string as the root", Nrbf().Header(1).U8(6).I32(1).Text("True").End().bytes},
        {"no message end", boxedTrue(Nrbf().Header(1)).bytes},
        {"bytes after the message end", boxedTrue(Nrbf().Header(1)).End().U8(0).bytes},
        {"version 2.0", boxedTrue(Nrbf().U8(0).I32(1).I32(-1).I32(2).I32(0)).End().bytes},
        {"a library that was never named", Nrbf().Header(1).Boxed(1, "System.Boolean", 1, 5).True().End().bytes},
        {"an object id used twice", boxedTrue(Nrbf().Header(1).U8(6).I32(1).Text("x")).End().bytes},
        {"a method call record", Nrbf().Header(1).U8(21).I32(0).End().bytes},
        {"a string longer than the stream", Nrbf().Header(1).U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0x7F).End().bytes},
        {"a class record pointing at no earlier class", Nrbf().Header(1).U8(1).I32(1).I32(4).True().End().bytes},
        {"no header", Nrbf().Boxed(1, "System.Boolean", 1).True().End().bytes},
        {"nothing", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tests that the optional is empty. A stored false would be a value and would fail here.
        EXPECT_FALSE(ReadBoxedBool(c.bytes));
    }
    // Deep nesting is refused, not followed down the stack.
    Nrbf deep;
    // Member kind 2 makes the value a record of its own, and each of the 100,000 records below
    // opens another inside it. Ids start at 2 because the root has 1, so a repeated id can't be
    // the reason for the refusal.
    deep.Header(1).U8(4).I32(1).Text("System.Boolean").I32(1).Text("m_value").U8(2);
    for (int i = 0; i < 100000; ++i) deep.U8(2).I32(i + 2).Text("N").I32(1).Text("n");
    EXPECT_FALSE(ReadBoxedBool(deep.bytes));
}

TEST_F(SavableValueTest, AnEmptyKeyIsRefused)
{
    try {
        SavableValue<bool> value("", true);
        // Reached only if the constructor returns. The message is compared letter for letter, so
        // rewording it there breaks this test.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "empty playerPrefsPath in savebleValue");
    }
}

} // namespace
