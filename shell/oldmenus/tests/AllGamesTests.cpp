// The all-games screens and the game lists they show: the pack grid's age filter and its
// remembered scroll position (kept across a restart), the pack screen, the search and the lists'
// start-up.
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/gamelists/AllGamesSettingsData.h"
#include "shell/gamelists/SimpleAllGamesList.h"
#include "shell/gamelists/SimpleGameList.h"
#include "shell/gamelists/SpecialSimpleGameList.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/learningpath/tests/PathTestServices.h"
#include "shell/oldmenus/AllGameController.h"
#include "shell/oldmenus/AllGamePackController.h"
#include "shell/oldmenus/AllGameScreenController.h"
#include "shell/oldmenus/OldMenusScenes.h"
#include "shell/oldmenus/PackBlueprintsAllGames.h"
#include "shell/scenes/SceneBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using engine::Preferences;

// Builds a pack whose games carry just their ids; an id given twice stays in twice, which the age
// filter test relies on.
std::shared_ptr<RoomAllGamesData> Pack(const std::string& id, std::initializer_list<const char*> games)
{
    auto pack = std::make_shared<RoomAllGamesData>();
    pack->packId = id;
    for (const char* game : games) pack->games.push_back({game});
    return pack;
}

// A loader that is initialised when told and counts the games it was asked to load.
class CountingLoader final : public shell_tests::NullGameLoader {
public:
    // Switched off by a test that needs the lists to wait for the loader.
    bool initialized = true;
    std::vector<std::string> loads;
    bool IsInitialized() const override { return initialized; }
    // Notes the id and finishes at once with false, so a test can see that a load was asked for
    // without anything being loaded.
    engine::Task<bool> LoadGame(GameData game, bool) override
    {
        loads.push_back(game.gameId);
        return engine::FromResult(false);
    }
};

// Builds the screens in code and injects them from a container of shared fakes. The fakes belong
// to the fixture and not to the engine, so they live on when a test restarts the engine.
class AllGamesTest : public engine::test::EngineTest {
protected:
    // The base class goes first, since Bind needs the engine's registry.
    void SetUp() override
    {
        EngineTest::SetUp();
        Bind();
    }
    void Bind()
    {
        // Copies of the pack tile carry only registered components.
        engine::RegisterUi(engine->GetRegistry());
        OldMenusScenes::Register(engine->GetRegistry());
        // A fresh container is filled with the same shared instances, so calling Bind again after
        // a restart keeps user data and settings.
        container = std::make_unique<engine::di::Container>();
        container->BindInstance<IGamesDatabase>(games);
        container->BindInstance<IGameLoader>(loader);
        container->BindInstance(userData);
        container->BindInstance(settings);
    }

    // The grid as its scene lays it out: a view of 400 with room for the tiles to scroll.
    AllGameController* Grid()
    {
        auto* canvas = SceneBuild::Base(engine::Color(1, 1, 1));
        auto* obj = engine::SceneObject::Create("AllGameController");
        // Kept inactive until the fields are set and the services injected, so that the
        // controller's start-up finds them in place. Activating it earlier would start it half
        // filled.
        obj->SetActive(false);
        auto* grid = obj->AddComponent<AllGameController>();
        auto* view = SceneBuild::Rect("View", canvas, {400, 400});
        auto* scroll = view->GetSceneObject()->AddComponent<engine::ScrollRect>();
        // Content of 2000 in a view of 400 leaves 1600 to scroll, so a position between 0 and 1
        // means something. Anchors and pivot at the top edge keep the content hanging from the
        // top.
        auto* content = SceneBuild::Rect("Content", view, {400, 2000});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        grid->scrollRect = scroll;
        grid->content = content;
        auto* tileImage = SceneBuild::Image("PackTile", canvas, {100, 100}, engine::Color(1, 1, 1));
        auto* tile = tileImage->GetSceneObject()->AddComponent<PackBlueprintsAllGames>();
        tile->image = tileImage;
        tile->text = SceneBuild::Label("Title", tileImage->GetTransform(), {100, 40}, 20);
        tile->allGamesSettingsData = settings;
        // The template itself stays hidden; the grid shows copies of it.
        tileImage->GetSceneObject()->SetActive(false);
        grid->blueprints = tile;
        // Packs and titles are paired by position: "books" is shown as "Books". The game "b1" sits
        // in two packs on purpose, so that one group entry can match both.
        grid->datas = {Pack("books", {"b1", "b2"}), Pack("puzzles", {"p1"}), Pack("songs", {"s1", "s2", "b1"})};
        grid->namePakc = {"Books", "Puzzles", "Songs"};
        // Menu entry 0 is the unfiltered grid, so entry 1 stands for age_a and entry 3 for the
        // empty age_c. The repeated "b1" in age_a checks that repeats are kept.
        grid->categories = {Pack("age_a", {"b1", "s2", "b1"}), Pack("age_b", {"p1"}), Pack("age_c", {}),
                            Pack("age_d", {"s1"})};
        grid->Inject(*container);
        obj->SetActive(true);
        Step(2);
        return grid;
    }
    static std::vector<std::string> Titles(const AllGameController& grid)
    {
        std::vector<std::string> titles;
        // Empty entries are skipped, so an empty result here does not by itself prove that the
        // packs list is empty.
        for (auto& tile : grid.packs)
            if (tile) titles.push_back(tile->Text()->GetText());
        return titles;
    }
    // 1 is the top of the content and 0 the bottom.
    static float Position(const AllGameController& grid) { return grid.scrollRect->VerticalNormalizedPosition(); }
    // The search screen over a list of every game, started.
    struct Search {
        // Plain pointers into the running scene, which owns the objects; they must not be used
        // after an engine restart.
        AllGameScreenController* screen;
        SimpleGameList* list;
        engine::InputField* field;
    };
    Search OpenSearch()
    {
        auto* obj = engine::SceneObject::Create("Search");
        obj->SetActive(false);
        auto* screen = obj->AddComponent<AllGameScreenController>();
        auto* list = obj->AddComponent<SimpleGameList>();
        // Makes the list draw on the whole catalogue, so it needs no room data.
        list->showAllGames = true;
        auto* field = SceneBuild::Rect("Field", nullptr, {300, 60})->GetSceneObject()->AddComponent<engine::InputField>();
        screen->_searchInputField = field;
        screen->_simpleGameList = list;
        screen->Inject(*container);
        list->Inject(*container);
        obj->SetActive(true);
        return {screen, list, field};
    }

    std::unique_ptr<engine::di::Container> container;
    // Seven ids, chosen so that a search can hit several: "sort" is in two of them and "b" in
    // three. The pack game "s2" is left out, and the grid still counts it.
    std::shared_ptr<PathTests::ListedGames> games =
        std::make_shared<PathTests::ListedGames>(std::initializer_list<const char*>{"b1", "b2", "p1", "s1", "sort_a", "sort_b", "tap"});
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    std::shared_ptr<AllGamesSettingsData> settings = std::make_shared<AllGamesSettingsData>();
};

TEST_F(AllGamesTest, FirstVisitStoresTheUnfilteredGridAtTheTop)
{
    auto* grid = Grid();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(AllGameController::SortAgeKey, -1), 0);
    ASSERT_EQ(Titles(*grid), (std::vector<std::string>{"Books", "Puzzles", "Songs"}));
    EXPECT_EQ(grid->packs[2]->games.size(), 3u);
    EXPECT_EQ(userData->currentTypeRoom, TypeRoom::None);
    EXPECT_TRUE(userData->saveProgressGame);
    EXPECT_EQ(Preferences::GetFloat(AllGameController::ScrollKey, -1), 1.0f);
    EXPECT_EQ(Position(*grid), 1.0f);
}

TEST_F(AllGamesTest, FilterAndScrollOfATapSurviveARestartAndANewFilterStartsAtTheTop)
{
    auto* grid = Grid();
    ASSERT_EQ(grid->packs.size(), 3u);
    grid->scrollRect->SetVerticalNormalizedPosition(0.3f);
    // The tap has to leave three things behind: the scroll position in the preferences, the pack's
    // games in the shared settings and the pack id in the static.
    grid->packs[1]->OnLaodScenes();
    EXPECT_NEAR(Preferences::GetFloat(AllGameController::ScrollKey), 0.3f, 1e-4);
    ASSERT_EQ(settings->games.size(), 1u);
    EXPECT_EQ(settings->games[0].gameId, "p1");
    EXPECT_EQ(AllGamePackController::PackId, "puzzles");

    // The old grid is gone after this, so Bind must fill the new registry before another grid is
    // built. The preferences are expected to outlast the restart.
    RestartEngine();
    Bind();
    grid = Grid();
    // The stored filter again: back to where the tap left it, over half a second.
    const float early = Position(*grid);
    // Only two steps have run since the grid was activated, so the scroll must be on its way from
    // 1 to 0.3 and not have arrived yet.
    EXPECT_GT(early, 0.3f);
    EXPECT_LT(early, 1.0f);
    Step(40);
    EXPECT_NEAR(Position(*grid), 0.3f, 1e-4);

    // An age group: a pack per group game found, the pack id as title, repeats kept.
    grid->InputDropDownMenu(1);
    Step(2);
    // A newly chosen filter does not reuse the 0.3 stored by the tap.
    EXPECT_EQ(Preferences::GetFloat(AllGameController::ScrollKey), 1.0f);
    EXPECT_EQ(Preferences::GetInt(AllGameController::SortAgeKey), 1);
    // Group age_a is b1, s2, b1. The pack "books" holds b1, which counts twice and gives 2;
    // "songs" holds b1 and s2 and gives 3; "puzzles" holds neither and gets no tile.
    ASSERT_EQ(Titles(*grid), (std::vector<std::string>{"books", "songs"}));
    EXPECT_EQ(grid->packs[0]->games.size(), 2u) << "b1 is listed twice in the group";
    EXPECT_EQ(grid->packs[1]->games.size(), 3u);
    grid->InputDropDownMenu(3);
    Step(2);
    EXPECT_TRUE(Titles(*grid).empty()) << "a group without games of any pack";
    // Entry 7 lies beyond the four groups; the grid has to end up empty instead of reading past
    // the list.
    grid->InputDropDownMenu(7);
    Step(2);
    EXPECT_TRUE(grid->packs.empty());
}

TEST_F(AllGamesTest, ThePackScreenFilesItsGamesUnderThePackAndItsListShowsThem)
{
    // Stands in for the tap on the grid, which would set this static and the settings before the
    // pack screen opens.
    AllGamePackController::PackId = "puzzles";
    // "P1" is found as "p1", so this lookup ignores case, and "missing" is not in the catalogue
    // and drops out. Three entries therefore give two shown games.
    settings->games = {{"P1"}, {"missing"}, {"b1", true}};
    // Progress is filed by room, so the game is marked as passed only once the pack screen has
    // made "puzzles" the current room.
    userData->SetSaveGame("puzzles", "b1");
    auto* obj = engine::SceneObject::Create("Pack");
    obj->SetActive(false);
    auto* pack = obj->AddComponent<AllGamePackController>();
    auto* list = obj->AddComponent<SimpleAllGamesList>();
    pack->Inject(*container);
    list->Inject(*container);
    obj->SetActive(true);
    Step(2);
    EXPECT_EQ(userData->currentTypeRoom, TypeRoom::Educators);
    EXPECT_EQ(userData->CurrentRoomId(), "puzzles");
    ASSERT_EQ(list->Shown().size(), 2u);
    EXPECT_EQ(list->Shown()[0].gameId, "p1");
    // Index 1 is "b1", as the unknown game before it left no gap.
    EXPECT_TRUE(list->Shown()[1].passed);
    EXPECT_FALSE(list->Shown()[1].isNew) << "this list carries no marks";
    // Calls the tile's click handler directly, with its own data as the argument, and expects
    // exactly one load.
    list->Shown()[0].onClick(list->Shown()[0]);
    EXPECT_EQ(loader->loads, (std::vector<std::string>{"p1"}));
}

TEST_F(AllGamesTest, SearchMatchesIdsCaseSensitivelyAndACancelledEditChangesNothing)
{
    // Set before the screen opens, so that the list's start-up really has to wait.
    loader->initialized = false;
    const Search search = OpenSearch();
    auto* screen = search.screen;
    auto* list = search.list;
    auto* field = search.field;
    Step(3);
    EXPECT_TRUE(list->Shown().empty()) << "the list waits for the loader";
    loader->initialized = true;
    Step(2);
    EXPECT_EQ(list->Shown().size(), 7u);

    struct Case {
        const char* text;
        size_t count;
    };
    // "sort" finds sort_a and sort_b, "b" finds b1, b2 and sort_b, and an empty text brings back
    // all seven. The order matters: "b" comes last and leaves the three games that the cancelled
    // edit below must not change.
    for (const Case& c : {Case{"sort", 2}, Case{"SORT", 0}, Case{"zzz", 0}, Case{"", 7}, Case{"b", 3}}) {
        field->OnValueChanged().Invoke(c.text);
        EXPECT_EQ(list->Shown().size(), c.count) << c.text;
    }
    screen->OnInputEndSearch("tap", engine::InputField::EndEditReason::Cancel);
    EXPECT_EQ(list->Shown().size(), 3u);
    // The same text as the cancelled edit, so only the end reason can make the difference.
    screen->OnInputEndSearch("tap", engine::InputField::EndEditReason::Done);
    ASSERT_EQ(list->Shown().size(), 1u);
    EXPECT_EQ(list->Shown()[0].gameId, "tap");
}

// The catalogue as the packed list gives it, in an order that is not the ids' order.
TEST_F(AllGamesTest, TheListOfAllGamesAndItsSearchKeepTheCataloguesOrder)
{
    // A real catalogue replaces the fixture's list here, because the order it gives after loading
    // is what is being tested.
    auto catalogue = std::make_shared<GamesDatabase>();
    catalogue->LoadData(R"({"games": [{"gameId": "tap", "mechanic": "tap", "cdn": ""},
                                      {"gameId": "sort_b", "mechanic": "tap", "cdn": ""},
                                      {"gameId": "b2", "mechanic": "tap", "cdn": ""},
                                      {"gameId": "sort_a", "mechanic": "tap", "cdn": ""},
                                      {"gameId": "b1", "mechanic": "tap", "cdn": ""}]})");
    // Rebuilt from scratch so that the catalogue interface leads to the new object; the other
    // services stay the same.
    container = std::make_unique<engine::di::Container>();
    container->BindInstance<IGamesDatabase>(catalogue);
    container->BindInstance<IGameLoader>(loader);
    container->BindInstance(userData);
    container->BindInstance(settings);

    const Search search = OpenSearch();
    auto* list = search.list;
    auto* field = search.field;
    Step(2);
    // Reads the list anew on each call, so one helper serves before and after every search.
    auto ids = [&] {
        std::vector<std::string> shown;
        for (const auto& game : list->Shown()) shown.push_back(game.gameId);
        return shown;
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(ids(), (Ids{"tap", "sort_b", "b2", "sort_a", "b1"})) << "the list's own start";
    field->OnValueChanged().Invoke("sort");
    // Sorting by id would put sort_a first, so this order proves that the search filters without
    // sorting.
    EXPECT_EQ(ids(), (Ids{"sort_b", "sort_a"}));
    field->OnValueChanged().Invoke("b");
    EXPECT_EQ(ids(), (Ids{"sort_b", "b2", "b1"}));
    field->OnValueChanged().Invoke("");
    // Clearing the text must bring back the first order, not append the missing games to the last
    // result.
    EXPECT_EQ(ids(), (Ids{"tap", "sort_b", "b2", "sort_a", "b1"}));
}

TEST_F(AllGamesTest, RoomListsFillOnceWithTheirMarksAndFixedTilesStopAtTheLast)
{
    auto room = std::make_shared<RoomEndlessData>();
    room->roomId = "Pack 1";
    // Four entries, of which "nope" is unknown, leave three games: s1, b2 and p1.
    room->games = {{"S1"}, {"b2"}, {"nope"}, {"p1"}};
    // The current room has to match the room the game is saved under, or "b2" would not show as
    // passed.
    userData->SetCurrentRoomId("Pack 1");
    userData->SetSaveGame("Pack 1", "b2");

    auto* obj = engine::SceneObject::Create("Lists");
    obj->SetActive(false);
    auto* simple = obj->AddComponent<SimpleGameList>();
    simple->roomEndlessData = room;
    auto* special = obj->AddComponent<SpecialSimpleGameList>();
    special->roomEndlessData = room;
    // Two tiles for three games: the last game finds no tile, and the log line checked below
    // reports that one.
    for (int i = 0; i < 2; ++i) {
        auto* tile = engine::SceneObject::Create("Tile" + std::to_string(i))->AddComponent<UIGameItem>();
        container->Inject(*tile);
        special->uIGameItems.emplace_back(tile);
    }
    auto* off = obj->AddComponent<SimpleGameList>();
    off->roomEndlessData = room;
    // With the same room as the other lists, this one can stay empty only because of its flag.
    off->showOnStart = false;
    for (auto* list : {static_cast<GameListBase*>(simple), static_cast<GameListBase*>(special),
                       static_cast<GameListBase*>(off)})
        list->Inject(*container);
    obj->SetActive(true);
    Step(2);

    ASSERT_EQ(simple->Shown().size(), 3u);
    EXPECT_EQ(simple->Shown()[0].gameId, "s1");
    // The key joins the room id and the game id as the room spells it, "Pack 1" and "S1", while
    // gameId above has the catalogue's lower-case form.
    EXPECT_EQ(simple->Shown()[0].idNewLableKey, "Pack 1_S1");
    EXPECT_TRUE(simple->Shown()[1].passed);
    EXPECT_FALSE(simple->Shown()[0].isNew) << "the theme lists no new games here";
    ASSERT_EQ(special->Shown().size(), 3u);
    EXPECT_EQ(special->Shown()[0].idNewLableKey, "");
    // The second fixed tile carries the second shown game, so tiles are filled in list order.
    EXPECT_EQ(special->uIGameItems[1]->Data()->gameId, "b2");
    EXPECT_TRUE(log->Contains("SpecialSimpleGameList: 1 games have no tile"));
    EXPECT_TRUE(off->Shown().empty());

    // Another room: the same game no longer shows as passed.
    userData->SetCurrentRoomId("Pack 2");
    // The ids still come from "Pack 1", yet the mark goes away: whether a game counts as passed
    // follows the user's current room, not the room id given here.
    simple->Show(simple->GetIds(room->games, room->roomId));
    EXPECT_FALSE(simple->Shown()[1].passed);
}

} // namespace
} // namespace Velmora
