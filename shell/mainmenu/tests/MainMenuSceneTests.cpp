/*
 * Runs the whole main menu scene on the engine's test base with fake services, and checks its
 * rows, tiles, scrolling, taps and drawn pixels. A test usually opens the menu with OpenMenu,
 * settles the icon requests that wait in the fake, then raises loader events or invokes buttons
 * and reads what the fakes recorded. Frames advance through Step, so the number of steps is part
 * of what a test claims. Scroll positions outlive a scene load, which the reopening tests use, and
 * static flags do too, so tests that set them put them back.
 */
#include "shell/gameitem/tests/ServiceHeaders.h"
#include "shell/gameitem/tests/TileFakes.h"
#include "shell/mainmenu/tests/MenuFakes.h"
#include "shell/mainmenu/tests/MenuServices.h"
#include "shell/mainmenu/tests/MenuTiles.h"

#include "shell/catalogue/CategoryesGame.h"
#include "shell/category/CategoryScene.h"
#include "shell/category/ContentSceneController.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/PackedData.h"
#include "shell/catalogue/RegisterCatalogue.h"
#include "shell/mainmenu/GameView.h"
#include "shell/mainmenu/GroupView.h"
#include "shell/mainmenu/GroupsPresenter.h"
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/ILearningPathViewsService.h"
#include "shell/mainmenu/MainMenuInstaller.h"
#include "shell/mainmenu/MainMenuNavigation.h"
#include "shell/mainmenu/MainMenuScene.h"
#include "shell/mainmenu/PackView.h"
#include "shell/mainmenu/PacksGroupView.h"
#include "shell/catalogue/ThematicChoiceCanvas.h"
#include "apptoolkit/thematic/ThematicPopUp.h"
#include "shell/startup/PackedTexts.h"
#include "shell/testing/ShownKeysCheck.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace Velmora {
namespace {

using namespace Navigation::MainMenu;
using namespace TileTesting;
using namespace MenuTesting;

// The bases bring the engine and the fake services. The helpers here take the menu to its full set
// of rows and settle icon requests, which stay in icons->pending until they are answered, failed
// or cleared.
class MainMenuSceneTest : public engine::test::EngineTest, public MenuServices {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_TRUE(Install()) << "the packed menu data is missing";
    }
    void TearDown() override
    {
        // Requests still waiting are dropped and one more frame is run while the engine still
        // stands; the base is torn down after that.
        icons->pending.clear();
        Step();
        EngineTest::TearDown();
    }

    // The menu with all its rows: those below the first screen come a bar a frame after it.
    void OpenMenu()
    {
        engine::SceneManager::LoadScene(MainMenuScene::Name);
        Step(3);
        // The first three frames bring the opening rows and this loop waits for the rest. The cap
        // of 60 ends the wait for a menu that never fills, and a missing Groups ends it at once.
        for (int frame = 0; frame < 60 && Groups() && Groups()->ChildViews().size() < AllRows(); ++frame) Step();
    }
    // One pack row per bar plus a games row for every two bars; the integer division drops an odd
    // last bar, so 5 bars make 5 + 2 = 7 rows.
    size_t AllRows() const { return setup->CategoryBars.size() + setup->CategoryBars.size() / 2; }
    // The loop ends because answering a request takes it off the pending list; the step afterwards
    // lets the tiles react.
    void AnswerIcons()
    {
        while (!icons->pending.empty()) icons->Answer(icons->pending.front().first);
        Step();
    }
    // As the app answers them: each tile's icon as the content server holds it.
    void AnswerIconsWithTheirPictures()
    {
        const auto server = engine::testing::BinaryDir() / "content-server";
        while (!icons->pending.empty()) {
            const std::string id = icons->pending.front().first;
            // The first character of the path is cut off. With a leading slash, std::filesystem
            // would take the right side as absolute and drop the server directory in front of it.
            auto picture = engine::testing::LoadPicture(server / icons->iconPaths[id].substr(1));
            EXPECT_TRUE(picture) << "the packed icon of " << id << " at " << icons->iconPaths[id];
            // Answered even when the picture failed to load: the expectation above records the
            // failure, and the loop still gets to its end.
            icons->Answer(id, picture);
        }
        Step();
    }

};

// Rows come in threes of packs, packs, games, so i % 3 == 2 picks rows 2, 5, 8 and so on. The
// final check treats a last row without games as ready and so fails on it, which means the packed
// menu must end in a games row, that is, have an even number of bars.
TEST_F(MainMenuSceneTest, RowsFollowTheBarsWithABestGamesRowAfterEverySecondBar)
{
    // A category is set beforehand, so finding NONE after opening shows that the menu cleared it.
    categories->current = SubCategoryIDs::L2;
    OpenMenu();
    EXPECT_EQ(categories->current, SubCategoryIDs::NONE) << "no category is current in the menu";
    EXPECT_EQ(orientation->landscapes, 1);
    EXPECT_EQ(rateUs->tries, 1);
    const auto& rows = Groups()->ChildViews();
    const size_t barCount = setup->CategoryBars.size();
    ASSERT_EQ(rows.size(), barCount + barCount / 2);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].games.Get() != nullptr, i % 3 == 2) << "row " << i;

    // Pack tiles: one per page of the bar, titled and counted.
    auto* firstPacks = rows[0].rect->GetSceneObject()->GetComponent<PacksGroupView>();
    ASSERT_TRUE(firstPacks);
    ASSERT_EQ(firstPacks->ActiveViews().size(), setup->CategoryBars[0].Pages.size());
    const auto& page = bars->PageBySubCategory().at(setup->CategoryBars[0].Pages[0].SubCategory);
    EXPECT_EQ(firstPacks->ActiveViews()[0]->GetPackInfo().Title, page.Title);
    // No game has been played in this test, so the left side is 0 and the right side is the size
    // of the database's page.
    EXPECT_EQ(firstPacks->ActiveViews()[0]->GetPackInfo().CompletedText, "0/" + std::to_string(page.GameDatas.size()));

    // The first best-games row is on screen and shows games of the first two bars only.
    auto tiles = FirstRowTiles();
    ASSERT_FALSE(tiles.empty());
    EXPECT_TRUE(rows[2].group->IsVisible());
    std::set<std::string> allowed;
    // Gathers the game ids of bars 0 and 1, the two bars above the first games row; pages the
    // database does not hold are passed over.
    for (int b = 0; b < 2; ++b)
        for (const auto& p : setup->CategoryBars[size_t(b)].Pages)
            if (const auto* found = bars->PageBySubCategory().Find(p.SubCategory))
                for (const auto& entry : found->GameDatas) allowed.insert(entry.gameId);
    AnswerIcons();
    for (auto* tile : tiles) {
        auto info = std::dynamic_pointer_cast<GameInfoEx>(tile->CurrentGameInfo());
        ASSERT_TRUE(info);
        EXPECT_TRUE(allowed.count(info->Data.gameId)) << info->Data.gameId;
        EXPECT_FALSE(info->Data.passed);
    }
    // Rows far below are held back: no presenter, no icon for them.
    EXPECT_FALSE(rows.back().games ? rows.back().games->IsReady() : true);
}

TEST_F(MainMenuSceneTest, OpeningClearsTheCurrentGameBeforeTheRowsWhichComeOneFrameAfterTheServicesStart)
{
    engine::SceneManager::LoadScene(MainMenuScene::Name);
    // Stepping one frame at a time stops the test in the very frame of the reset. A fixed number
    // of steps could run on into the next frame, where the rows already exist.
    for (int frame = 0; frame < 5 && categories->resets == 0; ++frame) Step();
    ASSERT_EQ(categories->resets, 1);
    EXPECT_EQ(gamesService->gameIdResets, 1);
    ASSERT_TRUE(Groups());
    EXPECT_TRUE(Groups()->ChildViews().empty()) << "no row in the frame the menu's services start";
    Step();
    EXPECT_GT(Groups()->ChildViews().size(), 0u);
    // Waits for the full list before counting, so that a bar still on its way cannot be mistaken
    // for an effect of the second show.
    for (int frame = 0; frame < 60 && Groups()->ChildViews().size() < AllRows(); ++frame) Step();
    const size_t rows = Groups()->ChildViews().size();

    // A second show keeps the screen it has.
    auto* context = engine::SceneObject::FindObjectOfType<engine::di::SceneContext>();
    ASSERT_TRUE(context && context->GetContainer());
    auto navigation = context->GetContainer()->Resolve<IMainMenuNavigation>();
    ASSERT_TRUE(navigation);
    // The repeated call is expected to log its message and to leave the row count as it was.
    navigation->ShowMainScreen();
    Step();
    EXPECT_TRUE(log->Contains("Main screen already shown!"));
    EXPECT_EQ(Groups()->ChildViews().size(), rows);
}

TEST_F(MainMenuSceneTest, AtTheTopTheOpeningFrameBuildsTheFirstScreensBarsAndTheRestFollowABarAFrame)
{
    const size_t bars = setup->CategoryBars.size();
    // With no bars left over after the first batch, the loop that follows would have nothing to
    // check.
    ASSERT_GT(bars, GroupsPresenter::BarsAtOnce) << "the packed menu has bars below its first screen";
    // The same sum as AllRows for a part of the menu: 3 bars give 3 + 1 = 4 rows, 4 bars give 4 +
    // 2 = 6.
    auto rowsOf = [](size_t barCount) { return barCount + barCount / 2; };
    engine::SceneManager::LoadScene(MainMenuScene::Name);
    StepUntil([&] { return !Groups() || !Groups()->ChildViews().empty(); }, 5);
    ASSERT_TRUE(Groups());
    EXPECT_EQ(Groups()->ChildViews().size(), rowsOf(GroupsPresenter::BarsAtOnce)) << "the opening frame's rows";
    EXPECT_FALSE(PackRow(0)->ActiveViews().empty());
    // Each step must add exactly one bar: its pack row, and a games row as well when the bar
    // completes a pair. Going from 3 bars to 4 therefore adds two rows, from 4 to 5 just one.
    for (size_t built = GroupsPresenter::BarsAtOnce + 1; built <= bars; ++built) {
        Step();
        EXPECT_EQ(Groups()->ChildViews().size(), rowsOf(built)) << "a bar a frame";
        // The first screen's best games are there from the frame after the opening one on.
        EXPECT_FALSE(FirstRowTiles().empty());
    }
    Step(2);
    EXPECT_EQ(Groups()->ChildViews().size(), AllRows());
    const auto& rows = Groups()->ChildViews();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].games.Get() != nullptr, i % 3 == 2) << "row " << i;
    EXPECT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3) << "still at the top";

    // Left at a place and opened again: it comes back there.
    auto reopenAt = [&](float place) {
        // The place gets a frame to take effect before the menu is left for another scene. The
        // menu is then loaded afresh, and stepping stops as soon as it has rows, so the caller
        // sees its opening frame.
        Groups()->_scrollRect->SetVerticalNormalizedPosition(place);
        Step();
        engine::SceneManager::LoadScene("Elsewhere");
        icons->pending.clear();
        Step(2);
        engine::SceneManager::LoadScene(MainMenuScene::Name);
        StepUntil([&] { return !Groups() || !Groups()->ChildViews().empty(); }, 5);
    };

    // Opened again scrolled down, its place needs the whole list: every row in the first frame.
    reopenAt(0.5f);
    ASSERT_TRUE(Groups());
    EXPECT_EQ(Groups()->ChildViews().size(), AllRows());
    Step(2);
    EXPECT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), 0.5f, 0.01f);

    // A menu left before its last bar came stops building: nothing is added to a scene gone.
    reopenAt(1.0f);
    ASSERT_TRUE(Groups());
    EXPECT_LT(Groups()->ChildViews().size(), AllRows());
    engine::SceneManager::LoadScene("Elsewhere");
    icons->pending.clear();
    // Runs two frames more than there are bars, so every bar still waiting when the scene was left
    // would have had its turn.
    Step(int(bars) + 2);
    EXPECT_FALSE(Groups());
}

TEST_F(MainMenuSceneTest, WithoutItsFactoriesTheMenuShowsItsViewsAndStartsNothing)
{
    // The flag is static and would carry over into later tests. A destructor resets it even when a
    // failed ASSERT returns from the test early.
    struct Restore {
        ~Restore() { MainMenuInstaller::DontInitializeFactories = false; }
    } restore;
    MainMenuInstaller::DontInitializeFactories = true;
    // No rows come here, so OpenMenu runs to its frame cap; that gives a late start of any service
    // time to show up in the counts below.
    OpenMenu();
    ASSERT_TRUE(Groups());
    EXPECT_TRUE(Groups()->ChildViews().empty());
    EXPECT_EQ(categories->resets, 0);
    EXPECT_EQ(gamesService->gameIdResets, 0);
    EXPECT_EQ(orientation->landscapes, 0);
    EXPECT_EQ(rateUs->tries, 0);
}

TEST_F(MainMenuSceneTest, TheBestGamesRowOffersUnplayedGamesBeforePlayedOnes)
{
    // Every game of the first two bars is played but two.
    std::vector<std::pair<std::string, std::string>> entries;
    for (int b = 0; b < 2; ++b)
        for (const auto& p : setup->CategoryBars[size_t(b)].Pages)
            if (const auto* found = bars->PageBySubCategory().Find(p.SubCategory))
                for (const auto& entry : found->GameDatas) {
                    std::string id = entry.gameId;
                    // The games database is looked up by lower-case id, while the bars' spelling
                    // is kept for the save. The unsigned char parameter matters, as std::tolower
                    // is undefined for negative values.
                    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
                    if (games->Games().contains(id)) entries.emplace_back(ToString(p.SubCategory), entry.gameId);
                }
    // Ensures that the two games left unplayed are a small part of the choice, so finding them in
    // front is no accident.
    ASSERT_GT(entries.size(), 20u);
    // Entries 0 and 1 stay unplayed and all later ones are saved as played, before the menu opens
    // and picks its games.
    for (size_t i = 2; i < entries.size(); ++i) save->SetSaveGame(entries[i].first, entries[i].second);
    OpenMenu();
    AnswerIcons();
    auto tiles = FirstRowTiles();
    ASSERT_GE(tiles.size(), 3u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto info = std::dynamic_pointer_cast<GameInfoEx>(tiles[i]->CurrentGameInfo());
        ASSERT_TRUE(info);
        // Tiles 0 and 1 must hold the two unplayed games and each tile from 2 on a played one; the
        // expected value i >= 2 says both at once.
        EXPECT_EQ(save->CheckSaveGame(info->Data.categotyID, info->Data.gameId), i >= 2)
            << "tile " << i << ": " << info->Data.gameId;
    }
    // The mark a passed game's tile wears is the tick's picture, not a flat square.
    for (auto* tile : tiles) {
        auto* passed = tile->_passedIcon.Get();
        ASSERT_TRUE(passed);
        auto* tick = passed->GetComponent<engine::Image>();
        EXPECT_TRUE(tick && tick->GetSprite());
    }
}

TEST_F(MainMenuSceneTest, TapRoadStartsTheGameOnceAndUnloadingReleasesEveryIcon)
{
    OpenMenu();
    AnswerIcons();
    EXPECT_GT(icons->live, 0);
    auto tiles = FirstRowTiles();
    ASSERT_GE(tiles.size(), 2u);
    auto info = std::dynamic_pointer_cast<GameInfoEx>(tiles[0]->CurrentGameInfo());
    ASSERT_TRUE(info);
    const std::string id = info->Data.gameId;
    tiles[0]->_button->OnClick().Invoke();
    Step();
    EXPECT_EQ(gamesService->selected, (std::vector<std::string>{id}));

    loader->loadingId = id;
    loader->start.Raise(id);
    loader->progress.Raise(id, 0.30f);
    Step(30);
    EXPECT_NEAR(tiles[0]->_loadingPanel->Alpha(), 1.0f, 1e-4);
    EXPECT_NEAR(tiles[0]->_loadingProgress->ArcLength(), 0.30f, 1e-4);
    // This report is 0.01 above the 0.30 on show, below the step of 0.02 that the arc reacts to,
    // so the arc must stay.
    loader->progress.Raise(id, 0.31f);
    Step(30);
    EXPECT_NEAR(tiles[0]->_loadingProgress->ArcLength(), 0.30f, 1e-4) << "changes under 0.02 are not shown";
    // Now the gap to the shown 0.30 is 0.03, so the arc moves. After 9 frames it is still between
    // the two values, and after 21 it has arrived.
    loader->progress.Raise(id, 0.33f);
    Step(9);
    EXPECT_GT(tiles[0]->_loadingProgress->ArcLength(), 0.30f);
    EXPECT_LT(tiles[0]->_loadingProgress->ArcLength(), 0.33f) << "tweened over 0.3 s";
    Step(12);
    EXPECT_NEAR(tiles[0]->_loadingProgress->ArcLength(), 0.33f, 1e-4);

    // Another game's report first, then this game's twice: one start.
    loader->complete.Raise("someone-else");
    // The report for another game must start nothing, the first one for this id starts the game,
    // and the repeat must not start it again.
    loader->complete.Raise(id);
    loader->complete.Raise(id);
    EXPECT_EQ(events->Count("start_game"), 1);
    // A second SaveUserData loaded from storage shows that the cleared new mark was written out
    // and not just changed in memory.
    SaveUserData reread;
    reread.Load(nullptr, {});
    EXPECT_FALSE(reread.CheckNewLabel("kid", info->Data.idNewLableKey));
    EXPECT_EQ(save->CurrentRoomId(), info->Data.categotyID);

    // With no game named as loading, the tiles that go away with the scene have no load to stop,
    // which keeps the cancel count at 0.
    loader->loadingId.reset();
    engine::SceneManager::LoadScene("Elsewhere");
    Step(3);
    EXPECT_EQ(icons->live, 0) << "every icon share goes with the menu";
    EXPECT_EQ(loader->cancels, 0) << "no load of this tile's game was running";
}

// Icons that cannot be loaded leave their tiles on show, without a picture, and say why in the
// log.
TEST_F(MainMenuSceneTest, TilesWhoseIconsFailToLoadAreShownWithoutThem)
{
    OpenMenu();
    // Without this check an empty list would let the test pass with no icon having failed.
    ASSERT_FALSE(icons->pending.empty());
    while (!icons->pending.empty()) icons->Fail(icons->pending.front().first);
    // Ten frames give the tiles time to fade in; the alpha of 1 is checked below together with the
    // missing texture.
    Step(10);
    auto tiles = FirstRowTiles();
    ASSERT_FALSE(tiles.empty());
    for (auto* tile : tiles) {
        const std::string id = GameIdOf(tile);
        EXPECT_FALSE(id.empty()) << "the tile shows its game";
        EXPECT_TRUE(tile->GetSceneObject()->ActiveInHierarchy()) << id;
        EXPECT_EQ(tile->_icon->GetTexture(), nullptr) << id;
        EXPECT_NEAR(tile->_icon->Color().a, 1.0f, 1e-4) << id << ": faded in";
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[GamePresenter] icon: the icon is not a picture"));
    EXPECT_EQ(icons->live, 0);
}

TEST_F(MainMenuSceneTest, ADownloadStartingInTheFrameOfTheCachesCompletionKeepsThePanelIn)
{
    OpenMenu();
    AnswerIcons();
    auto tiles = FirstRowTiles();
    ASSERT_FALSE(tiles.empty());
    const std::string id = GameIdOf(tiles[0]);
    loader->start.Raise(id);
    Step(30);
    // As the loader reports a game not yet cached: the cache is done, the scene's download starts.
    loader->complete.Raise(id);
    // Completion and new start arrive in the same frame, one asking for the panel to fade out and
    // the other to fade in. If the earlier fade kept running, the alpha would end at 0 instead of
    // 1.
    loader->start.Raise(id);
    Step(30);
    EXPECT_NEAR(tiles[0]->_loadingPanel->Alpha(), 1.0f, 1e-4) << "the later fade-in holds";
    // A failure has to take the panel away again, which also shows that it was not simply stuck at
    // 1.
    loader->failed.Raise(id);
    Step(30);
    EXPECT_NEAR(tiles[0]->_loadingPanel->Alpha(), 0.0f, 1e-4);
}

TEST_F(MainMenuSceneTest, ScrollingATileAwayCancelsOnlyItsOwnLoad)
{
    OpenMenu();
    AnswerIcons();
    auto tiles = FirstRowTiles();
    ASSERT_GE(tiles.size(), 2u);
    const std::string tapped = GameIdOf(tiles[0]);
    // The loader now names the first tile's game as the one loading. Several tiles leave the
    // screen together below, yet exactly one cancel may follow, from the tile that owns this load.
    loader->loadingId = tapped;
    // The whole list scrolls far down: the first games row leaves the band.
    auto* groups = Groups();
    // Vertical positions run from 1 at the top to 0 at the bottom, so this is the longest way from
    // the first games row.
    groups->_scrollRect->SetVerticalNormalizedPosition(0);
    Step(3);
    EXPECT_FALSE(groups->ChildViews()[2].games->IsReady());
    EXPECT_TRUE(groups->ChildViews()[2].games->VisibleViews().empty());
    EXPECT_EQ(loader->cancels, 1) << "the tapped tile went; its load stops";
    // Back: the same tiles are reported visible again.
    groups->_scrollRect->SetVerticalNormalizedPosition(1);
    Step(3);
    EXPECT_FALSE(groups->ChildViews()[2].games->VisibleViews().empty());
    EXPECT_NEAR(GroupsView::ScrollPosition(), 1.0f, 1e-3);
}

TEST_F(MainMenuSceneTest, ForParentsCancelsTheLoadAndOpensTheParentsAreaOnlyPastTheGate)
{
    auto* gateObject = engine::SceneObject::Create("ParentalGate");
    auto* gate = gateObject->AddComponent<Gate>();
    // The gate is created before the menu is loaded and would be destroyed with the old scene if
    // it were not kept.
    engine::Object::KeepAcrossSceneLoads(gateObject);
    OpenMenu();
    auto* parents = engine::SceneObject::Find("ForParentsButton");
    ASSERT_TRUE(parents);
    gate->pass = false;
    // The load is cancelled even though the gate then refuses: the count is 1 after a press that
    // opened nothing.
    parents->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(loader->cancels, 1);
    EXPECT_EQ(gate->shows, 1);
    EXPECT_TRUE(scenes->asked.empty()) << "a failed gate leaves the menu";
    gate->pass = true;
    parents->GetComponent<engine::Button>()->OnClick().Invoke();
    // Two presses but one request, so the refused press left nothing behind; both presses are
    // still recorded as clicks and as gate events.
    EXPECT_EQ(scenes->asked, (std::vector<SceneId>{SceneId::ForParents}));
    EXPECT_EQ(buttons->clicked, (std::vector<std::string>{"for_parents", "for_parents"}));
    EXPECT_EQ(events->Count("parental_gate"), 2);
}

TEST_F(MainMenuSceneTest, ADownloadCancelledByForParentsLeavesTheNextTileItsOwnStart)
{
    auto* gateObject = engine::SceneObject::Create("ParentalGate");
    gateObject->AddComponent<Gate>()->pass = false;
    engine::Object::KeepAcrossSceneLoads(gateObject);
    OpenMenu();
    AnswerIcons();
    auto tiles = FirstRowTiles();
    ASSERT_GE(tiles.size(), 2u);
    const std::string first = GameIdOf(tiles[0]), second = GameIdOf(tiles[1]);

    // The first tile is tapped and its download runs to the half before the parents' button
    // cancels it. A start still waiting for that game must not fire when the second tile's load
    // completes.
    tiles[0]->_button->OnClick().Invoke();
    loader->loadingId = first;
    loader->start.Raise(first);
    loader->progress.Raise(first, 0.5f);
    engine::SceneObject::Find("ForParentsButton")->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(loader->cancels, 1);
    // The loader stops naming the game before it reports the cancel, so a listener that asks
    // during the event finds nothing loading.
    loader->loadingId.reset();
    loader->canceled.Raise(first);
    Step(30);

    tiles[1]->_button->OnClick().Invoke();
    loader->loadingId = second;
    loader->start.Raise(second);
    // The completion is reported twice for the second game, and the list of starts below must
    // still hold it once.
    loader->complete.Raise(second);
    loader->complete.Raise(second);
    Step();
    EXPECT_EQ(gamesService->selected, (std::vector<std::string>{first, second}));
    std::vector<std::string> started;
    // The first element of a recorded event is its name and the last one is compared with the game
    // id; empty records are skipped before either is read.
    for (const auto& event : events->events)
        if (!event.empty() && event[0] == "start_game") started.push_back(event.back());
    EXPECT_EQ(started, (std::vector<std::string>{second})) << "once, for the second tile's own game";
}

TEST_F(MainMenuSceneTest, LearningPathTileMirrorsARunningLoadAndSwallowsTaps)
{
    // The load is already running when the menu opens, and no progress event has been raised, so
    // the tile has to take its 0.4 from the loader's current value.
    pathLoader->loading = true;
    pathLoader->value = 0.4f;
    OpenMenu();
    PackView* path = nullptr;
    // Inactive tiles are left out, since a hidden one can still carry the record of the learning
    // path.
    for (auto* pack : engine::SceneObject::FindObjectsOfType<PackView>())
        if (pack->GetPackInfo().Page.TypeCategory == TypeRoom::LearningPath && pack->GetSceneObject()->ActiveInHierarchy())
            path = pack;
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->IsLoading());
    EXPECT_NEAR(path->_loadingProgress->ArcLength(), 0.4f, 1e-4);
    path->_button->OnClick().Invoke();
    EXPECT_TRUE(categories->selected.empty());
    pathLoader->progress.Raise(0.7f);
    EXPECT_NEAR(path->_loadingProgress->ArcLength(), 0.7f, 1e-4) << "no tween";
    // The loader's own loading flag is still true here, so it is the event that releases the tile,
    // and it does so with false as its argument too.
    pathLoader->finished.Raise(false);
    path->_button->OnClick().Invoke();
    EXPECT_EQ(categories->selected, (std::vector<SubCategoryIDs>{SubCategoryIDs::P1}));
}

// While the learning path comes down its tile waits under the half-dark veil: it cannot be
// pressed, so its title under the veil is not a text to read yet, and the veil alone darkens its
// picture (no greyed, see-through tint of a key that cannot be pressed). Once loaded the tile is a
// key again, its title measured and read on the clear picture.
TEST_F(MainMenuSceneTest, ALoadingLearningPathTileWaitsUnderItsVeilThenReadsAsAKey)
{
    engine::InstallRenderHooks();
    ASSERT_GT(PackedTexts::Load(), 0);
    pathLoader->loading = true;
    OpenMenu();
    AnswerIconsWithTheirPictures();
    Step(40); // the veil's fade
    PackView* path = nullptr;
    for (auto* pack : engine::SceneObject::FindObjectsOfType<PackView>())
        if (pack->GetPackInfo().Page.TypeCategory == TypeRoom::LearningPath && pack->GetSceneObject()->ActiveInHierarchy())
            path = pack;
    ASSERT_TRUE(path && path->_titleText && path->_loadingFade);
    EXPECT_NEAR(path->_loadingFade->Alpha(), 1.0f, 1e-3f);
    const auto rect = engine::testing::ScreenRectOf(path->GetSceneObject(), false);
    ASSERT_TRUE(rect);
    // A spot of the picture between its emoji and its title.
    const int x = rect->x + rect->width / 8, y = rect->y + rect->height / 2;
    // Both the text and the path must match, because a label elsewhere on the screen could show
    // the same words.
    auto titleMeasured = [&](const std::vector<engine::testing::TextMeasure>& measures) {
        return std::any_of(measures.begin(), measures.end(),
                           [&](const auto& m) { return m.text == path->_titleText->GetText() && m.path.find("PackView") != std::string::npos; });
    };
    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_FALSE(path->_button->IsInteractable()) << "the waiting tile cannot be pressed";
    // Kept as the first half of a pair: comparing the same pixel with and without the veil makes
    // the check independent of what the picture shows.
    const auto veiled = engine::RenderTexture::ScreenBuffer()->Texel(x, y);
    auto measures = engine::testing::MeasureTextsNow();
    EXPECT_FALSE(titleMeasured(measures)) << "the title under the veil is measured as a text to read";
    EXPECT_TRUE(engine::testing::TextsRead(measures, "the menu with the learning path loading"));

    // The flag is lowered before the event, so a listener that asks the loader during the event
    // gets the new state.
    pathLoader->loading = false;
    pathLoader->finished.Raise(true);
    Step(40);
    ASSERT_TRUE(engine::SoftwareRenderer::Get().RenderFrame());
    EXPECT_TRUE(path->_button->IsInteractable());
    const auto clear = engine::RenderTexture::ScreenBuffer()->Texel(x, y);
    // The veil is black at half strength over the picture as it is drawn once loaded.
    for (auto [under, over] : {std::pair{clear.r, veiled.r}, std::pair{clear.g, veiled.g}, std::pair{clear.b, veiled.b}}) {
        // Black at half strength halves each channel: a clear value of 180 must read about 90
        // under the veil, and 86 to 94 passes.
        EXPECT_NEAR(int(over), int(under) / 2, 4) << "the veil over the picture's own colours";
    }
    measures = engine::testing::MeasureTextsNow();
    EXPECT_TRUE(titleMeasured(measures));
    EXPECT_TRUE(engine::testing::TextsRead(measures, "the menu with the learning path loaded"));
}

// A row moved inside the list, not by a scroll, is judged where it now is: what the bands keep
// of a row follows the row.
TEST_F(MainMenuSceneTest, ARowMovedInsideTheListIsJudgedWhereItNowIs)
{
    OpenMenu();
    auto* groups = Groups();
    // The reference is taken after OpenMenu has built the rows; while the list still grows, an
    // entry could move and leave it dangling.
    const auto& row = groups->ChildViews()[2];
    ASSERT_TRUE(row.games && row.group);
    ASSERT_TRUE(row.group->IsVisible() && row.games->IsReady());
    const engine::Vector3 place = row.rect->LocalPosition();
    // The row is moved 100000 units down through its own transform while the menu's scroll
    // position stays put, so no scroll change can prompt a new look at it.
    row.rect->SetLocalPosition(place + engine::Vector3(0, -1e5f, 0));
    Step(1);
    EXPECT_FALSE(row.group->IsVisible()) << "far below the screen";
    EXPECT_FALSE(row.games->IsReady());
    EXPECT_TRUE(groups->ChildViews()[0].group->IsVisible()) << "the rows around it stay";
    // Putting the row back tests the other direction: it must become visible and ready again, also
    // without a scroll.
    row.rect->SetLocalPosition(place);
    Step(1);
    EXPECT_TRUE(row.group->IsVisible()) << "back in its place";
    EXPECT_TRUE(row.games->IsReady());
}

// The games a row's tiles show, by their place in the row.
std::map<int, std::string> ShownGames(const GamesGroupView& row)
{
    // Keyed by place in the row, so two snapshots compare equal whatever order the views are
    // listed in.
    std::map<int, std::string> shown;
    for (const auto& pair : row.VisibleViews()) shown[pair.Index] = GameIdOf(pair.View);
    return shown;
}

// Keeps the order in which the list reports its cells. The tests read the front as the lowest
// index on show and the back as the highest.
std::vector<int> BoundCells(const engine::RecycledScrollList& list)
{
    std::vector<int> cells;
    for (const auto& c : list.VisibleCells()) cells.push_back(c.index);
    return cells;
}

// Off screen and still, a row's sideways list does nothing a frame while the menu scrolls on
// around it; moved to its end (as a remembered position sets it), it binds that end's cells at
// once, as on screen, and rests again; back on screen it shows, drawn, the tiles of its end, the
// games a move on screen shows there.
TEST_F(MainMenuSceneTest, ARowOffScreenRestsAndBackOnScreenShowsTheTilesOfWhereItWasMoved)
{
    engine::InstallRenderHooks();
    ASSERT_GT(PackedTexts::Load(), 0);
    OpenMenu();
    AnswerIconsWithTheirPictures();
    Step(90); // the scene transition's cover fades out
    auto* groups = Groups();
    const auto& row = groups->ChildViews()[2];
    ASSERT_TRUE(row.games && row.list);
    auto* list = row.games->_scrollRect.Get();
    ASSERT_EQ(row.list.Get(), list);
    ASSERT_TRUE(row.group->IsVisible());
    EXPECT_FALSE(list->Dormant());
    const auto first = BoundCells(*list);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.front(), 0);

    groups->_scrollRect->SetVerticalNormalizedPosition(0);
    Step(2);
    ASSERT_FALSE(row.group->IsVisible());
    EXPECT_TRUE(list->Dormant());
    EXPECT_TRUE(groups->ChildViews()[0].list->Dormant()) << "a packs row's list too";
    // The menu moves on each of these frames but stays near its bottom, so the row is out of sight
    // throughout and has no reason to wake.
    for (float position : {0.1f, 0.05f, 0.0f}) {
        groups->_scrollRect->SetVerticalNormalizedPosition(position);
        Step();
        EXPECT_TRUE(list->Dormant()) << "while the menu scrolls at " << position;
    }
    EXPECT_EQ(BoundCells(*list), first);

    // Horizontal positions run from 0 at the left to 1 at the right end. The row is still off
    // screen, so the new cells must be bound without being seen.
    list->SetHorizontalNormalizedPosition(1);
    Step();
    EXPECT_FALSE(list->Dormant()) << "it binds where it now is";
    // Indices start at 0, so a list of 20 games ends at 19.
    const int last = list->TotalCount() - 1;
    const auto cells = BoundCells(*list);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back(), last);
    EXPECT_GT(cells.front(), first.back()) << "none of the first tiles is left";
    // One frame was needed to bind the new cells; in the next the list must be at rest again.
    Step();
    EXPECT_TRUE(list->Dormant());

    groups->_scrollRect->SetVerticalNormalizedPosition(1);
    Step();
    // The tiles of the row's end may ask for icons on their return, and those have to be answered
    // before anything is drawn.
    AnswerIconsWithTheirPictures();
    ASSERT_TRUE(row.group->IsVisible());
    EXPECT_FALSE(list->Dormant());
    EXPECT_EQ(BoundCells(*list), cells);
    Step(30); // the tiles come in
    const auto shown = ShownGames(*row.games);
    ASSERT_TRUE(shown.contains(last));
    for (const auto& [index, game] : shown) EXPECT_FALSE(game.empty()) << index;
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "main-menu-row-back-at-its-end.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("main-menu-row-back-at-its-end"));
    for (const auto& pair : row.games->VisibleViews()) {
        if (pair.Index == last) {
            EXPECT_TRUE(engine::testing::Shows(*screen, pair.View->GetSceneObject())) << "the last tile";
        }
    }

    // The same end reached on screen shows the same games.
    list->SetHorizontalNormalizedPosition(0);
    Step(2);
    // The list went back to 0 first, because setting 1 on a list already at its end would move
    // nothing and prove nothing.
    list->SetHorizontalNormalizedPosition(1);
    Step(2);
    AnswerIconsWithTheirPictures();
    EXPECT_EQ(BoundCells(*list), cells);
    EXPECT_EQ(ShownGames(*row.games), shown);
}

// A row flicked sideways and scrolled off screen in the same frame coasts on out of sight to where
// the same flick on screen comes to rest, and shows those tiles when it is back.
TEST_F(MainMenuSceneTest, ARowFlickedAndScrolledOffScreenSettlesWhereItWouldOnScreen)
{
    OpenMenu();
    AnswerIcons();
    auto* groups = Groups();
    const auto& row = groups->ChildViews()[2];
    ASSERT_TRUE(row.games && row.list);
    auto* list = row.games->_scrollRect.Get();
    auto* content = list->Content();
    const engine::Vector2 start = content->AnchoredPosition();
    // A negative speed carries the content to the left and so brings later tiles into view.
    constexpr float flick = -3000;
    // Long enough for the flick to die out completely, which the check for a velocity of exactly
    // zero confirms.
    constexpr int frames = 300;

    list->SetVelocity({flick, 0});
    Step(frames);
    AnswerIcons();
    ASSERT_EQ(list->Velocity(), engine::Vector2::Zero());
    const engine::Vector2 settled = content->AnchoredPosition();
    ASSERT_LT(settled.x, start.x - 500) << "the flick moved it well along";
    const auto settledCells = BoundCells(*list);
    const auto settledGames = ShownGames(*row.games);
    ASSERT_FALSE(settledGames.empty());

    // The second run has to begin at the same place as the first, and two frames let the list bind
    // its cells there again.
    content->SetAnchoredPosition(start);
    Step(2);
    list->SetVelocity({flick, 0});
    // Set in the same frame as the velocity, so the whole movement takes place with the row out of
    // sight.
    groups->_scrollRect->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_FALSE(row.group->IsVisible());
    EXPECT_FALSE(list->Dormant()) << "it coasts out of sight";
    EXPECT_LT(content->AnchoredPosition().x, start.x);
    // One frame has already run since the flick, so this makes 300 in all, the same as on screen.
    Step(frames - 1);
    EXPECT_TRUE(list->Dormant()) << "at rest";
    // Compared exactly and not within a tolerance: both runs take the same steps from the same
    // start, so being off screen must not change the result at all.
    EXPECT_EQ(content->AnchoredPosition(), settled);
    EXPECT_EQ(BoundCells(*list), settledCells);

    groups->_scrollRect->SetVerticalNormalizedPosition(1);
    Step();
    AnswerIcons();
    EXPECT_TRUE(row.group->IsVisible());
    EXPECT_EQ(content->AnchoredPosition(), settled);
    EXPECT_EQ(BoundCells(*list), settledCells);
    EXPECT_EQ(ShownGames(*row.games), settledGames);
}

TEST_F(MainMenuSceneTest, ReopeningRestoresPositionsAndARestartStartsAtTheTopAndLeft)
{
    OpenMenu();
    auto* groups = Groups();
    groups->_scrollRect->SetVerticalNormalizedPosition(0.5f);
    auto* packs = PackRow(0);
    packs->_scrollRect->SetHorizontalNormalizedPosition(0.75f);
    Step();
    // Read back after the step instead of taking 0.75 for granted, so the later comparison is with
    // where the row really stood when the menu was left.
    const float packsPosition = packs->_scrollRect->HorizontalNormalizedPosition();
    engine::SceneManager::LoadScene("Elsewhere");
    Step(2);
    OpenMenu();
    Step(2);
    EXPECT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), 0.5f, 0.01f);
    auto* again = PackRow(0);
    EXPECT_NEAR(again->_scrollRect->HorizontalNormalizedPosition(), packsPosition, 0.01f);

    // A new run of the app remembers nothing: the top, and every row at its left.
    engine::SceneManager::LoadScene("Elsewhere");
    icons->pending.clear();
    Step(2);
    // The restart drops what the app remembered, and the fake services have to be installed again
    // before the menu can open.
    RestartEngine();
    ASSERT_TRUE(Install());
    OpenMenu();
    Step(2);
    EXPECT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3);
    auto* fresh = PackRow(0);
    EXPECT_NEAR(fresh->_scrollRect->HorizontalNormalizedPosition(), 0.0f, 1e-3);
}

// Opened at its top, the menu builds the bars below its first screen on the frames after the
// opening one: a pack row among them that was left scrolled sideways is back at its place on the
// first frame it is drawn, not at its left.
TEST_F(MainMenuSceneTest, ALaterBarsPackRowIsAtItsRememberedPlaceOnTheFirstFrameItIsDrawn)
{
    OpenMenu();
    // Bars are numbered from 0, so this index is the first bar that the opening frame does not
    // build.
    size_t later = GroupsPresenter::BarsAtOnce;
    // A row scrolls when its content is more than 1 unit wider than its view; without overflow, a
    // position of 0.6 would have no meaning.
    auto scrollable = [](PacksGroupView* row) {
        auto* list = row->_scrollRect.Get();
        return list->ContentBounds().width > list->ViewBounds().width + 1;
    };
    while (later < setup->CategoryBars.size() && !scrollable(PackRow(later))) ++later;
    ASSERT_LT(later, setup->CategoryBars.size()) << "a pack row below the first screen that scrolls sideways";
    const std::string key = PackRow(later)->SaveScrollKey();
    PackRow(later)->_scrollRect->SetHorizontalNormalizedPosition(0.6f);
    Step();
    const float remembered = PackRow(later)->_scrollRect->HorizontalNormalizedPosition();
    ASSERT_NEAR(remembered, 0.6f, 0.01f);
    ASSERT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3) << "left at the top";
    engine::SceneManager::LoadScene("Elsewhere");
    icons->pending.clear();
    Step(2);
    // The row is gone by now, so this reads the shared memory and shows that leaving the scene
    // stored the position under the row's key.
    EXPECT_NEAR(PacksGroupView::RememberedPosition(key), remembered, 1e-4);

    engine::SceneManager::LoadScene(MainMenuScene::Name);
    StepUntil([&] { return !Groups() || !Groups()->ChildViews().empty(); }, 5);
    ASSERT_TRUE(Groups());
    ASSERT_EQ(PackRow(later), nullptr) << "the bar comes after the opening frame";
    // Stops in the frame in which the row appears, so the checks below see it as it is first
    // drawn, before any later frame could correct it.
    StepUntil([&] { return PackRow(later) != nullptr; }, 20);
    auto* row = PackRow(later);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->SaveScrollKey(), key);
    // Turns a bar's index into its row's index by adding one games row for every two bars before
    // it: bar 4 is at row 4 + 2 = 6.
    EXPECT_TRUE(Groups()->ChildViews()[later + later / 2].group->IsVisible()) << "drawn in the frame it came";
    EXPECT_NEAR(row->_scrollRect->HorizontalNormalizedPosition(), remembered, 0.01f);
    EXPECT_NEAR(Groups()->_scrollRect->VerticalNormalizedPosition(), 1.0f, 1e-3) << "still at the top";
    Step();
    EXPECT_NEAR(row->_scrollRect->HorizontalNormalizedPosition(), remembered, 0.01f) << "and it stays there";
}

TEST_F(MainMenuSceneTest, TheWheelAndAVerticalDragOnATileRowScrollTheMenu)
{
    OpenMenu();
    AnswerIcons();
    Step(90); // the scene transition fades out and lets the pointer through
    auto* list = Groups()->_scrollRect.Get();
    auto* packs = PackRow(0);
    ASSERT_TRUE(list && packs && !packs->ActiveViews().empty());
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1.0f, 1e-3) << "the menu opens at the top";
    const float rowPosition = packs->_scrollRect->HorizontalNormalizedPosition();
    // Worked out anew at each use, because the tile moves on the screen whenever the menu scrolls.
    auto tilePoint = [&] {
        engine::Vector2 p;
        EXPECT_TRUE(engine::InputSimulator::ScreenPointOf(packs->ActiveViews()[0]->GetSceneObject(), p));
        return p;
    };

    // The wheel over a pack tile scrolls the menu down; the row stays where it was.
    engine::InputSimulator::MouseMove(tilePoint());
    // A negative amount turns the wheel down, which lowers the menu's position from 1.
    engine::InputSimulator::MouseScroll({0, -2});
    Step(3);
    const float afterWheel = list->VerticalNormalizedPosition();
    EXPECT_LT(afterWheel, 0.99f);
    EXPECT_NEAR(packs->_scrollRect->HorizontalNormalizedPosition(), rowPosition, 1e-3);

    // A drag up that starts on the tile row moves the menu further down, opens no pack.
    const engine::Vector2 start = tilePoint();
    // The pointer travels 200 upward and not at all sideways, in 8 steps, so the row under it must
    // leave the gesture to the menu.
    engine::InputSimulator::Drag(start, start + engine::Vector2(0, 200), 8);
    Step(12);
    // Ends any coasting left over from the drag, so the position compared below no longer changes.
    list->StopMovement();
    EXPECT_LT(list->VerticalNormalizedPosition(), afterWheel - 0.01f);
    EXPECT_NEAR(packs->_scrollRect->HorizontalNormalizedPosition(), rowPosition, 1e-3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), MainMenuScene::Name);
    EXPECT_EQ(categories->current, SubCategoryIDs::NONE) << "no category was opened";
}

TEST_F(MainMenuSceneTest, APackOpensItsCategoryWhoseTilesStartGamesAndBackReturnsToTheMenu)
{
    OpenMenu();
    auto* packs = PackRow(0);
    auto* first = packs->ActiveViews()[0];
    first->_button->OnClick().Invoke();
    const SubCategoryIDs sub = setup->CategoryBars[0].Pages[0].SubCategory;
    ASSERT_EQ(categories->selected, (std::vector<SubCategoryIDs>{sub}));

    // The category service would open the scene; here the test does.
    save->SetCurrentRoomId(ToString(sub));
    engine::SceneManager::LoadScene(CategoryScene::Name);
    Step(3);
    EXPECT_EQ(icons->live, 0) << "the menu's icons went with it";
    auto* controller = engine::SceneObject::FindObjectOfType<::UI::MainMenu::NewNavigation::ContentSceneController>();
    ASSERT_TRUE(controller);
    const auto& page = bars->PageBySubCategory().at(sub);
    EXPECT_EQ(controller->_title->GetText(), page.Title);
    size_t known = 0;
    for (const auto& entry : page.GameDatas) {
        std::string id = entry.gameId;
        for (auto& c : id) c = char(std::tolower((unsigned char)c));
        // Adds 0 for an id that the games database lacks. A page with 12 entries of which 10 are
        // known must therefore show 10 tiles.
        known += games->Games().count(id);
    }
    EXPECT_EQ(controller->Shown().size(), known);
    ASSERT_FALSE(controller->Shown().empty());
    Step(3);
    UIGameItem* tile = nullptr;
    // Tiles without data are skipped; the one wanted carries the id of the first game the
    // controller shows.
    for (auto* item : engine::SceneObject::FindObjectsOfType<UIGameItem>())
        if (item->Data() && item->Data()->gameId == controller->Shown()[0].gameId) tile = item;
    ASSERT_TRUE(tile);
    // The id selected must be the shown game's own, which ties the tile's data to what the
    // controller lists.
    tile->OnClick();
    Step();
    EXPECT_EQ(gamesService->selected.back(), controller->Shown()[0].gameId);

    controller->_backButton->OnClick().Invoke();
    EXPECT_EQ(scenes->asked.back(), SceneId::Menu);
    EXPECT_EQ(categories->current, SubCategoryIDs::NONE);
    EXPECT_EQ(buttons->clicked.back(), "back");
}

// The menu data names row titles by keys of the app's texts; a title that is no key shows as
// written, and the row follows every later value.
TEST_F(MainMenuSceneTest, ARowTitleShowsItsKeysTextOrItselfAndFollowsItsValue)
{
    auto& texts = engine::Localization::Instance();
    // One key has an empty text on purpose. An empty entry and a key with no entry must both fall
    // back to the title as written.
    texts.AddTable("English", "en", {{"menu.best_games", "Best games"}, {"menu.empty", ""}});
    ASSERT_TRUE(texts.SetCurrentLanguage("en"));
    auto* view = engine::SceneObject::Create("Row")->AddComponent<GroupView>();
    view->_title = engine::SceneObject::Create("Title")->AddComponent<engine::Text>();
    auto title = std::make_shared<engine::reactive::ReactiveProperty<std::string>>("menu.best_games");
    view->Show(std::make_shared<GroupInfo>(title, nullptr));
    EXPECT_EQ(view->_title->GetText(), "Best games");
    for (const char* written : {"Songs and stories", "menu.no_such_text", "menu.empty"}) {
        // The value changes after Show, and the view is not shown again, so the new title can
        // reach the label only through the subscription.
        title->SetValue(written);
        EXPECT_EQ(view->_title->GetText(), written) << "no text for it: the title as written";
    }
}

// A pack's page shows its games' tiles and writes nothing into their cells, also where the
// app's texts hold a title for the game.
TEST_F(MainMenuSceneTest, APacksPageShowsItsGamesTilesAlone)
{
    ASSERT_GT(PackedTexts::Load(), 0);
    OpenMenu();
    const SubCategoryIDs sub = setup->CategoryBars[0].Pages[0].SubCategory;
    categories->current = sub;
    save->SetCurrentRoomId(ToString(sub));
    engine::SceneManager::LoadScene(CategoryScene::Name);
    Step(3);
    auto* controller = engine::SceneObject::FindObjectOfType<::UI::MainMenu::NewNavigation::ContentSceneController>();
    ASSERT_TRUE(controller && controller->rotalist);
    ASSERT_FALSE(controller->Shown().empty());
    std::set<std::string> titles;
    // Collects the titles that the texts hold for the page's games; games without a title or with
    // an empty one add nothing to look for.
    for (const auto& game : controller->Shown())
        if (auto title = engine::Localization::Instance().TryTranslate("game." + game.gameId); title && !title->empty())
            titles.insert(*title);
    // With an empty set, the search through the cells could not find a match and the test would
    // pass without checking anything.
    ASSERT_FALSE(titles.empty()) << "the packed texts name the page's games";
    int tiles = 0;
    for (const auto& cell : controller->rotalist->VisibleCells()) {
        auto* object = cell.cell;
        // A cell that is missing or inactive shows nothing and is not counted as a tile.
        if (!object || !object->ActiveInHierarchy()) continue;
        EXPECT_TRUE(object->GetComponent<UIGameItem>()) << "the cell is the tile";
        ++tiles;
        for (auto* text : object->GetComponentsInChildren<engine::Text>())
            EXPECT_FALSE(text->GetSceneObject()->ActiveInHierarchy() && titles.contains(text->GetText()))
                << text->GetText();
    }
    // Guards against a page with no active cells, for which the loop would have had nothing to
    // check.
    EXPECT_GT(tiles, 0);
}

TEST_F(MainMenuSceneTest, DrawsTheMenuWithADownloadHalfDone)
{
    engine::InstallRenderHooks();
    // The menu as the app sets it up: its packed texts, and each tile's icon as the content
    // server holds it.
    ASSERT_GT(PackedTexts::Load(), 0);
    OpenMenu();
    AnswerIconsWithTheirPictures();
    auto tiles = FirstRowTiles();
    ASSERT_FALSE(tiles.empty());
    auto* tile = tiles[0];
    const std::string id = GameIdOf(tile);
    loader->start.Raise(id);
    loader->progress.Raise(id, 0.5f);
    // Gives both the panel's fade and the progress arc time to finish, so the picture shows a full
    // panel with half a ring.
    Step(40);
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "main-menu.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("main-menu"));
    ExpectHalfRingOverTheIcon(*screen, tile);
    EXPECT_TRUE(engine::testing::Shows(*screen, tile->GetSceneObject()));
    EXPECT_EQ(TestSupport::ShownKeys(), std::vector<std::string>{}) << "every label shows its text";
    // The other tiles show their games' pictures, not one flat colour each.
    const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    int pictures = 0;
    for (auto* other : tiles) {
        if (other == tile || !other->_icon) continue;
        const auto rect = engine::testing::ScreenRectOf(other->_icon->GetSceneObject(), false);
        if (!rect) continue;
        // Cuts the icon's rectangle down to the part on the screen, so pixels are read from inside
        // the picture alone.
        const int x0 = std::max(rect->x, view.x), x1 = std::min(rect->x + rect->width, view.x + view.width);
        const int y0 = std::max(rect->y, view.y), y1 = std::min(rect->y + rect->height, view.y + view.height);
        // An icon with fewer than 40 pixels showing in either direction offers too few samples to
        // judge and is left out.
        if (x1 - x0 < 40 || y1 - y0 < 40) continue;
        ++pictures;
        std::set<uint32_t> colours;
        for (int y = y0; y < y1; y += 4)
            for (int x = x0; x < x1; x += 4) {
                const auto c = screen->Texel(x, y);
                // Keeps the top four bits of each channel and packs them into one number: (255,
                // 128, 16) becomes 0xF81. Slight differences in shade then count as one colour, so
                // a nearly flat square cannot reach the required number.
                colours.insert(uint32_t(c.r >> 4) << 8 | uint32_t(c.g >> 4) << 4 | uint32_t(c.b >> 4));
            }
        EXPECT_GT(colours.size(), 12u) << GameIdOf(other) << "'s icon is a picture";
    }
    // At least one icon must have been large enough to judge; otherwise the loop skipped them all.
    EXPECT_GT(pictures, 0);
}

// The seasonal offer of a build with the seasonal look, over the menu as the app draws it.
TEST_F(MainMenuSceneTest, TheSeasonalOfferShowsOverTheDrawnMenu)
{
    engine::InstallRenderHooks();
    // The flag is static and may still be set from an earlier opening, which would keep the offer
    // from showing. It is cleared again at the end for the tests that follow.
    PelloMi::ThematicPopUp::s_shown = false;
    // Set before the menu loads, since the offer is expected to come up with the opening and not
    // on a later request.
    themes->seasonal = true;
    ASSERT_GT(PackedTexts::Load(), 0);
    OpenMenu();
    AnswerIconsWithTheirPictures();
    Step(40);
    auto* popup = engine::SceneObject::FindObjectOfType<PelloMi::ThematicPopUp>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsPopupShowed);
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "thematic-offer.png"));
    auto* panel = engine::SceneObject::Find(std::string(ThematicChoiceCanvas::Name) + "/Panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(engine::testing::Shows(*screen, panel));
    // The close key is recognised by its red: red must exceed both green and blue by more than 80.
    // (200, 60, 60) passes, while (200, 130, 60) does not, as 200 is less than 210.
    EXPECT_TRUE(engine::testing::ShowsRoundKey(
        *screen, engine::SceneObject::Find(std::string(ThematicChoiceCanvas::Name) + "/Panel/ThematicPopUpClose"),
        [](engine::Color32 c) { return int(c.r) > int(c.g) + 80 && int(c.r) > int(c.b) + 80; }, "the offer's close key"));
    EXPECT_EQ(TestSupport::ShownKeys(), std::vector<std::string>{});
    // Around the dialog the menu shows: its header and rows, not a flat backdrop.
    const auto dialog = engine::testing::ScreenRectOf(panel, false);
    ASSERT_TRUE(dialog);
    std::set<uint32_t> colours;
    // Samples every sixth pixel of the full height, but just the columns to the left of the
    // dialog, so the dialog's own colours cannot make up the count.
    for (int y = 0; y < screen->Height(); y += 6)
        for (int x = 0; x < dialog->x; x += 6) {
            const auto c = screen->Texel(x, y);
            // Five bits per channel are kept here and packed into 15, so very close shades fall
            // together and do not raise the number of colours.
            colours.insert(uint32_t(c.r >> 3) << 10 | uint32_t(c.g >> 3) << 5 | uint32_t(c.b >> 3));
        }
    EXPECT_GT(colours.size(), 8u) << "the menu is drawn beside the dialog, not a flat backdrop";
    // The offer's words and keys read on their grounds; the menu behind its dimmer is not read.
    const auto measures = engine::testing::MeasureTexts(*screen);
    // The trailing slash limits the prefix to objects below the canvas and excludes one whose name
    // merely begins the same way.
    const std::string offer = std::string(ThematicChoiceCanvas::Name) + "/";
    for (const char* key : {"Panel/Accept/Label", "Panel/Decline/Label", "Panel/Header", "Panel/Bottom"})
        EXPECT_TRUE(std::any_of(measures.begin(), measures.end(), [&](const auto& m) { return m.path == offer + key; }))
            << key << " is measured";
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the path begins with the offer's prefix. A menu text among the measures would fail it.
    for (const auto& m : measures) EXPECT_EQ(m.path.rfind(offer, 0), 0u) << m.path << " is behind the dimmer";
    EXPECT_TRUE(engine::testing::TextsRead(measures, "thematic-offer.png"));
    PelloMi::ThematicPopUp::s_shown = false;
}

} // namespace
} // namespace Velmora
