// Every tile a child can tap in the packed catalogue, walked as a child taps them, through the
// app's launcher and the frame loop with the packed content on a local server: each pack of the
// main menu opens its page, every tile there opens its own game from its own packed content
// (never the placeholder's), and the game's back button returns to the page; each room of the
// learning path likewise through its next-game tile, its list of games and its play objects.
// One test a bar and one a room, so they run side by side.
#include "app/cli/tests/ContentServerRun.h"

#include "content/games/fakes_1/module/FakeFinishGame.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/IGamesService.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathMapController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/learningpath/UIRoomMap.h"
#include "shell/mainmenu/PackView.h"
#include "shell/mainmenu/tests/MenuTiles.h"

#include "app/cli/ScreenObjects.h"
#include "protocol/GameEventManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Velmora::Cli {
namespace {

using namespace Navigation::MainMenu;

// The placeholder's scene key: a tile that opens it opens no game of its own.
constexpr const char* kPlaceholderScene = "Assets/GameContents/Fakes/fakes_1/Scenes/Main.kern";

class CatalogueWalkRunTest : public Runs::ContentServerRun {
protected:
    static std::string ActiveScene()
    {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }
    static std::shared_ptr<LoadConfigGameDatabase> Loader()
    {
        return std::dynamic_pointer_cast<LoadConfigGameDatabase>(Service<IGameLoader>());
    }

    // Moves the lists that hold `object`, outermost first, so that its centre stands in the
    // middle of each list's view, as a child's swipe brings a tile into reach.
    void BringIntoView(engine::SceneObject* object)
    {
        std::vector<engine::ScrollRect*> lists;
        for (auto* t = object->GetTransform()->Parent(); t; t = t->Parent())
            if (auto* list = t->GetSceneObject()->GetComponent<engine::ScrollRect>()) lists.insert(lists.begin(), list);
        for (auto* list : lists) {
            auto* content = list->Content();
            auto* view = list->ViewRect();
            auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
            if (!content || !view || !rect) continue;
            const auto c = content->WorldCorners(), v = view->WorldCorners(), o = rect->WorldCorners();
            const float cx = (o[0].x + o[2].x) / 2, cy = (o[0].y + o[2].y) / 2;
            list->StopMovement();
            if (list->Horizontal()) {
                const float room = (c[2].x - c[0].x) - (v[2].x - v[0].x);
                const float wantLeft = (v[0].x + v[2].x) / 2 - (cx - c[0].x);
                if (room > 0) list->SetHorizontalNormalizedPosition(std::clamp((v[0].x - wantLeft) / room, 0.0f, 1.0f));
            }
            if (list->Vertical()) {
                const float room = (c[2].y - c[0].y) - (v[2].y - v[0].y);
                const float wantTop = (v[0].y + v[2].y) / 2 + (c[2].y - cy);
                if (room > 0) list->SetVerticalNormalizedPosition(std::clamp(1 - (wantTop - v[2].y) / room, 0.0f, 1.0f));
            }
            Step(2);
        }
    }
    // A touch at the object's centre once a tap there reaches it.
    void Touch(engine::SceneObject* object)
    {
        ASSERT_TRUE(object);
        BringIntoView(object);
        ASSERT_TRUE(StepUntil([&] { return ScreenObjects::Inspect(object).ready; }, 1200))
            << object->Name() << ": " << ScreenObjects::Inspect(object).why;
        engine::InputSimulator::Tap(ScreenObjects::Inspect(object).point);
        Step(3);
    }

    // Taps `tile` and steps until its game runs under the in-game canvas; checks that it is
    // `gameId` from its own content, then leaves by the canvas's back button and steps until
    // the scene `backTo` is open again.
    void OpenAndLeave(engine::SceneObject* tile, const std::string gameId, const std::string& backTo)
    {
        SCOPED_TRACE(gameId);
        auto loader = Loader();
        ASSERT_TRUE(loader);
        Touch(tile);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([&] {
            return loader->IsGameLoaded() && !loader->IsGameLoading() && engine::SceneObject::FindObjectOfType<InGame::UICanvasGame>();
        }, 30000)) << "the game did not open (scene " << ActiveScene() << ")";
        EXPECT_EQ(Service<IGamesService>()->CurrentGameId(), gameId);
        EXPECT_NE(loader->GameSceneKey(), kPlaceholderScene) << "the placeholder opened";
        EXPECT_EQ(engine::SceneObject::FindObjectOfType<GameContents::Fakes::FakeFinishGame>(), nullptr)
            << "the placeholder's game runs";
        auto* scene = engine::SceneManager::GetActiveScene();
        EXPECT_TRUE(scene && !scene->GetRootSceneObjects().empty()) << "an empty scene";
        opened.push_back(gameId);
        // The shell's back button, or, in a game that hides it for a back of its own (the
        // drawing books leave by their save), the hub's back press that one raises.
        if (StepUntil([] { return ScreenObjects::Inspect("CanvasGames/BackButton").ready; }, 900))
            Play("tap CanvasGames/BackButton\n");
        else
            GameEventManager::TriggerButtonBackClick();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(StepUntil([&] { return !loader->IsGameLoaded() && ActiveScene() == backTo; }, 30000))
            << "back did not return to " << backTo << " (scene " << ActiveScene() << ")";
        Step(30);
    }

    std::vector<std::string> opened;
};

class PackWalkTest : public CatalogueWalkRunTest, public ::testing::WithParamInterface<const char*> {};

// The bar's packs from the main menu, each page's tiles from the first to the last.
TEST_P(PackWalkTest, EveryTileOfEveryPackOfTheBarOpensItsOwnGame)
{
    const std::string bar = GetParam();
    Launch("Menu");
    auto packsOfBar = [&]() -> PacksGroupView* {
        for (auto* row : engine::SceneObject::FindObjectsOfType<PacksGroupView>())
            if (row->SaveScrollKey() == bar) return row;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return packsOfBar() && !packsOfBar()->ActiveViews().empty(); }, 3000)) << "no row " << bar;
    Step(60);
    auto bars = Service<GamesBarDatabase>();
    std::vector<const CategoryPage*> pages;
    for (const auto& candidate : bars->CategoryBars())
        if (ToString(candidate.CategoryID) == bar)
            for (const auto& page : candidate.Pages) pages.push_back(&page);
    ASSERT_EQ(pages.size(), packsOfBar()->ActiveViews().size()) << "a tile for every pack";

    size_t walked = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const CategoryPage& page = *pages[p];
        if (page.IsLearningPath()) continue; // the rooms are walked by RoomWalkTest
        SCOPED_TRACE(page.Title);
        PackView* pack = packsOfBar()->ActiveViews()[p];
        ASSERT_EQ(pack->GetPackInfo().Title, page.Title);
        Touch(pack->_button->GetSceneObject());
        ASSERT_FALSE(HasFatalFailure());
        // The page's list (the controller's own type is not named here: its namespace meets a
        // type of the TLS library's in this program).
        auto pageList = [] {
            auto* area = engine::SceneObject::Find("CategoryCanvas/Games");
            return area ? area->GetComponent<engine::RecycledScrollList>() : nullptr;
        };
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Category" && pageList(); }, 3000)) << "no page";
        Step(30);
        const auto& shown = page.GameDatas;
        ASSERT_EQ(pageList()->TotalCount(), int(shown.size())) << "a tile for every game of the page";
        for (size_t i = 0; i < shown.size(); ++i) {
            // Scrolled to as a child scrolls: the tile bound to that index.
            auto* list = pageList();
            ASSERT_TRUE(list);
            list->ScrollToCell(int(i));
            Step(2);
            engine::SceneObject* tile = nullptr;
            for (const auto& cell : list->VisibleCells())
                if (cell.index == int(i))
                    if (auto* item = cell.cell->GetComponentInChildren<UIGameItem>()) tile = item->GetSceneObject();
            ASSERT_TRUE(tile) << "no tile for " << shown[i].gameId;
            ASSERT_TRUE(tile->GetComponent<UIGameItem>()->Data());
            EXPECT_EQ(tile->GetComponent<UIGameItem>()->Data()->gameId, shown[i].gameId);
            OpenAndLeave(tile, shown[i].gameId, "Category");
            ASSERT_FALSE(HasFatalFailure());
            ++walked;
        }
        Play("tap BackButton\nuntil GameView 3000\n");
        ASSERT_TRUE(StepUntil([&] { return packsOfBar() && !packsOfBar()->ActiveViews().empty(); }, 3000));
        Step(30);
    }
    std::set<std::string> expected;
    for (auto* page : pages)
        for (const auto& entry : page->GameDatas) expected.insert(entry.gameId);
    EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()), expected);
    EXPECT_EQ(walked, opened.size());
}

INSTANTIATE_TEST_SUITE_P(Bars, PackWalkTest, ::testing::Values("L", "P", "G", "A", "T", "R", "S", "M", "Y", "K"),
                         [](const auto& info) { return std::string(info.param); });

class RoomWalkTest : public CatalogueWalkRunTest, public ::testing::WithParamInterface<int> {
protected:
    static LearningPathController* Host()
    {
        auto* obj = engine::SceneObject::Find("LearningPathController");
        return obj ? obj->GetComponent<LearningPathController>() : nullptr;
    }
    // The room's host with the room's scene moved in (its play objects, where it has any, bound).
    static bool InRoom()
    {
        auto* host = Host();
        return host && host->learningPathRoomController &&
               (host->learningPathRoomController->endlessObject.empty() || host->IsStartInitialized());
    }
    // From the map into room `n`, its play objects bound.
    void EnterRoom(int n)
    {
        ASSERT_TRUE(StepUntil([] { return engine::SceneObject::FindObjectOfType<LearningPathMapController>(); }, 3000));
        Step(60);
        auto* map = engine::SceneObject::FindObjectOfType<LearningPathMapController>();
        ASSERT_GE(map->rooms.size(), size_t(n));
        Touch(map->rooms[size_t(n - 1)]->GetSceneObject());
        ASSERT_FALSE(HasFatalFailure());
        Play("until PlayButton 1200\ntap PlayButton\nuntil Room 3000\n");
        ASSERT_TRUE(StepUntil([] { return InRoom(); }, 3000)) << "no room";
        Step(60);
    }
    void BackToTheMap() { Play("tap MapButton\nuntil PlayButton 3000\n"); }
};

// The room's next-game tile and every tile of its game list; then, with the room's games
// played, every play object it shows for them.
TEST_P(RoomWalkTest, EveryTileAndPlayObjectOfTheRoomOpensAGameOfItsOwn)
{
    const int n = GetParam();
    Launch("LearningPathMap");
    EnterRoom(n);
    ASSERT_FALSE(HasFatalFailure());
    auto room = LearningPathController::RoomLearningData;
    ASSERT_TRUE(room);
    ASSERT_EQ(room->roomId, "Room " + std::to_string(n));
    const auto& path = room->GetGamesWithoutEndless();

    auto* next = Host()->_uiItemGameNext.Get();
    ASSERT_TRUE(next && next->Data());
    EXPECT_EQ(next->Data()->gameId, path.front().gameId);
    OpenAndLeave(next->GetSceneObject(), path.front().gameId, "LearningPathRoom");
    ASSERT_FALSE(HasFatalFailure());

    // The game list of the room's cut-scene object: every path game.
    for (size_t i = 0; i < path.size(); ++i) {
        ASSERT_TRUE(StepUntil([] { return InRoom(); }, 3000));
        Touch(engine::SceneObject::Find("Room/CutScene"));
        ASSERT_FALSE(HasFatalFailure());
        auto* popUp = engine::SceneObject::FindObjectOfType<UIGameListPopUp>();
        ASSERT_TRUE(popUp && StepUntil([&] { return popUp->IsShow(); }, 600));
        Step(60); // its opening animation
        if (i == 0) {
            // Its close key is the shell's round close picture, not a flat square.
            auto frame = engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(frame);
            EXPECT_TRUE(engine::testing::ShowsRoundKey(
                *frame, popUp->GetTransform()->Find("CloseButton")->GetSceneObject(),
                [](engine::Color32 c) { return int(c.r) > int(c.g) + 80 && int(c.r) > int(c.b) + 80; }, "the list's close key"));
        }
        auto* list = popUp->rotalist.Get();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->TotalCount(), int(path.size()));
        list->ScrollToCell(int(i));
        Step(2);
        UIGameItem* tile = nullptr;
        for (const auto& cell : list->VisibleCells())
            if (cell.index == int(i)) tile = cell.cell->GetComponentInChildren<UIGameItem>();
        ASSERT_TRUE(tile && tile->Data()) << "no tile for " << path[i].gameId;
        EXPECT_EQ(tile->Data()->gameId, path[i].gameId);
        OpenAndLeave(tile->GetSceneObject(), path[i].gameId, "LearningPathRoom");
        ASSERT_FALSE(HasFatalFailure());
    }

    // Every path game played: the room shows each of its play objects, and each opens its game.
    auto userData = Service<SaveUserData>();
    for (const auto& game : path) userData->SetSaveGame(room->roomId, game.gameId);
    BackToTheMap();
    EnterRoom(n);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Host()->learningPathRoomController);
    const size_t objects = Host()->learningPathRoomController->endlessObject.size();
    for (size_t k = 0; k < objects; ++k) {
        ASSERT_TRUE(StepUntil([] { return InRoom(); }, 3000));
        auto* object = Host()->learningPathRoomController->endlessObject[k].Get();
        ASSERT_TRUE(object && object->GetSceneObject()->ActiveSelf()) << "play object " << k << " is not shown";
        auto* item = object->GetSceneObject()->GetComponent<UIGameItem>();
        ASSERT_TRUE(item && item->Data());
        OpenAndLeave(object->GetSceneObject(), item->Data()->gameId, "LearningPathRoom");
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(opened.size(), 1 + path.size() + objects);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWalkTest, ::testing::Range(1, 9),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

} // namespace
} // namespace Velmora::Cli
