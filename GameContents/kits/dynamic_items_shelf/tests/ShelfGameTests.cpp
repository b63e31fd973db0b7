// The shelf game in the frame loop: a world scene made in code (a 10-unit-high view), items
// with box colliders under the controller, touches by the input simulator.
#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"

#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::DynamicItemsShelf::test {
namespace {

// Plays the staged form of the game. A test calls MakeScene, may still change the stages, and then
// calls Start; one that loops must end each round with TearDownScene before it builds the next
// scene. Objects are looked up by name in the controller's own lists, so the lookups follow the
// stage being played.
class ShelfGameTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // The position is in world space even when the object has a parent.
    engine::SceneObject* Sprite(const std::string& name, engine::Transform* parent, engine::Vector3 at)
    {
        auto* obj = engine::SceneObject::Create(name, parent);
        obj->AddComponent<engine::SpriteRenderer>();
        obj->GetTransform()->SetPosition(at);
        // Made before any other child, so it is the first one, where the hint points; an item's
        // outline is added later and comes second.
        engine::SceneObject::Create("point", obj->GetTransform());
        return obj;
    }

    // Stages of items named by `names`, each filling the silhouette of its own name (the
    // silhouettes stand in a row at y = 3); the shelf places stand at y = -3.
    void MakeScene(std::vector<std::vector<std::string>> stages)
    {
        MakeView();
        camera->GetSceneObject()->SetTag("MainCamera");

        root = engine::SceneObject::Create("Game");
        // Stays inactive until Start, so a test can change the stages after MakeScene and before
        // the controller reads them.
        root->SetActive(false);
        // No SetForm here: without it the controller has the Stages form.
        controller = root->AddComponent<GameControllerDynamicItems>();
        controller->eventSystem = events;
        controller->cam = camera;
        controller->intro = Clip("intro", 1);
        controller->task = Clip("task", 2);
        controller->outro = Clip("outro", 1);
        controller->soundCompliments = {Clip("compliment", 1.5f)};
        for (int i = 0; i < 4; ++i) {
            // Places at x = -5, -2, 1 and 4; the last is where a fourth item waits.
            controller->_shelfPositions.push_back(Place("Place" + std::to_string(i), {-5.0f + 3.0f * float(i), -3, 0})->GetTransform());
        }
        auto* cursor = engine::SceneObject::Create("Cursor");
        cursor->SetActive(false);
        controller->_cursor = cursor;
        for (size_t s = 0; s < stages.size(); ++s) {
            auto* stageObj = engine::SceneObject::Create("Stage" + std::to_string(s), root->GetTransform());
            auto* stage = stageObj->AddComponent<Number>();
            for (size_t i = 0; i < stages[s].size(); ++i) {
                auto* silhouette = Sprite(stages[s][i], stageObj->GetTransform(), {-6.0f + 2.5f * float(i), 3, 0});
                stage->_silhouettes.push_back(silhouette);
                // The suffix keeps the item's name apart from its silhouette's until the
                // controller strips it at the start. ItemNamed looks for the stripped name, so it
                // finds an item only after Start.
                auto* item = Sprite(stages[s][i] + " (1)", stageObj->GetTransform(), {0, -3, 0});
                item->GetTransform()->SetLocalScale({0.6f, 0.6f, 1});
                item->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
                Sprite("outline", item->GetTransform(), {0, -3, 0});
                // The item may fill only silhouette i of its own stage, and has no place on the
                // shelf yet.
                stage->_gameItems.push_back(Item{item, nullptr, {int(i)}});
            }
            controller->_gameNumbers.push_back(stage);
        }
    }
    void Start()
    {
        root->SetActive(true);
        // Long enough for the opening moves to end, so tests find the items at rest on their
        // places.
        Step(Frames(1.5f));
    }
    void TearDownScene()
    {
        // The step afterwards lets the destruction take effect before another scene is built in
        // the same test.
        for (auto* o : {root, events, camera->GetSceneObject()}) engine::Object::Destroy(o);
        Step();
        GameEventManager::TriggerButtonBackClick();
    }

    // A placed item leaves Items(), so null after a carry tells that the item was placed.
    engine::SceneObject* ItemNamed(const std::string& name)
    {
        for (auto& entry : controller->Items())
            if (entry.item->Name() == name) return entry.item.Get();
        return nullptr;
    }
    // A filled silhouette is switched off but stays in the list, so it is still found after the
    // placement.
    engine::SceneObject* SilhouetteNamed(const std::string& name)
    {
        for (auto& s : controller->Silhouettes())
            if (s->Name() == name) return s.Get();
        return nullptr;
    }
    // Presses the item and carries it to the world point `to` in eight moves.
    void Carry(engine::SceneObject* item, engine::Vector3 to, bool lift = true) { RowGameTest::Carry(item, to, 8, lift); }

    GameControllerDynamicItems* controller = nullptr;
};

TEST_F(ShelfGameTest, FourItemsFillTheShelfWithThreeAndTheFourthWaitsUntilAPlacement)
{
    MakeScene({{"apple", "pear", "plum", "kiwi"}});
    Start();
    EXPECT_NEAR(controller->_height, 10.0f, 1e-3f);
    auto& items = controller->Items();
    ASSERT_EQ(items.size(), 4u);
    // The first three entries take the shelf places and entry 3 the waiting place, all in list
    // order.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LT(Near(items[i].item->GetTransform()->Position(), controller->_shelfPositions[i]->Position()), 0.01f)
            << "entry " << i;
        EXPECT_EQ(items[i].item->Name().find(" (1)"), std::string::npos);
    }
    EXPECT_NEAR(controller->_scales[items[0].item->Name()], 0.6f, 1e-4f);
    // The names are copied because items refers to the controller's own list, which closes up when
    // the first one is placed.
    const std::string first = items[0].item->Name();
    const std::string waiting = items[3].item->Name();
    Carry(ItemNamed(first), SilhouetteNamed(first)->GetTransform()->Position());
    Step(Frames(1.0f));
    ASSERT_EQ(controller->Items().size(), 3u);
    // Three items are left, so the one that waited at index 3 is now at index 2.
    EXPECT_EQ(controller->Items()[2].item->Name(), waiting);
    EXPECT_LT(Near(ItemNamed(waiting)->GetTransform()->Position(), controller->_shelfPositions[2]->Position()), 0.01f)
        << "the waiting item came onto the shelf";
    TearDownScene();
}

TEST_F(ShelfGameTest, TwoItemsLeftStandAsAPairAtPlaceOneAndAFarDropGoesBackToItsSpot)
{
    // Sends back the upper and the lower item of the pair in turn, each in a fresh scene, since
    // they return to different spots.
    for (size_t which : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(which);
        MakeScene({{"apple", "pear", "plum"}});
        Start();
        const std::string first = controller->Items()[0].item->Name();
        Carry(ItemNamed(first), SilhouetteNamed(first)->GetTransform()->Position());
        Step(Frames(1.0f));
        ASSERT_EQ(controller->Items().size(), 2u);
        const engine::Vector3 one = controller->_shelfPositions[1]->Position();
        // Place 1 is (-2, -3), so the spots are (-2, -1.5) and (-2, -5).
        const float dy[] = {1.5f, -2.0f};
        for (size_t i = 0; i < 2; ++i)
            EXPECT_LT(Near(controller->Items()[i].item->GetTransform()->Position(), one + engine::Vector3(0, dy[i], 0)), 0.01f);
        auto* item = controller->Items()[which].item.Get();
        // The nearest silhouette, at (-1, 3), is more than 7 units from this point, far outside
        // the release radius.
        Carry(item, {6, 0, 0});
        EXPECT_TRUE(log->Contains("Move Back"));
        Step(Frames(1.5f));
        EXPECT_LT(Near(item->GetTransform()->Position(), one + engine::Vector3(0, dy[which], 0)), 0.01f);
        EXPECT_FALSE(controller->isMowe);
        TearDownScene();
    }
}

// Two rules differ here: a drag snaps to a silhouette from the item's index list within 0.05 of
// the view's height, while a release goes by the name within 0.15. The pear's silhouette therefore
// takes the apple during a drag but refuses it on a release.
TEST_F(ShelfGameTest, DropsAndDragsAnswerByDistanceAndName)
{
    struct Case {
        const char* name;
        const char* silhouette;    // which silhouette the item is carried to
        float offset;              // how far off its centre, in shares of the view's height
        bool lift;
        bool placed;
        const char* logged;
    };
    const Case cases[] = {
        {"dragged within 0.05 of another name it may fill: taken", "pear", 0.04f, false, true, "Put"},
        {"released within 0.15 of its own name: taken", "apple", 0.12f, true, true, "Put"},
        {"released within 0.15 of another name: wobbles", "pear", 0.12f, true, false, "Wrong"},
        {"released far from every silhouette: goes back", "apple", 0.4f, true, false, "Move Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScene({{"apple", "pear", "plum"}});
        // The apple may fill both its own silhouette and the pear's.
        controller->_gameNumbers[0]->_gameItems[0]._gameItemsIndexes = {0, 1};
        Start();
        auto* apple = ItemNamed("apple");
        // With a view 10 units high, 0.04 puts the item 0.4 units below the centre, 0.12 puts it
        // 1.2 units below and 0.4 puts it 4 units below.
        const engine::Vector3 target = SilhouetteNamed(c.silhouette)->GetTransform()->Position() +
                                       engine::Vector3(0, -c.offset * controller->_height, 0);
        Carry(apple, target, c.lift);
        // The drag case must already be placed by now: a release this near another name would log
        // Wrong and not Put.
        if (!c.lift) {
            engine::InputSimulator::TouchUp(0);
            Step();
        }
        EXPECT_TRUE(log->Contains(c.logged));
        Step(Frames(1.5f));
        EXPECT_EQ(ItemNamed("apple") == nullptr, c.placed);
        if (c.placed) {
            EXPECT_LT(Near(apple->GetTransform()->Position(), SilhouetteNamed(c.silhouette)->GetTransform()->Position()), 0.01f);
            EXPECT_FALSE(apple->GetComponent<engine::BoxCollider2D>()->Enabled());
            EXPECT_FALSE(SilhouetteNamed(c.silhouette)->ActiveSelf()) << "its silhouette went";
        } else {
            // An item that was not placed must leave no silhouette index blocked.
            EXPECT_TRUE(controller->blockedIndexses.empty());
        }
        TearDownScene();
    }
}

TEST_F(ShelfGameTest, APressDuringAWobbleTapsTowardsTheWobbleScaleAndPressingTheWobblerStopsIt)
{
    struct Case {
        const char* name;
        bool pressTheWobbler;
    };
    for (const Case& c : {Case{"another item", false}, Case{"the wobbling item", true}}) {
        SCOPED_TRACE(c.name);
        // The log runs on from round to round, so each round counts from where it stood.
        const int movedBefore = log->Count("Move it");
        MakeScene({{"apple", "pear", "plum"}});
        controller->_gameNumbers[0]->_gameItems[0]._gameItemsIndexes = {0, 1};
        Start();
        auto* apple = ItemNamed("apple");
        // Released near the pear's silhouette, which it may fill but is not named for; carried
        // there from below, so it never comes within the drag's snapping distance.
        Carry(apple, SilhouetteNamed("pear")->GetTransform()->Position() + engine::Vector3(0, -1.0f, 0));
        // The item was released 1 unit below the centre, 0.1 of the view's height: beyond the 0.05
        // at which a drag snaps and inside the 0.15 at which a release is judged by name, so it
        // wobbles.
        ASSERT_TRUE(controller->isWrongPlaying);
        auto* pressed = c.pressTheWobbler ? apple : ItemNamed("plum");
        // Press and release each get a frame of their own, so the controller sees them one after
        // the other.
        engine::InputSimulator::TouchDown(0, ScreenOf(pressed->GetTransform()->Position()));
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
        // Either press ends the wobble state; only the count of moves back below tells whether the
        // wobble's own move was killed.
        EXPECT_FALSE(controller->isWrongPlaying);
        Step(Frames(0.5f));
        EXPECT_NEAR(pressed->GetTransform()->LocalScale().x, GameControllerDynamicItems::kWobbleScale, 1e-3f);
        Step(Frames(1.0f));
        // Each released press moves its item back; the wobble adds its own move back unless killed.
        EXPECT_EQ(log->Count("Move it") - movedBefore, c.pressTheWobbler ? 1 : 2);
        TearDownScene();
    }
}

TEST_F(ShelfGameTest, StagesFollowEachOtherAndTheLastEndsWithACompliment)
{
    MakeScene({{"apple", "pear"}, {"plum"}});
    Start();
    // Both items must be placed before the stage counts as done, with a second after each for the
    // shelf to settle.
    for (const char* name : {"apple", "pear"}) {
        Carry(ItemNamed(name), SilhouetteNamed(name)->GetTransform()->Position());
        Step(Frames(1.0f));
    }
    // Together with the last second of the loop this gives the change of stage 3.5 s.
    Step(Frames(2.5f));
    EXPECT_EQ(controller->currentStage, 1);
    EXPECT_FALSE(controller->_gameNumbers[0]->GetSceneObject()->ActiveSelf());
    // Lets the second stage's opening end, so the plum is at rest before it is carried.
    Step(Frames(1.5f));
    Carry(ItemNamed("plum"), SilhouetteNamed("plum")->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(3)));
    EXPECT_EQ(hub->Events().back(), "finish");
    // Pressed after the finish: a controller still listening would answer with showMegafone.
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_NE(hub->Events().back(), "showMegafone") << "the repetition press no longer replays";
    // 120 frames are 2 s, longer than the 1.5 s compliment, so a second finish would have shown by
    // then.
    Step(120);
    EXPECT_EQ(finishes, 1);
    TearDownScene();
}

TEST_F(ShelfGameTest, ThePressedReplayWaitsTheTasksLengthAndAPlacementCutsTheVoice)
{
    MakeScene({{"apple", "pear", "plum"}});
    Start();
    Step(Frames(1.0f));
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Events().back(), "showMegafone");
    // The eight moves take only a fraction of the 2 s task, so the showRepeat below comes from the
    // placement and not from the replay's wait running out.
    Carry(ItemNamed("apple"), SilhouetteNamed("apple")->GetTransform()->Position());
    EXPECT_EQ(hub->Events().back(), "showRepeat") << "a placement brings the button back";
    TearDownScene();
}

} // namespace
} // namespace GameContents::DynamicItemsShelf::test
