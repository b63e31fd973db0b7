/*
 * Checks how a room's list of entries is split into path games and the segments between endless
 * markers, and how a count of completed games picks a reward from those segments. Most cases build
 * rooms in memory through one helper; the last parses a room from its JSON document and so needs
 * the engine fixture. Room lookup by id and the number taken from an id are covered as well.
 */
#include "shell/catalogue/RegisterCatalogue.h"
#include "shell/catalogue/RoomLearningData.h"

#include "engine/assets/DataAssets.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

std::shared_ptr<RoomLearningData> RoomOf(const std::string& id, std::vector<std::string> entries)
{
    auto room = std::make_shared<RoomLearningData>();
    room->roomId = id;
    for (auto& entry : entries) room->games.push_back({entry, false, false});
    return room;
}

// Without the two markers the path is g1, g2, g3, g4. The first marker closes segment {0, 2}, the
// second {2, 3}, and g4 lies after the last marker, so it belongs to no segment.
const std::vector<std::string> s_entries{"g1", "g2", "endless_game_1", "g3", "endless_game_2", "g4"};

// A reward of -1 goes with the segment {0, 0}: both mean that no segment matches the completed
// count.
struct RewardCase {
    const char* name;
    int completed;
    std::vector<int> shown;
    int reward;
    RewardSegment segment;
};

class RoomRewardTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RoomRewardTest, RewardsFollowTheCompletedPathGames)
{
    const auto& c = GetParam();
    auto room = RoomOf("Room 1", s_entries);
    // A reward is shown once the count reaches its segment's end, so 2 completed gives {0}. The
    // current segment is the one with start < completed <= end: 2 still falls in {0, 2}, 3 falls
    // in {2, 3}, and 4 is past both.
    EXPECT_EQ(room->GetIndexShowReward(c.completed), c.shown);
    EXPECT_EQ(room->GetIndexReward(c.completed), c.reward);
    EXPECT_EQ(room->GetEndelssGameIndex(c.completed), c.segment);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Table, RoomRewardTest,
                         ::testing::Values(RewardCase{"None", 0, {}, -1, {0, 0}},
                                           RewardCase{"One", 1, {}, 0, {0, 2}},
                                           RewardCase{"Two", 2, {0}, 0, {0, 2}},
                                           RewardCase{"Three", 3, {0, 1}, 1, {2, 3}},
                                           RewardCase{"Four", 4, {0, 1}, -1, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoomsTest, MarkersSplitThePathGamesIntoSegments)
{
    auto room = RoomOf("Room 1", s_entries);
    const auto& path = room->GetGamesWithoutEndless();
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[2].gameId, "g3");
    // Two calls must return the same object, so a reference kept from the first call still refers
    // to the room's list after the second.
    EXPECT_EQ(&room->GetGamesWithoutEndless(), &path);
    EXPECT_EQ(room->GetEndlessGames(), (std::vector<RewardSegment>{{0, 2}, {2, 3}}));

    // A marker at the very start gives {0, 0}, and two in a row give {0, 1} and then {1, 1}, so
    // empty segments are kept and still take up an index.
    auto edges = RoomOf("Room 2", {"endless_game_1", "a", "endless_game_2", "endless_game_3", "Endless_game_4"});
    EXPECT_EQ(edges->GetEndlessGames(), (std::vector<RewardSegment>{{0, 0}, {0, 1}, {1, 1}}));
    ASSERT_EQ(edges->GetGamesWithoutEndless().size(), 2u) << "a capital E is a game";
    EXPECT_EQ(edges->GetGamesWithoutEndless()[1].gameId, "Endless_game_4");
    // For a count of 1, only {0, 1} satisfies start < 1 <= end, and it sits at index 1 behind the
    // empty {0, 0}.
    EXPECT_EQ(edges->GetIndexReward(1), 1) << "empty segments never match";
}

TEST(RoomsTest, RoomsAreFoundInAnyCaseAndNumberedByTheirDigits)
{
    RoomsDatabase rooms;
    // "Room 3" and "Room 03" share the number 3 but are different ids, so lookup has to compare
    // the text and not the number.
    rooms.roomsLearning = {RoomOf("Room 1", {}), RoomOf("Room 3", {}), RoomOf("Room 03", {})};
    EXPECT_EQ(rooms.GetLearningRoom("room 3").roomId, "Room 3");
    EXPECT_THROW(rooms.GetLearningRoom("Room 9"), std::out_of_range);
    EXPECT_EQ(rooms.GetLearningRoom("Room 3").GetRoomId(), 3);
    EXPECT_EQ(rooms.GetLearningRoom("ROOM 03").GetRoomId(), 3);
    EXPECT_EQ(RoomOf("Room 12", {})->GetRoomId(), 12);
    // An id with no digits has no number to give, and that is reported by an exception, not by a
    // default value.
    EXPECT_THROW(RoomOf("Room", {})->GetRoomId(), std::invalid_argument);
}

using RoomDocumentTest = engine::test::EngineTest;

TEST_F(RoomDocumentTest, ARoomReadsFromItsDocument)
{
    RegisterCatalogue(engine->GetRegistry());
    std::string error;
    auto room = engine::DataAssets::Parse<RoomLearningData>(
        R"({"type": "RoomLearningData", "fields": {"roomId": "Room 1", "scene": "room_1_scene", "isNew": true,
            "topics": "Colours\nShapes", "games": [{"gameId": "fakes_1", "isNew": true}, {"gameId": "endless_game_1"}]}})",
        &error);
    ASSERT_TRUE(room) << error;
    EXPECT_EQ(room->scene, "room_1_scene");
    // The document lists two games, but the second is an endless marker, which leaves one on the
    // path.
    EXPECT_EQ(room->GetGamesWithoutEndless().size(), 1u);
    EXPECT_TRUE(room->games[0].isNew);
    EXPECT_EQ(room->topics, "Colours\nShapes");
}

} // namespace
} // namespace Velmora
