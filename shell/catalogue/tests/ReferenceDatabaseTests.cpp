/*
 * Checks the catalogue's lookup tables and the record of downloaded games with GoogleTest cases on
 * one shared fixture. The fixture starts the engine and registers the catalogue types, which the
 * cases that parse JSON documents into assets depend on. The avatar and topic cases fill a table
 * in memory and try both a hit and a miss. The record is first turned to text and back on its own,
 * then passed through LocalStorageService, with the engine's Preferences read directly to see what
 * was stored.
 */
#include "shell/accounts/LocalStorageService.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/catalogue/GameMechanicsDatabase.h"
#include "shell/catalogue/GameTopicDatabase.h"
#include "shell/catalogue/ReferenceDatabases.h"
#include "shell/catalogue/RegisterCatalogue.h"

#include "engine/assets/DataAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

class ReferenceDatabaseTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line already reads the engine it
        // prepares.
        EngineTest::SetUp();
        RegisterCatalogue(engine->GetRegistry());
        // The shape checks compare the sprites themselves, so each avatar gets three separately
        // created sprites, all over one shared 1x1 texture.
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        for (const char* name : {"wenbrook", "second"}) {
            AvatarData avatar{name, engine::Sprite::Create(texture, {0, 0, 1, 1}),
                              engine::Sprite::Create(texture, {0, 0, 1, 1}), engine::Sprite::Create(texture, {0, 0, 1, 1})};
            avatars.avatars.push_back(avatar);
        }
    }
    AvatarDatabase avatars;
};

TEST_F(ReferenceDatabaseTest, AvatarsAreFoundByExactNameInEachShape)
{
    const auto& first = avatars.GetAvatar(0);
    EXPECT_EQ(first.name, "wenbrook");
    // Asking for the second avatar matters: a lookup that ignored the name and took index 0 would
    // return another sprite and fail here.
    EXPECT_EQ(avatars.GetAvatar("second", AvatarTypes::CircleMax), avatars.GetAvatar(1).circleMax);
    EXPECT_EQ(avatars.GetAvatar("second", AvatarTypes::CircleMin), avatars.GetAvatar(1).circleMin);
    EXPECT_EQ(avatars.GetAvatar("second", AvatarTypes::Rectangle), avatars.GetAvatar(1).rectangle);
    // A value outside the enum falls back to the rectangle instead of failing.
    EXPECT_EQ(avatars.GetAvatar("second", AvatarTypes(7)), avatars.GetAvatar(1).rectangle) << "past the shapes";
    EXPECT_EQ(avatars.GetAvatar("Wenbrook", AvatarTypes::CircleMax), nullptr);
    // A miss by name gives an entry with an empty name and null sprites, while a bad index throws.
    // With two avatars, 2 is the first index out of range.
    EXPECT_TRUE(avatars.GetAvatar("nobody").name.empty());
    EXPECT_EQ(avatars.GetAvatar("nobody").circleMax, nullptr);
    EXPECT_THROW(avatars.GetAvatar(size_t(2)), std::out_of_range);
}

TEST_F(ReferenceDatabaseTest, OnboardingTablesReadFromTheirDocuments)
{
    std::string error;
    // The second row leaves out Description, and the document must still parse.
    auto ages = engine::DataAssets::Parse<AgeRangeDatabaseScriptable>(
        R"({"type": "AgeRangeDatabaseScriptable", "fields": {"_data": [
            {"MinAge": 2, "MaxAge": 3, "Description": "toddler"}, {"MinAge": 6, "MaxAge": 0}]}})",
        &error);
    ASSERT_TRUE(ages) << error;
    const IDatabase<AgeRangeData>& table = *ages;
    ASSERT_EQ(table.Values().size(), 2u);
    EXPECT_EQ(table.Values()[0].Description, "toddler");
    EXPECT_EQ(table.Values()[1].MinAge, 6);
    auto topics = engine::DataAssets::Parse<TopicsDatabaseScriptable>(
        R"({"type": "TopicsDatabaseScriptable", "fields": {"_data": ["Maths", "Letters"]}})", &error);
    ASSERT_TRUE(topics) << error;
    EXPECT_EQ(topics->Values(), (std::vector<std::string>{"Maths", "Letters"}));
}

TEST_F(ReferenceDatabaseTest, AGamesTopicIsFoundForAnyCaseOfItsId)
{
    GameTopicDatabase topics;
    topics.gamesIdTopic = {{"maze_1", "Logic"}};
    // The stored key is lower case and only the query changes case. An unknown id gives an empty
    // string, not an exception.
    EXPECT_EQ(topics.TopicOf("MAZE_1"), "Logic");
    EXPECT_EQ(topics.TopicOf("maze_1"), "Logic");
    EXPECT_EQ(topics.TopicOf("maze_2"), "");
}

TEST_F(ReferenceDatabaseTest, TheMechanicsListHoldsFortyFourIdsInOrder)
{
    // The checks go by position, so inserting or removing an id ahead of "videos" moves it off
    // index 41.
    const auto& list = GameMechanicsDatabase::MECHANICS_GAMES;
    EXPECT_EQ(list.front(), "alchemy");
    EXPECT_EQ(list[41], "videos");
    EXPECT_EQ(list.back(), "word_family");
}

TEST_F(ReferenceDatabaseTest, ADownloadedGamesEntryIsReplacedAndTheRecordRoundTrips)
{
    DownloadsGamesData record;
    // Assigned first so that the next line has an entry to replace; neither old bundle name may
    // appear in the text below.
    record.data["videos_1"] = {"old_scenes_all.bundle", "common_old.bundle"};
    record.data["videos_1"] = {"videos_1_scenes_all.bundle", "common_a.bundle"};
    const auto text = record.ToJson();
    EXPECT_EQ(text, R"({
  "data": {
    "videos_1": {
      "bundleNameGame": "videos_1_scenes_all.bundle",
      "bundleNameCommon": "common_a.bundle"
    }
  }
})") << "the stored values' one form: indented";
    auto read = DownloadsGamesData::FromJson(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->data.size(), 1u);
    EXPECT_EQ(read->data.at("videos_1").bundleNameGame, "videos_1_scenes_all.bundle");
    EXPECT_FALSE(DownloadsGamesData::FromJson("not json"));
    // Valid JSON of the wrong shape is refused like broken text: the entry is an array where an
    // object is expected. A null "data" is accepted.
    EXPECT_FALSE(DownloadsGamesData::FromJson(R"({"data": {"videos_1": ["a"]}})"));
    EXPECT_TRUE(DownloadsGamesData::FromJson(R"({"data": null})"));
}

TEST_F(ReferenceDatabaseTest, TheDownloadedGamesRecordIsKeptInTheKeyValueStore)
{
    LocalStorageService store;
    const auto key = DownloadsGamesData::StorageKey;
    // The same absent key is read in two ways: the plain type gives an empty record, the optional
    // type gives nothing. The order counts too, since the second read shows that the first one
    // stored no record.
    EXPECT_TRUE(store.GetItem<DownloadsGamesData>(key).Result().data.empty()) << "a new, empty record";
    EXPECT_FALSE(store.GetItem<std::optional<DownloadsGamesData>>(key).Result()) << "no record";

    auto record = store.GetItem<DownloadsGamesData>(key).Result();
    record.data["videos_1"] = {"videos_1_scenes_all.bundle", "common_a.bundle"};
    store.SetItem(key, record).Result();
    EXPECT_EQ(engine::Preferences::GetString("DownloadsGames"), record.ToJson());
    record = store.GetItem<DownloadsGamesData>(key).Result();
    // One field of a stored entry is changed and a second entry added before the whole record is
    // written back. A size of 2 then shows that "videos_1" was updated in place.
    record.data["videos_1"].bundleNameCommon = "common_b.bundle";
    record.data["videos_2"] = {"videos_2_scenes_all.bundle", "common_b.bundle"};
    store.SetItem(key, record).Result();
    const auto read = store.GetItem<DownloadsGamesData>(key).Result();
    ASSERT_EQ(read.data.size(), 2u);
    EXPECT_EQ(read.data.at("videos_1").bundleNameCommon, "common_b.bundle");

    // Writes broken JSON straight to Preferences, past SetItem. Reading it must give an empty
    // record and an error that names the key, not an exception.
    engine::Preferences::SetString("DownloadsGames", "{broken");
    EXPECT_TRUE(store.GetItem<DownloadsGamesData>(key).Result().data.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "DownloadsGames"));
}

} // namespace
} // namespace Velmora
