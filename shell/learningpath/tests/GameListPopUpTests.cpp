#include "shell/learningpath/tests/PathTestServices.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/learningpath/LearningPathScenes.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/tests/NullGameLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using engine::RectTransform;
using engine::SceneObject;

class GameListPopUpTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        container.BindInstance<IGamesDatabase>(games);
        container.BindInstance<IGameLoader>(loader);
        container.BindInstance(userData);
        auto* canvasObj = SceneObject::CreateWith<RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        auto* obj = SceneObject::CreateWith<RectTransform>("PopUp", canvasObj->GetTransform());
        background = obj->AddComponent<engine::Image>();
        background->SetRaycastTarget(false);
        group = obj->AddComponent<engine::CanvasGroup>();
        popup = obj->AddComponent<UIGameListPopUp>();
        auto* listObj = SceneObject::CreateWith<RectTransform>("List", obj->GetTransform());
        static_cast<RectTransform*>(listObj->GetTransform())->SetSizeDelta({400, 1000});
        auto* list = listObj->AddComponent<engine::RecycledScrollList>();
        auto* content = SceneObject::CreateWith<RectTransform>("Content", listObj->GetTransform());
        list->SetContent(static_cast<RectTransform*>(content->GetTransform()));
        list->SetVertical(true);
        list->SetHorizontal(false);
        list->SetCellSize({400, 100});
        list->SetCellFactory([](RectTransform* parent) {
            auto* cell = SceneObject::CreateWith<RectTransform>("Cell", parent);
            cell->AddComponent<UIGameItem>();
            return cell;
        });
        popup->rotalist = list;
        window = LearningPathScenes::AddOpenCloseScale(SceneObject::CreateWith<RectTransform>("Window", obj->GetTransform()));
        popup->windowAnimations = window;
        popup->Inject(container);
        popup->OnOpen.AddListener([this] { ++opens; });
        popup->OnClose.AddListener([this] { ++closes; });
        Step(1);
    }
    std::vector<GameData> Ids(std::initializer_list<const char*> ids)
    {
        std::vector<GameData> out;
        for (const char* id : ids) {
            GameData game;
            game.gameId = id;
            out.push_back(game);
        }
        return out;
    }

    engine::di::Container container;
    std::shared_ptr<PathTests::ListedGames> games = std::make_shared<PathTests::ListedGames>(std::initializer_list<const char*>{"count_1", "shapes_2", "paint_3"});
    std::shared_ptr<PathTests::CancelCountingLoader> loader = std::make_shared<PathTests::CancelCountingLoader>();
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    engine::Image* background = nullptr;
    engine::CanvasGroup* group = nullptr;
    UIGameListPopUp* popup = nullptr;
    engine::TweenAnimation* window = nullptr;
    int opens = 0;
    int closes = 0;
};

TEST_F(GameListPopUpTest, ShowKeepsCatalogueGamesInOrderFoundInLowerCase)
{
    userData->SetCurrentRoomId("Room 1");
    userData->SetSaveGame("Room 1", "paint_3");
    popup->Show(Ids({"PAINT_3", "missing_9", "count_1"}), "LearningPath");
    ASSERT_EQ(popup->Records().size(), 2u);
    EXPECT_EQ(popup->Records()[0].gameId, "paint_3");
    EXPECT_TRUE(popup->Records()[0].passed);
    EXPECT_EQ(popup->Records()[1].gameId, "count_1");
    EXPECT_FALSE(popup->Records()[1].passed);
    EXPECT_EQ(popup->currentRoom, "LearningPath");
    EXPECT_EQ(opens, 1);
    Step(2);
    int bound = 0;
    for (auto& [cell, index] : popup->rotalist->VisibleCells())
        if (auto& shown = cell->GetComponent<UIGameItem>()->Data(); shown && shown->gameId == popup->Records()[size_t(index)].gameId)
            ++bound;
    EXPECT_EQ(bound, 2);
}

TEST_F(GameListPopUpTest, ASecondShowOnlyReplacesTheRoomTag)
{
    popup->Show(Ids({"count_1"}), "LearningPath");
    popup->Show(Ids({"count_1", "shapes_2"}), "Other");
    EXPECT_EQ(popup->Records().size(), 1u);
    EXPECT_EQ(popup->currentRoom, "Other");
    EXPECT_EQ(opens, 1);
}

TEST_F(GameListPopUpTest, ClosingWhileClosedDoesNothing)
{
    popup->Close();
    popup->ForceClose();
    EXPECT_EQ(loader->cancels, 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(GameListPopUpTest, AQuickCloseCancelsTheLoadAndLeavesTheBackgroundClear)
{
    popup->Show(Ids({"count_1"}), "");
    Step(4);
    popup->ForceClose();
    EXPECT_EQ(loader->cancels, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(20, 0.05f); // past the opening's delay
    EXPECT_FALSE(background->RaycastTarget()) << "the closed pop-up must not swallow taps";
    popup->Show(Ids({"count_1"}), "");
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Step(20, 0.05f);
    EXPECT_TRUE(background->RaycastTarget());
}

TEST_F(GameListPopUpTest, OpenAndCloseRestartTheirAnimations)
{
    popup->Show(Ids({"count_1"}), "");
    Step(20, 0.05f);
    EXPECT_NEAR(window->GetTransform()->LocalScale().x, 1.0f, 1e-3);
    popup->Close();
    Step(20, 0.05f);
    EXPECT_NEAR(window->GetTransform()->LocalScale().x, 0.0f, 1e-3);
}

} // namespace
} // namespace Velmora
