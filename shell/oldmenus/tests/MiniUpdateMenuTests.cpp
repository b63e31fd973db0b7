// The train of new games: a wagon per catalogued game of its room, in the room's order, with
// the room's passed marks; the locomotive's tap sequence and its touch lock.
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/gameitem/tests/TileFakes.h"
#include "shell/learningpath/tests/PathTestServices.h"
#include "shell/oldmenus/MiniUpdateMenu.h"
#include "shell/oldmenus/OldMenusScenes.h"
#include "shell/scenes/SceneBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/di/Container.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

// Holds the services that the train gets through the container. They are members so that a test
// can prepare the themes or the save data before it calls Train, and read them afterwards.
class TrainTest : public engine::test::EngineTest {
protected:
    MiniUpdateMenu* Train(std::vector<GameDataEndless> games)
    {
        // Copies of the locomotive and the wagon carry only registered components.
        engine::RegisterUi(engine->GetRegistry());
        OldMenusScenes::Register(engine->GetRegistry());
        engine->GetRegistry().RegisterComponent<UIGameItem>("UIGameItem");
        container.BindInstance<IGamesDatabase>(catalogue);
        container.BindInstance<IGameLoader>(std::make_shared<shell_tests::NullGameLoader>());
        container.BindInstance(userData);
        container.BindInstance<IThemesService>(themes);
        SceneBuild::Base(engine::Color(1, 1, 1));
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("MiniUpdateMenu");
        // Kept inactive until the fields are set and the services injected, so that the train does
        // not start without its room, its blueprints or its container.
        obj->SetActive(false);
        obj->AddComponent<engine::Canvas>();
        obj->AddComponent<engine::CanvasScaler>();
        obj->AddComponent<engine::GraphicRaycaster>();
        auto* train = obj->AddComponent<MiniUpdateMenu>();
        auto* head = SceneBuild::Rect("Locomotive", nullptr, {300, 300})->GetSceneObject();
        head->AddComponent<HeadItem>();
        head->SetActive(false);
        auto* wagon = SceneBuild::Rect("Wagon", nullptr, {300, 300})->GetSceneObject();
        wagon->AddComponent<TrailItem>();
        GameItemTemplate::Build(wagon->GetTransform(), {240, 240}, nullptr);
        wagon->SetActive(false);
        train->menuItemsHead = head;
        train->menuItem = wagon;
        // The room id is the key for the passed marks: a test that wants a completed game has to
        // save it under "Train".
        auto room = std::make_shared<RoomEndlessData>();
        room->roomId = "Train";
        room->games = std::move(games);
        train->roomEndlessData = room;
        train->Inject(container);
        obj->SetActive(true);
        // Two frames let the train start and build its wagons, which the tests read as soon as
        // this returns.
        Step(2);
        return train;
    }

    engine::di::Container container;
    // These ids are lower case and are the whole catalogue, so "missing" has no match and "G1"
    // matches g1 only when case is ignored.
    std::shared_ptr<PathTests::ListedGames> catalogue =
        std::make_shared<PathTests::ListedGames>(std::initializer_list<const char*>{"g1", "g2", "g3"});
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    std::shared_ptr<TileTesting::NewGamesThemes> themes = std::make_shared<TileTesting::NewGamesThemes>();
};

TEST_F(TrainTest, WagonsFollowTheRoomLeavingOutUnknownGamesAndACompletedGameIsNeverNew)
{
    // The themes name g2 and g3 as new. With g2 also saved as passed, the three wagons cover the
    // three cases: g3 is new, g1 is not listed as new, and g2 is listed but completed.
    themes->room = std::make_shared<RoomEndlessData>();
    themes->room->games = {{"g2"}, {"g3"}};
    userData->SetSaveGame("Train", "g2");
    // Four games give three wagons: "missing" is dropped, "G1" appears under its catalogue id g1,
    // and the others keep their places around it.
    auto* train = Train({{"g3"}, {"missing"}, {"G1"}, {"g2"}});
    EXPECT_EQ(userData->CurrentRoomId(), "Train");
    ASSERT_EQ(train->menuTrailers.size(), 3u);
    const char* order[] = {"g3", "g1", "g2"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(train->menuTrailers[i]->gameData.gameId, order[i]);
    EXPECT_TRUE(train->menuTrailers[0]->gameData.isNew);
    EXPECT_FALSE(train->menuTrailers[1]->gameData.isNew);
    EXPECT_TRUE(train->menuTrailers[2]->gameData.passed);
    EXPECT_FALSE(train->menuTrailers[2]->gameData.isNew) << "completed in the train's room";
}

TEST_F(TrainTest, TouchComesBackASecondAfterTheMoveToTheFirstWagonBeganWhileItStillRuns)
{
    auto* train = Train({{"g1"}, {"g2"}});
    EXPECT_FALSE(train->TouchEnabled());
    // Ninety frames for 1.5 s means 60 frames a second.
    Step(90); // the 1.5 s arrival, then the tap sequence starts its move
    EXPECT_TRUE(train->IsTapSequenceRunning());
    EXPECT_FALSE(train->TouchEnabled());
    // 62 frames are about 1.03 s: past the one second after which touch returns, yet short of the
    // 1.5 s the move takes, so both can be seen at once.
    Step(62);
    EXPECT_TRUE(train->TouchEnabled());
    EXPECT_TRUE(engine::Tweens::IsTweeningTarget(train->scrollRect.Get())) << "the 1.5 s move goes on";
}

TEST_F(TrainTest, ATrainWithoutWagonsSkipsTheMoveAndSwitchesTouchOn)
{
    // The room is not empty, but its one game is not in the catalogue, so the train ends up with
    // no wagon to move to.
    auto* train = Train({{"missing"}});
    EXPECT_TRUE(train->menuTrailers.empty());
    // The same total of frames as in the test above, so touch comes back no later than with
    // wagons.
    Step(90 + 62);
    EXPECT_TRUE(train->TouchEnabled());
    EXPECT_FALSE(engine::Tweens::IsTweeningTarget(train->scrollRect.Get()));
}

} // namespace
} // namespace Velmora
