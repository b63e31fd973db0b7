/*
 * Checks the bytes Write produces and ReadRoot accepts against streams laid out by hand, so a
 * mistake made alike in both directions would still show. ScoreRecord is the reference stream: one
 * test compares Write's output with it and reads it back, another cuts it at each length. The
 * remaining tests look at single bytes at fixed offsets, which hold because the header takes 17
 * bytes, one type byte and four integers.
 */
#include "engine/storage/NrbfRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::nrbf {
namespace {

// Bytes laid out by hand, record by record, as another writer of the format lays them.
struct Bytes {
    std::string out;
    Bytes& U8(int v)
    {
        out.push_back(char(v));
        return *this;
    }
    Bytes& I32(int32_t v)
    {
        // Lowest byte first, so -3 goes out as FD FF FF FF.
        for (int i = 0; i < 4; ++i) out.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Text(std::string_view s)
    {
        // A single length byte serves only up to 127, because a set high bit announces another
        // length byte; kLibrary has 66 characters.
        out.push_back(char(s.size()));
        out.append(s);
        return *this;
    }
};

const std::string kLibrary = "Game.Scores, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string ScoreRecord(int32_t score)
{
    // The 2 given to the library in the second row returns at the end of the class row and ties
    // the class to it.
    return Bytes()
        .U8(0).I32(1).I32(-1).I32(1).I32(0)
        .U8(12).I32(2).Text(kLibrary)
        .U8(5).I32(1).Text("Game.Scores.Record").I32(1).Text("Score").U8(0).U8(8).I32(2)
        .I32(score)
        .U8(11)
        .out;
}

TEST(NrbfRecord, WritesALibraryClassRecordByRecordAndReadsItBack)
{
    ClassObject record{"Game.Scores.Record", kLibrary, {Member::Int32("Score", 7)}};
    EXPECT_EQ(Write(record), ScoreRecord(7));

    auto root = ReadRoot(ScoreRecord(-3));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className, "Game.Scores.Record");
    EXPECT_EQ(root->library, kLibrary);
    ASSERT_NE(root->Find("Score"), nullptr);
    EXPECT_EQ(root->Find("Score")->AsInt32(), -3);
    EXPECT_FALSE(root->Find("Score")->AsBoolean()) << "a member is read only as its own type";
    EXPECT_EQ(root->Find("Other"), nullptr);
}

TEST(NrbfRecord, SystemClassesCarryNoLibraryAndSeveralMembersKeepTheirOrder)
{
    ClassObject settings{"System.Pair", {}, {Member::Boolean("on", true), Member::Single("level", 0.25f)}};
    std::string bytes = Write(settings);
    EXPECT_EQ(bytes[17], char(4)) << "the class record follows the header directly";
    auto root = ReadRoot(bytes);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->library.empty());
    ASSERT_EQ(root->members.size(), 2u);
    EXPECT_EQ(root->members[0].AsBoolean(), true);
    EXPECT_EQ(root->members[1].AsSingle(), 0.25f);
}

TEST(NrbfRecord, LongNamesTakeSevenBitLengthGroups)
{
    std::string name(300, 'n');
    // The length of the library name starts at offset 22: 17 header bytes, one type byte, a
    // four-byte id.
    std::string bytes = Write({"C", name, {Member::Int32("v", 1)}});
    // 300 = 0b10'0101100: the low group with its continuation bit, then 2.
    EXPECT_EQ(uint8_t(bytes[22]), 0xAC);
    EXPECT_EQ(uint8_t(bytes[23]), 0x02);
    auto root = ReadRoot(bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->library, name);
}

TEST(NrbfRecord, AnyCutOfAStreamReadsAsNothing)
{
    std::string whole = ScoreRecord(42);
    // The stream has 134 bytes, so the cuts run from 0 to 133.
    for (size_t n = 0; n < whole.size(); ++n) EXPECT_FALSE(ReadRoot(whole.substr(0, n))) << n << " bytes";
    EXPECT_FALSE(ReadRoot(whole + '\0')) << "bytes after the message end";
    // A string as the root is no class object.
    EXPECT_FALSE(ReadRoot(Bytes().U8(0).I32(1).I32(-1).I32(1).I32(0).U8(6).I32(1).Text("7").U8(11).out));
}

} // namespace
} // namespace engine::nrbf
