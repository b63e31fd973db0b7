// A new user's road through the whole app: intro and login with a guest's onboarding, the main
// menu, a pack far down it whose game downloads from its tile and is played to its end, back to
// the menu and the game again from the cache, a parent's sign-in that posts the progress, a
// restart that keeps it all, and a session the server rejects. Each screen is written to
// build/main-road/.
#include "tests/MainRoadTest.h"

#include "shell/accounts/LocalStorageService.h"
#include "shell/catalogue/ILearningPathLoader.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/PackView.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"

#include "apptoolkit/sound/BackgroundMusic.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tools/devserver/Faults.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace Velmora::MainRoad {
namespace {

using InGame::UICanvasGame;
using KernUtils::SoundManager::Audio::BackgroundMusic;

bool MenuMusicPlaying()
{
    const int id = BackgroundMusic::MenuBgMusicID();
    return id != BackgroundMusic::NoMusic && BackgroundMusic::MusicPlayer() &&
           BackgroundMusic::MusicPlayer()->IsMusicClipCodePlaying(id);
}

TEST_F(MainRoadTest, MainRoadOfANewUserFromTheIntroToASignedInRestartAndARejectedSession)
{
    // 1. The intro, then the login scene; the guest's onboarding makes a child profile.
    OnboardAsGuest();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log->Contains("[OnboardingService] apply profile -Stripped-")) << "the name stays out of the log";
    auto profile = Service<IUserProfilesService>()->Current();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name.value_or(""), "Mia");
    EXPECT_FALSE(profile->birthdate.value_or("").empty()) << "the age";
    EXPECT_FALSE(profile->avatar.value_or("").empty());

    // 2. The main menu shows its groups and tiles from the packed games list.
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());
    auto* groups = engine::SceneObject::FindObjectOfType<Navigation::MainMenu::GroupsView>();
    ASSERT_TRUE(groups);
    EXPECT_GE(groups->ChildViews().size(), 3u);
    EXPECT_GT(Shot("02-main-menu", "MainMenuCanvas/MainScreen/Groups"), 8);
    EXPECT_TRUE(engine::testing::TextsReadNow("02-main-menu"));
    EXPECT_TRUE(MenuMusicPlaying());

    // 3. The game's tile downloads it into the content cache, with its progress on the tile,
    // and opens it under the in-game canvas with the menu music paused.
    UIGameItem* tile = OpenThePackAndFindTheGame();
    ASSERT_TRUE(tile);
    EXPECT_EQ(ContentHits(std::string("/") + kGame + ".json"), 0) << "nothing of the game is cached yet";
    EXPECT_TRUE(TapTileAndOpenTheGame(tile)) << "the tile showed its download";
    EXPECT_TRUE(log->Contains(std::string(kGame) + " All AssetBundles downloaded successfully!"));
    EXPECT_GT(ContentHits(".bundle"), 0);
    EXPECT_FALSE(MenuMusicPlaying());
    Step(60);
    EXPECT_GT(Shot("03-game", "AppleBig"), 8);
    EXPECT_TRUE(engine::testing::TextsReadNow("03-game"));
    {
        // The sample's own game, not the placeholder: the two baskets and the fruit to sort,
        // each a drawn picture of many colours, not a flat shape.
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(engine::SceneObject::Find("FakeFinishGame"), nullptr);
        for (const char* name : {"BigSlot", "SmallSlot", "AppleBig", "AppleSmall"}) {
            auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(*frame, engine::SceneObject::Find(name))) << name;
            std::set<uint32_t> colours;
            for (int y = rect->y; y < rect->y + rect->height; y += 4)
                for (int x = rect->x; x < rect->x + rect->width; x += 4) {
                    const auto c = frame->Texel(x, y);
                    colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
                }
            EXPECT_GT(colours.size(), 6u) << name << " is a flat shape";
        }
    }

    // 4. Played by drags to its end: the end panel and the reward show, and the progress is
    // in the user data store.
    PlayTheGameToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Service<SaveUserData>()->CheckSaveGame(kPackRoom, kGame));
    EXPECT_GT(ShotOfTheEnd("04-game-end"), 8);
    EXPECT_TRUE(engine::testing::TextsReadNow("04-game-end"));

    // 5. Back returns through the category to the main menu with its music; the same tile
    // opens from the cache.
    Back();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log->Contains("UICanvasGame.OnFinish:"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Category"; }, 600));
    Step(60);
    EXPECT_TRUE(MenuMusicPlaying());
    TapOn(engine::SceneObject::Find("BackButton"));
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(MenuMusicPlaying());
    EXPECT_GT(Shot("05-main-menu-again", "MainMenuCanvas/MainScreen/Groups"), 8);
    EXPECT_TRUE(engine::testing::TextsReadNow("05-main-menu-again"));
    const int bundleHits = ContentHits(".bundle");
    tile = OpenThePackAndFindTheGame();
    ASSERT_TRUE(tile);
    TapTileAndOpenTheGame(tile);
    EXPECT_EQ(ContentHits(".bundle"), bundleHits);
    EXPECT_EQ(log->Count(std::string(kGame) + " All AssetBundles downloaded successfully!"), 1);
    BackToTheMenu();
    ASSERT_FALSE(HasFatalFailure());

    // 6. A parent signs in in the parents' area; the next completion is posted and the
    // devserver's database holds it; a restart on the same data folder keeps it all.
    SignInAsParent();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(Shot("06-parent-signed-in", "ButtonExitApp"), 8);
    TapOn(engine::SceneObject::Find("ButtonExitApp"));
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());
    tile = OpenThePackAndFindTheGame();
    ASSERT_TRUE(tile);
    TapTileAndOpenTheGame(tile);
    PlayTheGameToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return log->Contains("Complete status: 0"); }, kServerFrames)) << "the completion was posted";
    EXPECT_GT(StoredCompletions(kGame), 0) << "the devserver's database holds it";
    Back();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Category"; }, 600));
    const std::string profileUuid = Service<IUserProfilesService>()->Current()->uuid.value_or("");

    Restart();
    ASSERT_FALSE(HasFatalFailure());
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(log->Contains("Scene loaded: Login") && engine::SceneObject::Find("LoginCanvas/Column/Screens/WelcomeScreen"))
        << "the signed-in app goes past the welcome";
    ASSERT_TRUE(Service<IUserProfilesService>()->Current());
    EXPECT_EQ(Service<IUserProfilesService>()->Current()->uuid.value_or(""), profileUuid);
    EXPECT_TRUE(Service<SaveUserData>()->CheckSaveGame(kPackRoom, kGame));
    const int hitsBefore = ContentHits(".bundle");
    tile = OpenThePackAndFindTheGame();
    ASSERT_TRUE(tile);
    TapTileAndOpenTheGame(tile);
    EXPECT_EQ(ContentHits(".bundle"), hitsBefore);

    // 7. The devserver rejects the session: the check after back signs the app out and opens
    // the login scene.
    devserver->AddFault({"POST", "users/login", velmora::devserver::FaultKind::Status, 4010, "Unauthorized", 20});
    auto* canvas = engine::SceneObject::FindObjectOfType<UICanvasGame>();
    ASSERT_TRUE(canvas);
    TapOn(canvas->_backButton->GetSceneObject());
    ASSERT_TRUE(StepUntil([] {
        auto top = engine::NativeDialogs::Top();
        return top && top->message == "Your session is timed out. Please sign in again.";
    }, kServerFrames));
    Play("answer 0\n");
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Login"; }, kServerFrames)) << "scene " << ActiveScene();
    EXPECT_FALSE(Service<IUserAccountService>()->IsLoggedIn());
}

// Step 3 with the content server down: the tile's download fails, nothing opens, and the app
// stays usable in the category scene.
TEST_F(MainRoadTest, MainRoadWithTheContentServerStoppedAtTheTileFallsBackWithoutOpeningTheGame)
{
    UIGameItem* tile = TheGameTileAfterOnboarding();
    ASSERT_TRUE(tile);
    // The menu fetches the learning path's rooms in the background: fetched first, or the server
    // stopped under that fetch fails it with a dialog of its own, at a moment of the threads'
    // choosing, that takes the tile's next tap.
    ASSERT_TRUE(StepUntil([&] { return Service<ILearningPathLoader>()->IsLoadedSuccessfully(); }, kServerFrames));
    StopContentServer();
    TapOn(tile->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return log->Contains(std::string("Failed to download game: ") + kGame); }, kServerFrames))
        << "scene " << ActiveScene();
    Step(120);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Cannot connect to destination host"));
    EXPECT_EQ(ActiveScene(), "Category");
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<UICanvasGame>(), nullptr);
    EXPECT_FALSE(Service<IScreenBlocker>()->IsOn()) << "the screen takes touches again";
    EXPECT_FALSE(log->Contains(std::string(kGame) + " All AssetBundles downloaded successfully!"));
    EXPECT_FALSE(Service<SaveUserData>()->CheckSaveGame(kPackRoom, kGame));
    EXPECT_LT(tile->loadingPanel->Alpha(), 0.01f) << "the tile's ring is gone";

    // The tile and its page say why in words; the page's notice keeps clear of its title, its
    // back button and the tiles.
    auto* pageNoticeObject = engine::SceneObject::Find("CategoryCanvas/OfflineNotice");
    ASSERT_TRUE(tile->OfflineNoticeShown());
    ASSERT_TRUE(pageNoticeObject && pageNoticeObject->ActiveInHierarchy());
    auto textOf = [](engine::SceneObject* notice) {
        auto* text = notice ? notice->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    };
    EXPECT_EQ(textOf(tile->offlineNotice.Get()), "No internet connection");
    EXPECT_EQ(textOf(pageNoticeObject), "No internet connection");
    Shot("fault-content-server-down", tile->GetSceneObject());
    EXPECT_TRUE(engine::testing::TextsReadNow("fault-content-server-down"));
    EXPECT_TRUE(engine::testing::ShowsNow("CategoryCanvas/OfflineNotice/Text"));
    auto tileRect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
    auto tileNotice = engine::testing::ScreenRectOf(tile->offlineNotice.Get());
    auto pageNotice = engine::testing::ScreenRectOf(pageNoticeObject);
    ASSERT_TRUE(tileRect && tileNotice && pageNotice);
    EXPECT_TRUE(engine::testing::ShowsNow(*tileNotice, "the tile's notice"));
    EXPECT_TRUE(engine::testing::Inside(*tileNotice, *tileRect, "the tile's notice"));
    for (const char* other : {"CategoryCanvas/Title", "CategoryCanvas/BackButton"}) {
        auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(other), false);
        ASSERT_TRUE(rect) << other;
        EXPECT_FALSE(engine::testing::Overlap(*pageNotice, *rect)) << other;
    }
    EXPECT_FALSE(engine::testing::Overlap(*pageNotice, *tileRect));

    // The next tap tries again, and fails the same way.
    const std::string failed = std::string("[UIGameItem] !!!!! OnDownloadFailed ") + kGame;
    const int failures = log->Count(failed);
    TapOn(tile->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return log->Count(failed) > failures; }, kServerFrames));
    Step(30);
    EXPECT_TRUE(tile->OfflineNoticeShown());
    EXPECT_LT(tile->loadingPanel->Alpha(), 0.01f) << "no ring left spinning";
}

// Step 6 with the devserver failing the sign-in (a server error, an answer of the wrong shape,
// no bytes, maintenance): the parent is told or the maintenance mode comes on, nobody is signed
// in, and the guest's progress stays in the local store and off the server.
TEST_F(MainRoadTest, MainRoadWithTheDevserverFailingTheSignInKeepsTheLocalProgress)
{
    using velmora::devserver::FaultKind;
    UIGameItem* tile = TheGameTileAfterOnboarding();
    ASSERT_TRUE(tile);
    TapTileAndOpenTheGame(tile);
    PlayTheGameToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    BackToTheMenu();
    ASSERT_FALSE(HasFatalFailure());

    struct Refusal {
        const char* name;
        std::optional<FaultKind> fault; // none: maintenance
    };
    // Maintenance last: its panel stays over the parents' area.
    for (const Refusal& refusal : {Refusal{"http500", FaultKind::Http500}, Refusal{"wrong-shape", FaultKind::WrongShape},
                                   Refusal{"empty", FaultKind::Empty}, Refusal{"maintenance", std::nullopt}}) {
        SCOPED_TRACE(refusal.name);
        if (refusal.fault) devserver->AddFault({"POST", "users/login", *refusal.fault, 0, "", 5});
        else devserver->SetMaintenance(true);
        SignInAsParent("");
        ASSERT_FALSE(HasFatalFailure());
        // The server answers on its own thread: frames go on until the answer has been handled.
        StepUntil([] { return engine::NativeDialogs::Top().has_value() || Service<IMaintenanceMode>()->IsEnabled(); },
                  kServerFrames);
        Step(30);
        const bool told = engine::NativeDialogs::Top().has_value();
        const bool maintenance = Service<IMaintenanceMode>()->IsEnabled();
        EXPECT_TRUE(refusal.fault ? told : maintenance) << "dialog " << told << ", maintenance " << maintenance;
        if (told && refusal.fault == FaultKind::WrongShape) {
            // An answer that cannot be read tells the parent in plain words; the parser's in the log.
            EXPECT_EQ(engine::NativeDialogs::Top()->message, "Unexpected error occurred");
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Error reading JSON at 'data'"));
        }
        Shot(std::string("fault-sign-in-") + refusal.name, told ? "Native Dialog/Panel" : "MaintenancePanel(Clone)");
        // The dialog's or the panel's words read; the parents' page under the dimmer is not read.
        EXPECT_TRUE(engine::testing::TextsReadNow(std::string("fault-sign-in-") + refusal.name));
        if (told) Play("answer 0\nwait 30\n");
        EXPECT_FALSE(Service<IUserAccountService>()->IsLoggedIn());
        EXPECT_EQ(engine::SceneObject::Find("Canvas/Tabs/TabAccount/AccountMain/LogoutButton"), nullptr);
        EXPECT_TRUE(Service<SaveUserData>()->CheckSaveGame(kPackRoom, kGame)) << "the guest's progress is kept";
        EXPECT_EQ(StoredCompletions(kGame), 0);
        if (!refusal.fault) break;
        devserver->ClearFaults();
        TapOn(engine::SceneObject::Find("ButtonExitApp"));
        WaitForMenu();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// A device a parent signed in on earlier (its sign-in token stored), a game started with --play:
// the road signs the account in again as the login scene does at every start, so the finished
// game's completion is posted and the server holds it.
TEST_F(MainRoadTest, PlayOnASignedInDeviceSignsInAgainAndPostsTheCompletion)
{
    httplib::Client client("127.0.0.1", devserver->Port());
    const nlohmann::json body{{"email", kEmail},
                              {"password", kPassword},
                              {"device", {{"uuid", engine::SystemInfo::DeviceUniqueIdentifier()}, {"platform", "android"}, {"name", "Tablet"}}}};
    auto answer = client.Post("/v1.2/users/login", body.dump(), "application/json");
    ASSERT_TRUE(answer);
    const auto signedIn = nlohmann::json::parse(answer->body, nullptr, false);
    ASSERT_TRUE(signedIn.contains("data") && signedIn["data"].is_object()) << answer->body;
    const std::string token = signedIn["data"].value("token", "");
    ASSERT_FALSE(token.empty());
    {
        LocalStorageService storage;
        storage.SetItem(LocalStorageService::AuthTokenKey, token).Forget();
    }
    const auto fixture = engine::testing::SourceDir() / "content/games" / kGame / "play.input";
    Launch({"--play", kGame, "--input", fixture.string()});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return log->Contains("Complete status: 0"); }, kServerFrames))
        << "the completion was not posted";
    EXPECT_FALSE(log->Contains("Not logged in - do not send Complete!"));
    EXPECT_TRUE(Service<IUserAccountService>()->IsLoggedIn());
    EXPECT_GT(StoredCompletions(kGame), 0) << "the devserver's database holds it";
}

} // namespace
} // namespace Velmora::MainRoad
