// The conveyor odd-one-out game in the frame loop: a scene made in code (a 10-unit-high view),
// taps by the input simulator, the hub's events recorded.
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_01672d28/GameController.h"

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

namespace GameContents::ZentrimCompany_odd_one_out_01672d28::test {
namespace {

using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;
using NamedSoundTable::SoundTableForm;

// Builds the whole scene in code and keeps the controller at hand, so that tests can read its
// round and lists directly. A test calls MakeScene, changes fields if it needs to, and only then
// calls Start.
class ConveyorTest : public FillTheRowBase::testing::RowGameTest {
protected:

    // No image is set, so the explicit size of 2 by 2 units is what gives the picture its extent
    // for the fitted collider and the taps.
    engine::SceneObject* Picture(const std::string& name, engine::Transform* parent)
    {
        auto* obj = engine::SceneObject::Create(name, parent);
        auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
        sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
        sprite->SetSize({2, 2});
        return obj;
    }

    // withManager only changes the name of the controller's object: under "Game" the controller's
    // search for "GameManager" finds nothing. intro is the length in seconds of each round's
    // introduction.
    void MakeScene(bool withManager = true, float intro = 1.0f)
    {
        MakeView();
        auto* sounds = engine::SceneObject::Create("Sounds");
        // The object is inactive while the manager gets its form and sounds, so they are in place
        // by the time it becomes active.
        sounds->SetActive(false);
        audio = sounds->AddComponent<AudioManagerInGame>();
        audio->SetForm(SoundTableForm::FourSources);
        // The 1 s of "conveyerSound" also makes each ride of the belt last 1 s, on which the
        // waiting times in the tests are based.
        for (auto [name, seconds] : std::vector<std::pair<const char*, float>>{
                 {"bgMusic", 5}, {"wrongSound", 0.3f}, {"rightSound", 0.3f}, {"conveyerSound", 1.0f}})
            audio->sounds.push_back(Sound{name, Clip(name, seconds), {}, false});
        sounds->SetActive(true);

        controller = MakeRoot<GameController>(withManager ? "GameManager" : "Game");
        controller->_conveyerTape = engine::SceneObject::Create("Tape");
        controller->_nullObject = engine::SceneObject::Create("Null");
        // The inactive parent keeps the templates out of sight and out of reach of taps, while the
        // copies are made outside it.
        auto* templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        const char* alike[] = {"apple", "cat", "sun"};
        const char* odd[] = {"odd_pear", "odd_car", "odd_fish"};
        for (int r = 0; r < 3; ++r) {
            controller->_itemsList.emplace_back(Picture(alike[r], templates->GetTransform()));
            controller->_oddItemsList.emplace_back(Picture(odd[r], templates->GetTransform()));
            controller->intros.push_back(Clip("intro", intro));
            controller->roundTasks.push_back(Clip("task", 1.0f));
            controller->compliments.push_back(Clip("praise", 1.0f));
        }
        // The slots stand at -4.5, -1.5, 1.5 and 4.5. Being 3 units apart, they leave a gap
        // between pictures 2 units wide, so a tap hits just one.
        for (int i = 0; i < 4; ++i) {
            controller->_positionsList.emplace_back(Place("Slot" + std::to_string(i), {-4.5f + 3.0f * float(i), 0, 0})->GetTransform());
        }
        // Three different heights let a test tell from a picture's y which round placed it.
        controller->_positionOnY_1 = 0;
        controller->_positionOnY_2 = 0.5f;
        controller->_positionOnY_3 = -0.5f;
        controller->_cursor = MakeCursor();
    }
    // The round's pictures, once they stand still on the screen with input on.
    bool ReachRound(int round)
    {
        // The round number rises at the start of MoveConveyer, with input still off, so both
        // conditions hold together only after a ride-in. Input comes on with the first picture to
        // arrive; the two extra frames let the others end their moves.
        const bool ok = StepUntil([&] { return controller->_round == round && events->ActiveSelf(); }, Frames(12));
        Step(2);
        return ok;
    }
    engine::SceneObject* OfRound(bool odd)
    {
        // The controller's list keeps the pictures of earlier rounds, four to a round, so round 1
        // is at entries 4 to 7. The order within a round is shuffled, hence the search by name.
        const size_t first = size_t(controller->_round) * 4;
        for (size_t i = first; i < first + 4 && i < controller->_roundItemsList.size(); ++i) {
            auto* p = controller->_roundItemsList[i].Get();
            if ((p->Name().find("odd") != std::string::npos) == odd) return p;
        }
        return nullptr;
    }

    GameController* controller = nullptr;
};

// Plays the whole game with one wrong and one right tap in each round, and checks the placing of
// every picture on the way.
TEST_F(ConveyorTest, ThreeRoundsRideInAndOutToOneFinish)
{
    MakeScene();
    Start();
    EXPECT_NEAR(controller->_width, 16.0f, 1e-3f);
    EXPECT_FALSE(events->ActiveSelf()) << "input is off until the first ride-in ends";
    // Start has already run RoundSetup up to its first wait, so the slots are moved by now.
    EXPECT_FLOAT_EQ(controller->_positionsList[0]->Position().x, -4.5f - 16.0f) << "the slots start a screen to the left";
    const float ys[] = {0, 0.5f, -0.5f};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ReachRound(round));
        ASSERT_EQ(controller->_roundItemsList.size(), size_t(4 * (round + 1)));
        int odd = 0;
        for (size_t i = size_t(round) * 4; i < size_t(round) * 4 + 4; ++i) {
            auto* p = controller->_roundItemsList[i].Get();
            EXPECT_EQ(p->GetTransform()->Parent(), root->GetTransform()) << "pictures go under GameManager";
            EXPECT_NEAR(p->GetTransform()->Position().y, ys[round], 1e-4f);
            EXPECT_NEAR(p->GetTransform()->LocalScale().x, 0.93f, 1e-4f);
            EXPECT_EQ(p->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 10);
            if (p->Name().find("odd") != std::string::npos) ++odd;
        }
        EXPECT_EQ(odd, 1) << "three alike and one odd";
        // A wrong tap shakes that picture; a second tap on it while it shakes does not reach the game.
        auto* alike = OfRound(false);
        // The shake has to bring the picture back to this place, which is compared after 0.6 s.
        const float x0 = alike->GetTransform()->Position().x;
        Tap(alike);
        // One wrong tap a round counts, so the total is 1, 2 and 3 after rounds 0, 1 and 2.
        EXPECT_EQ(log->Count("Try Again!"), round + 1);
        EXPECT_FALSE(alike->GetComponent<engine::BoxCollider2D>()->Enabled());
        Tap(alike);
        EXPECT_EQ(log->Count("Try Again!"), round + 1);
        Step(Frames(0.6f));
        EXPECT_TRUE(alike->GetComponent<engine::BoxCollider2D>()->Enabled());
        EXPECT_NEAR(alike->GetTransform()->Position().x, x0, 1e-3f);
        Tap(OfRound(true));
        EXPECT_FALSE(events->ActiveSelf()) << "a right tap switches input off";
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(5)));
    EXPECT_TRUE(events->ActiveSelf());
    // Three ride-ins and the last ride-out, each 16 wide, take the tape from 0 to 64. The
    // ride-outs of rounds 0 and 1 add nothing, as they share the next round's ride-in.
    EXPECT_NEAR(controller->_conveyerTape->GetTransform()->Position().x, 4 * 16.0f, 1e-3f) << "four rides of the belt";
    // Two more seconds would let a second finish event show itself.
    Step(Frames(2));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(controller->RepeatSubscribed());
}

// The right tap stops the controller's own routines, yet the delayed task belongs to the sound
// manager's and still has to play.
TEST_F(ConveyorTest, ADelayedTaskVoiceOutlivesARightTap)
{
    // Intros of 3 s, longer than the 1 s ride: the second round's task starts 3 s in.
    MakeScene(true, 3.0f);
    // Only with this flag does a later round speak its introduction before the task, which makes
    // the delay under test.
    controller->_isAudioDevided = true;
    Start();
    ASSERT_TRUE(ReachRound(0));
    Tap(OfRound(true));
    ASSERT_TRUE(ReachRound(1));
    // Round 1 can be tapped about 1.2 s after its introduction begins (0.2 s of waiting and 1 s of
    // riding), so some 1.8 s are left before the task.
    Tap(OfRound(true));
    EXPECT_EQ(audio->voiceSource->Clip(), controller->compliments[1]);
    ASSERT_TRUE(StepUntil([&] { return audio->voiceSource->Clip() == controller->roundTasks[1]; }, Frames(3)))
        << "the task starts at its time and cuts off the praise";
}

TEST_F(ConveyorTest, TheRepeatButtonReplaysTheTaskAndTheRoundsEndCancelsItsTimer)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, Frames(2)));
    EXPECT_TRUE(RepeatAnswers());
    EXPECT_EQ(audio->voiceSource->Clip(), controller->roundTasks[0]);
    EXPECT_FALSE(RepeatAnswers()) << "while the replay plays, presses do nothing";
    Tap(OfRound(false)); // a tap subscribes it again, once
    EXPECT_TRUE(controller->RepeatSubscribed());
    // The count is taken while the replay's 1 s timer is still running.
    const int shown = hub->Count("showRepeat");
    Step(Frames(0.2f));
    Tap(OfRound(true));
    // With the 0.2 s before the tap this makes 1.1 s, past the replay's 1 s, so a live timer would
    // have shown the button. EndRound cancels it 0.5 s after the tap. The next round begins some
    // 1.2 s after the tap, so its own button can't be counted here.
    Step(Frames(0.9f));
    EXPECT_EQ(hub->Count("showRepeat"), shown) << "the replay's timer was cancelled by the round's end";

    // A timer that outlives the controller brings back no handler.
    ASSERT_TRUE(ReachRound(1));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > shown; }, Frames(2)));
    EXPECT_TRUE(RepeatAnswers());
    // The replay just begun has its timer pending. Two seconds take the scene past the moment when
    // the handler would have come back.
    engine::Object::Destroy(root);
    Step(Frames(2));
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(ConveyorTest, TheIdleHandPointsAtTheOddPictureEveryEightSeconds)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    const int before = log->Count("inside");
    // The eight seconds run from the start of MoveConveyer, about 1.2 s before the pictures can be
    // tapped, so 9 s of frames are enough.
    ASSERT_TRUE(StepUntil([&] { return log->Count("inside") > before; }, Frames(9)));
    EXPECT_TRUE(cursor->ActiveSelf());
    EXPECT_EQ(cursor->GetTransform()->Position(), OfRound(true)->GetTransform()->Position());
    Step(Frames(1.3f));
    EXPECT_FALSE(cursor->ActiveSelf());
    // ShowHint restarted the count, so the second hint comes 8 s after the first, of which 1.3 s
    // have gone.
    ASSERT_TRUE(StepUntil([&] { return log->Count("inside") > before + 1; }, Frames(8)));
    Tap(OfRound(false));
    EXPECT_FALSE(cursor->ActiveSelf()) << "a tap hides the hand";
}

TEST_F(ConveyorTest, WithoutAGameManagerThePicturesStayAtTheRootAndItIsLogged)
{
    MakeScene(false);
    Start();
    // ReachRound isn't needed, since nothing is tapped: the pictures exist as soon as the 1 s
    // introduction is over, before they ride.
    ASSERT_TRUE(StepUntil([&] { return controller->_round == 0 && !controller->_roundItemsList.empty(); }, Frames(3)));
    EXPECT_TRUE(log->Contains("no \"GameManager\" object"));
    EXPECT_EQ(controller->_roundItemsList[0]->GetTransform()->Parent(), nullptr);
}

} // namespace
} // namespace GameContents::ZentrimCompany_odd_one_out_01672d28::test
