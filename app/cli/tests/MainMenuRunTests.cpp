// The main menu played as a child plays it, on the app's own services: games and icons from a
// local content server serving the packed content, a real data folder, simulated touches
// through the frame loop. The tap road to a game with the download's ring and back, a download
// stopped by the parents' button, a pack's category scene, and taps with the device offline
// or the content server gone.
#include "app/cli/tests/ContentServerRun.h"

#include "shell/catalogue/ILearningPathLoader.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGameLoader.h"
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/gameitem/NewGameLabels.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/games/GamesIconsDatabase.h"
#include "shell/mainmenu/GroupView.h"
#include "shell/mainmenu/PackView.h"
#include "shell/mainmenu/tests/MenuTiles.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/SceneId.h"
#include "shell/login/CheckSessions.h"

#include "app/cli/ScreenObjects.h"
#include "protocol/GameEventManager.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace Velmora::Cli {
namespace {

using namespace Navigation::MainMenu;
using namespace MenuTesting;
using Handling = httplib::Server::HandlerResponse;


// The contrast ratio between `ink` and the ground of `where` in `frame`: the median light of
// the pixels there that are not the ink's own colour (the letters and their edges).
double GroundContrast(const engine::Texture& frame, engine::RectInt where, engine::Color ink)
{
    auto light = [](double r, double g, double b) {
        auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    std::vector<double> ground;
    for (int y = std::max(where.y, 0); y < std::min(where.y + where.height, frame.Height()); y += 2)
        for (int x = std::max(where.x, 0); x < std::min(where.x + where.width, frame.Width()); x += 2) {
            const auto c = frame.Texel(x, y);
            const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
            if (std::abs(r - ink.r) + std::abs(g - ink.g) + std::abs(b - ink.b) < 0.6) continue;
            ground.push_back(light(r, g, b));
        }
    if (ground.empty()) return 0;
    std::nth_element(ground.begin(), ground.begin() + long(ground.size() / 2), ground.end());
    const double back = ground[ground.size() / 2], front = light(ink.r, ink.g, ink.b);
    return (std::max(back, front) + 0.05) / (std::min(back, front) + 0.05);
}

class MainMenuRunTest : public Runs::ContentServerRun {
protected:
    void SetUp() override
    {
        srv.server.set_pre_routing_handler(
            [this](const httplib::Request& req, httplib::Response& res) { return HoldSecondBundleRequest(req, res); });
        ContentServerRun::SetUp();
    }

    // The menu open with the icons of its first best-games row shown.
    void OpenMenu(std::vector<std::string> more = {})
    {
        Launch("Menu", std::move(more));
        ASSERT_TRUE(StepUntil([] { return Groups() != nullptr; }, 3000)) << "no menu";
        // Offline, the menu's notice of it comes first.
        Step(30);
        auto& dialogs = engine::NativeDialogs::Desktop();
        while (!dialogs.Pending().empty()) {
            ASSERT_TRUE(dialogs.Answer(0));
            Step(2);
        }
        Play("until GameView 3000\n");
        // Opened at launch, the menu is no scene of the scene loader's; the app's own road (the
        // login's) opens it through the loader, and a game goes back to the scene it names.
        auto reopen = Service<ISceneLoader>()->LoadWithTransitionAsync(SceneId::Menu);
        ASSERT_TRUE(StepUntil([&] { return reopen.IsCompleted(); }, 3000));
        Play("until GameView 3000\n");
        ASSERT_TRUE(StepUntil([] {
            auto tiles = FirstRowTiles();
            return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(), [](GameView* t) { return !GameIdOf(t).empty(); });
        }, 3000)) << "no tiles with games";
    }
    // The running game raises its finish (as any game does at its end), and the child goes on
    // past the end panel.
    void FinishAndGoOn()
    {
        Play("until CanvasGames/BackButton 6000\nwait 60\n");
        GameEventManager::TriggerFinish();
        Play("until NextGameButton 1200\ntap NextGameButton\n");
    }
    // A simulated touch on the object's centre, once it can be reached there.
    void Touch(engine::SceneObject* object)
    {
        ASSERT_TRUE(object);
        ASSERT_TRUE(StepUntil([&] { return ScreenObjects::Inspect(object).ready; }, 600))
            << object->Name() << ": " << ScreenObjects::Inspect(object).why;
        engine::InputSimulator::Tap(ScreenObjects::Inspect(object).point);
        Step(3);
    }
    // The first tile of the first best-games row that a touch reaches.
    static GameView* ReachableTile()
    {
        for (auto* tile : FirstRowTiles())
            if (ScreenObjects::Inspect(tile->_button->GetSceneObject()).ready) return tile;
        return nullptr;
    }
    static bool IsPlaceholder(const GameView* tile)
    {
        auto info = std::dynamic_pointer_cast<GameInfoEx>(tile->CurrentGameInfo());
        if (!info) return false;
        const std::string& catalog = info->Data.catalog;
        const auto folder = engine::testing::BinaryDir() / "content-server" /
                            catalog.substr(1, catalog.find("[platform]") - 1) / "Android";
        return std::filesystem::exists(folder / "fakes_1_scenes_all.bundle");
    }
    // Game scenes loaded so far ("Scene loaded: MainMenu" is the menu's).
    int GameScenesLoaded() const
    {
        auto lines = log->Lines();
        return int(std::count(lines.begin(), lines.end(), "Scene loaded: Main"));
    }
    bool GameOpened(int maxFrames = 6000)
    {
        return StepUntil([this] { return GameScenesLoaded() > 0; }, maxFrames);
    }
    static std::vector<std::string> StartedGames()
    {
        std::vector<std::string> games;
        for (const auto& event : engine::AnalyticsClient::Instance().Events())
            if (event.name == "start_game")
                for (const auto& p : event.parameters)
                    if (p.name == "game")
                        if (auto* text = std::get_if<std::string>(&p.value)) games.push_back(*text);
        return games;
    }

    // The game's content comes down once, into the content cache, one bundle after another: its
    // first bundle is served whole, its second only once the server is released, so the download
    // stands still half done.
    void HoldDownloadOf(const GameData& game)
    {
        std::lock_guard lock(holdMutex);
        heldFolder = "/content" + game.catalog.substr(0, game.catalog.find("[platform]"));
    }
    Handling HoldSecondBundleRequest(const httplib::Request& req, httplib::Response& res)
    {
        {
            std::lock_guard lock(holdMutex);
            if (heldFolder.empty() || !req.path.starts_with(heldFolder) || !req.path.ends_with(".bundle"))
                return Handling::Unhandled;
            if (++bundleRequests[heldFolder] != 2) return Handling::Unhandled;
        }
        auto bytes = engine::Files::Read(engine::testing::BinaryDir() / "content-server" / req.path.substr(9));
        if (!bytes) return Handling::Unhandled;
        auto body = std::make_shared<std::string>(std::move(*bytes));
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                     held = true;
                                     srv.WaitForRelease();
                                     return sink.write(body->data() + offset, body->size() - offset);
                                 });
        return Handling::Handled;
    }

    std::mutex holdMutex;
    std::string heldFolder;
    std::map<std::string, int> bundleRequests;
    std::atomic<bool> held{false};
};

TEST_F(MainMenuRunTest, ATapDownloadsWithTheRingOpensTheGameAndBackRestoresThePositions)
{
    OpenMenu();
    // Where the child left the list and the first pack row.
    Groups()->_scrollRect->SetVerticalNormalizedPosition(0.99f);
    auto* packs = PackRow(0);
    ASSERT_TRUE(packs);
    packs->_scrollRect->SetHorizontalNormalizedPosition(0.6f);
    Step(3);
    const float vertical = Groups()->_scrollRect->VerticalNormalizedPosition();
    const float horizontal = packs->_scrollRect->HorizontalNormalizedPosition();
    std::set<std::string> shownGames;
    for (auto* tile : FirstRowTiles()) shownGames.insert(GameIdOf(tile));

    auto* tile = ReachableTile();
    ASSERT_TRUE(tile);
    EXPECT_FALSE(IsPlaceholder(tile)) << "the menu shows the games themselves";
    ASSERT_TRUE(StepUntil([&] { return tile->_icon->GetTexture() != nullptr; }, 1200)) << "the icon from the server";
    auto info = std::dynamic_pointer_cast<GameInfoEx>(tile->CurrentGameInfo());
    const GameData game = info->Data;
    auto loader = Service<IGameLoader>();
    std::vector<float> progress;
    loader->OnDownloadProgress().Add([&progress, id = game.gameId](std::string of, float p) {
        if (of == id) progress.push_back(p);
    });
    HoldDownloadOf(game);
    Touch(tile->_button->GetSceneObject());
    EXPECT_TRUE(log->Contains("[GamesService] select: " + game.gameId));

    // The first of its two bundles is in: the panel is in and the ring shows the progress.
    ASSERT_TRUE(StepUntil([&] { return held.load() && !progress.empty(); }, 6000)) << "no download under way";
    // The bundle the server sent has arrived (the download's pace, not a count of frames).
    ASSERT_TRUE(StepUntil([&] { return progress.back() >= 0.4f; }, 6000)) << "the first bundle did not arrive";
    Step(40);
    EXPECT_NEAR(tile->_loadingPanel->Alpha(), 1.0f, 1e-4);
    EXPECT_GT(progress.back(), 0.0f);
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_NEAR(tile->_loadingProgress->ArcLength(), progress.back(), 0.02f);
    EXPECT_NEAR(progress.back(), 0.5f, 0.05f) << "one of its two bundles";
    // The tile reports its game once the content is in.
    EXPECT_TRUE(StartedGames().empty());
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(screen);
    ExpectHalfRingOverTheIcon(*screen, tile);
    shownKeys.Check("main-menu-downloading");
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "main-menu-downloading.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("main-menu-downloading"));
    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), tile->_loadingPanel->GetSceneObject()));

    // The rest arrives: the game, and still one "start_game"; the session, the new labels cleared
    // on disk.
    srv.Release();
    ASSERT_TRUE(GameOpened()) << "the game's scene did not replace the menu";
    EXPECT_EQ(StartedGames(), (std::vector<std::string>{game.gameId}));
    ASSERT_TRUE(CheckSessions::Instance());
    EXPECT_EQ(CheckSessions::Instance()->playSession.gameID, game.gameId);
    EXPECT_EQ(Service<SaveUserData>()->CurrentRoomId(), game.categotyID);
    SaveUserData reread;
    reread.Load(nullptr, {});
    EXPECT_EQ(reread.CurrentRoomId(), game.categotyID);
    EXPECT_FALSE(reread.CheckNewLabel(CurrentProfileUuid(Service<IUserProfilesService>()), game.idNewLableKey));
    EXPECT_EQ(Groups(), nullptr);
    auto icons = std::dynamic_pointer_cast<Core::GamesIconsDatabase>(Service<IGamesIconsDataBase>());
    ASSERT_TRUE(icons);
    for (const auto& id : shownGames)
        EXPECT_EQ(icons->SharesOf(id), id == game.gameId ? 1 : 0)
            << id << ": the menu keeps no icon; the content cache keeps its downloaded game's for the run";

    // Back from the game: the menu where the child left it.
    FinishAndGoOn();
    Play("until GameView 3000\n");
    ASSERT_TRUE(Groups());
    ASSERT_TRUE(StepUntil([] { return PackRow(0) != nullptr; }, 60));
    Step(3);
    EXPECT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), vertical, 0.01f);
    EXPECT_NEAR(PackRow(0)->_scrollRect->HorizontalNormalizedPosition(), horizontal, 0.01f);
    EXPECT_EQ(StartedGames().size(), 1u);
}

TEST_F(MainMenuRunTest, ForParentsStopsAHeldDownloadAndAnotherTileThenOpensItsOwnGame)
{
    OpenMenu();
    std::vector<GameView*> reachable;
    for (auto* tile : FirstRowTiles())
        if (ScreenObjects::Inspect(tile->_button->GetSceneObject()).ready) reachable.push_back(tile);
    ASSERT_GE(reachable.size(), 2u);
    auto* first = reachable[0];
    auto* second = reachable[1];
    const std::string firstId = GameIdOf(first), secondId = GameIdOf(second);
    HoldDownloadOf(std::dynamic_pointer_cast<GameInfoEx>(first->CurrentGameInfo())->Data);
    Touch(first->_button->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return held.load(); }, 6000)) << "no download under way";

    // For parents while it downloads; the gate is closed without its answer.
    Touch(engine::SceneObject::Find("ForParentsButton"));
    Play("until Close 600\ntap Close\nwait 30\n");
    srv.Release();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("[GamePresenter] !!!!! OnDownloadFailed " + firstId); }, 6000))
        << "the stopped load was never reported";
    Step(30);
    EXPECT_NEAR(first->_loadingPanel->Alpha(), 0.0f, 1e-4);
    EXPECT_EQ(GameScenesLoaded(), 0);
    ASSERT_TRUE(Groups()) << "the menu stays";

    Touch(second->_button->GetSceneObject());
    ASSERT_TRUE(GameOpened()) << secondId;
    auto started = StartedGames();
    EXPECT_EQ(std::count(started.begin(), started.end(), secondId), 1) << "its own start, once";
    ASSERT_TRUE(CheckSessions::Instance());
    EXPECT_EQ(CheckSessions::Instance()->playSession.gameID, secondId);
}

TEST_F(MainMenuRunTest, APackOpensItsCategoryWhoseTileOpensAGameAndBackLeadsToTheMenu)
{
    OpenMenu();
    auto* packs = PackRow(0);
    ASSERT_TRUE(packs);
    ASSERT_FALSE(packs->ActiveViews().empty());
    Touch(packs->ActiveViews()[0]->_button->GetSceneObject());

    // The category scene's tiles, shown when ready for a touch.
    auto readyTile = [] {
        for (auto* candidate : engine::SceneObject::FindObjectsOfType<UIGameItem>())
            if (candidate->Data() && ScreenObjects::Inspect(candidate->GetSceneObject()).ready) return candidate;
        return static_cast<UIGameItem*>(nullptr);
    };
    ASSERT_TRUE(StepUntil([&] { return Groups() == nullptr && readyTile(); }, 3000)) << "no category scene";
    UIGameItem* item = readyTile();
    const std::string first = item->Data()->gameId;
    Touch(item->GetSceneObject());
    ASSERT_TRUE(GameOpened()) << first;
    EXPECT_EQ(StartedGames(), (std::vector<std::string>{first}));

    // Back to the category, and from there back to the menu.
    FinishAndGoOn();
    ASSERT_TRUE(StepUntil([&] { return readyTile() != nullptr; }, 3000)) << "the game went back elsewhere";
    EXPECT_EQ(Groups(), nullptr);
    Play("tap BackButton\nuntil GameView 3000\n");
    EXPECT_TRUE(Groups());
}

TEST_F(MainMenuRunTest, ATapOfflineShowsTheNoInternetDialogAndLoadsNothing)
{
    OpenMenu({"--offline"});
    auto& dialogs = engine::NativeDialogs::Desktop();
    const size_t before = dialogs.History().size();
    auto* tile = ReachableTile();
    ASSERT_TRUE(tile);
    const std::string id = GameIdOf(tile);
    Touch(tile->_button->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return dialogs.History().size() > before; }, 600)) << "no dialog";
    EXPECT_EQ(dialogs.History().back().message,
              "It seems like you are offline. Please check your internet connection and try again");
    Step(60);
    EXPECT_EQ(HitsEndingWith(".bundle"), 0);
    EXPECT_EQ(HitsEndingWith(id + ".json"), 0);
    EXPECT_EQ(GameScenesLoaded(), 0);
    EXPECT_TRUE(StartedGames().empty());
    EXPECT_NEAR(tile->_loadingPanel->Alpha(), 0.0f, 1e-4) << "the tile is unchanged";
    EXPECT_TRUE(Groups()) << "the menu stays";
}

TEST_F(MainMenuRunTest, ATapWithTheContentServerGoneFadesTheRingOutAndKeepsTheMenu)
{
    OpenMenu();
    // The learning path's lessons come from the same server: the server goes only once they are
    // in (a loaded machine takes longer), or their failed download's dialog covers the menu.
    ASSERT_TRUE(StepUntil([] { return Service<ILearningPathLoader>()->IsLoadedSuccessfully(); }))
        << "the learning path never finished loading";
    auto* tile = ReachableTile();
    ASSERT_TRUE(tile);
    const std::string id = GameIdOf(tile);
    srv.Stop();
    Touch(tile->_button->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return log->Contains("[GamePresenter] !!!!! OnDownloadFailed " + id); }, 6000))
        << "the failed download was never reported";
    // The cache's failure reaches the tile a frame before the loader's own line.
    EXPECT_TRUE(StepUntil([&] { return log->Contains("Failed to download game: " + id); }, 60));
    Step(30);
    EXPECT_NEAR(tile->_loadingPanel->Alpha(), 0.0f, 1e-4);
    EXPECT_EQ(GameScenesLoaded(), 0);
    EXPECT_TRUE(StartedGames().empty());
    EXPECT_TRUE(Groups()) << "the menu stays";
    EXPECT_FALSE(Service<IGameLoader>()->IsGameLoading());

    // The tile says why in words, inside its frame, until the next tap tries again.
    ASSERT_TRUE(tile->OfflineNoticeShown());
    auto* words = tile->_offlineNotice->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->GetText(), "No internet connection");
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "main-menu-server-down.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("main-menu-server-down"));
    auto frame = engine::RenderTexture::ScreenBuffer();
    ASSERT_TRUE(frame);
    auto noticeRect = engine::testing::ScreenRectOf(tile->_offlineNotice.Get());
    auto tileRect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
    ASSERT_TRUE(noticeRect && tileRect);
    EXPECT_TRUE(engine::testing::Shows(*frame, words->GetSceneObject()));
    EXPECT_TRUE(engine::testing::Inside(*noticeRect, *tileRect, "the tile's notice"));
    const std::string failed = "[GamePresenter] !!!!! OnDownloadFailed " + id;
    const int failures = log->Count(failed);
    Touch(tile->_button->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return log->Count(failed) > failures; }, 6000)) << "the next tap tries again";
    Step(30);
    EXPECT_TRUE(tile->OfflineNoticeShown()) << "and says so again";
    EXPECT_NEAR(tile->_loadingPanel->Alpha(), 0.0f, 1e-4) << "no ring left spinning";
}

// A row's title picture (the best games' star, a pack row's bar) stands in its title's band and
// does not reach over the row's tiles, and a tile's corner badge stays inside its frame; the
// header shows whether a parent is signed in.
TEST_F(MainMenuRunTest, RowTitlePicturesStayInTheirBandAndTheHeaderShowsTheSignIn)
{
    OpenMenu();
    ASSERT_FALSE(HasFatalFailure());
    // The learning path's pack stays dimmed while its lessons load on the loader's thread (a
    // loaded machine takes longer): the titles are read on the pictures once it is done.
    ASSERT_TRUE(StepUntil([] {
        for (auto* pack : engine::SceneObject::FindObjectsOfType<PackView>())
            if (pack->IsLoading()) return false;
        return true;
    }, 6000)) << "the learning path never finished loading";
    Step(30);
    auto frame = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(frame);
    int rows = 0, badges = 0;
    for (auto* group : engine::SceneObject::FindObjectsOfType<GroupView>()) {
        auto* icon = group->_icon.Get();
        auto* title = group->_title.Get();
        if (!icon || !title || !icon->GetSprite() || !icon->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto iconRect = engine::testing::ScreenRectOf(icon->GetSceneObject(), false);
        const auto titleRect = engine::testing::ScreenRectOf(title->GetSceneObject(), false);
        const auto rowRect = engine::testing::ScreenRectOf(group->GetSceneObject(), false);
        if (!iconRect || !titleRect || !rowRect) continue;
        ++rows;
        // The title's band: the strip of the row from its top down to the title's bottom.
        const engine::RectInt band{rowRect->x, titleRect->y - 4, rowRect->width, rowRect->y + rowRect->height - titleRect->y + 4};
        EXPECT_TRUE(engine::testing::Inside(*iconRect, band, "the title picture of " + title->GetText()));
        for (auto* tile : group->GetSceneObject()->GetComponentsInChildren<GameView>()) {
            const auto tileRect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
            if (tileRect) { EXPECT_FALSE(engine::testing::Overlap(*iconRect, *tileRect)) << title->GetText() << " over a tile"; }
            // The tile's corner badge stays inside its frame.
            auto* badge = tile->_categoryIcon.Get();
            if (!tileRect || !badge || !badge->GetSprite()) continue;
            const auto badgeRect = engine::testing::ScreenRectOf(badge->GetSceneObject(), false);
            ASSERT_TRUE(badgeRect);
            EXPECT_TRUE(engine::testing::Inside(*badgeRect, *tileRect, "the badge of a tile in " + title->GetText()));
            ++badges;
        }
    }
    EXPECT_GE(rows, 2);
    EXPECT_GT(badges, 0) << "the best games show their badges";

    // Each pack's title reads against its picture: its letters stand out from the ground drawn
    // around them, whatever the gradient.
    const engine::RectInt screen{0, 0, frame->Width(), frame->Height()};
    int titles = 0;
    for (auto* pack : engine::SceneObject::FindObjectsOfType<PackView>()) {
        auto* title = pack->_titleText.Get();
        if (!title || !pack->GetSceneObject()->ActiveInHierarchy() || title->GetText().empty()) continue;
        const auto rect = engine::testing::ScreenRectOf(title->GetSceneObject(), false);
        if (!rect || !engine::testing::Inside(*rect, screen)) continue;
        ++titles;
        EXPECT_TRUE(engine::testing::Shows(*frame, title->GetSceneObject())) << title->GetText();
        EXPECT_GE(GroundContrast(*frame, *rect, title->Color()), 3.0) << title->GetText() << " reads on its picture";
        // The new mark says so in words and keeps clear of the progress tab.
        auto* fresh = pack->_isNewSceneObject.Get();
        auto* tab = pack->_progresTab.Get();
        if (fresh && fresh->ActiveInHierarchy() && tab && tab->ActiveInHierarchy()) {
            const auto freshRect = engine::testing::ScreenRectOf(fresh), tabRect = engine::testing::ScreenRectOf(tab);
            ASSERT_TRUE(freshRect && tabRect);
            EXPECT_FALSE(engine::testing::Overlap(*freshRect, *tabRect)) << title->GetText();
            auto* words = fresh->GetComponentInChildren<engine::Text>();
            EXPECT_TRUE(words && !words->GetText().empty()) << title->GetText() << "'s new mark has its word";
        }
    }
    EXPECT_GE(titles, 3);
    // The shelf button waits below the screen whole until it has an app to show: no corner of it
    // (its badge has no picture yet) peeks in over the rows.
    if (auto* badge = engine::SceneObject::Find("MainMenuCanvas/MainScreen/ShelfCanvas/ShelfButton/Badge"); badge && badge->ActiveInHierarchy()) {
        auto* picture = badge->GetComponent<engine::Image>();
        const auto rect = engine::testing::ScreenRectOf(badge, false);
        ASSERT_TRUE(picture && rect);
        if (!picture->GetSprite()) { EXPECT_LE(rect->y + rect->height, 0) << "the shelf's empty badge stays below the screen"; }
    }
    auto* signedOut = engine::SceneObject::Find("SignedOut");
    ASSERT_TRUE(signedOut && signedOut->ActiveInHierarchy());
    EXPECT_TRUE(engine::testing::Shows(*frame, signedOut));
    auto* picture = signedOut->GetComponent<engine::Image>();
    EXPECT_TRUE(picture && picture->GetSprite()) << "a picture, not an empty frame";
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "main-menu-header.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("main-menu-header"));
}

// The script runs from the test's own folder, so its shots land there and no other run of the
// same script (another build's suite, a developer's scripts/run) writes or removes them meanwhile;
// they are copied beside the other screenshots afterwards.
TEST_F(MainMenuRunTest, TheMenuScriptShootsTheMenuAndOpensTheTappedGame)
{
    const auto script = engine::testing::SourceDir() / "scripts/inputs/menu-tap-game.input";
    CommandLine options =
        CommandLine::Parse({"--scene", "Menu", "--cdn-url", srv.Url("/content"), "--input", script.string()});
    ASSERT_EQ(options.error, "");
    engine::testing::ShotWatch watch;
    watch.Watch("menu.png", "GameView");
    watch.Watch("menu-tapped-game.png", "CanvasGames/BackButton");
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    ASSERT_TRUE(StepUntil([&] { return launcher->ExitStatus().has_value(); }, 20000))
        << "the script did not end: " << (launcher->Player() ? launcher->Player()->Failure() : "no player");
    EXPECT_EQ(*launcher->ExitStatus(), 0) << launcher->Player()->Failure();
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    EXPECT_EQ(GameScenesLoaded(), 1);
    EXPECT_EQ(StartedGames().size(), 1u);
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(shots, ec);
    for (const char* name : {"menu.png", "menu-tapped-game.png"}) {
        const auto shot = folder / "build/screenshots" / name;
        ASSERT_TRUE(std::filesystem::exists(shot)) << name;
        std::filesystem::copy_file(shot, shots / name, std::filesystem::copy_options::overwrite_existing, ec);
    }
}

// The placeholder, opened as a listed game is (the games service from the menu), is left by the
// canvas's back button as every game is: the menu returns, no finish is raised or logged, and
// the game is not counted as played.
TEST_F(MainMenuRunTest, BackInThePlaceholderReturnsToTheMenuWithoutAFinish)
{
    CommandLine options = CommandLine::Parse({"--play", "fakes_1", "--cdn-url", srv.Url("/content")});
    ASSERT_EQ(options.error, "");
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    static int finishes = 0;
    finishes = 0;
    struct Count {
        static void Finish() { ++finishes; }
    };
    GameEventManager::OnFinish().Add(&Count::Finish);
    Play("until FakeFinishGame 6000\nuntil CanvasGames/BackButton 3000\nwait 30\ntap CanvasGames/BackButton\n");
    ASSERT_TRUE(StepUntil([] { return Groups() != nullptr; }, 6000)) << "the menu did not return";
    Step(120);
    GameEventManager::OnFinish().Remove(&Count::Finish);
    EXPECT_EQ(finishes, 0) << "back raised the finish";
    EXPECT_TRUE(log->Contains("[UICanvasGame] OnButtonBackClick"));
    EXPECT_FALSE(log->Contains("UICanvasGame.OnFinish:"));
    EXPECT_EQ(engine::SceneObject::Find("CanvasGames/GameEnd/NextGameButton"), nullptr) << "no end panel";
    auto userData = Service<SaveUserData>();
    EXPECT_FALSE(userData->CheckSaveGame(userData->CurrentRoomId(), "fakes_1")) << "counted as played";
    std::vector<std::string> events;
    for (const auto& event : engine::AnalyticsClient::Instance().Events()) events.push_back(event.name);
    EXPECT_NE(std::find(events.begin(), events.end(), "game_left"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "game_finished"), events.end());
}

} // namespace
} // namespace Velmora::Cli
