/*
 * Runs a learning path room in a test scene and checks which play objects show, which game is
 * offered next and how the room's flags are used up. SetUp builds the room data, the room with its
 * play objects, the popup and an inactive host. A test first sets progress or flags on the user
 * data, then calls Open, which activates the host and steps the engine. The room reaches the host
 * through static members of LearningPathController, so SetUp must assign them before the host
 * wakes.
 */
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/learningpath/tests/PathTestServices.h"
#include "shell/tests/NullGameLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using engine::RectTransform;
using engine::SceneObject;

// A room with path games g1, g2 | g3 | g4 (markers after g2 and g3) and two play objects.
class LearningPathRoomTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        container.BindInstance<IGamesDatabase>(games);
        container.BindInstance<IGameLoader>(loader);
        container.BindInstance(userData);
        auto room = std::make_shared<RoomLearningData>();
        room->roomId = "Room 2";
        // The endless_game entries cut the list into segments: {g1, g2}, {g3} and a last {g4} that
        // has no play object behind it. Only g1 carries the true mark, which the popup test reads
        // back as isNew.
        room->games = {{"g1", true}, {"g2"}, {"endless_game_1"}, {"g3"}, {"endless_game_2"}, {"g4"}};
        LearningPathController::RoomLearningData = room;
        LearningPathController::RoomName = "Room2";
        // A static outlives the fixture, so it is set here and not left to whatever the previous
        // test ended with.
        LearningPathController::IsEndGame = false;

        auto* roomObj = SceneObject::CreateWith<RectTransform>("Room");
        roomController = roomObj->AddComponent<LearningPathRoomController>();
        // The upper-case name is deliberate test data: the catalogue lists "toy_a", and the first
        // test expects that id on the tile, so binding must not depend on case.
        for (const char* game : {"TOY_A", "toy_b"}) {
            auto* play = SceneObject::CreateWith<RectTransform>(std::string("Play_") + game, roomObj->GetTransform());
            auto* object = play->AddComponent<UIObjectLearningPath>();
            object->eventName = game;
            // The objects start hidden, so when Shown returns true the controller must have
            // activated them.
            play->SetActive(false);
            roomController->endlessObject.push_back(object);
        }
        auto* popupObj = SceneObject::CreateWith<RectTransform>("PopUp");
        popupObj->AddComponent<engine::CanvasGroup>();
        popup = popupObj->AddComponent<UIGameListPopUp>();
        popup->Inject(container);

        auto* hostObj = SceneObject::Create("Host");
        // The host stays inactive while its references are assigned and injected; activating it
        // earlier would let it start with empty fields.
        hostObj->SetActive(false);
        host = hostObj->AddComponent<LearningPathController>();
        host->learningPathRoomController = roomController;
        host->_uiIGameListPopUp = popup;
        host->_playNextGame = SceneObject::CreateWith<RectTransform>("Next")->AddComponent<engine::Button>();
        host->_uiItemGameNext = SceneObject::CreateWith<RectTransform>("NextTile")->AddComponent<UIGameItem>();
        host->_uiItemGameNext->Inject(container);
        host->Inject(container);
    }
    void TearDown() override
    {
        // The static shared pointer would otherwise keep this test's room alive and visible to the
        // next test.
        LearningPathController::RoomLearningData = nullptr;
        EngineTest::TearDown();
    }
    // Saves the first count path games in path order, so 3 means g1, g2 and g3; count must lie
    // between 0 and 4. Progress is stored under the room id "Room 2", not under RoomName "Room2".
    void Complete(int count)
    {
        const char* ids[] = {"g1", "g2", "g3", "g4"};
        for (int i = 0; i < count; ++i) userData->SetSaveGame("Room 2", ids[i]);
    }
    // Call this after the progress and flags are set. The five steps give the start work time to
    // finish before a test reads its results.
    void Open()
    {
        host->GetSceneObject()->SetActive(true);
        Step(5);
    }
    bool Shown(int k) { return roomController->endlessObject[size_t(k)]->GetSceneObject()->ActiveSelf(); }

    engine::di::Container container;
    std::shared_ptr<PathTests::ListedGames> games = std::make_shared<PathTests::ListedGames>(std::initializer_list<const char*>{"g1", "g2", "g3", "g4", "toy_a", "toy_b"});
    std::shared_ptr<PathTests::CancelCountingLoader> loader = std::make_shared<PathTests::CancelCountingLoader>();
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    LearningPathRoomController* roomController = nullptr;
    UIGameListPopUp* popup = nullptr;
    LearningPathController* host = nullptr;
};

TEST_F(LearningPathRoomTest, StartFilesTheRoomBindsThePlayObjectsAndOffersTheNextGame)
{
    Complete(2);
    Open();
    EXPECT_EQ(userData->CurrentRoomId(), "Room 2");
    EXPECT_EQ(userData->currentTypeRoom, TypeRoom::LearningPath);
    EXPECT_FALSE(userData->saveProgressGame) << "a play object's game advances nothing";
    // Two saved games make g3 next, at zero-based position 2 among g1, g2, g3, g4. Markers do not
    // count: in the raw list g3 sits at index 3.
    EXPECT_EQ(userData->CurrentStoryId(), 2);
    EXPECT_TRUE(host->IsStartInitialized());
    for (auto& object : roomController->endlessObject) {
        auto* tile = object->GetSceneObject()->GetComponent<UIGameItem>();
        ASSERT_TRUE(tile);
        ASSERT_TRUE(tile->Data());
        EXPECT_FALSE(tile->Data()->isNew);
    }
    EXPECT_EQ(roomController->endlessObject[0]->GetSceneObject()->GetComponent<UIGameItem>()->Data()->gameId, "toy_a");
    EXPECT_TRUE(Shown(0)) << "segment 0 (g1, g2) is complete";
    EXPECT_FALSE(Shown(1));
    ASSERT_TRUE(host->_uiItemGameNext->Data());
    EXPECT_EQ(host->_uiItemGameNext->Data()->gameId, "g3");
    // Progress saving is off after the start and turns on only when the game is launched through
    // the next-game button.
    host->_playNextGame->OnClick().Invoke();
    EXPECT_TRUE(userData->saveProgressGame);
}

TEST_F(LearningPathRoomTest, AfterTheRewardOfASegmentTheEarlierObjectsShowAndTheRewardIsConsumed)
{
    Complete(3);
    // Three saved games complete segments 0 and 1, so object 1 would normally show. The pending
    // reward index 1 holds it back, and the reset to -1 makes that happen once.
    userData->indexReward = 1;
    Open();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1)) << "object 1 is the reward that opens now";
    EXPECT_EQ(userData->indexReward, -1);
}

TEST_F(LearningPathRoomTest, TheLastGameHidesTheNextGameButton)
{
    Complete(4);
    Open();
    EXPECT_FALSE(host->_playNextGame->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
}

TEST_F(LearningPathRoomTest, TheEndOfTheRoomHidesTheButtonAndClearsTheFlag)
{
    Complete(4);
    userData->endRoom = true;
    Open();
    EXPECT_FALSE(userData->endRoom);
    EXPECT_FALSE(host->_playNextGame->GetSceneObject()->ActiveSelf());
}

TEST_F(LearningPathRoomTest, CutSceneOpensThePathGamesAndAnEndedRoomGameClosesThemAtOnce)
{
    Open();
    LearningPathController::TriggerFinish("cut_scene");
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->currentRoom, "LearningPath");
    // The room has six entries, but the two markers are left out, which leaves the four path
    // games.
    ASSERT_EQ(popup->Records().size(), 4u);
    EXPECT_EQ(popup->Records()[0].gameId, "g1");
    EXPECT_EQ(popup->Records()[0].idNewLableKey, "Room 2_g1");
    EXPECT_TRUE(popup->Records()[0].isNew) << "no profile: the entry's mark stands";
    EXPECT_TRUE(log->Contains("cut_scene"));
    host->GetSceneObject()->SetActive(false);
    // The flag is set while the host is inactive so that the next activation finds it. No step
    // follows, so the popup must close and the load be cancelled within the activation itself.
    LearningPathController::IsEndGame = true;
    host->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(LearningPathController::IsEndGame);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(loader->cancels, 1);
}

TEST_F(LearningPathRoomTest, AnObjectNamingNoGameIsSkipped)
{
    // The name is changed before Open because binding happens at the start. The unknown name is
    // logged and gets no tile, while object 0 is still bound.
    roomController->endlessObject[1]->eventName = "no_such_game";
    Open();
    EXPECT_TRUE(roomController->endlessObject[0]->GetSceneObject()->GetComponent<UIGameItem>());
    EXPECT_FALSE(roomController->endlessObject[1]->GetSceneObject()->GetComponent<UIGameItem>());
    EXPECT_TRUE(log->Contains("no_such_game"));
}

} // namespace
} // namespace Velmora
