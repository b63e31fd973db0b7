// The patterns game in the frame loop: a scene made in code (a 10-unit-high view), pictures
// dragged by the input simulator, the hub's events recorded.
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_9e678b6b/GameController.h"

#include "engine/media/AnimModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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

namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b::test {
namespace {

using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;
using NamedSoundTable::SoundTableForm;

class PatternsTest : public FillTheRowBase::testing::RowGameTest {
protected:


    // Builds the scene and hands the controller by code the references and clips that its Fields
    // would otherwise read. Tests call it before Start().
    void MakeScene()
    {
        MakeView();
        MakeSounds({"bgMusic", "wrongSound", "rightSound", "getSound", "putSound", "appearSound", "leaveSound"}, 0.2f);

        controller = MakeRoot<GameController>("Patterns");
        auto* templates = engine::SceneObject::Create("Templates");
        // The pictures and the slot hang under an inactive parent, so these originals are not
        // active in the scene themselves.
        templates->SetActive(false);
        for (const char* name : {"sun a-1", "moon b-1", "star c-1"})
            controller->_allItems.emplace_back(Sprite(name, templates->GetTransform(), {1.4f, 1.4f}));
        controller->_slot = Sprite("slot", templates->GetTransform(), {1.4f, 1.4f});
        // Six places 2.2 apart: x runs -6, -3.8, -1.6, 0.6, 2.8, 5. The first five take the row's
        // pictures and the last, index 5, takes the empty slot.
        for (int j = 0; j < 6; ++j) {
            controller->_staticPositions.emplace_back(Place("Row" + std::to_string(j), {-6.0f + 2.2f * float(j), 2, 0})->GetTransform());
        }
        for (int i = 0; i < 3; ++i) {
            controller->_dynamicPositions.emplace_back(Place("Loose" + std::to_string(i), {-3.0f + 3.0f * float(i), -3, 0})->GetTransform());
        }
        // The clip lengths set the pace of the tests: the repeat test, for one, steps 1.1 s to get
        // past the 1 s task clip.
        controller->intros = {Clip("intro1", 1.0f), Clip("intro2", 1.0f), Clip("intro3", 1.0f)};
        controller->taps = {Clip("a", 0.5f), Clip("b", 0.5f), Clip("c", 0.5f)};
        controller->task = Clip("task", 1.0f);
        controller->outro = Clip("outro", 1.0f);
        controller->_cursor = MakeCursor();
    }
    void Carry(engine::SceneObject* picture, engine::Vector3 to) { RowGameTest::Carry(picture, to, 10); }
    bool ReachRound(int round)
    {
        // A round counts as reached when its number is set, its three loose pictures exist and
        // touch is back on. Waiting for the number alone could let a test drag before the pictures
        // are there.
        const bool ok = StepUntil([&] { return controller->_round == round && controller->_dynamicItemsRecycle.size() == 3 &&
                                               events->ActiveSelf(); }, Frames(10));
        // The extra 0.8 s runs before any test reads positions or starts a drag. The result is
        // still the wait's own, so a timeout is reported as false.
        Step(Frames(0.8f));
        return ok;
    }
    // Finds a loose picture by part of its name, since the templates carry a word before the key
    // ("moon b-1"). It gives null when nothing matches, so tests call it after ReachRound has
    // succeeded.
    engine::SceneObject* Loose(const std::string& part)
    {
        for (auto& p : controller->_dynamicItemsRecycle)
            if (p && p->Name().find(part) != std::string::npos) return p.Get();
        return nullptr;
    }
    engine::Vector3 Slot() const { return controller->_staticPositions[5]->Position(); }

    GameController* controller = nullptr;
};

TEST_F(PatternsTest, ThreeRowsAreContinuedToOneFinish)
{
    MakeScene();
    Start();
    // The expected rows are spelled out by name, not computed from the controller's order lists,
    // so a wrong order there fails here. Order 0, 1, 0, 1, 0 over a-1, b-1, c-1 gives the first
    // row, and b-1 continues it.
    const char* rows[3][5] = {{"a-1", "b-1", "a-1", "b-1", "a-1"}, {"a-1", "a-1", "b-1", "a-1", "a-1"},
                              {"a-1", "b-1", "c-1", "a-1", "b-1"}};
    const char* answers[3] = {"b-1", "b-1", "c-1"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ReachRound(round));
        // Five pictures plus the slot, which is the sixth entry of the same list.
        ASSERT_EQ(controller->_staticItemsRecycle.size(), 6u);
        for (size_t j = 0; j < 5; ++j) {
            EXPECT_NE(controller->_staticItemsRecycle[j]->Name().find(rows[round][j]), std::string::npos) << j;
            EXPECT_LT(Near(controller->_staticItemsRecycle[j]->GetTransform()->Position(),
                           controller->_staticPositions[j]->Position()), 1e-3f);
        }
        EXPECT_EQ(controller->_staticItemsRecycle[5]->Name(), "slot");
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(controller->_dynamicPositions[i]->GetSceneObject()->Name(), controller->_dynamicItemsRecycle[i]->Name())
                << "each loose place carries its picture's name";
        Carry(Loose(answers[round]), Slot());
        Step(Frames(0.3f));
        EXPECT_FALSE(events->ActiveSelf()) << "a right drop switches touch off";
        // After a right drop the carried picture is the last entry of the row's list, where the
        // slot was before.
        EXPECT_EQ(controller->_staticItemsRecycle.back()->Name().find(answers[round]) != std::string::npos, true);
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(3)));
    EXPECT_TRUE(log->Contains("End!"));
    EXPECT_FALSE(controller->RepeatSubscribed());
    // Three more seconds after the finish give a second finish time to show up. The log line comes
    // twice, while the finish is counted once.
    Step(Frames(3));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(log->Count("End!"), 2);
    EXPECT_TRUE(controller->_staticItemsRecycle.empty()) << "the last round's objects are destroyed";
}

TEST_F(PatternsTest, WrongAndFarDropsGoBackAndANameSoundNeverOverlaps)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    auto* a = Loose("a-1");
    // Taken before the drag, because the picture's own position changes with it and the return is
    // measured against this point.
    const engine::Vector3 home = a->GetTransform()->Position();
    // Exactly at 0.15 of the height from the slot counts as on it: wrong, wobble, back.
    Carry(a, Slot() + engine::Vector3{0, -0.15f * controller->_height + 1e-3f, 0});
    EXPECT_TRUE(log->Contains("Wrong"));
    EXPECT_TRUE(controller->isTaped) << "the name sound of A plays";
    // One frame before 0.15 s the wobble is near its first extreme: a turn of -10 degrees, which
    // reads as 350 because the angle is given from 0 to 360.
    Step(Frames(0.15f) - 1);
    EXPECT_NEAR(a->GetTransform()->EulerAngles().z, 350.0f, 2.0f);
    Step(Frames(1.5f));
    EXPECT_LT(Near(a->GetTransform()->Position(), home), 1e-3f);
    EXPECT_FALSE(controller->_dragItem) << "back home, the pick is over";
    auto* c = Loose("c-1");
    const engine::Vector3 cHome = c->GetTransform()->Position();
    // The view's middle is about 5.4 units from the slot at (5, 2), far outside the drop distance,
    // so this takes the path of a miss and not that of a wrong answer.
    Carry(c, {0, 0, 0});
    EXPECT_TRUE(log->Contains("Move Back"));
    EXPECT_TRUE(log->Contains("InThere"));
    Step(Frames(1.0f));
    EXPECT_LT(Near(c->GetTransform()->Position(), cHome), 1e-3f);
    // Neither the wrong drop nor the miss may move the game on.
    EXPECT_EQ(controller->_round, 0);
}

TEST_F(PatternsTest, TheIdleHandShowsTheAnswerTheWayToTheSlot)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    // No input is given here, so the hand has to appear from idle time alone, within 9 s.
    ASSERT_TRUE(StepUntil([&] { return cursor->ActiveSelf(); }, Frames(9)));
    EXPECT_LT(Near(cursor->GetTransform()->Position(), Loose("b-1")->GetTransform()->Position()), 1e-3f);
    // The hand rests on the picture for 1 s, then travels for the time the controller itself
    // computes for that distance. Two spare frames absorb rounding.
    Step(Frames(1.0f) + Frames(controller->GetAnimationTime(Loose("b-1")->GetTransform()->Position(), Slot())) + 2);
    EXPECT_LT(Near(cursor->GetTransform()->Position(), Slot()), 1e-2f);
    Step(Frames(0.6f));
    EXPECT_FALSE(cursor->ActiveSelf());
    EXPECT_EQ(hub->Count("showRepeat") >= 1, true);
}

TEST_F(PatternsTest, TheRepeatReplayEndsWithTheController)
{
    MakeScene();
    Start();
    ASSERT_TRUE(ReachRound(0));
    GameEventManager::TriggerButtonRepetitionClick();
    // The click drops the subscription at once, so a second click during the replay starts
    // nothing. It comes back after the 1 s task clip has ended.
    EXPECT_FALSE(controller->RepeatSubscribed());
    ASSERT_TRUE(engine::SoundManager::GetUISoundAudio(controller->task));
    Step(Frames(1.1f));
    EXPECT_TRUE(controller->RepeatSubscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    // Counted after the second click but before the destroy. The 2 s that follow are longer than
    // the task clip, so a replay that outlived its controller would raise this count.
    const int shown = hub->Count("showRepeat");
    engine::Object::Destroy(root);
    Step(Frames(2));
    EXPECT_EQ(hub->Count("showRepeat"), shown);
}

} // namespace
} // namespace GameContents::ZentrimCompany_fill_the_row_9e678b6b::test
