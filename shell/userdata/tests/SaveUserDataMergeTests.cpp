// The fold of two apps' save files: what each changed since the base stays, what neither
// changed comes from the disk.
#include "shell/userdata/SaveUserDataMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora {
namespace {

using Ids = std::vector<std::string>;

LocalData WithRoom(const Ids& games)
{
    LocalData data;
    data.games.push_back({"pack_a", games});
    return data;
}

// A room's games as a set: the disk's, less what this app removed, and what this app added; an
// id the other app removed stays removed, even though this app still holds it unchanged.
TEST(SaveUserDataMergeTest, ARoomsGamesKeepWhatEitherAppAddedOrRemoved)
{
    struct Case {
        const char* what;
        Ids base, mine, onDisk, merged;
    };
    const Case cases[] = {
        {"the other removed one", {"a", "b"}, {"a", "b"}, {"a"}, {"a"}},
        {"this one removed one", {"a", "b"}, {"a"}, {"a", "b"}, {"a"}},
        {"each added one", {"a"}, {"a", "c"}, {"a", "d"}, {"a", "d", "c"}},
        {"the other removed one and this one added one", {"a", "b"}, {"a", "b", "c"}, {"b"}, {"b", "c"}},
        {"both added the same", {}, {"a"}, {"a"}, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LocalData merged = SaveUserDataMerge::Merge(WithRoom(c.base), WithRoom(c.mine), WithRoom(c.onDisk));
        ASSERT_EQ(merged.games.size(), 1u);
        EXPECT_EQ(merged.games[0].games, c.merged);
    }
}

// A room held twice in a list is read as its first entry there, as the store reads it: the
// later entry neither adds to nor takes from the merge.
TEST(SaveUserDataMergeTest, ARoomHeldTwiceInAListStandsForItsFirstEntry)
{
    struct Case {
        const char* what;
        std::vector<DataSaveGame> base, mine, onDisk;
        Ids merged;
    };
    const Case cases[] = {
        {"this app's list holds it twice (it added b)",
         {{"pack_a", {"a"}}},
         {{"pack_a", {"a", "b"}}, {"pack_a", {"z"}}},
         {{"pack_a", {"a"}}},
         {"a", "b"}},
        {"the base holds it twice (the other app added b)",
         {{"pack_a", {"a"}}, {"pack_a", {"a", "b"}}},
         {{"pack_a", {"a"}}},
         {{"pack_a", {"a", "b"}}},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalData base, mine, onDisk;
        base.games = c.base;
        mine.games = c.mine;
        onDisk.games = c.onDisk;
        const LocalData merged = SaveUserDataMerge::Merge(base, mine, onDisk);
        ASSERT_EQ(merged.games.size(), 1u);
        EXPECT_EQ(merged.games[0].roomId, "pack_a");
        EXPECT_EQ(merged.games[0].games, c.merged);
    }
}

// A story's completed-games count only grows: where both apps changed it, the larger stands,
// whichever app holds it; where one did, that one's.
TEST(SaveUserDataMergeTest, AStorysCompletedGamesTakeTheLargerOfTwoChanges)
{
    struct Case {
        int base, mine, onDisk, merged;
    };
    for (const Case& c : {Case{1, 2, 3, 3}, Case{1, 3, 2, 3}, Case{1, 1, 3, 3}, Case{1, 2, 1, 2}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE("base " + std::to_string(c.base) + ", this app " + std::to_string(c.mine) + ", disk " +
                     std::to_string(c.onDisk));
        auto record = [](int completed) {
            LocalData data;
            data.completeData.stories = std::vector<StoryData>{{7, completed}};
            return data;
        };
        const LocalData merged = SaveUserDataMerge::Merge(record(c.base), record(c.mine), record(c.onDisk));
        ASSERT_TRUE(merged.completeData.stories);
        ASSERT_EQ(merged.completeData.stories->size(), 1u);
        EXPECT_EQ(merged.completeData.stories->front().completedGames, c.merged);
    }
}

// A save file of many rooms and a completion record of many stories merge room by room and
// story by story, each in its place: what the other app removed goes, what either added comes
// after, what this app changed in one stays changed.
TEST(SaveUserDataMergeTest, ManyRoomsAndStoriesMergeEachInItsPlace)
{
    constexpr int kRooms = 110000;
    auto room = [](int i) { return "room_" + std::to_string(i); };
    LocalData base;
    base.completeData.stories.emplace();
    for (int i = 0; i < kRooms; ++i) {
        base.games.push_back({room(i), {"g"}});
        base.completeData.stories->push_back({i, 1});
    }
    LocalData mine = base, onDisk = base;
    mine.games[3].games.push_back("m");
    mine.games.push_back({"room_mine", {"m"}});
    (*mine.completeData.stories)[5].completedGames = 2;
    onDisk.games.erase(onDisk.games.begin() + 1);
    onDisk.games.push_back({"room_disk", {"d"}});
    onDisk.completeData.stories->push_back({kRooms, 1});

    const LocalData merged = SaveUserDataMerge::Merge(base, mine, onDisk);
    ASSERT_EQ(merged.games.size(), size_t(kRooms + 1));
    EXPECT_EQ(merged.games[0].roomId, room(0));
    EXPECT_EQ(merged.games[1].roomId, room(2)) << "the other app removed room 1";
    EXPECT_EQ(merged.games[2].roomId, room(3));
    EXPECT_EQ(merged.games[2].games, (Ids{"g", "m"}));
    EXPECT_EQ(merged.games[kRooms - 2].roomId, room(kRooms - 1));
    EXPECT_EQ(merged.games[kRooms - 1].roomId, "room_disk");
    EXPECT_EQ(merged.games[kRooms].roomId, "room_mine");
    ASSERT_TRUE(merged.completeData.stories);
    const auto& stories = *merged.completeData.stories;
    ASSERT_EQ(stories.size(), size_t(kRooms + 1));
    EXPECT_EQ(stories[5].id, 5);
    EXPECT_EQ(stories[5].completedGames, 2);
    EXPECT_EQ(stories[6].completedGames, 1);
    EXPECT_EQ(stories.back().id, kRooms);
}

} // namespace
} // namespace Velmora
