#include "shell/userdata/tests/UserDataFakes.h"

#include "shell/accounts/JsonCodec.h"
#include "shell/accounts/LocalStorageService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/login/CheckSessions.h"
#include "shell/userdata/UserAccountService.h"
#include "shell/userdata/UserProfilesService.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/StopSignals.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/SecretStore.h"
#include "engine/storage/Preferences.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/testing/SecretLogCheck.h"
#include "engine/testing/CutOffTemporaries.h"
#include "engine/testing/DeniedReads.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/RefusedCalls.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <sys/resource.h>

namespace Velmora {
namespace {

using namespace UserDataTesting;

// Both wait for what the writer thread still writes there, as the store's own reads do.
std::string ReadData(const char* name)
{
    const auto path = engine::Application::PersistentDataPath() / name;
    engine::BackgroundWrites::Wait(path);
    return engine::Files::Read(path).value_or("");
}

bool DataExists(const char* name)
{
    const auto path = engine::Application::PersistentDataPath() / name;
    engine::BackgroundWrites::Wait(path);
    return std::filesystem::exists(path);
}

class UserDataTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        account = std::make_shared<Authorization::UserAccountService>();
        rooms = std::make_shared<RoomsDatabase>();
        auto room = std::make_shared<RoomLearningData>();
        room->roomId = "Room 1";
        for (int i = 1; i <= 7; ++i) room->games.push_back({"g" + std::to_string(i)});
        room->games.push_back({"endless_game_1"});
        rooms->roomsLearning.push_back(room);
        store = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
        storage = std::make_shared<LocalStorageService>(secrets);
        LearningPathController::RoomLearningData = nullptr;
        secretLog.AddAll(std::vector<std::string>{"token-1", "secret-token", "old-token"});
    }
    void TearDown() override
    {
        secretLog.CheckAll();
        if (HasFailure())
            for (const auto& entry : log->Entries()) std::cerr << "log: " << entry.message << "\n";
        LearningPathController::RoomLearningData = nullptr;
        store.reset();
        EngineTest::TearDown();
    }
    // A damaged record kept aside as "localdata.json.damaged-1", then one of the wrong shape as
    // "-2", and the set starts new each time.
    void KeepsADamagedFileAside();
    void SignIn(std::string uuid = "account-1")
    {
        account->SetUUID(uuid);
        account->SetAuthToken("token-1");
    }
    // A disk that keeps up: what the store handed to the writer thread is on it before each frame.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::BackgroundWrites::WaitAll();
            EngineTest::Step();
        }
    }
    // Steps the frame loop for `seconds` of time at 60 frames a second.
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    engine::SecretStore secrets{engine::test::MakeTempDir("velmora-secrets") / "secrets.json"};
    std::shared_ptr<FakeGamesApi> gamesApi = std::make_shared<FakeGamesApi>();
    std::shared_ptr<Authorization::UserAccountService> account;
    std::shared_ptr<RoomsDatabase> rooms;
    std::shared_ptr<FakeBlocker> blocker = std::make_shared<FakeBlocker>();
    std::shared_ptr<FakeInternet> internet = std::make_shared<FakeInternet>();
    std::shared_ptr<FakeMaintenance> maintenance = std::make_shared<FakeMaintenance>();
    std::shared_ptr<FakeGames> games = std::make_shared<FakeGames>();
    std::shared_ptr<SaveUserData> store;
    std::shared_ptr<LocalStorageService> storage;
    // No password, token or code in any log line.
    TestSupport::SecretLogCheck secretLog;
};

// ---------------------------------------------------------------- key-value store

TEST_F(UserDataTest, TheSignInTokenLivesInTheSecretStoreNeverInThePreferences)
{
    storage->SetItem<std::string>("AuthToken", "secret-token").Result();
    engine::Preferences::Save();
    EXPECT_FALSE(engine::Preferences::HasKey("AuthToken"));
    EXPECT_EQ(ReadData("prefs.json").find("secret-token"), std::string::npos);
    EXPECT_EQ(storage->GetItem<std::string>("AuthToken").Result(), "secret-token");
    storage->RemoveItem("AuthToken").Result();
    EXPECT_EQ(storage->GetItem<std::string>("AuthToken").Result(), "");
    EXPECT_FALSE(secrets.Has("AuthToken"));
    for (const auto& entry : log->Entries()) EXPECT_EQ(entry.message.find("secret-token"), std::string::npos);
}

TEST_F(UserDataTest, APlainTokenLeftInThePreferencesIsMovedOnce)
{
    engine::Preferences::SetString("AuthToken", "\"old-token\"");
    LocalStorageService fresh(secrets);
    EXPECT_EQ(fresh.GetItem<std::string>("AuthToken").Result(), "old-token");
    EXPECT_FALSE(engine::Preferences::HasKey("AuthToken"));
    EXPECT_EQ(secrets.Get("AuthToken"), "\"old-token\"");
}

TEST_F(UserDataTest, ValuesAreJsonTextsAndAnUnreadableOneGivesTheDefault)
{
    EXPECT_EQ(storage->GetItem<std::string>("AuthToken").Result(), "");
    EXPECT_FALSE(storage->GetItem<bool>("OnboardingCompleted").Result());
    EXPECT_EQ(storage->GetItem<int>("IsRegisterInProgress").Result(), 0);
    storage->SetItem<std::string>("SelectUDIDUserProfile", "a\"b").Result();
    EXPECT_EQ(engine::Preferences::GetString("SelectUDIDUserProfile"), "\"a\\\"b\"");
    EXPECT_EQ(storage->GetItem<std::string>("SelectUDIDUserProfile").Result(), "a\"b");
    storage->SetItem("LastSelectPlanetMainMenu", 3).Result();
    EXPECT_EQ(storage->GetItem<int>("LastSelectPlanetMainMenu", 1).Result(), 3);
    engine::Preferences::SetString("LastSelectPlanetMainMenu", "");
    EXPECT_EQ(storage->GetItem<int>("LastSelectPlanetMainMenu", 1).Result(), 1);
    engine::Preferences::SetString("OnboardingCompleted", "12");
    EXPECT_TRUE(storage->GetItem<bool>("OnboardingCompleted", true).Result());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not a bool"));

    DownloadsGamesData downloads;
    downloads.data["g1"] = {"game-bundle", "common-bundle"};
    storage->SetItem(DownloadsGamesData::StorageKey, downloads).Result();
    auto back = storage->GetItem<std::optional<DownloadsGamesData>>(DownloadsGamesData::StorageKey).Result();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data["g1"].bundleNameCommon, "common-bundle");
    EXPECT_FALSE(storage->GetItem<std::optional<DownloadsGamesData>>("absent").Result());
}

// A stored whole number outside its item's type (a 32-bit integer here) is no value of that item:
// the default is used and the line says so; the type's own ends are read as stored.
TEST_F(UserDataTest, AStoredWholeNumberOutsideItsTypeGivesTheDefault)
{
    struct Case {
        const char* stored;
        int read;
    };
    for (const Case& c : {Case{"2147483648", 1}, Case{"-2147483649", 1}, Case{"2147483647", 2147483647},
                          Case{"-2147483648", std::numeric_limits<int>::min()}}) {
        SCOPED_TRACE(c.stored);
        log->Clear();
        engine::Preferences::SetString("LastSelectPlanetMainMenu", c.stored);
        EXPECT_EQ(storage->GetItem<int>("LastSelectPlanetMainMenu", 1).Result(), c.read);
        EXPECT_EQ(log->Contains(engine::LogLevel::Error,
                                "[LocalStorageService] the value under 'LastSelectPlanetMainMenu' is not a whole number"),
                  c.read == 1);
    }
}

// ---------------------------------------------------------------- account

TEST_F(UserDataTest, SignedInNeedsBothATokenAndAUuidThatAreNotBlank)
{
    Authorization::UserAccountService service;
    EXPECT_FALSE(service.IsLoggedIn());
    service.SetAuthToken("t");
    EXPECT_FALSE(service.IsLoggedIn());
    service.SetUUID("  ");
    EXPECT_FALSE(service.IsLoggedIn());
    service.SetUUID("u");
    EXPECT_TRUE(service.IsLoggedIn());
    service.SetUserSettings({true, true});
    service.LogOut();
    EXPECT_FALSE(service.IsLoggedIn());
    EXPECT_TRUE(service.UserSettings().emailNewsletterEnabled);
}

// ---------------------------------------------------------------- the store and its files

TEST_F(UserDataTest, ProgressIsKeptPerDataSetInItsOwnFileWithIdsInLowerCase)
{
    store->SetSaveGame("pack_a", "Game_One");
    EXPECT_TRUE(DataExists("localdata.json"));
    EXPECT_FALSE(DataExists("userdata.json"));
    EXPECT_TRUE(store->CheckSaveGame("pack_a", "game_one"));
    EXPECT_TRUE(store->CheckSaveGame("pack_a", "GAME_ONE"));
    EXPECT_FALSE(store->CheckSaveGame("Pack_A", "game_one")) << "room ids compare exactly";
    auto document = nlohmann::json::parse(ReadData("localdata.json"));
    EXPECT_EQ(document["games"][0]["games"][0], "game_one");

    const std::string before = ReadData("localdata.json");
    store->SetSaveGame("pack_a", "GAME_one");
    EXPECT_EQ(ReadData("localdata.json"), before) << "an id already recorded writes nothing";

    SignIn();
    EXPECT_FALSE(store->CheckSaveGame("pack_a", "game_one")) << "signed in, the local set is not seen";
    store->SetSaveGame("pack_b", "g2");
    EXPECT_TRUE(DataExists("userdata.json"));
    account->LogOut();
    EXPECT_FALSE(store->CheckSaveGame("pack_b", "g2"));

    EXPECT_TRUE(store->CheckNewLabel("p1", "label"));
    store->SaveNewLable("p1", "label", false);
    EXPECT_FALSE(store->CheckNewLabel("p1", "label"));
    store->SaveNewLable("p1", "", false);
    EXPECT_FALSE(store->CheckTutorial("p1", "educators"));
    store->SaveTutorial("p1", "educators", true);
    EXPECT_TRUE(store->CheckTutorial("p1", "educators"));
    document = nlohmann::json::parse(ReadData("localdata.json"));
    EXPECT_EQ(document["newLables"][0]["newLables"].size(), 1u);
    EXPECT_FALSE(document.contains("CurrentStoryId")) << "defaults are left out";
    EXPECT_NE(ReadData("localdata.json").find("\n  "), std::string::npos) << "indented";
}

TEST_F(UserDataTest, LoadingRebuildsTheRoomOfTheStoryAndTheOnboardingProfileWins)
{
    EXPECT_TRUE(engine::Files::WriteAtomic(
        engine::Application::PersistentDataPath() / "localdata.json",
        R"({"CurrentStoryId": 4, "currentLearningRoomId": "elsewhere", "_profileUuid": "b",
            "_profiles": [{"uuid": "a", "name": "Ann"}, {"uuid": "b", "name": "Ben"}],
            "_onboardingLocalProfile": {"uuid": "o", "name": "Olli"}})"));
    auto loaded = store->Load(nullptr, {});
    EXPECT_EQ(store->CurrentLearningRoomId(), "Room 4");
    ASSERT_EQ(loaded.loadedProfiles.size(), 1u);
    EXPECT_EQ(loaded.loadedProfiles[0]->name, "Olli");
    EXPECT_EQ(loaded.loadedUuid, "o");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "User profile data save file not found"));

    SignIn();
    loaded = store->Load(nullptr, {});
    EXPECT_EQ(loaded.loadedUuid, "b");
    EXPECT_EQ(loaded.loadedProfiles.size(), 2u);
}

// On every filesystem: where renameat2 has no flags (NFS, FUSE) too, nothing is written over.
TEST_F(UserDataTest, ADamagedFileIsKeptAsideAndTheSetStartsNew)
{
    for (const auto& refused : engine::test::FilesystemRefusals()) {
        SCOPED_TRACE(refused.Name());
        for (const auto& entry : std::filesystem::directory_iterator(engine::Application::PersistentDataPath()))
            if (entry.path().filename().string().starts_with("localdata.json")) std::filesystem::remove_all(entry.path());
        EXPECT_TRUE(engine::test::InChildRefusing(refused, [&] { KeepsADamagedFileAside(); }));
    }
}

void UserDataTest::KeepsADamagedFileAside()
{
    const auto path = engine::Application::PersistentDataPath() / "localdata.json";
    EXPECT_TRUE(engine::Files::WriteAtomic(path, "{\"games\": [ broken"));
    auto loaded = store->Load(nullptr, {});
    EXPECT_TRUE(loaded.loadedProfiles.empty());
    EXPECT_TRUE(DataExists("localdata.json.damaged-1"));
    EXPECT_EQ(ReadData("localdata.json.damaged-1"), "{\"games\": [ broken");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Local data save file not found"));

    EXPECT_TRUE(engine::Files::WriteAtomic(path, R"({"games": 5})"));
    store->Load(nullptr, {});
    EXPECT_TRUE(DataExists("localdata.json.damaged-2")) << "a record of the wrong shape too";
}

// Both save files as this app writes them: their keys, misspellings included, in the files'
// order; a text never set, 0 and false left out.
constexpr const char* kStoredLocalData = R"({
  "CurrentStoryId": 2,
  "_completeData": {
    "profileUUID": "child-1",
    "games": [
      "g1"
    ],
    "packGames": "{\"pack_a\":[\"g1\"]}"
  },
  "_currentRoomId": "pack_a",
  "_onboardingLocalProfile": {
    "uuid": "child-1",
    "name": "Mia",
    "stories": []
  },
  "_profileUuid": "child-1",
  "_profiles": [
    {
      "uuid": "child-1",
      "name": "Mia",
      "currentStoryId": 2,
      "stories": [
        {
          "id": 1,
          "completedGames": 3
        }
      ]
    }
  ],
  "currentLearningRoomId": "Room 2",
  "games": [
    {
      "games": [
        "g1",
        "g2"
      ],
      "roomId": "pack_a"
    }
  ],
  "newLables": [
    {
      "newLables": {
        "g1": true,
        "g2": false
      },
      "profileGuid": "child-1"
    }
  ],
  "tutorials": [
    {
      "profileGuid": "child-1",
      "tutorials": {
        "educators": true
      }
    }
  ]
})";
constexpr const char* kStoredProfileData = R"({
  "CompleteDataCache": [
    {
      "accountUUID": "account-1",
      "data": {
        "profileUUID": "child-1",
        "games": [
          "g3"
        ],
        "stories": [
          {
            "id": 1,
            "completedGames": 4
          }
        ],
        "currentStoryId": 1
      }
    }
  ],
  "NewLabeslAccoundUuid": "account-1",
  "games": [],
  "newLables": [],
  "tutorials": []
})";

TEST_F(UserDataTest, StoredSaveFilesReadAndWriteBackByteForByte)
{
    const auto local = Json::Read<LocalData>(kStoredLocalData);
    EXPECT_EQ(local.profileUuid, "child-1");
    ASSERT_EQ(local.profiles.size(), 1u);
    EXPECT_EQ(local.profiles[0].stories[0].completedGames, 3);
    EXPECT_FALSE(local.newLables[0].newLables.at("g2"));
    EXPECT_EQ(Json::Write(local), kStoredLocalData);

    const auto account = Json::Read<ProfileData>(kStoredProfileData);
    EXPECT_EQ(account.newLabeslAccoundUuid, "account-1");
    ASSERT_EQ(account.completeDataCache.size(), 1u);
    EXPECT_EQ(account.completeDataCache[0].data.currentStoryId, 1);
    EXPECT_EQ(Json::Write(account), kStoredProfileData);

    // A file whose records list their keys in another order reads the same.
    auto reordered = nlohmann::json::parse(kStoredLocalData).dump(1);
    EXPECT_EQ(Json::Write(Json::Read<LocalData>(reordered)), kStoredLocalData);

    // Through the store: what it loads it writes back unchanged.
    const auto path = engine::Application::PersistentDataPath() / "localdata.json";
    EXPECT_TRUE(engine::Files::WriteAtomic(path, kStoredLocalData));
    store->Load(nullptr, {});
    EXPECT_TRUE(store->CheckSaveGame("pack_a", "g2"));
    store->SaveTutorial("child-1", "educators", true); // already so: the set is written again as it is
    store->SetSaveGame("pack_a", "g3");
    auto written = nlohmann::json::parse(ReadData("localdata.json"));
    EXPECT_EQ(written["games"][0]["games"].size(), 3u);
    EXPECT_EQ(written["NewLabeslAccoundUuid"], nullptr);
    EXPECT_EQ(written["_profiles"][0]["name"], "Mia");
}

// Under a file-size limit (ulimit -f) a save that would pass it fails as on a full disk: the
// change is kept in memory, the old file stays whole, one line says so, and the app goes on.
// In a process of its own, since the limit holds for the whole process.
TEST_F(UserDataTest, ASavePastTheFileSizeLimitKeepsTheChangeInMemoryAndTheOldFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    store->SetSaveGame("pack_a", "g1");
    Step();
    const std::string old = ReadData("localdata.json");
    ASSERT_NE(old.find("g1"), std::string::npos);
    auto child = [&] {
        // Room for the file as it is, not for the next game.
        const rlimit limit{rlim_t(old.size() + 8), rlim_t(old.size() + 8)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store->SetSaveGame("pack_a", "a_game_whose_id_does_not_fit_under_the_limit");
        Step();
        const bool inMemory = store->CheckSaveGame("pack_a", "a_game_whose_id_does_not_fit_under_the_limit");
        const bool oldWhole = ReadData("localdata.json") == old;
        const int said = log->Count("SaveUserData: could not write localdata.json; the change is kept in memory");
        std::cerr << "in memory " << inMemory << ", old file whole " << oldWhole << ", said " << said << "\n";
        std::_Exit(inMemory && oldWhole && said == 1 ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "in memory 1, old file whole 1, said 1");
}

// A room of 110,000 finished games (a file well under its cap) is merged with what the file
// holds in a moment: the engine's end, which waits for the write only as long as a stop
// signal's bound, finds it written, every game in its place and the new one last. The bound is
// one a checked build on a busy machine keeps, far below the minutes a merge that searched the
// lists took. In a process of its own, since the end of the test's engine ends it.
TEST_F(UserDataTest, ARoomOfAHundredThousandGamesIsWrittenBeforeTheEnginesEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kGames = 110000;
    auto ids = nlohmann::json::array();
    for (int i = 0; i < kGames; ++i) ids.push_back("game_" + std::to_string(i));
    const auto path = engine::Application::PersistentDataPath() / "localdata.json";
    nlohmann::json saved = {{"games", nlohmann::json::array({{{"games", ids}, {"roomId", "pack_a"}}})}};
    ASSERT_TRUE(engine::Files::WriteAtomic(path, saved.dump(2)));
    auto child = [&] {
        engine::StopSignals::Install(30);
        store->Load(nullptr, {});
        store->SetSaveGame("pack_a", "one_more");
        engine.reset();
        auto written = nlohmann::json::parse(engine::Files::Read(path).value_or(""), nullptr, false);
        auto games = ids;
        games.push_back("one_more");
        const bool kept = written.is_object() && written["games"][0]["games"] == games;
        std::cerr << "written with every game in its place: " << kept << "\n";
        std::_Exit(kept ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "written with every game in its place: 1");
}

TEST_F(UserDataTest, ClearAllDeletesTheJsonFilesAndForgetsTheSetsInMemory)
{
    store->SetSaveGame("pack", "g1");
    SignIn();
    store->SetSaveGame("pack", "g2");
    store->ClearAll();
    EXPECT_FALSE(DataExists("localdata.json"));
    EXPECT_FALSE(DataExists("userdata.json"));
    EXPECT_FALSE(store->CheckSaveGame("pack", "g2"));
    store->SaveTutorial("p", "t", true);
    EXPECT_EQ(ReadData("userdata.json").find("g2"), std::string::npos) << "nothing old is written back";
}

TEST_F(UserDataTest, PathGamesAreCountedAndListedFromTheLearningRoom)
{
    auto& room = rooms->GetLearningRoom("room 1");
    store->SetSaveGame("Room 1", "G1");
    store->SetSaveGame("Room 1", "g3");
    EXPECT_EQ(store->GetCountCompletedStoryGames("Room 1", room.GetGamesWithoutEndless()), 2);
    EXPECT_EQ(store->GetIdRoomStory("Room 1", 10).size(), 7u);
    EXPECT_EQ(store->GetIdRoomStory("Room 1", 2), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_TRUE(store->GetIdRoomStory("Room 1", 0).empty());
}

// ---------------------------------------------------------------- the finish road

class FinishRoadTest : public UserDataTest {
protected:
    void SetUp() override
    {
        UserDataTest::SetUp();
        profile = std::make_shared<Profile>();
        profile->uuid = "child-1";
        store->currentTypeRoom = TypeRoom::KidsZone;
        store->SetCurrentRoomId("pack_a");
        games->gameId = "g1";
    }
    const std::vector<CompleteDataCached>& Cache() const { return store->GetProfileData().completeDataCache; }
    // Signed in, the account set is the one whose room counts.
    void SignedIn()
    {
        SignIn();
        store->SetCurrentRoomId("pack_a");
    }
    // Signed in, four refusals leave a record in the cache; then, offline, the finish of a game
    // the server has none of starts the sync of that record. Gives the posts made before it.
    size_t FinishOfflineBehindACachedRecord()
    {
        SignedIn();
        for (int i = 0; i < 4; ++i) gamesApi->script.push_back(Answer(4000, "refused"));
        store->OnFinish(profile, {profile});
        StepSeconds(13.0f);
        EXPECT_EQ(Cache().size(), 1u);
        const size_t before = gamesApi->posts.size();
        internet->online = false;
        games->gameId = "g2";
        profile->packGames.reset();
        store->OnFinish(profile, {profile});
        return before;
    }

    std::shared_ptr<Profile> profile;
};

TEST_F(FinishRoadTest, SignedOutTheGameIsRecordedOnTheDeviceOnly)
{
    store->OnFinish(profile, {profile});
    Step();
    EXPECT_TRUE(store->CheckSaveGame("pack_a", "g1"));
    const auto& record = store->GetLocalData().completeData;
    ASSERT_TRUE(record.games);
    EXPECT_EQ(*record.games, std::vector<std::string>{"g1"});
    EXPECT_EQ(record.packGames, "{\"pack_a\":[\"g1\"]}");
    EXPECT_TRUE(gamesApi->posts.empty());
    EXPECT_TRUE(log->Contains("Not logged in - do not send Complete!"));
    store->OnFinish(profile, {profile});
    Step();
    EXPECT_EQ(store->GetLocalData().completeData.packGames, "{\"pack_a\":[\"g1\",\"g1\"]}");
}

// A kill just after a finish: its save file's temporary is written, the rename never comes.
// The next start keeps that play when the temporary is whole and drops a cut-off one.
TEST_F(FinishRoadTest, AFinishKilledBeforeItsSaveFileIsRenamedIsKeptAtTheNextStart)
{
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "cut off");
        store->ClearAll();
        store->SetCurrentRoomId("pack_a");
        games->gameId = "g1";
        store->OnFinish(profile, {profile});
        Step();
        games->gameId = "g2";
        {
            auto killed = engine::Files::SystemOperations();
            killed.rename = [whole](const engine::Files::At& from, const engine::Files::At&) {
                // What the killed process left: its temporary, under its own number.
                std::string left = from.path;
                const auto tmp = left.rfind(".tmp");
                left.replace(tmp + 4, left.find('-', tmp) - tmp - 4, "4194304");
                auto text = engine::Files::Read(from.path).value_or("");
                if (!whole) text.resize(text.size() / 2);
                engine::Files::WriteDurably(left, text);
                errno = EIO;
                return -1;
            };
            engine::Files::ScopedOperations kill(killed);
            store->OnFinish(profile, {profile});
            Step();
        }
        auto next = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
        next->Load(nullptr, {});
        EXPECT_TRUE(next->CheckSaveGame("pack_a", "g1"));
        EXPECT_EQ(next->CheckSaveGame("pack_a", "g2"), whole);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(engine::Application::PersistentDataPath()))
            if (const auto name = entry.path().filename().string(); name.starts_with("localdata.json") && !name.ends_with(".lock"))
                names.push_back(name);
        std::sort(names.begin(), names.end());
        // The lock stays; a whole temporary is in the file's place, each cut-off one (the finish
        // may have written the file more than once) is set aside.
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], "localdata.json");
        EXPECT_EQ(names.size() == 1, whole) << testing::PrintToString(names);
        for (size_t i = 1; i < names.size(); ++i) {
            EXPECT_TRUE(names[i].starts_with("localdata.json.tmp4194304-") && names[i].ends_with(".damaged-1")) << names[i];
            std::filesystem::remove(engine::Application::PersistentDataPath() / names[i]);
        }
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                                  whole ? "SaveUserData: took localdata.json.tmp4194304-" : "SaveUserData: set aside localdata.json.tmp4194304-"));
    }
}

// A save file this run may not open (another user's file, a mode set by hand) is not damaged:
// it stays where it is byte for byte, with the newer record a killed writer left beside it, one
// line says so, the run's plays count for the rest of the run, also after the store loads
// again, and no write of the run, nor its end, goes over it.
TEST_F(FinishRoadTest, ASaveFileThatCannotBeOpenedIsLeftAsItIsAndTheRunsPlaysAreKeptInMemory)
{
    struct SaveFile {
        const char* name;
        bool signedIn; // its set is the active one
    };
    for (const auto& file : {SaveFile{"localdata.json", false}, SaveFile{"userdata.json", true}}) {
        for (const auto& [error, code] : engine::test::DenialErrors()) {
            SCOPED_TRACE(std::string(file.name) + ", " + error);
            store->ClearAll();
            account->LogOut();
            if (file.signedIn) SignedIn();
            store->SetCurrentRoomId("pack_a");
            games->gameId = "g1";
            store->OnFinish(profile, {profile});
            Step();
            const auto path = engine::Application::PersistentDataPath() / file.name;
            engine::BackgroundWrites::WaitAll();
            const auto record = engine::test::BytesOf(path);
            ASSERT_TRUE(record);
            const auto temporary = engine::test::DeadWritersTemporary(path);
            ASSERT_TRUE(engine::Files::WriteDurably(temporary, R"({"games": [{"roomId": "pack_a", "games": ["g1", "g9"]}]})"));
            std::filesystem::last_write_time(temporary, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
            {
                engine::Files::ScopedOperations denied(engine::test::DeniedReads(path, code));
                log->Clear();
                auto next = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
                next->currentTypeRoom = TypeRoom::KidsZone;
                next->Load(nullptr, {});
                EXPECT_FALSE(next->CheckSaveGame("pack_a", "g1")) << "what it holds cannot be read";
                next->SetCurrentRoomId("pack_a");
                games->gameId = "g2";
                next->OnFinish(profile, {profile});
                Step();
                EXPECT_TRUE(next->CheckSaveGame("pack_a", "g2")) << "the play counts in this run";
                next->SaveNewLable("child-1", "label", false);
                next->Save();
                next->Load(nullptr, {}); // as at a sign-out
                EXPECT_TRUE(next->CheckSaveGame("pack_a", "g2")) << "and still after the store loads again";
                EXPECT_FALSE(next->CheckNewLabel("child-1", "label"));
                Step();
                next.reset(); // the run's end
                engine::BackgroundWrites::WaitAll();
                EXPECT_EQ(log->Count(path.string()), 1) << "one line says it cannot be read";
                EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SaveUserData: cannot read " + path.string() +
                                                                       "; it is left as it is"));
            }
            EXPECT_EQ(engine::test::BytesOf(path), record);
            EXPECT_EQ(engine::test::BesideRecord(path), std::vector<std::string>{temporary.filename().string()})
                << "nothing kept aside, the cut-off write left for a run that can read the file";
            std::filesystem::remove(temporary);
        }
    }
}

// A save file this run could not open at one load and can at the next (a sign-in or a sign-out
// loads the store again) is the store's own again: the plays since are saved to it.
TEST_F(FinishRoadTest, ASaveFileReadableAgainAtAReloadIsSavedAgain)
{
    struct SaveFile {
        const char* name;
        bool signedIn; // its set is the active one
    };
    for (const auto& file : {SaveFile{"localdata.json", false}, SaveFile{"userdata.json", true}}) {
        SCOPED_TRACE(file.name);
        store->ClearAll();
        account->LogOut();
        if (file.signedIn) SignedIn();
        store->SetCurrentRoomId("pack_a");
        games->gameId = "g1";
        store->OnFinish(profile, {profile});
        Step();
        engine::BackgroundWrites::WaitAll();
        const auto path = engine::Application::PersistentDataPath() / file.name;
        auto next = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
        next->currentTypeRoom = TypeRoom::KidsZone;
        {
            engine::Files::ScopedOperations denied(engine::test::DeniedReads(path));
            next->Load(nullptr, {});
            EXPECT_FALSE(next->CheckSaveGame("pack_a", "g1")) << "what it holds cannot be read";
        }
        next->Load(nullptr, {}); // as at a sign-in or a sign-out, the file readable again
        EXPECT_TRUE(next->CheckSaveGame("pack_a", "g1"));
        next->SetCurrentRoomId("pack_a");
        games->gameId = "g2";
        next->OnFinish(profile, {profile});
        Step();
        engine::BackgroundWrites::WaitAll();
        const auto saved = engine::test::BytesOf(path);
        ASSERT_TRUE(saved);
        EXPECT_NE(saved->find("\"g2\""), std::string::npos) << "the play since is saved: " << *saved;
        EXPECT_NE(saved->find("\"g1\""), std::string::npos) << "with what was saved before";
        next.reset();
    }
}

// What a writer killed part-way may leave beside the save file (over the file's cap, a record
// followed by zeros, a 3 GB file, a whole newer record): only a temporary the store would load
// replaces the file; any other is set aside and the games saved before are all there.
TEST_F(FinishRoadTest, ACutOffSaveFileReplacesTheSavedGamesOnlyWhenTheStoreWouldLoadIt)
{
    const auto file = engine::Application::PersistentDataPath() / "localdata.json";
    store->SetCurrentRoomId("pack_a");
    store->OnFinish(profile, {profile});
    Step();
    const std::string kept = ReadData("localdata.json");
    games->gameId = "g2";
    store->OnFinish(profile, {profile});
    Step();
    const std::string newer = ReadData("localdata.json");
    ASSERT_NE(newer, kept);
    for (const auto& c : engine::test::CutOffTemporaries(newer, std::size_t(16) << 20)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::Files::WriteAtomic(file, kept));
        engine::test::LeaveCutOffTemporary(c, file);
        log->Clear();
        auto next = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
        next->Load(nullptr, {});
        EXPECT_TRUE(next->CheckSaveGame("pack_a", "g1")) << "the games saved before are there";
        EXPECT_EQ(next->CheckSaveGame("pack_a", "g2"), c.taken);
        const auto left = engine::test::DeadWritersTemporary(file);
        EXPECT_FALSE(std::filesystem::exists(left));
        EXPECT_EQ(std::filesystem::exists(left.string() + ".damaged-1"), !c.taken) << "set aside";
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning, "SaveUserData: set aside localdata.json.tmp4194304-0"), !c.taken);
        EXPECT_FALSE(log->Contains("Local data save file not found"));
        std::filesystem::remove(left.string() + ".damaged-1");
    }
}

// A disk that holds the finish's write: frames go on meanwhile, nothing of it is forced to the
// disk on the frame thread, and the play counts (the road goes on: the upload, or the note that
// nobody is signed in) only once the record is on the disk.
TEST_F(FinishRoadTest, AHeldWriteHoldsUpNoFrameAndThePlayCountsOnceItIsOnTheDisk)
{
    const auto frameThread = std::this_thread::get_id();
    settleWritesEachFrame = false; // the frames must go on while the write is held
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        store->ClearAll();
        if (signedIn) SignedIn();
        store->SetCurrentRoomId("pack_a");
        const char* file = signedIn ? "userdata.json" : "localdata.json";
        auto counted = [&] {
            return signedIn ? !gamesApi->posts.empty() : log->Contains("Not logged in - do not send Complete!");
        };
        std::mutex mutex;
        std::condition_variable wake;
        bool held = true;
        int onFrameThread = 0, heldWrites = 0;
        auto slow = engine::Files::SystemOperations();
        const auto real = slow;
        slow.fsync = [&, real](int fd) {
            {
                std::unique_lock lock(mutex);
                if (std::this_thread::get_id() == frameThread) {
                    ++onFrameThread;
                } else {
                    ++heldWrites;
                    wake.notify_all();
                    wake.wait(lock, [&] { return !held; });
                }
            }
            return real.fsync(fd);
        };
        auto release = [&] {
            {
                std::lock_guard lock(mutex);
                held = false;
            }
            wake.notify_all();
        };
        engine::Files::ScopedOperations hooked(slow);
        // Whatever fails below, the writer is let go and done before the disk's calls are restored.
        struct Let {
            std::function<void()> go;
            ~Let()
            {
                go();
                engine::BackgroundWrites::WaitAll();
            }
        } let{release};

        store->OnFinish(profile, {profile});
        {
            // Until the writer thread holds the record (unless it was written here instead).
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return heldWrites > 0 || onFrameThread > 0; });
        }
        for (int i = 0; i < 30; ++i) EngineTest::Step();
        EXPECT_TRUE(store->CheckSaveGame("pack_a", "g1"));
        EXPECT_FALSE(counted()) << "counted before its record is on the disk";
        EXPECT_FALSE(std::filesystem::exists(engine::Application::PersistentDataPath() / file));
        release();
        // The writer runs on the clock, the frames as fast as they step: the test (not the
        // frame thread) waits for the disk before the frames that take the news.
        engine::BackgroundWrites::WaitAll();
        EXPECT_TRUE(StepUntil(counted, 600));
        {
            std::lock_guard lock(mutex);
            EXPECT_EQ(onFrameThread, 0);
        }
        EXPECT_NE(engine::Files::Read(engine::Application::PersistentDataPath() / file).value_or("").find("g1"),
                  std::string::npos);
    }
}

// A store made while the last one's record is still being written reads that record.
TEST_F(FinishRoadTest, AStoreLoadedWhileTheRecordIsBeingWrittenReadsIt)
{
    store->OnFinish(profile, {profile});
    auto next = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
    next->Load(nullptr, {});
    EXPECT_TRUE(next->CheckSaveGame("pack_a", "g1"));
}

TEST_F(FinishRoadTest, AnAcceptedPostLeavesNothingCached)
{
    SignedIn();
    store->OnFinish(profile, {profile});
    Step();
    ASSERT_EQ(gamesApi->posts.size(), 1u);
    EXPECT_EQ(gamesApi->posts[0].profileUUID, "child-1");
    EXPECT_TRUE(Cache().empty());
    EXPECT_EQ(ReadData("userdata.json").find("child-1"), std::string::npos);
}

TEST_F(FinishRoadTest, OfflineTheRecordIsCachedAndGoesOutReconciledBeforeTheNextOne)
{
    SignIn();
    store->currentTypeRoom = TypeRoom::LearningPath;
    store->SetCurrentRoomId("Room 1");
    store->SetCurrentStoryId(1);
    LearningPathController::RoomLearningData = rooms->roomsLearning[0];
    internet->online = false;
    store->OnFinish(profile, {profile});
    Step();
    ASSERT_EQ(Cache().size(), 1u);
    EXPECT_TRUE(gamesApi->posts.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Failed to save progress: Unexpected error occurred"));
    // A record from an older version claims more games than the room has.
    auto text = ReadData("userdata.json");
    auto document = nlohmann::json::parse(text);
    document["CompleteDataCache"][0]["data"]["stories"][0]["completedGames"] = 9;
    EXPECT_TRUE(engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "userdata.json", document.dump()));
    store->Load(nullptr, {profile});

    internet->online = true;
    games->gameId = "g2";
    store->OnFinish(profile, {profile});
    Step(2);
    ASSERT_EQ(gamesApi->posts.size(), 2u);
    const auto& first = gamesApi->posts[0];
    ASSERT_TRUE(first.stories);
    EXPECT_EQ((*first.stories)[0].completedGames, 7) << "9 of 7 is sent as 7";
    EXPECT_EQ(first.games->size(), 7u) << "the room's games up to the count";
    EXPECT_TRUE(Cache().empty());
}

TEST_F(FinishRoadTest, ARefusedPostIsTriedThreeTimesMoreWithGrowingPausesThenStaysCached)
{
    SignedIn();
    for (int i = 0; i < 4; ++i) gamesApi->script.push_back(Answer(4000, "refused"));
    store->OnFinish(profile, {profile});
    Step();
    EXPECT_EQ(gamesApi->posts.size(), 2u) << "the first retry at once";
    EXPECT_TRUE(blocker->Holds("SaveUserData.Resave"));
    StepSeconds(1.9f);
    EXPECT_EQ(gamesApi->posts.size(), 2u);
    StepSeconds(0.2f);
    EXPECT_EQ(gamesApi->posts.size(), 3u) << "2 s after the first failure";
    StepSeconds(4.1f);
    EXPECT_EQ(gamesApi->posts.size(), 4u) << "4 s after the second";
    StepSeconds(5.0f);
    EXPECT_TRUE(blocker->Holds("SaveUserData.Resave")) << "the 6 s pause";
    StepSeconds(1.4f);
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_EQ(gamesApi->posts.size(), 4u);
    EXPECT_EQ(Cache().size(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Failed to resave progress: refused"));
}

TEST_F(FinishRoadTest, MaintenanceStopsTheTriesAndKeepsTheRecord)
{
    SignedIn();
    gamesApi->script.push_back(Answer(5030));
    store->OnFinish(profile, {profile});
    Step();
    EXPECT_EQ(gamesApi->posts.size(), 1u);
    EXPECT_EQ(maintenance->requests, std::vector<std::string>{"SaveUserData"});
    EXPECT_EQ(Cache().size(), 1u);

    // The next finish syncs the cached record first; maintenance there keeps the new one too.
    gamesApi->script.push_back(Answer(5030));
    games->gameId = "g2";
    store->OnFinish(profile, {profile});
    Step();
    ASSERT_EQ(Cache().size(), 1u);
    auto packs = Cache()[0].data.packGames.value_or("");
    EXPECT_NE(packs.find("g2"), std::string::npos) << "the new completion is not dropped";
    EXPECT_FALSE(blocker->IsOn());
}

TEST_F(FinishRoadTest, OfflineDuringTheSyncItWaitsABoundedTimeAndReleasesTheScreen)
{
    const size_t before = FinishOfflineBehindACachedRecord();
    Step();
    EXPECT_TRUE(blocker->Holds("SaveUserData.TryToSyncProgress"));
    StepSeconds(SaveUserData::OfflineWaitSeconds + 2.0f);
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_EQ(gamesApi->posts.size(), before);
    EXPECT_EQ(Cache().size(), 1u);
}

TEST_F(FinishRoadTest, TheCachedRecordGoesOutInTheFrameTheInternetComesBack)
{
    const size_t before = FinishOfflineBehindACachedRecord();
    StepSeconds(0.5f);
    EXPECT_EQ(gamesApi->posts.size(), before);
    internet->online = true;
    Step();
    EXPECT_GT(gamesApi->posts.size(), before) << "the internet is looked at again every millisecond";
}

TEST_F(FinishRoadTest, TwoOverlappingFinishesBothReachTheServer)
{
    SignedIn();
    gamesApi->hold = true;
    store->OnFinish(profile, {profile});
    Step();
    ASSERT_EQ(gamesApi->posts.size(), 1u);
    games->gameId = "g2";
    store->SetCurrentRoomId("pack_b");
    auto second = std::make_shared<Profile>(*profile);
    second->packGames = "{\"pack_a\":[\"g1\"]}"; // the server already counts the first one
    store->OnFinish(profile, {second});
    Step();
    // The second's sync found the first still cached and outdated, then posted the merged entry.
    ASSERT_GE(gamesApi->posts.size(), 2u);
    const auto& merged = gamesApi->posts.back();
    EXPECT_NE(merged.packGames.value_or("").find("g2"), std::string::npos);
    gamesApi->Release(0, Answer(0));
    Step();
    ASSERT_EQ(Cache().size(), 1u) << "the first answer does not remove the second finish";
    for (size_t i = 1; i < gamesApi->held.size(); ++i) gamesApi->Release(i, Answer(0));
    Step();
    EXPECT_TRUE(Cache().empty());
}

// Two apps on one data folder (a desktop can start two): each keeps its whole record in memory,
// and each write folds in what the other wrote since, so no finished game of either is lost.
TEST_F(FinishRoadTest, TwoAppsOnOneDataFolderKeepEachOthersFinishedGames)
{
    Profile guest;
    guest.uuid = "child-1";
    guest.name = "Mia";
    store->UpdateOnboardingProfile(guest);
    store->SaveNewLable("child-1", "seen-by-both", true);
    Step();
    auto otherGames = std::make_shared<FakeGames>();
    auto other = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, otherGames);
    for (auto* app : {store.get(), other.get()}) {
        app->Load(nullptr, {});
        app->currentTypeRoom = TypeRoom::KidsZone;
        app->SetCurrentRoomId("pack_a");
    }

    games->gameId = "tap_eggs";
    store->OnFinish(profile, {profile});
    store->SaveNewLable("child-1", "first-only", false);
    Step();
    otherGames->gameId = "fill_the_row";
    other->OnFinish(profile, {profile});
    other->SaveTutorial("child-1", "second-only", true);
    other->SaveNewLable("child-1", "seen-by-both", false); // the later writer's value
    Step();
    // The first app writes again after the second: the second's games stay too.
    games->gameId = "tap_eggs";
    store->SetCurrentRoomId("pack_b");
    store->OnFinish(profile, {profile});
    Step();

    SaveUserData fresh(gamesApi, account, rooms, blocker, internet, maintenance, games);
    fresh.Load(nullptr, {});
    EXPECT_TRUE(fresh.CheckSaveGame("pack_a", "tap_eggs"));
    EXPECT_TRUE(fresh.CheckSaveGame("pack_a", "fill_the_row"));
    EXPECT_TRUE(fresh.CheckSaveGame("pack_b", "tap_eggs"));
    const auto& record = fresh.GetLocalData().completeData;
    ASSERT_TRUE(record.games);
    EXPECT_EQ(*record.games, (std::vector<std::string>{"tap_eggs", "fill_the_row", "tap_eggs"}));
    EXPECT_EQ(record.packGames, "{\"pack_a\":[\"tap_eggs\",\"fill_the_row\"],\"pack_b\":[\"tap_eggs\"]}");
    EXPECT_FALSE(fresh.CheckNewLabel("child-1", "first-only"));
    EXPECT_FALSE(fresh.CheckNewLabel("child-1", "seen-by-both"));
    EXPECT_TRUE(fresh.CheckTutorial("child-1", "second-only"));
    ASSERT_TRUE(fresh.GetOnboardingProfile());
    EXPECT_EQ(fresh.GetOnboardingProfile()->name, "Mia");
    EXPECT_FALSE(log->Contains("could not write"));
}

// Two apps started on a save file that holds a finished game each read it as their base: what
// they loaded is no change of theirs, so each write adds its own new game and the saved one
// stays once.
TEST_F(FinishRoadTest, TwoAppsStartedOnASavedGameKeepItOnceAndBothNewOnes)
{
    games->gameId = "tap_eggs";
    store->OnFinish(profile, {profile});
    Step();
    std::shared_ptr<FakeGames> played[2] = {std::make_shared<FakeGames>(), std::make_shared<FakeGames>()};
    std::shared_ptr<SaveUserData> apps[2];
    for (int i = 0; i < 2; ++i) {
        apps[i] = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, played[i]);
        apps[i]->Load(nullptr, {});
        apps[i]->currentTypeRoom = TypeRoom::KidsZone;
        apps[i]->SetCurrentRoomId("pack_a");
    }
    const char* newGames[2] = {"fill_the_row", "count_the_ducks"};
    for (int i = 0; i < 2; ++i) {
        played[i]->gameId = newGames[i];
        apps[i]->OnFinish(profile, {profile});
        Step();
    }

    SaveUserData fresh(gamesApi, account, rooms, blocker, internet, maintenance, games);
    fresh.Load(nullptr, {});
    const auto& record = fresh.GetLocalData().completeData;
    ASSERT_TRUE(record.games);
    EXPECT_EQ(*record.games, (std::vector<std::string>{"tap_eggs", "fill_the_row", "count_the_ducks"}));
    for (const char* game : {"tap_eggs", "fill_the_row", "count_the_ducks"}) EXPECT_TRUE(fresh.CheckSaveGame("pack_a", game)) << game;
}

// What a set removes stays removed when the other app, which never changed it, writes next;
// what the other app changed since stays changed.
TEST_F(UserDataTest, AWriteFoldsInOnlyWhatTheOtherAppChanged)
{
    SignIn();
    store->SetSaveGame("Room 1", "g1");
    store->SaveTutorial("child-1", "old", true);
    Step();
    auto other = std::make_shared<SaveUserData>(gamesApi, account, rooms, blocker, internet, maintenance, games);
    other->Load(nullptr, {});
    // The first app starts its sets afresh (the developer console's reset): what they held goes.
    store->ClearAll();
    store->SetSaveGame("Room 2", "g5");
    Step();
    other->SaveTutorial("child-2", "new", true);
    Step();
    SaveUserData fresh(gamesApi, account, rooms, blocker, internet, maintenance, games);
    fresh.Load(nullptr, {});
    EXPECT_TRUE(fresh.CheckSaveGame("Room 2", "g5"));
    EXPECT_TRUE(fresh.CheckTutorial("child-2", "new"));
    // The other app's copy of what went, which it never changed, does not bring it back.
    EXPECT_FALSE(fresh.CheckSaveGame("Room 1", "g1"));
    EXPECT_FALSE(fresh.CheckTutorial("child-1", "old"));
}

TEST_F(FinishRoadTest, LoadRemoteRebuildsTheAccountSetFromTheProfile)
{
    SignIn();
    auto profiles = std::make_shared<FakeProfilesApi>();
    auto service = std::make_shared<UserProfilesService>(profiles, account, store, internet, maintenance, storage);
    Profile server;
    server.uuid = "child-1";
    server.currentStoryId = 1;
    server.stories.push_back({1, 3});
    server.packGames = "{\"pack_x\":[\"a\",\"b\"]}";
    service->LoadProfiles(std::vector<Profile>{server});
    store->SetSaveGame("old", "stale");
    auto result = store->LoadRemote(true);
    Step();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result().first);
    EXPECT_EQ(profiles->downloads, 0) << "no cache to sync: no download";
    EXPECT_FALSE(store->CheckSaveGame("old", "stale"));
    EXPECT_TRUE(store->CheckSaveGame("Room 1", "g3"));
    EXPECT_FALSE(store->CheckSaveGame("Room 1", "g4"));
    EXPECT_TRUE(store->CheckSaveGame("pack_x", "b"));
    EXPECT_EQ(store->CurrentRoomId(), "Room 1");
}

// ---------------------------------------------------------------- child profiles

class ProfilesTest : public UserDataTest {
protected:
    void SetUp() override
    {
        UserDataTest::SetUp();
        service = std::make_shared<UserProfilesService>(profilesApi, account, store, internet, maintenance, storage);
    }
    std::shared_ptr<FakeProfilesApi> profilesApi = std::make_shared<FakeProfilesApi>();
    std::shared_ptr<UserProfilesService> service;
};

TEST_F(ProfilesTest, AFirstStartSelectsNothing)
{
    service->Initialize();
    EXPECT_EQ(service->Current(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "targetProfile is null"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Local data save file not found"));
}

TEST_F(ProfilesTest, LocalProfilesAreMadeSelectedAndDeletedOnTheDevice)
{
    auto create = service->CreateProfileAsync("Ann", "01/02/2020", "fox");
    ASSERT_TRUE(create.IsCompleted());
    EXPECT_TRUE(create.Result());
    auto ann = service->Current();
    ASSERT_TRUE(ann && ann->uuid);
    EXPECT_EQ(ann->uuid->size(), 36u);
    service->CreateProfileAsync("Ben", "", "owl").Result();
    EXPECT_EQ(service->Current()->name, "Ben");
    EXPECT_FALSE(UserDataExtensions::GetDoesTheSelectedNameExist(service.get(), "ann"));
    EXPECT_TRUE(UserDataExtensions::GetDoesTheSelectedNameExist(service.get(), "Ann"));

    EXPECT_TRUE(service->DeleteProfileAsync(*service->Current()->uuid).Result());
    EXPECT_EQ(service->Current(), ann) << "the selection moves off the deleted profile";
    EXPECT_EQ(nlohmann::json::parse(ReadData("localdata.json"))["_profileUuid"], *ann->uuid);

    // After a restart the deleted profile stays deleted.
    auto again = std::make_shared<UserProfilesService>(profilesApi, account, store, internet, maintenance, storage);
    again->Initialize();
    ASSERT_EQ(again->Profiles().size(), 1u);
    EXPECT_EQ(again->Profiles()[0]->name, "Ann");
}

TEST_F(ProfilesTest, TheServersRefusalsAreFailures)
{
    SignIn();
    profilesApi->createStatuses = {4125};
    auto create = service->CreateProfileAsync("Fourth", "", "fox");
    Step(3);
    ASSERT_TRUE(create.IsCompleted());
    EXPECT_FALSE(create.Result()) << "the limit answer creates nothing";
    ASSERT_TRUE(engine::NativeDialogs::Top());
    EXPECT_EQ(engine::NativeDialogs::Top()->message, UserProfilesService::ProfilesLimitMessage);
    engine::NativeDialogs::Answer(0);
    Step(2);

    profilesApi->deleteStatus = 4124;
    auto remove = service->DeleteProfileAsync("x");
    Step(3);
    ASSERT_TRUE(engine::NativeDialogs::Top());
    EXPECT_EQ(engine::NativeDialogs::Top()->title, "Delete profile error");
    engine::NativeDialogs::Answer(0);
    Step(3);
    ASSERT_TRUE(remove.IsCompleted());
    EXPECT_FALSE(remove.Result());
}

TEST_F(ProfilesTest, MigrationKeepsTheProfilesTheServerRefused)
{
    service->CreateProfileAsync("Ann", "", "fox").Result();
    service->CreateProfileAsync("Ben", "", "owl").Result();
    auto ann = service->Profiles()[0];
    auto ben = service->Profiles()[1];
    const auto benId = ben->uuid;
    SignIn();
    profilesApi->createStatuses = {0, 4000};
    auto migrate = service->TryMigrateLocalProfilesAsync();
    ASSERT_TRUE(migrate.IsCompleted());
    EXPECT_FALSE(migrate.Result());
    ASSERT_EQ(service->Profiles().size(), 2u);
    EXPECT_EQ(ann->uuid, "server-Ann");
    EXPECT_EQ(service->Profiles()[1], ben);
    EXPECT_EQ(ben->uuid, benId) << "kept on the device under its own id";
    EXPECT_EQ(service->Current(), ben);
}

TEST_F(ProfilesTest, SignedInButOfflineChangesAreRefused)
{
    SignIn();
    internet->online = false;
    auto create = service->CreateProfileAsync("Ann", "", "fox");
    Step(2);
    ASSERT_TRUE(engine::NativeDialogs::Top());
    EXPECT_EQ(engine::NativeDialogs::Top()->message, Native::NativeDialogUtils::s_noInternetMessage);
    engine::NativeDialogs::Answer(0);
    Step(3);
    ASSERT_TRUE(create.IsCompleted());
    EXPECT_FALSE(create.Result());
    EXPECT_TRUE(service->Profiles().empty());
}

TEST_F(ProfilesTest, ADownloadedListSelectsTheRememberedProfileOrTheFirst)
{
    SignIn();
    Profile a, b;
    a.uuid = "a";
    b.uuid = "b";
    storage->SetItem<std::string>("SelectUDIDUserProfile", "b").Result();
    service->LoadProfiles(std::vector<Profile>{a, b});
    EXPECT_EQ(service->Current()->uuid, "b");
    storage->SetItem<std::string>("SelectUDIDUserProfile", "gone").Result();
    service->LoadProfiles(std::vector<Profile>{a, b});
    EXPECT_EQ(service->Current()->uuid, "a");
    service->LoadProfiles(std::vector<Profile>{});
    EXPECT_EQ(service->Current()->uuid, "a");
}

// The account's list, loaded while the onboarding's child stands in, is the list from then on:
// stored, it is saved in the children's place with the selection it brought.
TEST_F(ProfilesTest, TheAccountsListLoadedWhileTheOnboardingsChildStandsInIsSavedWithItsSelection)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "localdata.json",
                                           R"({"_profileUuid": "b",
        "_profiles": [{"uuid": "a", "name": "Ann", "stories": []}, {"uuid": "b", "name": "Ben", "stories": []}],
        "_onboardingLocalProfile": {"uuid": "onboarding", "name": "Leo"}})"));
    storage->SetItem<std::string>("SelectUDIDUserProfile", "c").Result();
    service->Initialize();
    ASSERT_TRUE(service->Current());
    ASSERT_EQ(service->Current()->name, "Leo") << "the onboarding's child stands in";
    SignIn();
    Profile a, c;
    a.uuid = "a";
    a.name = "Ann";
    c.uuid = "c";
    c.name = "Cy";
    service->LoadProfiles(std::vector<Profile>{a, c});
    ASSERT_TRUE(service->Current());
    EXPECT_EQ(service->Current()->uuid, "c") << "the remembered child of the account";
    service->MigrateProfilesToLocal();
    const auto now = nlohmann::json::parse(ReadData("localdata.json"));
    std::vector<std::string> names;
    for (const auto& child : now["_profiles"]) names.push_back(child.value("name", ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Cy"}));
    EXPECT_EQ(now.value("_profileUuid", ""), "c");
}

// The onboarding's child stands in for the saved children before any sign-in: the saved list
// and selection stay as they are on every road until the account's list or the parent's own
// change replaces them.
TEST_F(ProfilesTest, TheOnboardingsChildStandingInIsNeverWrittenOverTheSavedChildren)
{
    const std::string saved = R"({"_profileUuid": "b",
        "_profiles": [{"uuid": "a", "name": "Ann", "stories": []}, {"uuid": "b", "name": "Ben", "stories": []}],
        "_onboardingLocalProfile": {"uuid": "onboarding", "name": "Leo"}})";
    struct Road {
        const char* name;
        std::function<void(UserProfilesService&)> run;
        const char* selected; // the saved selection after the road
    };
    Profile a, b;
    a.uuid = "a";
    a.name = "Ann";
    b.uuid = "b";
    b.name = "Ben";
    const Road roads[] = {
        {"the shown child selected again and saved", [](UserProfilesService& s) {
             s.SelectProfile("onboarding");
             s.Save();
         }, "b"},
        {"the list stored", [](UserProfilesService& s) { s.MigrateProfilesToLocal(); }, "b"},
        {"signed in without the account's list", [&](UserProfilesService& s) {
             SignIn();
             s.LoadProfiles(std::nullopt);
             s.MigrateProfilesToLocal();
         }, "b"},
        {"the account's list signed in", [&](UserProfilesService& s) {
             SignIn();
             s.LoadProfiles(std::vector<Profile>{a, b});
             s.MigrateProfilesToLocal();
         }, "b"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        account->LogOut();
        ASSERT_TRUE(engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "localdata.json", saved));
        storage->SetItem<std::string>("SelectUDIDUserProfile", "b").Result();
        auto service = std::make_shared<UserProfilesService>(profilesApi, account, store, internet, maintenance, storage);
        service->Initialize();
        ASSERT_TRUE(service->Current());
        EXPECT_EQ(service->Current()->name, "Leo") << "shown in the saved children's place";
        road.run(*service);
        const auto now = nlohmann::json::parse(ReadData("localdata.json"));
        EXPECT_EQ(now["_profiles"].dump(), nlohmann::json::parse(saved)["_profiles"].dump());
        EXPECT_EQ(now.value("_profileUuid", ""), road.selected);
        EXPECT_EQ(storage->GetItem<std::string>("SelectUDIDUserProfile").Result(), "b");
    }

    // The parent's own change while the child stands in is written, and it applies to the saved
    // children too: the ones it does not touch stay saved, and so does their selection unless
    // the change is a new child (which the parent gets selected).
    struct Folder {
        const char* name;
        bool online;
        std::string record;
    };
    const Folder folders[] = {
        {"a device-only folder", true, saved},
        {"a signed-in folder offline", false, R"({"_profileUuid": "b",
            "_profiles": [{"uuid": "a", "name": "Ann", "avatar": "pip", "stories": []},
                          {"uuid": "b", "name": "Ben", "avatar": "owl", "stories": []}],
            "_onboardingLocalProfile": {"uuid": "onboarding", "name": "Leo"}})"},
    };
    struct Act {
        const char* name;
        std::function<bool(UserProfilesService&)> run;
        std::vector<std::string> names; // the saved children after it, in order
        const char* selected;           // the saved selection after it; none: the new child
        const char* onboarding;         // the onboarding's child's name after it
    };
    const Act acts[] = {
        {"a child made", [](UserProfilesService& s) { return s.CreateProfileAsync("Ida", "", "fox").Result(); },
         {"Ann", "Ben", "Leo", "Ida"}, nullptr, "Leo"},
        {"the shown child edited",
         [](UserProfilesService& s) { return s.UpdateProfileAsync("onboarding", "Lea", "", "fox").Result(); },
         {"Ann", "Ben", "Lea"}, "b", "Lea"},
        {"the shown child deleted", [](UserProfilesService& s) { return s.DeleteProfileAsync("onboarding").Result(); },
         {"Ann", "Ben"}, "b", "Leo"},
    };
    for (const Folder& folder : folders)
        for (const Act& act : acts) {
            SCOPED_TRACE(std::string(folder.name) + ", " + act.name);
            account->LogOut();
            internet->online = folder.online;
            ASSERT_TRUE(
                engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "localdata.json", folder.record));
            storage->SetItem<std::string>("SelectUDIDUserProfile", "b").Result();
            auto service = std::make_shared<UserProfilesService>(profilesApi, account, store, internet, maintenance, storage);
            service->Initialize();
            ASSERT_TRUE(act.run(*service));
            const auto now = nlohmann::json::parse(ReadData("localdata.json"));
            std::vector<std::string> names;
            for (const auto& child : now["_profiles"]) names.push_back(child.value("name", ""));
            EXPECT_EQ(names, act.names);
            const std::string selected = act.selected ? act.selected : service->Current()->uuid.value_or("");
            EXPECT_NE(selected, "onboarding");
            EXPECT_EQ(now.value("_profileUuid", ""), selected);
            EXPECT_EQ(storage->GetItem<std::string>("SelectUDIDUserProfile").Result(), selected);
            EXPECT_EQ(now["_onboardingLocalProfile"].value("name", ""), act.onboarding);
            // The next start shows the onboarding's child as the parent left it.
            if (std::find(names.begin(), names.end(), act.onboarding) == names.end()) continue;
            auto again = std::make_shared<UserProfilesService>(profilesApi, account, store, internet, maintenance, storage);
            again->Initialize();
            ASSERT_TRUE(again->Current());
            EXPECT_EQ(again->Current()->name, act.onboarding);
        }
    internet->online = true;

    // The onboarding's child saved with the others keeps its saved progress through an edit.
    account->LogOut();
    ASSERT_TRUE(engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "localdata.json",
                                           R"({"_profileUuid": "onboarding",
        "_profiles": [{"uuid": "a", "name": "Ann", "stories": []},
                      {"uuid": "onboarding", "name": "Leo", "stories": [], "packGames": "{\"r1\":[\"g1\"]}"}],
        "_onboardingLocalProfile": {"uuid": "onboarding", "name": "Leo"}})"));
    auto service = std::make_shared<UserProfilesService>(profilesApi, account, store, internet, maintenance, storage);
    service->Initialize();
    ASSERT_TRUE(service->UpdateProfileAsync("onboarding", "Lea", "", "fox").Result());
    const auto now = nlohmann::json::parse(ReadData("localdata.json"));
    ASSERT_EQ(now["_profiles"].size(), 2u) << now.dump();
    EXPECT_EQ(now["_profiles"][1].value("name", ""), "Lea");
    EXPECT_EQ(now["_profiles"][1].value("packGames", ""), R"({"r1":["g1"]})");
}

// ---------------------------------------------------------------- session check

class SessionCheckTest : public UserDataTest {
protected:
    void SetUp() override
    {
        UserDataTest::SetUp();
        sessions = StartSessionCheck(*engine, container,
                                     {authApi, userApi, account, storage, blocker, internet, maintenance, store, nullptr});
        Step();
        SignIn();
        storage->SetItem<std::string>("AuthToken", "token-1").Result();
    }
    engine::di::Container container;
    std::shared_ptr<FakeAuthorizationApi> authApi = std::make_shared<FakeAuthorizationApi>();
    std::shared_ptr<FakeUserApi> userApi = std::make_shared<FakeUserApi>();
    CheckSessions* sessions = nullptr;
};

TEST_F(SessionCheckTest, ARejectedSessionSignsOutAndOpensTheLogin)
{
    authApi->statuses = {4121};
    GameEventManager::TriggerFinish();
    Step(2);
    ASSERT_TRUE(engine::NativeDialogs::Top());
    EXPECT_EQ(engine::NativeDialogs::Top()->message, CheckSessions::TimedOutMessage);
    EXPECT_EQ(engine::NativeDialogs::Top()->buttons, std::vector<std::string>{"Sign in"});
    engine::NativeDialogs::Answer(0);
    Step(3);
    EXPECT_TRUE(log->Contains("Check session already in progress")) << "the back event's nested check";
    EXPECT_EQ(userApi->logouts, 1);
    EXPECT_EQ(authApi->tokens.size(), 1u);
    EXPECT_EQ(storage->GetItem<std::string>("AuthToken").Result(), "");
    EXPECT_FALSE(account->IsLoggedIn());
    EXPECT_TRUE(StepUntil([] {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->Name() == "Login";
    }, 240));
    EXPECT_FALSE(sessions->IsChecking());
    EXPECT_FALSE(blocker->IsOn());
}

TEST_F(SessionCheckTest, SilenceIsRetriedABoundedNumberOfTimes)
{
    authApi->statuses = std::deque<int>(20, -1);
    sessions->Check();
    Step();
    EXPECT_EQ(authApi->tokens.size(), 1u);
    StepSeconds(1.1f);
    EXPECT_EQ(authApi->tokens.size(), 2u) << "one silent retry after 1 s";
    for (int i = 0; i < 10 && sessions->IsChecking(); ++i) {
        StepUntil([] { return engine::NativeDialogs::Top().has_value(); }, 120);
        if (auto top = engine::NativeDialogs::Top()) {
            EXPECT_EQ(top->buttons, std::vector<std::string>{"Retry"});
            engine::NativeDialogs::Answer(0);
        }
        Step(3);
    }
    EXPECT_FALSE(sessions->IsChecking());
    EXPECT_EQ(authApi->tokens.size(), size_t(CheckSessions::MaxRetries + 1));
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_TRUE(account->IsLoggedIn());
}

TEST_F(SessionCheckTest, NoTokenOrOfflineSendsNothing)
{
    internet->online = false;
    sessions->Check();
    Step();
    EXPECT_TRUE(authApi->tokens.empty());
    internet->online = true;
    storage->RemoveItem("AuthToken").Result();
    GameEventManager::TriggerButtonBackClick();
    Step();
    EXPECT_TRUE(authApi->tokens.empty());
}

} // namespace
} // namespace Velmora
