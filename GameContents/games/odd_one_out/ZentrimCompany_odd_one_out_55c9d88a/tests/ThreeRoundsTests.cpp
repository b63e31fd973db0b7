// The three-rounds odd-one-out game in the frame loop: a scene made in code (a 10-unit-high view),
// taps by the input simulator, the hub's events recorded.
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_55c9d88a/GameController.h"

#include "engine/media/AnimModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a::test {
namespace {

using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;
using NamedSoundTable::SoundTableForm;

// Adds this game's controller and scene to the shared row-game fixture. Each test calls MakeScene,
// then Start, and then uses ReachRound to wait for a playable round before it taps anything.
class ThreeRoundsTest : public FillTheRowBase::testing::RowGameTest {
protected:

    // Makes a topic object under root, so that taps on it can reach the controller. It begins at
    // scale 0, so a scale near 1 later shows that the game itself popped it up. At full scale it
    // is 1.8 units wide, less than the 3 units between slots, so a tap hits one object only.
    engine::SceneObject* Object(const std::string& name)
    {
        auto* obj = engine::SceneObject::Create(name, root->GetTransform());
        auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
        sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
        sprite->SetSize({1.8f, 1.8f});
        obj->GetTransform()->SetLocalScale({0, 0, 0});
        return obj;
    }

    // Fills the controller's fields before the test calls Start. Each round gets four topic
    // objects and one odd object, which makes the five that a round shows.
    void MakeScene(int slots = 5)
    {
        MakeView();
        MakeSounds({"bgMusic", "wrongSound", "rightSound", "appearSound", "hideSound", "installSound"}, 0.3f);

        controller = MakeRoot<GameController>("Game");
        const char* topics[3][4] = {{"apple", "pear", "plum", "kiwi"}, {"cat", "dog", "cow", "pig"}, {"car", "bus", "taxi", "van"}};
        const char* odd[3] = {"hat", "sun", "rose"};
        GameController::Objects* rounds[] = {&controller->_roundOneItemsList, &controller->_roundTwoItemsList, &controller->_roundThreeItemsList};
        for (int r = 0; r < 3; ++r) {
            for (const char* name : topics[r]) rounds[r]->emplace_back(Object(name));
            controller->_otherTopicItemsList.emplace_back(Object(odd[r]));
            controller->intros.push_back(Clip("intro", 1.0f));
            controller->compliments.push_back(Clip("praise", 1.0f));
        }
        controller->task = Clip("task", 1.5f);
        for (int i = 0; i < slots; ++i) {
            // Slots stand 3 units apart on the line y = 0: five of them lie at x = -6, -3, 0, 3
            // and 6, and a call with seven adds 9 and 12.
            controller->_positionsList.emplace_back(Place("Slot" + std::to_string(i), {-6.0f + 3.0f * float(i), 0, 0})->GetTransform());
        }
        controller->_cursor = MakeCursor();
    }
    // Waits up to 12 seconds for the given round with input on. Both conditions count: a right tap
    // switches the input object off, so its return marks the new round as ready for taps. The
    // result is taken before the two extra frames and tells only whether the wait succeeded.
    bool ReachRound(int round)
    {
        const bool ok = StepUntil([&] { return controller->_round == round && events->ActiveSelf(); }, Frames(12));
        Step(2);
        return ok;
    }
    // Valid only while _round is 0 to 2, so call it after ReachRound; at the initial -1 the cast
    // would give a huge index.
    engine::SceneObject* Odd() { return controller->_otherTopicItemsList[size_t(controller->_round)].Get(); }

    GameController* controller = nullptr;
};

// Plays the whole game, with one wrong object and then the odd one tapped in each round, and
// checks the state after the finish.
TEST_F(ThreeRoundsTest, ThreeRoundsPopUpAndVanishToOneFinish)
{
    MakeScene();
    Start();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ReachRound(round));
        ASSERT_EQ(controller->_roundItemsList.size(), 5u);
        EXPECT_EQ(Odd()->Name(), "correct-" + std::to_string(round));
        EXPECT_EQ(controller->_roundItemsList[4].Get(), Odd()) << "the odd object comes last";
        for (auto& o : controller->_roundItemsList) {
            EXPECT_NEAR(o->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
            EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 10);
        }
        // A wrong tap wobbles that object and a second tap on it is not received.
        auto* other = controller->_roundItemsList[1].Get();
        Tap(other);
        // One wrong tap is logged per round, so the total is round + 1, for instance 2 in round 1.
        // The same total after the second tap shows that the tap was ignored.
        EXPECT_EQ(log->Count("Try Again!"), round + 1);
        Tap(other);
        EXPECT_EQ(log->Count("Try Again!"), round + 1);
        // By 0.6 seconds the wobble must be over, with the object upright again and its collider
        // back on, so that it can be tapped once more.
        Step(Frames(0.6f));
        EXPECT_NEAR(other->GetTransform()->LocalEulerAngles().z, 0.0f, 0.5f);
        EXPECT_TRUE(other->GetComponent<engine::BoxCollider2D>()->Enabled());
        Tap(Odd());
        EXPECT_FALSE(events->ActiveSelf());
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(6)));
    EXPECT_TRUE(log->Contains("The End"));
    EXPECT_TRUE(events->ActiveSelf());
    // Objects of a finished round stay in their lists, shrunk to nothing and with colliders off,
    // so they can be inspected here after the end.
    for (auto* list : {&controller->_roundOneItemsList, &controller->_otherTopicItemsList})
        for (auto& o : *list) {
            EXPECT_NEAR(o->GetTransform()->LocalScale().x, 0.0f, 1e-3f);
            EXPECT_FALSE(o->GetComponent<engine::BoxCollider2D>()->Enabled());
        }
    EXPECT_EQ(controller->_otherTopicItemsList[1]->Name(), "correct-1") << "the odd object keeps its name";
    // Two more seconds of frames would bring out a second finish event if one were still pending.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(controller->RepeatSubscribed());
}

// Checks that a name which merely begins with "correct-" does not win: the number must be that of
// the current round.
TEST_F(ThreeRoundsTest, TheNameTestIsExact)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    Tap(Odd());
    ASSERT_TRUE(ReachRound(1));
    // Last round's odd object, named "correct-0", is wrong now; only "correct-1" is right.
    auto* old = controller->_otherTopicItemsList[0].Get();
    // The old object was shrunk and its collider switched off when its round ended, so both are
    // restored to make it tappable. At y = 3 it spans 2.1 to 3.9, clear of the slot row and inside
    // the view, which reaches 5 units up.
    old->GetTransform()->SetLocalScale({1, 1, 1});
    old->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    old->GetTransform()->SetPosition({0, 3, 0});
    Tap(old);
    EXPECT_TRUE(log->Contains("Try Again!"));
    EXPECT_TRUE(events->ActiveSelf());
}

// Brackets the idle limit from both sides: no cursor 7.5 seconds after a tap, but a cursor within
// the next second.
TEST_F(ThreeRoundsTest, TheIdleCounterRunsOnlyAfterTheVoicesAndATapRestartsIt)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    EXPECT_FALSE(controller->timerStart) << "the voices still play";
    ASSERT_TRUE(StepUntil([&] { return controller->timerStart; }, Frames(3)));
    // Two waits of 7.5 seconds make 15 in all, so without a restart by the tap between them the
    // hint would have shown during the second one.
    Step(Frames(7.5f));
    EXPECT_FALSE(cursor->ActiveSelf());
    Tap(controller->_roundItemsList[0].Get());
    Step(Frames(7.5f));
    EXPECT_FALSE(cursor->ActiveSelf()) << "the tap started the count again";
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(1)));
    EXPECT_EQ(cursor->GetTransform()->Position(), Odd()->GetTransform()->Position());
    // The hint is a short gesture: the cursor must have hidden itself again after 1.3 seconds.
    Step(Frames(1.3f));
    EXPECT_FALSE(cursor->ActiveSelf());
}

// Checks that the repeat handler is deaf while a replay runs, comes back after it, and does not
// come back once the controller is destroyed.
TEST_F(ThreeRoundsTest, TheRepeatButtonReplaysTheTaskOnceAtATime)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    ASSERT_TRUE(StepUntil([&] { return controller->timerStart; }, Frames(3)));
    EXPECT_TRUE(RepeatAnswers());
    EXPECT_TRUE(log->Contains("OnButtonRepeatitionClick"));
    EXPECT_EQ(audio->voiceSource->Clip(), controller->task);
    EXPECT_FALSE(RepeatAnswers());
    // The task clip lasts 1.5 seconds, so 1.6 is just enough for the replay to end.
    Step(Frames(1.6f));
    EXPECT_TRUE(RepeatAnswers()) << "the replay's end subscribes the handler again";
    // The replay dies with its controller.
    const int shown = hub->Count("showRepeat");
    // The last RepeatAnswers call began another replay, so one is under way when the controller
    // goes. The 2 seconds that follow outlast its 1.5, and the unchanged count shows that its
    // ending never ran.
    engine::Object::Destroy(root);
    Step(Frames(2));
    EXPECT_EQ(hub->Count("showRepeat"), shown);
    EXPECT_FALSE(RepeatAnswers());
}

// Seven slots are offered, but a round has only four topic objects and one odd one, so two slots
// get nothing.
TEST_F(ThreeRoundsTest, SlotsBeyondTheFifthStayEmpty)
{
    MakeScene(7);
    Start();
    ASSERT_TRUE(ReachRound(0));
    EXPECT_EQ(controller->_roundItemsList.size(), 5u);
}

} // namespace
} // namespace GameContents::ZentrimCompany_odd_one_out_55c9d88a::test
