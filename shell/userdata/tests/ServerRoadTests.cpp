// The finish road and the session check through the real endpoint services against the
// devserver on 127.0.0.1, stepped by frames; only the shell's switches (internet, screen
// blocker, maintenance, current game) are stand-ins.
#include "shell/rest/tests/RestTest.h"
#include "shell/tests/NullGameLoader.h"
#include "shell/userdata/tests/UserDataFakes.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/login/CheckSessions.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/NativeDialogs.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

using namespace UserDataTesting;
using velmora::devserver::Fault;
using velmora::devserver::FaultKind;

std::string PackGamesOf(const Profile& profile) { return profile.packGames.value_or(""); }

class ServerRoadTest : public Rest::test::RestTest {
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        Register();
        ASSERT_FALSE(HasFatalFailure());
        auto created = Await(profiles->CreateProfileAsync("Mia", "01/02/2019", "avatar_1"));
        ASSERT_TRUE(created.success && created.response && created.response->data);
        profile = std::make_shared<Profile>(*created.response->data);

        rooms = std::make_shared<RoomsDatabase>();
        room = std::make_shared<RoomLearningData>();
        room->roomId = "Room 1";
        for (int i = 1; i <= 7; ++i) room->games.push_back({"g" + std::to_string(i)});
        rooms->roomsLearning.push_back(room);
        store = std::make_shared<SaveUserData>(games, account, rooms, blocker, internet, maintenance, current);
        store->currentTypeRoom = TypeRoom::KidsZone;
        store->SetCurrentRoomId("pack_a");
        current->gameId = "g1";
        LearningPathController::RoomLearningData = nullptr;
        server->ClearRequests();
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const auto& entry : log->Entries()) std::cerr << "log: " << entry.message.substr(0, 300) << "\n";
        LearningPathController::RoomLearningData = nullptr;
        store.reset();
        RestTest::TearDown();
    }

    // One frame, after the worker pool's jobs are done and every file handed to the writer
    // thread is on the disk; true when it counts against a bound in frames (no request to the
    // test's server in flight meanwhile, as StepUntil counts them).
    bool Frame()
    {
        engine->Service<engine::WorkerPool>().WaitIdle();
        engine::BackgroundWrites::WaitAll();
        return StepCounted();
    }
    // Game time; answers that come back meanwhile are the machine's business.
    void Seconds(float seconds)
    {
        for (int i = 0, n = int(seconds * 60.0f + 0.5f); i < n; ++i) Frame();
    }

    // The bodies of the completions the server received, in order.
    std::vector<nlohmann::json> Posts() const
    {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : server->Requests())
            if (request.method == "POST" && request.target.ends_with("/games/complete"))
                bodies.push_back(nlohmann::json::parse(request.body, nullptr, false));
        return bodies;
    }
    // The child's profile as the server now keeps it.
    Profile OnServer()
    {
        auto list = Await(profiles->GetProfileAsync());
        EXPECT_TRUE(list.success && list.response && list.response->data);
        if (list.success && list.response && list.response->data)
            for (const auto& p : *list.response->data)
                if (p.uuid == profile->uuid) return p;
        return {};
    }
    const std::vector<CompleteDataCached>& Cache() const { return store->GetProfileData().completeDataCache; }
    void Finish()
    {
        store->OnFinish(profile, {profile});
        Frame();
    }
    // A game of story 1 finished offline: its record waits in the cache.
    void FinishOfflineOnTheLearningPath()
    {
        store->currentTypeRoom = TypeRoom::LearningPath;
        store->SetCurrentRoomId("Room 1");
        store->SetCurrentStoryId(1);
        LearningPathController::RoomLearningData = room;
        internet->online = false;
        Finish();
    }
    void Refuse(int status, int count, std::string error = "refused")
    {
        server->AddFault(Fault{"POST", "games/complete", FaultKind::Status, status, std::move(error), count});
    }

    std::shared_ptr<Profile> profile;
    std::shared_ptr<RoomsDatabase> rooms;
    std::shared_ptr<RoomLearningData> room;
    std::shared_ptr<FakeBlocker> blocker = std::make_shared<FakeBlocker>();
    std::shared_ptr<FakeInternet> internet = std::make_shared<FakeInternet>();
    std::shared_ptr<FakeMaintenance> maintenance = std::make_shared<FakeMaintenance>();
    std::shared_ptr<FakeGames> current = std::make_shared<FakeGames>();
    std::shared_ptr<SaveUserData> store;
};

TEST_F(ServerRoadTest, OfflineTheRecordWaitsThenGoesOutReconciledBeforeTheNextOne)
{
    FinishOfflineOnTheLearningPath();
    EXPECT_TRUE(Posts().empty());
    ASSERT_EQ(Cache().size(), 1u);

    // A record from an older version claims more games than the room has.
    const auto path = engine::Application::PersistentDataPath() / "userdata.json";
    engine::BackgroundWrites::Wait(path);
    auto document = nlohmann::json::parse(engine::Files::Read(path).value_or("{}"));
    document["CompleteDataCache"][0]["data"]["stories"][0]["completedGames"] = 9;
    ASSERT_TRUE(engine::Files::WriteAtomic(path, document.dump()));
    store->Load(nullptr, {profile});

    internet->online = true;
    current->gameId = "g2";
    Finish();
    ASSERT_TRUE(Until([&] { return Posts().size() >= 2 && Cache().empty(); }));
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]["stories"][0]["completedGames"], 7) << "9 of 7 is sent as 7, and first";
    EXPECT_EQ(posts[0]["games"].size(), 7u);
    EXPECT_TRUE(Cache().empty());
    const Profile kept = OnServer();
    ASSERT_EQ(kept.stories.size(), 1u);
    EXPECT_EQ(kept.stories[0].completedGames, 7);
}

TEST_F(ServerRoadTest, RefusalsAreTriedAgainAtOnceThenAfterTwoAndFourSecondsThenASixSecondPause)
{
    Refuse(4000, 4);
    store->OnFinish(profile, {profile});
    // Timed on this side of the wire, from each refusal read to the next post sent (its request
    // line): the time an answer takes to come back is the machine's, not the game's.
    std::vector<int> sent, refused;
    std::optional<int> released;
    bool heldInPause = false;
    for (int counted = 0; counted < 600 * 60 && !released;) {
        if (Frame()) ++counted;
        const int now = engine::Time::FrameCount();
        while (int(sent.size()) < log->Count("/games/complete\",\"request\"")) sent.push_back(now);
        while (int(refused.size()) < log->Count("[ApiGamesService] Complete error: refused")) refused.push_back(now);
        if (refused.size() == 4) {
            if (now - refused[3] == 5 * 60) heldInPause = blocker->Holds("SaveUserData.Resave");
            if (!blocker->IsOn()) released = now;
        }
    }
    ASSERT_EQ(sent.size(), 4u) << "the first post and three more";
    ASSERT_EQ(refused.size(), 4u);
    EXPECT_EQ(Posts().size(), 4u) << "each one reached the server";
    EXPECT_LE(sent[1] - refused[0], 1) << "the first retry at once";
    EXPECT_NEAR(sent[2] - refused[1], 120, 2) << "2 s after the second failure";
    EXPECT_NEAR(sent[3] - refused[2], 240, 2) << "4 s after the third";
    EXPECT_TRUE(heldInPause) << "the pause after the last try holds the screen";
    ASSERT_TRUE(released);
    EXPECT_NEAR(*released - refused[3], 6 * 60, 3) << "for 6 s";
    EXPECT_EQ(Cache().size(), 1u) << "the record stays cached";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Failed to resave progress: refused"));

    // The record still cached goes out at the next finish, with the new one.
    current->gameId = "g2";
    Finish();
    EXPECT_TRUE(Until([&] { return Cache().empty(); }));
    const auto packs = PackGamesOf(OnServer());
    EXPECT_NE(packs.find("g1"), std::string::npos) << packs;
    EXPECT_NE(packs.find("g2"), std::string::npos) << packs;
}

TEST_F(ServerRoadTest, WhenTheCachedRecordFailsToGoOutTheNewOneIsCachedForTheNextUpload)
{
    FinishOfflineOnTheLearningPath();
    ASSERT_EQ(Cache().size(), 1u) << "the first game waits in the cache";

    // Sending the cached record meets maintenance: the new game is not posted, but kept.
    internet->online = true;
    Refuse(5030, 1, "maintenance");
    current->gameId = "g2";
    Finish();
    ASSERT_TRUE(Until([&] { return !maintenance->requests.empty(); }));
    Frame();
    EXPECT_EQ(Posts().size(), 1u) << "only the cached record was tried";
    ASSERT_EQ(Cache().size(), 1u);
    ASSERT_TRUE(Cache()[0].data.games);
    const auto& games = *Cache()[0].data.games;
    EXPECT_NE(std::find(games.begin(), games.end(), "g2"), games.end()) << "the new game waits for the next upload";

    current->gameId = "g3";
    Finish();
    ASSERT_TRUE(Until([&] { return Cache().empty(); }));
    bool sent = false;
    for (const auto& post : Posts())
        for (const auto& id : post.value("games", nlohmann::json::array())) sent = sent || id == "g2";
    EXPECT_TRUE(sent) << "g2 reached the server";
}

TEST_F(ServerRoadTest, MaintenanceStopsTheTriesAndKeepsTheRecord)
{
    Refuse(5030, 1, "maintenance");
    Finish();
    ASSERT_TRUE(Until([&] { return !maintenance->requests.empty(); }));
    Seconds(8.0f);
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_EQ(maintenance->requests, std::vector<std::string>{"SaveUserData"});
    EXPECT_EQ(Cache().size(), 1u);
    EXPECT_FALSE(blocker->IsOn());
}

TEST_F(ServerRoadTest, TwoOverlappingFinishesBothReachTheServer)
{
    store->OnFinish(profile, {profile});
    Step(); // the first post is under way: its answer has not come back
    current->gameId = "g2";
    store->SetCurrentRoomId("pack_b");
    store->OnFinish(profile, {profile});
    EXPECT_TRUE(Until([&] { return Posts().size() >= 2 && Cache().empty(); }));
    // Either answer may come first, and the later post's (the merged entry) empties the cache:
    // the routine that takes the other one in goes on in a later frame, so the test lets it end.
    Seconds(1.0f);
    const auto packs = PackGamesOf(OnServer());
    EXPECT_NE(packs.find("pack_a"), std::string::npos) << packs;
    EXPECT_NE(packs.find("pack_b"), std::string::npos) << packs;
}

// A check whose sign-in request is still on its way when the app goes ends with the engine: its
// waits are let go, not kept for the rest of the process.
TEST_F(ServerRoadTest, ASessionCheckInFlightWhenTheEngineGoesIsFreed)
{
    storage->SetItem<std::string>("AuthToken", *account->token).Result();
    // The check's own blocker: once the check's object is gone, only its waits hold it.
    std::weak_ptr<FakeBlocker> waitsHold;
    {
        auto checkBlocker = std::make_shared<FakeBlocker>();
        waitsHold = checkBlocker;
        engine::di::Container container;
        StartSessionCheck(*engine, container,
                          {auth, user, account, storage, checkBlocker, internet, maintenance, store, nullptr});
        Frame();
        server->AddFault(Fault{"POST", "users/login", FaultKind::Stall, 0, "", 1});
        GameEventManager::TriggerFinish();
        auto asked = [&] {
            for (const auto& request : server->Requests())
                if (request.method == "POST" && request.target.ends_with("/users/login")) return true;
            return false;
        };
        ASSERT_TRUE(Until(asked));
        Step(3);
        ASSERT_TRUE(checkBlocker->Holds(CheckSessions::BlockTag)) << "the check waits for its answer";
    }
    engine.reset();
    EXPECT_TRUE(waitsHold.expired()) << "the check's waits are kept after the engine went";
}

// A game that is open until it is unloaded.
class OpenGame final : public shell_tests::NullGameLoader {
public:
    bool IsGameLoaded() const override { return loaded; }
    engine::Task<> UnloadActiveGame() override
    {
        loaded = false;
        ++unloads;
        return engine::CompletedTask();
    }
    bool loaded = true;
    int unloads = 0;
};

TEST_F(ServerRoadTest, ARejectedSessionMidGameClosesItSignsOutAndOpensTheLogin)
{
    storage->SetItem<std::string>("AuthToken", *account->token).Result();
    auto game = std::make_shared<OpenGame>();
    engine::di::Container container;
    auto* sessions =
        StartSessionCheck(*engine, container, {auth, user, account, storage, blocker, internet, maintenance, store, game});
    Frame();

    server->AddFault(Fault{"POST", "users/login", FaultKind::Status, 4121, "Session expired", 1});
    GameEventManager::TriggerFinish();
    ASSERT_TRUE(Until([] { return engine::NativeDialogs::Top().has_value(); }));
    EXPECT_EQ(engine::NativeDialogs::Top()->message, CheckSessions::TimedOutMessage);
    EXPECT_TRUE(game->loaded) << "the game stays until the parent answers";
    engine::NativeDialogs::Answer(0);
    const bool login = Until([] {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->Name() == "Login";
    });
    EXPECT_TRUE(login);
    EXPECT_EQ(game->unloads, 1);
    EXPECT_TRUE(log->Contains("Check session already in progress")) << "the back event's nested check";
    bool loggedOut = false;
    for (const auto& request : server->Requests()) loggedOut |= request.target.ends_with("/users/logout");
    EXPECT_TRUE(loggedOut) << "signed out on the server";
    EXPECT_EQ(StoredToken(), "");
    EXPECT_FALSE(account->IsLoggedIn());
    EXPECT_FALSE(sessions->IsChecking());
    EXPECT_FALSE(blocker->IsOn());
}

} // namespace
} // namespace Velmora
