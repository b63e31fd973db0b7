// The idle hand's notification form in the frame loop: drag listeners before tap listeners
// every 8 s, the reset that delays a hint by a full 8 s, three single taps, tap-move-tap, a stop
// during a gesture, a missing target, the one shared instance and the destroy rules.
#include "GameContents/kits/board_game_kit/IdleHintNotifier.h"
#include "GameContents/kits/board_game_kit/tests/KitTest.h"

#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace GameContents::BoardGameKit::test {
namespace {

// Gives each test a notifier with a hand and lets it state times in seconds, which become frame
// steps.
class IdleHintNotifierTest : public BoardKitTest {
protected:
    void TearDown() override
    {
        // The shared instance is static and outlasts a test, so it is cleared before the base
        // fixture takes the scene down; the next test's notifier then finds the place free.
        IdleHintNotifier::shared() = nullptr;
        BoardKitTest::TearDown();
    }
    IdleHintNotifier* Make()
    {
        auto* obj = engine::SceneObject::Create("Hints");
        auto* hint = obj->AddComponent<IdleHintNotifier>();
        hint->handAnim = MakeHand();
        return hint;
    }
    engine::Transform* At(const std::string& name, engine::Vector3 p)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->GetTransform()->SetPosition(p);
        return obj->GetTransform();
    }
    // Rounds to the nearest frame, because plain truncation could lose a frame to floating-point
    // error. With frames of 0.1 s, 0.26 s would become int(3.1) = 3 steps.
    int Frames(float s) const { return int(s / kFrame + 0.5f); }
};

TEST_F(IdleHintNotifierTest, StoppedUntilStartedThenDragListenersBeforeTapListenersEveryEightSeconds)
{
    auto* hint = Make();
    std::vector<std::string> calls;
    // The tap listener is added first on purpose: the expected order of drag before tap can then
    // only come from the notifier, not from the order of registration.
    hint->OnTapHintShouldBeShown.Add([&] { calls.push_back("tap"); });
    hint->OnDragHintShouldBeShown.Add([&] { calls.push_back("drag"); });
    Step(Frames(9));
    EXPECT_TRUE(calls.empty()) << "no hint until a game starts the timer";
    EXPECT_EQ(IdleHintNotifier::shared().Get(), hint);
    hint->StartTimer();
    Step(Frames(7.9f));
    hint->ResetTimer();
    Step(Frames(7.9f));
    EXPECT_TRUE(calls.empty()) << "a touch at 7.9 s delays it a full 8 s";
    // Brings the time since the reset to about 8.1 s, just past the interval, although 16 s have
    // gone by since StartTimer.
    Step(Frames(0.2f));
    EXPECT_EQ(calls, (std::vector<std::string>{"drag", "tap"}));
    Step(Frames(8.1f));
    EXPECT_EQ(calls.size(), 4u) << "without a gesture the timer fires again 8 s later";
}

// Follows one gesture from the hint near 8 s to its end. Moving the target midway shows that the
// hand keeps the position read at the start.
TEST_F(IdleHintNotifierTest, ATapGestureTapsThreeTimesWhereTheObjectStoodAndCountsAgain)
{
    auto* hint = Make();
    auto* target = At("Rock", {300, 200, 0});
    hint->SetTapHandler([&] { hint->ShowTapHint(target); });
    hint->StartTimer();
    Step(Frames(8.1f));
    ASSERT_TRUE(hint->isHintActive);
    auto* hand = hint->handAnim.Get();
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(hand->GetTransform()->Position().x, 300, 0.5f);
    target->SetPosition({900, 200, 0});
    Step(Frames(1.4f));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 300, 0.5f) << "the hand does not follow";
    EXPECT_TRUE(hint->isHintActive);
    // Three taps last 1.5 s, so a gesture begun near 8 s is still running at 9.5 s and is over by
    // 9.7 s.
    Step(Frames(0.2f));
    EXPECT_FALSE(hint->isHintActive) << "three taps of 0.5 s";
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
    // The count starts anew at the end of the gesture. Had it started when the hint appeared, the
    // timer would read about 1.7 s here.
    EXPECT_LT(hint->timer, 0.2f);
}

TEST_F(IdleHintNotifierTest, ADragGestureTapsMovesAndTapsAndAStopHidesItAtOnce)
{
    auto* hint = Make();
    auto* from = At("Find", {100, 100, 0});
    auto* to = At("Place", {700, 500, 0});
    hint->SetDragHandler([&] { hint->ShowDragHint(from, to); });
    hint->StartTimer();
    Step(Frames(8.1f));
    auto* hand = hint->handAnim.Get();
    EXPECT_NEAR(hand->GetTransform()->Position().x, 100, 0.5f);
    // Covers the first tap and the move, so the hand is at the end point when the stop comes.
    Step(Frames(0.5f) + Frames(1.05f));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 700, 0.5f);
    hint->StopTimer();
    // No frame is stepped after StopTimer, so the hand must be hidden within that call.
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(hint->isHintActive);
    // Twenty seconds would hold two full intervals, enough for a timer that was still running to
    // show itself.
    Step(Frames(20));
    EXPECT_FALSE(hint->isHintActive) << "no further hint until StartTimer";
}

TEST_F(IdleHintNotifierTest, AMissingObjectShowsNothingAndTheNextHintComesEightSecondsLater)
{
    auto* hint = Make();
    int asked = 0;
    hint->SetTapHandler([&] {
        ++asked;
        // The handler runs but has nothing to point at. Counting the calls separates a hint that
        // was asked for and not shown from one that was never asked for.
        hint->ShowTapHint(nullptr);
    });
    hint->StartTimer();
    Step(Frames(8.1f));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(hint->isHintActive);
    Step(Frames(8.1f));
    EXPECT_EQ(asked, 2);
}

TEST_F(IdleHintNotifierTest, ASecondInstanceGivesWayAndTheDestroyRulesAreSettings)
{
    auto* first = Make();
    int calls = 0;
    first->OnTapHintShouldBeShown.Add([&] { ++calls; });
    auto* secondObj = engine::SceneObject::Create("MoreHints");
    secondObj->AddComponent<IdleHintNotifier>();
    // The step lets the second notifier's start-up and its delayed destruction run before the
    // checks.
    Step();
    EXPECT_EQ(IdleHintNotifier::shared().Get(), first) << "the later instance destroyed itself";
    EXPECT_EQ(engine::SceneObject::Find("MoreHints"), nullptr);
    EXPECT_FALSE(first->OnTapHintShouldBeShown.IsEmpty()) << "and left the live lists alone";

    // With the clearing switched off, the shared reference must still read as empty once its
    // object is gone. The second half destroys a notifier with the setting left as it was and
    // expects the same.
    first->clearsOnDestroy = false;
    engine::Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_FALSE(IdleHintNotifier::shared()) << "a destroyed controller reads as none";
    auto* next = Make();
    Step();
    EXPECT_EQ(IdleHintNotifier::shared().Get(), next) << "a new scene's controller takes over";
    engine::Object::Destroy(next->GetSceneObject());
    Step();
    EXPECT_FALSE(IdleHintNotifier::shared());
}

} // namespace
} // namespace GameContents::BoardGameKit::test
