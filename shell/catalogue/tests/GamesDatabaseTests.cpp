/*
 * Tests how GamesDatabase turns a JSON list into records and how GameData sorts a mechanic into a
 * kind. The database cases load short lists through LoadData and then look at the records by id,
 * in walking order, and after a reload or a failed one. The kinds are checked from a table with
 * one row for each mechanic.
 */
#include "shell/catalogue/GamesDatabase.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora {
namespace {

using GamesDatabaseTest = engine::test::EngineTest;

// The icon path is a slash, the cdn, the mechanic, a folder named after the id, then the id with
// .png. The catalog path adds a [platform] folder, which stays in the record as literal text.
TEST_F(GamesDatabaseTest, ThePackedListBecomesRecordsWithTheirPaths)
{
    GamesDatabase database;
    EXPECT_FALSE(database.IsInitialized());
    // The "extra" field belongs to no record and must not make the load fail.
    database.LoadData(R"({"games": [
        {"gameId": "sort_by_size_1", "mechanic": "sort_by_size", "cdn": "v2/", "extra": 1},
        {"gameId": "fakes_1", "mechanic": "fakes", "cdn": ""}]})");
    ASSERT_TRUE(database.IsInitialized());
    ASSERT_EQ(database.Games().size(), 2u);
    const auto& game = database.GetGameData("sort_by_size_1");
    EXPECT_EQ(game.mechanicsGame, "sort_by_size");
    EXPECT_EQ(game.CdnMechanicsGame(), "v2/sort_by_size");
    EXPECT_EQ(game.icon, "/v2/sort_by_size/sort_by_size_1/sort_by_size_1.png");
    EXPECT_EQ(game.catalog, "/v2/sort_by_size/sort_by_size_1/[platform]/sort_by_size_1.json");
    EXPECT_EQ(database.GetGameData("fakes_1").icon, "/fakes/fakes_1/fakes_1.png") << "no cdn: the mechanic follows the slash";
}

// The second "a" replaces the whole record: its path holds both the new mechanic and the new cdn.
TEST_F(GamesDatabaseTest, TheLaterOfTwoEntriesWinsAndAnEmptyListStillInitializes)
{
    GamesDatabase database;
    database.LoadData(R"({"games": [{"gameId": "a", "mechanic": "tap", "cdn": ""},
                                    {"gameId": "a", "mechanic": "maze", "cdn": "v2/"}]})");
    EXPECT_EQ(database.GetGameData("a").catalog, "/v2/maze/a/[platform]/a.json");
    // An empty list is a valid load; it removes "a" instead of leaving the old games in place.
    database.LoadData(R"({"games": []})");
    EXPECT_TRUE(database.IsInitialized());
    EXPECT_TRUE(database.Games().empty());
}

// The ids are out of alphabetical order on purpose of the check: a sorted container would walk
// abc, books_1, tap_1, tap_2 and fail.
TEST_F(GamesDatabaseTest, GamesAreWalkedInTheListsOrderAndAReplacedEntryKeepsItsPlace)
{
    GamesDatabase database;
    database.LoadData(R"({"games": [{"gameId": "tap_2", "mechanic": "tap", "cdn": ""},
                                    {"gameId": "books_1", "mechanic": "books", "cdn": ""},
                                    {"gameId": "tap_1", "mechanic": "tap", "cdn": ""},
                                    {"gameId": "books_1", "mechanic": "books", "cdn": "v2/"},
                                    {"gameId": "abc", "mechanic": "maze", "cdn": ""}]})");
    std::vector<std::string> walked;
    for (const auto& [id, game] : database.Games()) {
        EXPECT_EQ(id, game.gameId);
        walked.push_back(id);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"tap_2", "books_1", "tap_1", "abc"}));
    // The place comes from the first books_1 entry, the content from the later one.
    EXPECT_EQ(database.Games().find("books_1")->second.cdn, "v2/");
    EXPECT_EQ(database.Games().count("tap_1"), 1u);
    EXPECT_TRUE(database.Games().find("nope") == database.Games().end());

    // A reload starts the order again.
    database.LoadData(R"({"games": [{"gameId": "abc", "mechanic": "maze", "cdn": ""},
                                    {"gameId": "tap_2", "mechanic": "tap", "cdn": ""}]})");
    walked.clear();
    for (const auto& [id, game] : database.Games()) walked.push_back(id);
    // Here abc comes before tap_2, the reverse of the first load, so no earlier position survived.
    // The missing books_1 shows that a reload replaces the list and does not merge into it.
    EXPECT_EQ(walked, (std::vector<std::string>{"abc", "tap_2"}));
    EXPECT_FALSE(database.Games().contains("books_1"));
}

TEST_F(GamesDatabaseTest, AnUnknownIdFailsAndBrokenTextEmptiesWithoutInitializing)
{
    GamesDatabase database;
    database.LoadData(R"({"games": [{"gameId": "a", "mechanic": "tap", "cdn": ""}]})");
    EXPECT_THROW(database.GetGameData("b"), std::out_of_range);
    // The failed lookup must not have added an empty record, as operator[] on a standard map
    // would.
    EXPECT_FALSE(database.Games().contains("b"));

    GamesDatabase fresh;
    // Cut off in the middle of the list. Any exception type will do; what counts is the state left
    // behind.
    EXPECT_ANY_THROW(fresh.LoadData("{\"games\": ["));
    EXPECT_FALSE(fresh.IsInitialized());
    // This text is valid JSON but an array where an object is expected, so a wrong shape fails
    // just as broken text does.
    EXPECT_ANY_THROW(database.LoadData("[1, 2]"));
    EXPECT_TRUE(database.Games().empty()) << "emptied before the parse failed";
    EXPECT_TRUE(database.IsInitialized()) << "a reload keeps the flag";
}

// One row of the table. The name becomes the suffix of the test's name, so it must be unique and
// made of letters, digits and underscores.
struct MechanicCase {
    const char* name;
    const char* mechanic;
    CategoryGame category;
    bool isVideos;
};

class GameKindTest : public ::testing::TestWithParam<MechanicCase> {};

// The kind ignores case while IsVideos does not: "Videos" is still of kind Play, yet IsVideos is
// false for it.
TEST_P(GameKindTest, TheKindFollowsTheMechanicInAnyCaseButVideosOnlyExactly)
{
    const auto& c = GetParam();
    auto game = GameData::Make("x", c.mechanic, "");
    EXPECT_EQ(game.CategoriGame(), c.category);
    EXPECT_EQ(game.IsVideos(), c.isVideos);
}

using ::engine::testing::PrintTo; // cases print by their fields
// Three different mechanics lead to Music, and "tap", which matches none of the special ones, gets
// Game.
INSTANTIATE_TEST_SUITE_P(Mechanics, GameKindTest,
                         ::testing::Values(MechanicCase{"books", "books", CategoryGame::Book, false},
                                           MechanicCase{"BooksCapital", "BOOKS", CategoryGame::Book, false},
                                           MechanicCase{"cut_scene", "cut_scene", CategoryGame::Music, false},
                                           MechanicCase{"dancing", "Dancing", CategoryGame::Music, false},
                                           MechanicCase{"instruments", "musical_instruments", CategoryGame::Music, false},
                                           MechanicCase{"videos", "videos", CategoryGame::Play, true},
                                           MechanicCase{"VideosCapital", "Videos", CategoryGame::Play, false},
                                           MechanicCase{"tap", "tap", CategoryGame::Game, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game id has an underscore of its own, so a key cannot be split back at its last one.
TEST(GameDataTest, TheNewMarkKeyJoinsRoomAndGame)
{
    EXPECT_EQ(GameData::CreateNewLableKey("P1", "maze_3"), "P1_maze_3");
}

} // namespace
} // namespace Velmora
