/*
 * Checks a game tile from the outside: each test fills it through ScrollCellContent, raises loader
 * events or answers icon requests, and reads its marks, ring, panel and icon. The fixture binds
 * the fakes into a container, and MakeTile builds a tile under a common root and injects it. Step
 * runs frames between an action and its check, since filling and tweens need time. Where a check
 * follows with no Step, the effect has to be immediate.
 */
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/gameitem/tests/TileFakes.h"

#include "shell/gameitem/tests/ServiceHeaders.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GamesBarDatabase.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmora {
namespace {

using namespace TileTesting;

// Keeps the concrete fakes next to the container that hands them out by interface, so a test and
// its tiles work on the same objects.
class UIGameItemTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        loader = std::make_shared<ScriptedLoader>();
        games = std::make_shared<RecordingGames>(loader);
        icons = std::make_shared<HeldIcons>();
        events = std::make_shared<RecordingEvents>();
        themes = std::make_shared<NewGamesThemes>();
        themes->room = std::make_shared<RoomEndlessData>();
        themes->room->roomId = "new";
        // The theme lists "fresh" as a new game in the room "new"; tests that expect a new mark or
        // the label key "new_fresh" depend on these two values.
        themes->room->games = {{"fresh"}};
        save = std::make_shared<SaveUserData>();
        container.Bind<IGameLoader>().FromInstance(std::shared_ptr<IGameLoader>(loader));
        container.Bind<IGamesService>().FromInstance(std::shared_ptr<IGamesService>(games));
        container.Bind<IGamesIconsDataBase>().FromInstance(std::shared_ptr<IGamesIconsDataBase>(icons));
        container.Bind<Analytics::IEventsCustom>().FromInstance(std::shared_ptr<Analytics::IEventsCustom>(events));
        container.Bind<IThemesService>().FromInstance(std::shared_ptr<IThemesService>(themes));
        container.Bind<IUserProfilesService>().FromInstance(std::shared_ptr<IUserProfilesService>(
            std::make_shared<OneProfile>("kid")));
        container.Bind<CategoryesGame>().FromInstance(std::make_shared<CategoryesGame>());
        container.Bind<GamesBarDatabase>().FromInstance(std::make_shared<GamesBarDatabase>());
        container.Bind<SaveUserData>().FromInstance(save);
        container.Bind<ILocalGameCacheService>().FromInstance(std::shared_ptr<ILocalGameCacheService>(cache));
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Root")->GetTransform();
    }

    void TearDown() override
    {
        // Unanswered icon loads end while the engine still runs.
        icons->pending.clear();
        // A frame runs after the requests are dropped and before the base teardown, so that code
        // they resumed can finish.
        Step();
        EngineTest::TearDown();
    }

    // The tile belongs to the scene under root, and the caller gets a plain pointer that is dead
    // once the object is destroyed. Passing false leaves injection to the test, which can then
    // fill the tile first.
    UIGameItem* MakeTile(bool inject = true)
    {
        auto* tile = GameItemTemplate::Build(root, {200, 200}, nullptr);
        if (inject) container.Inject(*tile);
        Step();
        return tile;
    }
    static GameData Game(const std::string& id, const std::string& key = "")
    {
        GameData data = GameData::Make(id, "mech", "cdn/");
        data.idNewLableKey = key;
        return data;
    }

    engine::di::Container container;
    std::shared_ptr<ScriptedLoader> loader;
    std::shared_ptr<RecordingGames> games;
    std::shared_ptr<HeldIcons> icons;
    std::shared_ptr<RecordingEvents> events;
    std::shared_ptr<NewGamesThemes> themes;
    std::shared_ptr<SaveUserData> save;
    std::shared_ptr<UnreachableCache> cache = std::make_shared<UnreachableCache>();
    engine::Transform* root = nullptr;
};

// "fresh" is listed by the theme and not completed, so it is new. "done" is completed under room
// A1, so it stays passed and not new even after the theme lists it.
TEST_F(UIGameItemTest, FillWaitsForInjectionAndSetsMarksFromTheStoreAndTheTheme)
{
    save->SetCurrentRoomId("A1");
    save->SetSaveGame("A1", "done");
    auto* tile = MakeTile(false);
    tile->ScrollCellContent(Game("fresh"));
    Step(3);
    EXPECT_FALSE(tile->Data()) << "nothing is shown before the store is injected";
    container.Inject(*tile);
    Step(2);
    ASSERT_TRUE(tile->Data());
    EXPECT_TRUE(tile->Data()->isNew);
    EXPECT_EQ(tile->Data()->categotyID, "A1");
    EXPECT_TRUE(tile->newIcon->ActiveSelf());
    EXPECT_FALSE(tile->passedIcon->ActiveSelf());

    // A completed game is passed and never new, whatever the theme lists.
    themes->room->games.push_back({"done"});
    tile->ScrollCellContent(Game("done"));
    Step(2);
    EXPECT_TRUE(tile->Data()->passed);
    EXPECT_FALSE(tile->Data()->isNew);
    EXPECT_TRUE(tile->passedIcon->ActiveSelf());
    EXPECT_FALSE(tile->newIcon->ActiveSelf());
}

// Three completions are raised, one for another game and two for the tile's own, and a single
// start event must result: the foreign one must not end the listening, and the first own one must.
TEST_F(UIGameItemTest, OwnFirstCompletionStartsTheGameOnceAfterAnotherGamesReport)
{
    auto* tile = MakeTile();
    tile->ScrollCellContent(Game("fresh", "A1_fresh"));
    Step(2);
    // Another game's load ended (it downloaded but did not open): this tile keeps listening.
    loader->complete.Raise("other");
    loader->complete.Raise("fresh");
    loader->complete.Raise("fresh");
    EXPECT_EQ(events->Count("start_game"), 1);
    EXPECT_FALSE(tile->newIcon->ActiveSelf());

    // Both labels are cleared in the file on disk.
    SaveUserData reread;
    // A second store loads the saved data, so the checks see what was written and not what the
    // first store holds in memory. The label of "other" must survive, which shows that the
    // clearing is limited to this game's keys.
    reread.Load(nullptr, {});
    EXPECT_FALSE(reread.CheckNewLabel("kid", "A1_fresh"));
    EXPECT_FALSE(reread.CheckNewLabel("kid", "new_fresh"));
    EXPECT_TRUE(reread.CheckNewLabel("kid", "new_other"));
}

TEST_F(UIGameItemTest, DestroyingATileCancelsOnlyTheLoadOfItsOwnGame)
{
    auto* mine = MakeTile();
    auto* other = MakeTile();
    mine->ScrollCellContent(Game("mine"));
    other->ScrollCellContent(Game("other"));
    Step(2);
    // No download is needed for this test; the id alone tells a tile whether the running load is
    // its own.
    loader->loadingId = "mine";
    engine::Object::Destroy(other->GetSceneObject());
    Step();
    EXPECT_EQ(loader->cancels, 0) << "a scrolled-away tile leaves the tapped game loading";
    engine::Object::Destroy(mine->GetSceneObject());
    Step();
    EXPECT_EQ(loader->cancels, 1);
}

TEST_F(UIGameItemTest, LateIconsAreReleasedNotShown)
{
    auto* tile = MakeTile();
    tile->ScrollCellContent(Game("a"));
    Step(2);
    // Emptied before the icon came.
    tile->ScrollCellReturn();
    // The request is still pending although the cell was emptied, so a share is really created
    // here. A live count of 0 afterwards means that the tile disposed of it.
    ASSERT_TRUE(icons->Answer("a"));
    Step(2);
    EXPECT_EQ(icons->live, 0);
    EXPECT_FALSE(tile->HoldsIcon());
    EXPECT_EQ(tile->image->GetTexture(), nullptr);

    // Refilled with b before a's icon came: a's is dropped, b's is shown and held.
    tile->ScrollCellContent(Game("a"));
    Step(2);
    tile->ScrollCellContent(Game("b"));
    Step(2);
    // Answered in reverse order: b arrives first and is shown, then the older a. One live share
    // and an unchanged texture prove that a was released without replacing b.
    ASSERT_TRUE(icons->Answer("b"));
    Step();
    auto shown = tile->image->GetTexture();
    ASSERT_TRUE(icons->Answer("a"));
    Step(2);
    EXPECT_EQ(icons->live, 1);
    EXPECT_EQ(tile->image->GetTexture(), shown);

    // Disabling releases the share; destroying a tile whose icon is still coming leaves none.
    tile->GetSceneObject()->SetActive(false);
    // Checked without a Step: the share must be released while the object is being disabled, not a
    // frame later.
    EXPECT_EQ(icons->live, 0);
    tile->GetSceneObject()->SetActive(true);
    tile->ScrollCellContent(Game("c"));
    Step(2);
    engine::Object::Destroy(tile->GetSceneObject());
    Step();
    ASSERT_TRUE(icons->Answer("c"));
    Step();
    EXPECT_EQ(icons->live, 0);
}

TEST_F(UIGameItemTest, ProgressTweensFromWhereTheRingStands)
{
    auto* tile = MakeTile();
    tile->ScrollCellContent(Game("g"));
    Step(2);
    loader->start.Raise("g");
    loader->progress.Raise("g", 0.2f);
    Step(9); // 0.15 s: half-way to 0.2
    const float midway = tile->loadingProgress->ArcLength();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.2f);
    loader->progress.Raise("g", 0.6f);
    Step();
    // A tween restarted from zero would fail here, because one frame of it covers far less than
    // the nine frames already run.
    EXPECT_GE(tile->loadingProgress->ArcLength(), midway) << "the second tween starts where the first stopped";
    // Nine steps are 0.15 s and half the way, so a tween takes 18 steps. With the one above, 19
    // have passed since the report of 0.6, and the ring must have arrived.
    Step(18);
    EXPECT_NEAR(tile->loadingProgress->ArcLength(), 0.6f, 1e-4);
    EXPECT_NEAR(tile->loadingPanel->Alpha(), 1.0f, 1e-4);

    // Another game's reports change nothing; the own failure hides the look.
    loader->progress.Raise("x", 0.9f);
    // Twenty steps are more than a whole tween, so a ring that followed the foreign 0.9 would have
    // visibly left 0.6.
    Step(20);
    EXPECT_NEAR(tile->loadingProgress->ArcLength(), 0.6f, 1e-4);
    loader->failed.Raise("g");
    Step(20);
    EXPECT_EQ(tile->loadingProgress->ArcLength(), 0.0f);
    EXPECT_NEAR(tile->loadingPanel->Alpha(), 0.0f, 1e-4);
}

// The words come only for the tile's own game and only when its server was out of reach; the
// next tap, another game in the cell or an emptied cell takes them away.
TEST_F(UIGameItemTest, AFailedDownloadSaysNoInternetOnlyWhenTheServerWasOutOfReach)
{
    auto* tile = MakeTile();
    tile->ScrollCellContent(Game("g"));
    Step(2);
    ASSERT_TRUE(tile->offlineNotice);
    EXPECT_FALSE(tile->OfflineNoticeShown());
    loader->failed.Raise("g");
    EXPECT_FALSE(tile->OfflineNoticeShown()) << "the server answered: no such words";
    // Both games count as unreachable, so in the next check only the id can keep the words away.
    cache->unreachable = {"g", "x"};
    loader->failed.Raise("x");
    EXPECT_FALSE(tile->OfflineNoticeShown()) << "another game's failure";
    loader->failed.Raise("g");
    EXPECT_TRUE(tile->OfflineNoticeShown());
    auto* words = tile->offlineNotice->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->GetText(), "No internet connection");

    struct Way {
        const char* name;
        std::function<void()> away;
    };
    const Way ways[] = {
        {"a tap", [&] { tile->OnClick(); }},
        {"the download starting", [&] { loader->start.Raise("g"); }},
        {"another game", [&] { tile->ScrollCellContent(Game("h")); }},
        {"the cell emptied", [&] { tile->ScrollCellReturn(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Some ways leave the cell empty or showing h, so each round starts by filling it with g
        // and bringing the words back.
        tile->ScrollCellContent(Game("g"));
        Step(2);
        loader->failed.Raise("g");
        ASSERT_TRUE(tile->OfflineNoticeShown());
        way.away();
        Step(2);
        EXPECT_FALSE(tile->OfflineNoticeShown());
    }
}

// No start event is raised: the look must come from the loader's state, set before the tile is
// filled. The loader still reports g after the cell is emptied, so the tile has to drop the look
// by itself.
TEST_F(UIGameItemTest, FillingATileWhoseGameDownloadsShowsTheLoadingLookUntilEmptied)
{
    loader->loadingId = "g";
    loader->downloading = true;
    auto* tile = MakeTile();
    tile->ScrollCellContent(Game("g"));
    Step(20);
    EXPECT_TRUE(tile->IsLoadingStarted());
    EXPECT_NEAR(tile->loadingPanel->Alpha(), 1.0f, 1e-4);
    tile->ScrollCellReturn();
    Step(20);
    EXPECT_FALSE(tile->IsLoadingStarted());
    EXPECT_NEAR(tile->loadingPanel->Alpha(), 0.0f, 1e-4);
}

TEST_F(UIGameItemTest, TapSelectsTheGameAndFadesOnlyWhenAccepted)
{
    auto* tile = MakeTile();
    tile->ScrollCellContent(Game("g"));
    Step(2);
    // The refusal comes first, while the panel is still at 0, so any fade seen later belongs to
    // the accepted tap. The refused tap is recorded all the same.
    games->answer = false;
    tile->OnClick();
    Step(20);
    EXPECT_EQ(games->selected, (std::vector<std::string>{"g"}));
    EXPECT_NEAR(tile->loadingPanel->Alpha(), 0.0f, 1e-4);
    games->answer = true;
    tile->OnClick();
    Step(20);
    // An accepted tap settles at half opacity, unlike the full 1.0 that a download reaches.
    EXPECT_NEAR(tile->loadingPanel->Alpha(), 0.5f, 1e-4);
}

} // namespace
} // namespace Velmora
