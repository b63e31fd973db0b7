// The learning path played as a child plays it: the map, a room whose scene and games come from
// a local content server, the path games with their rewards, the room's end and the pin's move
// to the next room; through the app's launcher and the frame loop, with a real data folder.
#include "app/cli/tests/ContentServerRun.h"

#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathMapController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIRoomMap.h"
#include "shell/rewards/UIBoxReward.h"
#include "shell/rewards/UIEndPopUp.h"

#include "protocol/GameEventManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace Velmora::Cli {
namespace {

// The back key: a round orange picture with a white arrow at its middle.
void ExpectRoundBackKeyOnScreen(const engine::Texture& frame)
{
    auto* back = engine::SceneObject::Find("BackButton");
    ASSERT_TRUE(back && back->ActiveInHierarchy()) << "the screen has its back key";
    EXPECT_TRUE(engine::testing::ShowsRoundKey(
        frame, back, [](engine::Color32 c) { return int(c.r) > int(c.b) + 100 && c.g > 110 && c.g < 200; }, "the back key"));
    const auto box = engine::testing::ScreenRectOf(back, false);
    ASSERT_TRUE(box);
    const auto middle = frame.Texel(box->x + box->width / 2, box->y + box->height / 2);
    EXPECT_TRUE(middle.r > 235 && middle.g > 235 && middle.b > 235) << "the arrow at the back key's middle";
}

class LearningPathRunTest : public Runs::ContentServerRun {
protected:
    // The game opened by `tap` (an input-script line) raises its finish, as any game does at its
    // end, and the child goes on past the end panel back into the room.
    void PlayToItsEnd(const std::string& tap)
    {
        Play(tap + "until CanvasGames/BackButton 6000\nwait 60\n");
        GameEventManager::TriggerFinish();
        Play("until NextGameButton 1200\ntap NextGameButton\n");
    }
    // A path game from its tile to the progress reward and back into the room.
    void PlayNextGame()
    {
        PlayToItsEnd("until Canvas/PlayNextGame/UIGameItem 1200\ntap Canvas/PlayNextGame/UIGameItem\n");
    }
    static LearningPathController* Host()
    {
        auto* obj = engine::SceneObject::Find("LearningPathController");
        return obj ? obj->GetComponent<LearningPathController>() : nullptr;
    }
    // After a game: the room host again, with its play objects bound.
    void BackInRoom()
    {
        ASSERT_TRUE(StepUntil([] { return Host() && Host()->IsStartInitialized(); }, 1200)) << "no room after the game";
        Step(60);
    }
    static bool PlayObjectShown(int k)
    {
        auto* room = Host() ? Host()->learningPathRoomController.Get() : nullptr;
        return room && room->endlessObject.size() > size_t(k) && room->endlessObject[size_t(k)] &&
               room->endlessObject[size_t(k)]->GetSceneObject()->ActiveSelf();
    }
    static std::string NextTileGame()
    {
        auto* tile = Host() ? Host()->_uiItemGameNext.Get() : nullptr;
        return tile && tile->Data() ? tile->Data()->gameId : std::string();
    }

};

TEST_F(LearningPathRunTest, TheWholeCycleFromTheMapThroughARoomToThePinOnTheNextRoom)
{
    Launch("LearningPathMap");
    // The map opens on the first room; play loads its scene from the content server.
    Play("until PlayButton 1200\ntap PlayButton\nuntil Room 1200\nwait 30\n");
    auto userData = Service<SaveUserData>();
    ASSERT_TRUE(Host());
    EXPECT_EQ(LearningPathController::RoomName, "Room1");
    EXPECT_EQ(userData->CurrentRoomId(), "Room 1");
    EXPECT_GT(HitsEndingWith(".bundle"), 0) << "the room's bundle comes from the server";
    EXPECT_TRUE(log->Contains("LearningPathRoomController width: "));
    EXPECT_EQ(engine::SceneObject::Find("Camera"), nullptr) << "the room's own camera went";
    EXPECT_FALSE(PlayObjectShown(0));
    auto room = LearningPathController::RoomLearningData;
    ASSERT_TRUE(room);
    const auto& games = room->GetGamesWithoutEndless();
    const auto firstSegment = room->GetEndlessGames().front();
    ASSERT_GE(firstSegment.second, 2) << "a segment of two games or more";
    EXPECT_EQ(NextTileGame(), games[0].gameId);

    // The first path game: its finish counts and its icon flies to the character.
    PlayNextGame();
    BackInRoom();
    EXPECT_TRUE(userData->CheckSaveGame("Room 1", games[0].gameId));
    EXPECT_FALSE(LearningPathController::IsEndGame);
    ASSERT_TRUE(StepUntil([] { return Host() && Host()->_prevIconGame && Host()->_prevIconGame->GetTexture(); }, 600));
    EXPECT_GE(HitsEndingWith(games[0].gameId + ".png"), 1) << "the completed game's icon is fetched";
    Step(60 + 130); // 1 s later it flies for 2 s and vanishes
    EXPECT_LT(Host()->_prevIconGame->Color().a, 0.05f);
    EXPECT_LT(Host()->_prevIconGame->GetTransform()->LocalScale().x, 0.05f);
    EXPECT_EQ(NextTileGame(), games[1].gameId);
    EXPECT_FALSE(PlayObjectShown(0));

    // The segment's other games played elsewhere; its last one opens the reward box with a copy
    // of object 0.
    for (int i = 1; i + 1 < firstSegment.second; ++i) userData->SetSaveGame("Room 1", games[size_t(i)].gameId);
    Play("tap MapButton\nuntil PlayButton 1200\ntap PlayButton\nuntil Room 1200\nwait 30\n");
    BackInRoom();
    EXPECT_EQ(NextTileGame(), games[size_t(firstSegment.second - 1)].gameId);
    PlayNextGame();
    BackInRoom();
    auto* box = Host()->uiBoxReward.Get();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(box->rootObject);
    ASSERT_EQ(box->rootObject->GetTransform()->ChildCount(), 1);
    EXPECT_NE(box->rootObject->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<UIObjectLearningPath>(),
              nullptr);
    EXPECT_EQ(userData->indexReward, -1);
    Play("tap BoxButton\nwait 300\n");
    EXPECT_TRUE(PlayObjectShown(0)) << "the earned object stands in the room";
    EXPECT_FALSE(box->GetSceneObject()->ActiveSelf());
    const std::string afterSegment = games[size_t(firstSegment.second)].gameId;
    EXPECT_EQ(NextTileGame(), afterSegment);

    // A play object's game advances nothing and shows no reward.
    const int finishedBefore = log->Count("UICanvasGame.OnFinish:");
    PlayToItsEnd("tap Room/PlayObject1\n");
    BackInRoom();
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), finishedBefore + 1);
    EXPECT_TRUE(log->Contains("UICanvasGame.OnFinish: LearningPath False False"));
    EXPECT_FALSE(Host()->uiBoxReward->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(NextTileGame(), afterSegment);

    // The room's middle games are played elsewhere; its last one opens the end pop-up.
    for (size_t i = size_t(firstSegment.second); i + 1 < games.size(); ++i) userData->SetSaveGame("Room 1", games[i].gameId);
    Play("tap MapButton\nuntil PlayButton 1200\ntap PlayButton\nuntil Room 1200\nwait 30\n");
    EXPECT_EQ(NextTileGame(), games.back().gameId);
    PlayNextGame();
    BackInRoom();
    EXPECT_TRUE(userData->CheckSaveGame("Room 1", games.back().gameId));
    EXPECT_TRUE(Host()->uiEndPopUp->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Host()->_playNextGame->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(userData->endRoom);

    // Continue reopens the host with the next-room flag; the map then moves the pin on.
    const int hostLoads = log->Count("Scene loaded: LearningPathRoom");
    Play("tap ContinueButton\n");
    ASSERT_TRUE(StepUntil([&] { return log->Count("Scene loaded: LearningPathRoom") > hostLoads; }, 600));
    BackInRoom();
    EXPECT_TRUE(userData->nextRoom);
    Play("tap MapButton\nuntil PlayButton 1200\nwait 90\n");
    EXPECT_FALSE(userData->nextRoom);
    auto* map = engine::SceneObject::Find("LearningPathMapController")->GetComponent<LearningPathMapController>();
    ASSERT_TRUE(map && map->pinUser && map->rooms.size() >= 2);
    EXPECT_EQ(map->pinUser->GetTransform()->Parent(), map->rooms[1]->GetTransform()) << "the pin is on Room 2";
    EXPECT_EQ(map->rooms[0]->progressImage->FillAmount(), 1.0f);
}

// The map's sample road as `velmora --scene LearningPathMap --input content/main/road.input` plays it.
TEST_F(LearningPathRunTest, TheMapsRoadOpensTheRoomWithItsPlayObjectsAndWidthLine)
{
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    std::filesystem::create_directories(shots);
    std::filesystem::remove(shots / "room.png");
    engine::testing::ShotWatch watch;
    watch.Watch("room.png", "Room");
    Launch("LearningPathMap", {"--input", (engine::testing::SourceDir() / "content/main/road.input").string()});
    // The road's shot lands beside the test's folder; keep it with the other screenshots.
    ASSERT_TRUE(StepUntil([&] { return launcher->ExitStatus().has_value(); }, 6000)) << launcher->Player()->Failure();
    EXPECT_EQ(launcher->ExitStatus(), 0) << launcher->Player()->Failure();
    EXPECT_TRUE(log->Contains("LearningPathRoomController width: "));
    ASSERT_TRUE(std::filesystem::exists(folder / "room.png"));
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    // The room's keys are round pictures: back, and the map's blue key with its map.
    if (const auto shot = engine::testing::LoadPicture(folder / "room.png")) {
        ExpectRoundBackKeyOnScreen(*shot);
        EXPECT_TRUE(engine::testing::ShowsRoundKey(
            *shot, engine::SceneObject::Find("MapButton"),
            [](engine::Color32 c) { return int(c.b) > int(c.r) + 80 && int(c.b) > int(c.g) + 30; }, "the map key"));
    } else {
        ADD_FAILURE() << "room.png reads back";
    }
    std::filesystem::copy_file(folder / "room.png", shots / "room.png");
    auto* room = Host() ? Host()->learningPathRoomController.Get() : nullptr;
    ASSERT_TRUE(room);
    EXPECT_EQ(room->endlessObject.size(), 3u);
    for (auto& object : room->endlessObject) EXPECT_NE(object->GetSceneObject()->GetComponent<UIGameItem>(), nullptr);
}

// The map as a child first sees it: the row of rooms stops at its view's edge, clear of the side
// panel (the rooms past the edge are scrolled to, never drawn under or over the panel), and the
// next room shows cut at that edge.
TEST_F(LearningPathRunTest, TheMapsRoomRowStaysInItsViewBesideThePanel)
{
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    std::filesystem::create_directories(shots);
    Launch("LearningPathMap");
    Play("until PlayButton 1200\nwait 60\nshot " + (shots / "learning-path-map.png").string() + "\n");
    ASSERT_TRUE(std::filesystem::exists(shots / "learning-path-map.png"));
    EXPECT_TRUE(engine::testing::TextsReadNow("learning-path-map.png"));
    auto frame = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(frame);
    auto* map = engine::SceneObject::FindObjectOfType<LearningPathMapController>();
    auto* view = engine::SceneObject::Find("Scroll View");
    auto* panel = engine::SceneObject::Find("RightPanel");
    ASSERT_TRUE(map && view && panel);
    ASSERT_GE(map->rooms.size(), 6u) << "more rooms than the view holds";
    const auto viewRect = engine::testing::ScreenRectOf(view, false);
    const auto panelRect = engine::testing::ScreenRectOf(panel, false);
    ASSERT_TRUE(viewRect && panelRect);
    EXPECT_FALSE(engine::testing::Overlap(*viewRect, *panelRect));
    EXPECT_TRUE(engine::testing::Shows(*frame, panel));
    EXPECT_TRUE(engine::testing::Shows(*frame, *viewRect, "the row of rooms"));
    EXPECT_TRUE(view->GetComponent<engine::RectMask2D>()) << "the view clips its row";
    ExpectRoundBackKeyOnScreen(*frame);
    // Some room stands cut by the view's right edge: the row reads as one that scrolls on.
    const int edge = viewRect->x + viewRect->width;
    int cut = 0;
    for (auto& tile : map->rooms) {
        const auto rect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
        ASSERT_TRUE(rect);
        cut += rect->x < edge - 20 && rect->x + rect->width > edge + 20;
    }
    EXPECT_EQ(cut, 1);
    // Each room wholly in view shows its picture, with its number or progress under it.
    int pictures = 0;
    for (auto& tile : map->rooms) {
        const auto rect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
        if (!rect || !engine::testing::Inside(*rect, *viewRect)) continue;
        auto* picture = tile->GetTransform()->Find("Picture");
        ASSERT_TRUE(picture);
        auto* image = picture->GetSceneObject()->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->GetSprite()) << tile->roomLearningData->roomId << " has its picture";
        EXPECT_TRUE(engine::testing::Shows(*frame, picture->GetSceneObject())) << tile->roomLearningData->roomId;
        const auto pictureRect = engine::testing::ScreenRectOf(picture->GetSceneObject(), false);
        const auto labelRect = engine::testing::ScreenRectOf(tile->progress->GetSceneObject(), false);
        ASSERT_TRUE(pictureRect && labelRect);
        EXPECT_FALSE(engine::testing::Overlap(*pictureRect, *labelRect)) << tile->roomLearningData->roomId;
        ++pictures;
    }
    EXPECT_GE(pictures, 4);
    // Between the view's edge and the panel only the map's ground shows: no room is drawn past
    // the view.
    const int gapLeft = edge + 2, gapRight = panelRect->x - 2;
    ASSERT_GT(gapRight, gapLeft);
    const auto ground = frame->Texel(gapLeft, viewRect->y - 10);
    int other = 0;
    for (int y = viewRect->y; y < viewRect->y + viewRect->height; y += 3)
        for (int x = gapLeft; x < gapRight; ++x) {
            const auto c = frame->Texel(x, y);
            other += std::abs(int(c.r) - int(ground.r)) + std::abs(int(c.g) - int(ground.g)) + std::abs(int(c.b) - int(ground.b)) > 12;
        }
    EXPECT_EQ(other, 0) << "rooms drawn outside their view";
}

// An active image with a packed picture on an object whose name begins with `name`, wholly on
// the screen; null when there is none.
engine::Image* PictureOn(const std::string& name)
{
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    for (auto* image : engine::SceneObject::FindObjectsOfType<engine::Image>()) {
        auto* object = image->GetSceneObject();
        if (!object->Name().starts_with(name) || !object->ActiveInHierarchy() || !image->GetSprite()) continue;
        const auto rect = engine::testing::ScreenRectOf(object, false);
        if (rect && rect->width > 8 && rect->height > 8 && engine::testing::Inside(*rect, screen)) return image;
    }
    return nullptr;
}

TEST_F(LearningPathRunTest, ThePlanetMenuShowsItsCarousel)
{
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    std::filesystem::create_directories(shots);
    Launch("PlanetMainMenu");
    Play("until ScrollView_rect 1200\nwait 90\nshot " + (shots / "planet-main-menu.png").string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(shots / "planet-main-menu.png"));
    EXPECT_TRUE(engine::testing::ShowsNow("ScrollView_rect"));
    EXPECT_TRUE(engine::testing::TextsReadNow("planet-main-menu.png"));
    auto* rect = engine::SceneObject::Find("ScrollView_rect");
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->GetTransform()->ChildCount(), 3);
    // Each planet is a picture of where it leads, not a flat square.
    int planets = 0;
    for (auto* image : engine::SceneObject::FindObjectsOfType<engine::Image>())
        if (image->GetSceneObject()->Name() == "Planet") {
            ++planets;
            EXPECT_TRUE(image->GetSprite()) << "planet " << planets << " has its picture";
        }
    EXPECT_EQ(planets, 4);
    auto* shown = PictureOn("Planet");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(engine::testing::ShowsNow(engine::testing::ScreenRectOf(shown->GetSceneObject(), false).value(), "a planet"));
}

// Each older screen opens by itself and is drawn: the shot and the object that shows it came up,
// and what the screen is about is seen in the shot.
struct OlderScreen {
    const char* scene;
    const char* shows;
    const char* shot;
    const char* about;
    int frames; // after `shows` came up: long enough for the screen's first items
    // An object drawn from a packed picture, not a flat box (none: nullptr); the train's cars are
    // named by their places.
    const char* picture;
};

class OlderScreensTest : public Runs::ContentServerRun, public ::testing::WithParamInterface<OlderScreen> {};

TEST_P(OlderScreensTest, OpensAndIsDrawn)
{
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    std::filesystem::create_directories(shots);
    // With the maker's services: the start's measurement event reaches them.
    Launch(GetParam().scene, {"--services-url", services->BaseUrl()});
    // The tiles' icons come from the content server and are decoded on the workers: the shot waits
    // for those of the tiles wholly on the screen (a loaded machine takes longer).
    const engine::RectInt wholeScreen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    auto tilesOnScreen = [&] {
        std::vector<UIGameItem*> tiles;
        for (auto* tile : engine::SceneObject::FindObjectsOfType<UIGameItem>()) {
            if (!tile->GetSceneObject()->ActiveInHierarchy() || !tile->image) continue;
            const auto tileRect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
            if (tileRect && engine::testing::Inside(*tileRect, wholeScreen)) tiles.push_back(tile);
        }
        return tiles;
    };
    Play(std::string("until ") + GetParam().shows + " 1200\n");
    StepUntil([&] {
        for (auto* tile : tilesOnScreen())
            if (!tile->image->GetTexture()) return false;
        return true;
    });
    Play("wait " + std::to_string(GetParam().frames) + "\nshot " + (shots / GetParam().shot).string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(shots / GetParam().shot));
    EXPECT_TRUE(engine::testing::ShowsNow(GetParam().about));
    EXPECT_TRUE(engine::testing::TextsReadNow(GetParam().shot));
    if (const char* name = GetParam().picture) {
        auto* image = PictureOn(name);
        ASSERT_TRUE(image) << "no " << name << " shows a packed picture";
        EXPECT_TRUE(engine::testing::ShowsNow(engine::testing::ScreenRectOf(image->GetSceneObject(), false).value(), name));
    }
    if (auto* back = engine::SceneObject::Find("BackButton"); back && back->ActiveInHierarchy()) {
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(frame);
        ExpectRoundBackKeyOnScreen(*frame);
    }
    // Every game tile wholly on the screen shows its icon by the shot, none an empty white card.
    for (auto* tile : tilesOnScreen()) {
        EXPECT_TRUE(tile->image->GetTexture()) << tile->GetSceneObject()->Name() << " shows its icon";
    }
    // A game tile's corner badge stays inside the tile's frame.
    for (auto* tile : engine::SceneObject::FindObjectsOfType<UIGameItem>()) {
        auto* badge = tile->category.Get();
        if (!badge || !badge->GetSprite() || !badge->GetSceneObject()->ActiveInHierarchy()) continue;
        const auto badgeRect = engine::testing::ScreenRectOf(badge->GetSceneObject(), false);
        const auto tileRect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
        if (badgeRect && tileRect) { EXPECT_TRUE(engine::testing::Inside(*badgeRect, *tileRect, "a tile's badge")); }
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << "nothing goes wrong on the way";
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Screens, OlderScreensTest,
                         ::testing::Values(OlderScreen{"AllGames", "PackTile(Clone)", "all-games-grid.png", "PackTile(Clone)", 120, "PackTile(Clone)"},
                                           OlderScreen{"AllGamesSearch", "SearchField", "all-games-search.png", "Placeholder", 480, nullptr},
                                           OlderScreen{"Educators", "Game1", "educators.png", "Game1", 120, "Category"},
                                           OlderScreen{"KidsZone", "ScrollView_rect", "kids-zone-train.png", "ScrollView_rect", 120, "1"},
                                           OlderScreen{"Gifts", "Spot1", "gifts.png", "Gift(Clone)", 120, "Gift(Clone)"},
                                           // The first bubble comes up after three seconds.
                                           OlderScreen{"LauncherToy", "Cell1", "launcher-toy.png", "Bubble(Clone)", 240, "Bubble(Clone)"}),
                         [](const auto& info) { return std::string(info.param.scene); });

} // namespace
} // namespace Velmora::Cli
