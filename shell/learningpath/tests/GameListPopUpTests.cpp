#include "shell/learningpath/tests/PathTestServices.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/learningpath/LearningPathScenes.h"
#include "shell/learningpath/UIEndlessRoomItem.h"
#include "shell/learningpath/UIGameListPopUp.h"
#include "shell/tests/NullGameLoader.h"

#include "apptoolkit/transition/SceneTransition.h"

#include "engine/assets/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/UiModule.h"
#include "engine/ui/Button.h"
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

// Builds a pop-up with a background image, a canvas group, a recycled list and a window animation.
// The cover and close-button animations stay unset, so the tests also run the pop-up without them.
class GameListPopUpTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The services must be bound before Inject is called on the pop-up further down.
        container.BindInstance<IGamesDatabase>(games);
        container.BindInstance<IGameLoader>(loader);
        container.BindInstance(userData);
        auto* canvasObj = SceneObject::CreateWith<RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        auto* obj = SceneObject::CreateWith<RectTransform>("PopUp", canvasObj->GetTransform());
        background = obj->AddComponent<engine::Image>();
        // Starts clear, so a background that catches pointers later can only have been switched on
        // during the test.
        background->SetRaycastTarget(false);
        group = obj->AddComponent<engine::CanvasGroup>();
        popup = obj->AddComponent<UIGameListPopUp>();
        auto* listObj = SceneObject::CreateWith<RectTransform>("List", obj->GetTransform());
        // A height of 1000 with cells 100 high leaves room for ten rows, so the one or two games
        // used here are all in view.
        static_cast<RectTransform*>(listObj->GetTransform())->SetSizeDelta({400, 1000});
        auto* list = listObj->AddComponent<engine::RecycledScrollList>();
        auto* content = SceneObject::CreateWith<RectTransform>("Content", listObj->GetTransform());
        list->SetContent(static_cast<RectTransform*>(content->GetTransform()));
        list->SetVertical(true);
        list->SetHorizontal(false);
        list->SetCellSize({400, 100});
        // The list makes its cells through this factory; each needs a UIGameItem, because the
        // first test reads the bound game from it.
        list->SetCellFactory([](RectTransform* parent) {
            auto* cell = SceneObject::CreateWith<RectTransform>("Cell", parent);
            cell->AddComponent<UIGameItem>();
            return cell;
        });
        popup->rotalist = list;
        window = LearningPathScenes::AddOpenCloseScale(SceneObject::CreateWith<RectTransform>("Window", obj->GetTransform()));
        popup->windowAnimations = window;
        popup->Inject(container);
        // Counting starts before the first frame, so a stray open or close at start-up would show
        // in the totals.
        popup->OnOpen.AddListener([this] { ++opens; });
        popup->OnClose.AddListener([this] { ++closes; });
        Step(1);
    }
    // Sets the id and nothing else, so details such as the passed mark must come from the pop-up.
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
    // The catalogue holds lower-case ids, which lets a test ask for "PAINT_3" and expect
    // "paint_3".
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
    // The save is stored under the current room, which is what makes paint_3 count as passed.
    userData->SetSaveGame("Room 1", "paint_3");
    // Of the three requests, "PAINT_3" matches in lower case, "missing_9" is dropped and "count_1"
    // stays, giving two records in the requested order. The catalogue's own order would put
    // count_1 first.
    popup->Show(Ids({"PAINT_3", "missing_9", "count_1"}), "LearningPath");
    ASSERT_EQ(popup->Records().size(), 2u);
    EXPECT_EQ(popup->Records()[0].gameId, "paint_3");
    EXPECT_TRUE(popup->Records()[0].passed);
    EXPECT_EQ(popup->Records()[1].gameId, "count_1");
    EXPECT_FALSE(popup->Records()[1].passed);
    EXPECT_EQ(popup->currentRoom, "LearningPath");
    EXPECT_EQ(opens, 1);
    // The cells get a couple of frames to appear before their contents are compared with the
    // records by index.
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
    // The longer list is ignored because the pop-up is already open: one record remains, and only
    // the tag changes.
    popup->Show(Ids({"count_1", "shapes_2"}), "Other");
    EXPECT_EQ(popup->Records().size(), 1u);
    EXPECT_EQ(popup->currentRoom, "Other");
    EXPECT_EQ(opens, 1);
}

TEST_F(GameListPopUpTest, ClosingWhileClosedDoesNothing)
{
    // Neither way of closing may cancel a load or raise OnClose without a showing to end.
    popup->Close();
    popup->ForceClose();
    EXPECT_EQ(loader->cancels, 0);
    EXPECT_EQ(closes, 0);
}

TEST_F(GameListPopUpTest, AQuickCloseCancelsTheLoadAndLeavesTheBackgroundClear)
{
    popup->Show(Ids({"count_1"}), "");
    // Closes while the delayed switch-on of the background is still pending.
    Step(4);
    popup->ForceClose();
    EXPECT_EQ(loader->cancels, 1);
    EXPECT_EQ(closes, 1);
    // Checked without another step: ForceClose hides the group at once.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // Twenty steps of 0.05 s make 1 s, longer than BlockDelaySeconds at 0.7 s, so a delay left
    // running would have fired by now.
    Step(20, 0.05f); // past the opening's delay
    EXPECT_FALSE(background->RaycastTarget()) << "the closed pop-up must not swallow taps";
    // Showing again must undo the hiding and start a fresh delay, after which the background does
    // catch pointers.
    popup->Show(Ids({"count_1"}), "");
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Step(20, 0.05f);
    EXPECT_TRUE(background->RaycastTarget());
}

TEST_F(GameListPopUpTest, OpenAndCloseRestartTheirAnimations)
{
    popup->Show(Ids({"count_1"}), "");
    Step(20, 0.05f);
    // One second is enough for the opening to settle at full scale; the closing below must end at
    // zero.
    EXPECT_NEAR(window->GetTransform()->LocalScale().x, 1.0f, 1e-3);
    popup->Close();
    Step(20, 0.05f);
    EXPECT_NEAR(window->GetTransform()->LocalScale().x, 0.0f, 1e-3);
}

using UIEndlessRoomItemTest = engine::test::EngineTest;

// The item as a room's scene document places it: a press fades the screen over the transition's
// 1 s in the default colour and opens the linked scene.
TEST_F(UIEndlessRoomItemTest, APressChangesToItsSceneThroughTheOneSecondFade)
{
    // Component types and the target scene have to be registered before the document is validated
    // and loaded.
    auto& registry = engine->GetRegistry();
    engine::RegisterUi(registry);
    LearningPathScenes::Register(registry);
    registry.RegisterScene("MainMenu", [](engine::Scene&) {});
    std::string error;
    auto room = engine::SceneDocument::Parse(R"({"name": "EndlessRoom", "objects": [
        {"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Canvas"}]},
        {"id": "home", "name": "Home", "parent": "canvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"}, {"type": "Button", "id": "homeButton"},
                        {"type": "UIEndlessRoomItem",
                         "fields": {"_sceneMainMenu": "MainMenu", "_button": {"ref": "homeButton"}}}]}]})",
                                             &error);
    ASSERT_TRUE(room) << error;
    ASSERT_TRUE(room->Validate(registry, &error)) << error;
    // The parsed document becomes a scene that can be loaded by name, like the empty MainMenu
    // above.
    engine::SceneDocument::RegisterScene(registry, "EndlessRoom", room);
    engine::SceneManager::LoadScene("EndlessRoom");
    Step(2);
    auto* item = engine::SceneObject::FindObjectOfType<UIEndlessRoomItem>();
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->_button);
    auto active = [] {
        auto* scene = engine::SceneManager::GetActiveScene();
        // An empty name stands for no active scene, so the lambda can also be called when there is
        // none.
        return scene ? scene->Name() : std::string();
    };
    ASSERT_EQ(active(), "EndlessRoom");

    item->_button->OnClick().Invoke();
    auto* transition = PelloMi::SceneTransition::Registered();
    ASSERT_TRUE(transition) << "the press runs the fade canvas";
    EXPECT_TRUE(transition->IsInputBlocked());
    const double start = engine::Time::TimeSinceStart();
    // Minus one means not seen yet; each time is then written once, on the first frame that meets
    // its condition.
    double opaqueAt = -1, openedAt = -1;
    engine::Color overlay;
    ASSERT_TRUE(StepUntil([&] {
        const double now = engine::Time::TimeSinceStart() - start;
        auto* image = transition->imageForTransition();
        if (opaqueAt < 0 && image && image->Color().a >= 1.0f) {
            opaqueAt = now;
            // The colour is copied at the opaque moment because the overlay's alpha may differ by
            // the end of the wait.
            overlay = image->Color();
        }
        if (openedAt < 0 && active() == "MainMenu") openedAt = now;
        // The wait ends when input is free again, which must happen within 600 steps.
        return !transition->IsInputBlocked();
    }, 600));
    // A quarter of the transition's time to cover the screen, as the fade canvas plays 1 s.
    EXPECT_NEAR(opaqueAt, 0.25, kFrame + 1e-6);
    // The scene must not change until the overlay covers it completely.
    EXPECT_GT(openedAt, opaqueAt);
    EXPECT_EQ(overlay, engine::Color(1, 1, 1, 1)) << "the default colour";
    EXPECT_EQ(active(), "MainMenu");
}

} // namespace
} // namespace Velmora
