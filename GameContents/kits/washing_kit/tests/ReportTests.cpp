/*
 * Pins down the exact text of report entries, lines, lists and separators, and the naming of
 * report files. Lines have a set number of entries that must match their list, and misfits are
 * refused with an exception. Expected strings include trailing separators and line breaks, so a
 * small change in layout shows up here.
 */
#include "GameContents/kits/washing_kit/report/Logger.h"
#include "GameContents/kits/washing_kit/report/TextFileCreator.h"

#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace GameContents::WashingKit::test {
namespace {

// Builds a three-entry line. The "; " follows the last entry too, which is why the expected texts
// end in "; ".
MessageLine Line(const std::string& a, const std::string& b, const std::string& c)
{
    MessageLine line(3, "; ");
    line.AddEntries({{"a", a}, {"b", b}, {"c", c}});
    return line;
}

TEST(ReportTest, LinesJoinTheirEntriesAndListsSortAndSeparate)
{
    EXPECT_EQ(Entry("zone", "body").GetString(), "zone: body");
    MessageLinesList list("Zones", 3);
    list.AddListBlockSeparator(2, 3, "-"); // on an empty list: dropped
    list.AddMessageLine(Line("2", "x", "y"));
    list.AddMessageLine(Line("1", "z", "y"));
    list.AddListBlockSeparator(1, 3, "=");
    list.AddMessageLine(Line("1", "a", "y"));
    EXPECT_EQ(list.GetString(), "Zones\na: 2; b: x; c: y; \na: 1; b: z; c: y; \n===\na: 1; b: a; c: y; \n");
    // Sorts by the first entry, then the second, then the third: rows 2-x-y, 1-z-y, 1-a-y become
    // 1-a-y, 1-z-y, 2-x-y.
    list.SortBy({0, 1, 2});
    EXPECT_EQ(list.list[0].Entries[1].text, "a");
    EXPECT_EQ(list.list[2].Entries[0].text, "2");
    // A list of three entries a line needs three sort keys, each from 0 to 2, so a missing key and
    // the key 3 are both refused.
    EXPECT_THROW(list.SortBy({0, 1}), std::invalid_argument);
    EXPECT_THROW(list.SortBy({0, 1, 3}), std::invalid_argument);
    MessageLine two(2, ",");
    // The width is checked on both levels: a two-entry line does not fit a list of three, and one
    // entry does not fill a line of two.
    EXPECT_THROW(list.AddMessageLine(two), std::invalid_argument);
    EXPECT_THROW(two.AddEntries({{"a", "b"}}), std::invalid_argument);
}

TEST(ReportTest, ANarrowListIsLeftInItsOrderRatherThanSortedByAThirdKeyItHasNot)
{
    // Sorting always takes three keys; a list of two entries a line has no third to read.
    MessageLinesList list("Pairs", 2);
    // Added in descending order, so that a sort by the first entry would be visible.
    for (const char* first : {"b", "a"}) {
        MessageLine line(2, " ");
        line.AddEntries({{"k", first}, {"v", "1"}});
        list.AddMessageLine(line);
    }
    list.SortBy({0, 1});
    ASSERT_EQ(list.list.size(), 2u);
    EXPECT_EQ(list.list[0].Entries[0].text, "b");
    EXPECT_EQ(list.list[1].Entries[0].text, "a");
}

TEST(ReportTest, SeparatorsAreCountedAndBounded)
{
    EXPECT_EQ(SeparatorLine(0).GetString(), "\n\n");
    EXPECT_EQ(SeparatorLine("*", 3, 2).GetString(), "\n***\n\n");
    EXPECT_THROW(SeparatorLine(31), std::invalid_argument);
    // The constraint functions pull a value into range, 40 down to 10 and -3 up to 0, whereas the
    // constructor above throws for 31.
    EXPECT_EQ(MessageLinesList::BlackLinesConstraint(1), 1);
    EXPECT_EQ(MessageLinesList::BlackLinesConstraint(40), 10);
    EXPECT_EQ(MessageLinesList::PatterCountConstraint(-3), 0);
    Logger logger;
    logger.Add(Entry("h", "t"));
    logger.Add(SeparatorLine(1));
    logger.Add(Line("1", "2", "3"));
    // The logger joins its parts in the order added and puts no line break after the last one.
    EXPECT_EQ(logger.GetString(), "h: t\n\na: 1; b: 2; c: 3; ");
}

TEST(ReportTest, AReportIsAlwaysANewFile)
{
    auto folder = engine::test::MakeTempDir("washing-report");
    TextFileCreator writer;
    auto first = writer.CreateFile(folder.string(), "zones", "one");
    auto second = writer.CreateFile(folder.string(), "zones", "two");
    auto third = writer.CreateFile(folder.string(), "zones", "three");
    // The first file takes the plain name, and a number starting at 1 is added once that name is
    // taken.
    EXPECT_EQ(std::filesystem::path(first).filename(), "zones.txt");
    EXPECT_EQ(std::filesystem::path(second).filename(), "zones1.txt");
    EXPECT_EQ(std::filesystem::path(third).filename(), "zones2.txt");
    std::ifstream in(first);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "one") << "the first report is not overwritten";
    // Missing parent folders are not created; failure comes back as an empty path, not as an
    // exception.
    EXPECT_EQ(writer.CreateFile((folder / "missing" / "deeper").string(), "zones", "x"), "");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace GameContents::WashingKit::test
