#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/hint/HintKinds.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace GameContents::LessonTemplate::test {
namespace {

// A hand whose tap takes 0.3 s and whose release takes 0.2 s.
constexpr const char* kHandSkeleton = R"({
  "skeleton": {"width": 50, "height": 50},
  "bones": [{"name": "root"}],
  "animations": {
    "tap": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 5}]}}},
    "release": {"bones": {"root": {"rotate": [{"time": 0, "angle": 5}, {"time": 0.2, "angle": 0}]}}}
  }
})";

class Judge : public engine::Behaviour, public IHintGetter {
public:
    engine::Vector2 start, end;
    engine::SceneObject* piece = nullptr;
    bool fits = true;
    int asked = 0;
    bool GetHintPositions(engine::Vector2& s, engine::Vector2& e, engine::SceneObject*& o) override
    {
        ++asked;
        s = start;
        e = end;
        o = piece;
        return fits;
    }
};

class HintTest : public LessonTest {
protected:
    template <class H = HintObject>
    H* MakeHand(const std::string& name)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->SetActive(false);
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        auto* hand = obj->AddComponent<H>();
        obj->SetActive(true);
        hand->_tapAnimRigbone = "tap";
        hand->_releasAnimRigbone = "release";
        hand->_moveSpeed = 10;
        return hand;
    }
    // A circling hand of radius 2 going round once a second, which first reaches the circle
    // from inside it, shown by a manager of its own.
    HintObjectRound* MakeRubFromInside(float reachSpeed)
    {
        auto* hand = MakeHand<HintObjectRound>("Hand");
        auto* finger = engine::SceneObject::Create("Finger")->GetTransform();
        finger->SetParent(hand->GetTransform());
        hand->_fingerTransform = finger;
        hand->_radius = 2;
        hand->_rotateSpeed = 6.2831853f; // one turn a second
        hand->_reachToCircleSpeed = reachSpeed;
        hand->_firstReachTheCircle = true;
        hand->_goRounds = 1;
        MakeManager(0.1f, false);
        manager->_hintObject = hand;
        judge->start = {0.5f, 0}; // inside the circle
        return hand;
    }
    // A manager over `hands` (one hand, two by number, or a list) with a judge.
    HintsManager* MakeManager(float timeout, bool waitUntilAllowed)
    {
        judge = Make<Judge>("GameMain");
        judge->end = {3, 4};
        manager = MakeAsleep<HintsManager>("HintsManager");
        manager->_hintTimeOut = timeout;
        manager->_waitUntilAllowed = waitUntilAllowed;
        manager->_hintGetterGo = judge->GetSceneObject();
        return manager;
    }
    // Frames stepped until the hint on screen has ended (at most 600).
    int FramesUntilHintEnds()
    {
        int frames = 0;
        while (manager->_hintBeingShown && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }
    bool HandShown(HintObject* hand) const { return hand->GetSceneObject()->ActiveSelf(); }
    float Alpha(HintObject* hand) const { return hand->GetSceneObject()->GetComponent<engine::SkeletonGraphic>()->Color().a; }
    static float Seconds(int frames) { return float(frames) * kFrame; }

    Judge* judge = nullptr;
    HintsManager* manager = nullptr;
};

TEST_F(HintTest, TheTimerCountsPausesAndWaitsForPermissionAsTheLessonSays)
{
    auto* hand = MakeHand("Hand");
    MakeManager(1, false);
    manager->_hintObject = hand;
    Wake(manager);
    EXPECT_FALSE(HandShown(hand)) << "the manager hides the hand when it wakes";
    EXPECT_EQ(HintsManager::Inst(), manager);

    // Without waiting a due hint shows even though showing was never allowed.
    Step(59);
    EXPECT_FALSE(manager->_hintBeingShown);
    Step(2);
    EXPECT_TRUE(manager->_hintBeingShown);
    EXPECT_TRUE(HandShown(hand));
    EXPECT_EQ(manager->_currentHintTimeout, 0.0f);
    // No time counts while the hint is on.
    Step(30);
    EXPECT_EQ(manager->_currentHintTimeout, 0.0f);
    manager->HideHintBeingShown();
    Step(20);
    EXPECT_FALSE(HandShown(hand));

    // A pause keeps the count; a reset restarts it without pausing.
    manager->ResetHintTimer();
    Step(30);
    manager->PauseHintTimer();
    Step(60);
    EXPECT_NEAR(manager->_currentHintTimeout, 0.5f, 1e-3f);
    manager->UnpauseHintTimer();
    Step(15);
    EXPECT_NEAR(manager->_currentHintTimeout, 0.75f, 1e-3f);
    manager->ResetHintTimerAndPause();
    EXPECT_EQ(manager->_currentHintTimeout, 0.0f);
    EXPECT_TRUE(manager->_paused);
}

TEST_F(HintTest, AHintThatWaitsShowsWhenAllowedOnAnUnpausedFrameOrAtOnceWhenChecked)
{
    auto* hand = MakeHand("Hand");
    MakeManager(0.5f, true);
    manager->_hintObject = hand;
    Wake(manager);
    Step(40);
    EXPECT_TRUE(manager->_hintIsReady);
    EXPECT_FALSE(manager->_hintBeingShown);

    // Allowed while paused: the frame's step shows nothing until it is unpaused.
    manager->PauseHintTimer();
    manager->SetShowAllowedIfReady(true);
    EXPECT_FALSE(manager->_hintBeingShown) << "the call itself shows nothing";
    Step(5);
    EXPECT_FALSE(manager->_hintBeingShown);
    manager->UnpauseHintTimer();
    Step(1);
    EXPECT_TRUE(manager->_hintBeingShown);
    EXPECT_FALSE(manager->_hintIsReady);
    manager->HideHintBeingShown();

    // A reset drops a waiting hint; the check shows a ready one at once, even paused.
    manager->SetShowAllowedIfReady(false);
    Step(40);
    EXPECT_TRUE(manager->_hintIsReady);
    manager->ResetHintTimer();
    EXPECT_FALSE(manager->_hintIsReady);
    Step(40);
    manager->PauseHintTimer();
    manager->SetShowAllowedIfReady(true);
    manager->CheckShowHintIfReadyAndAllowed();
    EXPECT_TRUE(manager->_hintBeingShown);
}

TEST_F(HintTest, TheHandTapsGlidesTapsAndFadesThenTheNextHintIsATimeoutAway)
{
    auto* hand = MakeHand("Hand");
    MakeManager(1, false);
    manager->_hintObject = hand;
    judge->start = {0, 0};
    judge->end = {3, 4}; // 5 units at 10 a second: a glide of 0.5 s
    Wake(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    EXPECT_EQ(Alpha(hand), 1.0f);
    auto* state = hand->GetSceneObject()->GetComponent<engine::SkeletonGraphic>()->GetAnimationState();
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "tap");
    Step(24); // 0.4 s: into the release at the start
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "release");
    EXPECT_NEAR(hand->GetTransform()->Position().x, 0.0f, 1e-4f);
    Step(27); // 0.85 s: mid-glide
    auto mid = hand->GetTransform()->Position();
    EXPECT_GT(mid.x, 0.1f);
    EXPECT_LT(mid.x, 3.0f);
    // Taps, glide, taps and the 0.2 s fade: 1.7 s in all.
    int frames = FramesUntilHintEnds();
    EXPECT_NEAR(Seconds(51 + frames), 1.7f, 0.1f);
    EXPECT_FALSE(HandShown(hand));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(hand->GetTransform()->Position().y, 4.0f, 1e-3f);
    // The next hint comes a whole timeout after this one ended.
    Step(55);
    EXPECT_FALSE(manager->_hintBeingShown);
    Step(10);
    EXPECT_TRUE(manager->_hintBeingShown);
    EXPECT_EQ(judge->asked, 2);
}

TEST_F(HintTest, AtOnePointTheHandTapsTwiceOrOnceAsItsCopyDoes)
{
    for (bool single : {false, true}) {
        SCOPED_TRACE(single);
        auto* hand = MakeHand("Hand");
        hand->_singleTapInPlace = single;
        MakeManager(0.1f, false);
        manager->_hintObject = hand;
        judge->start = judge->end = {2, 2};
        Wake(manager);
        ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
        // Two taps of 0.5 s and a glide of no length, or one tap; then the 0.2 s fade.
        EXPECT_NEAR(Seconds(FramesUntilHintEnds()), single ? 0.7f : 1.2f, 0.06f);
        engine::Object::Destroy(manager->GetSceneObject());
        engine::Object::Destroy(judge->GetSceneObject());
        engine::Object::Destroy(hand->GetSceneObject());
        Step();
    }
}

TEST_F(HintTest, HidingAHintStopsOnlyTheHintAboutThatPiece)
{
    auto* hand = MakeHand("Hand");
    MakeManager(0.1f, false);
    manager->_hintObject = hand;
    auto* piece = engine::SceneObject::Create("Piece");
    auto* other = engine::SceneObject::Create("Other");
    judge->piece = piece;
    Wake(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    EXPECT_EQ(manager->_objectOnHint.Get(), piece);

    manager->HideHintBeingShown(other);
    EXPECT_TRUE(manager->_hintBeingShown);
    manager->HideHintBeingShown(piece);
    EXPECT_FALSE(manager->_hintBeingShown);
    EXPECT_FALSE(manager->_objectOnHint);

    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    manager->HideHintBeingShown(nullptr);
    EXPECT_FALSE(manager->_hintBeingShown);
    EXPECT_EQ(manager->_objectOnHint.Get(), piece) << "a hide for any hint keeps the object";
}

TEST_F(HintTest, AnInterruptDuringTheGlideLeavesTheHandWhereItWasAndFadesItIn02Seconds)
{
    auto* hand = MakeHand("Hand");
    hand->_moveSpeed = 2; // 2.5 s of glide
    hand->GetSceneObject()->SetActive(false);
    hand->Interrupt(); // not active: nothing, not even a fade
    EXPECT_FALSE(engine::Tweens::IsTweeningTarget(hand->GetSceneObject()->GetComponent<engine::SkeletonGraphic>()));

    hand->ActivateMe({0, 0}, {3, 4});
    Step(60); // 0.5 s of taps, then 0.5 s of glide
    auto at = hand->GetTransform()->Position();
    ASSERT_GT(at.x, 0.05f);
    hand->Interrupt();
    Step(6);
    EXPECT_NEAR(hand->GetTransform()->Position().x, at.x, 1e-4f) << "the glide stopped where it was";
    EXPECT_TRUE(HandShown(hand));
    EXPECT_LT(Alpha(hand), 1.0f);
    Step(8);
    EXPECT_FALSE(HandShown(hand));
}

TEST_F(HintTest, WithoutAGetterThereIsNoHintAndAGetterThatDeclinesKeepsItDue)
{
    auto* hand = MakeHand("Hand");
    MakeManager(0.5f, false);
    manager->_hintObject = hand;
    manager->_hintGetterGo = engine::SceneObject::Create("NoJudge");
    Wake(manager);
    Step(40);
    EXPECT_TRUE(log->Contains("HintsManager: \"NoJudge\" carries no hint getter; no hint shown"));
    EXPECT_FALSE(manager->_hintBeingShown);
    EXPECT_FALSE(HandShown(hand));

    manager->_hintGetterGo = judge->GetSceneObject();
    judge->fits = false;
    manager->ResetHintTimer();
    Step(40);
    EXPECT_FALSE(manager->_hintBeingShown);
    int asked = judge->asked;
    Step(3);
    EXPECT_EQ(judge->asked, asked + 3) << "asked again on every counting frame";
    judge->fits = true;
    Step(1);
    EXPECT_TRUE(manager->_hintBeingShown);
}

TEST_F(HintTest, HandsAreChosenByNumberOrByIndexAndAChangeInterruptsTheHandOnScreen)
{
    struct Case {
        const char* form;
        int pick;
        int expected; // index of the hand made current; -1 keeps the first
        bool logs;
    };
    const Case cases[] = {
        {"two", 2, 1, false}, {"two", 1, 0, false}, {"two", 3, -1, false},
        {"list", 2, 2, false}, {"list", 0, 0, false}, {"list", 3, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.pick));
        std::vector<HintObject*> hands{MakeHand("A"), MakeHand("B"), MakeHand("C")};
        MakeManager(0.1f, false);
        if (std::string(c.form) == "two") {
            manager->_hintObject1 = hands[0];
            manager->_hintObject2 = hands[1];
        } else {
            for (auto* h : hands) manager->_hintObjects.push_back(h);
        }
        Wake(manager);
        for (std::size_t i = 0; i < (std::string(c.form) == "two" ? 2u : 3u); ++i) EXPECT_FALSE(HandShown(hands[i]));
        EXPECT_EQ(manager->CurrentHintObject(), hands[0]);
        ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
        EXPECT_TRUE(HandShown(hands[0]));
        manager->HideHintBeingShown();
        log->Clear();
        manager->ChangeHintObject(c.pick);
        EXPECT_EQ(manager->CurrentHintObject(), hands[std::size_t(c.expected < 0 ? 0 : c.expected)]);
        // Only a list tells the hand's place; the two numbered hands stand in no list.
        EXPECT_EQ(manager->CurrentHintIndex(), std::string(c.form) == "two" ? -1 : (c.expected < 0 ? 0 : c.expected));
        EXPECT_EQ(log->Contains("no hint hand at index"), c.logs);
        engine::Object::Destroy(manager->GetSceneObject());
        engine::Object::Destroy(judge->GetSceneObject());
        for (auto* h : hands) engine::Object::Destroy(h->GetSceneObject());
        Step();
        EXPECT_FALSE(HintsManager::Inst()) << "the slot empties with its manager";
    }
}

TEST_F(HintTest, ALaterManagerStaysUnregisteredAndTheFirstKeepsTheSlot)
{
    MakeManager(1, false);
    Wake(manager);
    engine::Ref<engine::SceneObject> second = Make<HintsManager>("Second")->GetSceneObject();
    Step();
    EXPECT_EQ(HintsManager::Inst(), manager);
    EXPECT_TRUE(second) << "a later manager is not destroyed";
    engine::Object::Destroy(second.Get());
    Step();
    EXPECT_EQ(HintsManager::Inst(), manager);
}

TEST_F(HintTest, TheCopyThatLeavesItsHandAloneDoesNotHideItWhenItWakes)
{
    auto* hand = MakeHand("Hand");
    MakeManager(5, false);
    manager->_hintObject = hand;
    manager->_turnsHandsOffAtStart = false;
    Wake(manager);
    EXPECT_TRUE(HandShown(hand));
}

TEST_F(HintTest, TheTapInPlaceHandTapsOnceAtTheStartAndFades)
{
    for (bool logs : {true, false}) {
        SCOPED_TRACE(logs ? "the copies that write the line" : "the connect-the-dots copies");
        auto* hand = MakeHand<HintObjectTo>("Hand");
        hand->_logsOverride = logs;
        MakeManager(0.1f, false);
        manager->_hintObject = hand;
        judge->start = {1, 1};
        judge->end = {4, 5};
        log->Clear();
        Wake(manager);
        ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
        int frames = FramesUntilHintEnds();
        EXPECT_NEAR(Seconds(frames), 0.7f, 0.05f);
        EXPECT_EQ(log->Count("override"), logs ? 1 : 0);
        EXPECT_NEAR(hand->GetTransform()->Position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(hand->GetTransform()->Position().y, 1.0f, 1e-4f);
        engine::Object::Destroy(manager->GetSceneObject());
        engine::Object::Destroy(judge->GetSceneObject());
        engine::Object::Destroy(hand->GetSceneObject());
        Step();
    }
}

// The shape game's hand: a tap at the start, the glide, a release at the end, then its own fade.
TEST_F(HintTest, TheTapGlideReleaseHandTapsAtTheStartReleasesAtTheEndAndFadesInItsOwnTime)
{
    auto* hand = MakeHand("Hand");
    hand->_tapGlideRelease = true;
    hand->_fadeTime = 0.5f;
    MakeManager(0.1f, false);
    manager->_hintObject = hand;
    judge->start = {0, 0};
    judge->end = {3, 4}; // a glide of 0.5 s
    Wake(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    auto* state = hand->GetSceneObject()->GetComponent<engine::SkeletonGraphic>()->GetAnimationState();
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "tap");
    Step(24); // 0.4 s: gliding straight after the tap, no release at the start
    EXPECT_GT(hand->GetTransform()->Position().x, 0.1f);
    EXPECT_LT(hand->GetTransform()->Position().x, 3.0f);
    Step(30); // 0.9 s: at the end, releasing
    EXPECT_NEAR(hand->GetTransform()->Position().x, 3.0f, 1e-3f);
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "release");
    Step(18); // 1.2 s: the release is over, the fade under way
    EXPECT_TRUE(HandShown(hand));
    EXPECT_GT(Alpha(hand), 0.1f);
    EXPECT_LT(Alpha(hand), 1.0f);
    // Tap 0.3, glide 0.5, release 0.2, fade 0.5: 1.5 s in all.
    const int frames = FramesUntilHintEnds();
    EXPECT_NEAR(Seconds(72 + frames), 1.5f, 0.07f);
    EXPECT_FALSE(HandShown(hand));
}

TEST_F(HintTest, TheRubStartsOnTheCircleAndEndsAfterItsTurns)
{
    auto* hand = MakeRubFromInside(10);
    auto* finger = hand->_fingerTransform.Get();
    Wake(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    EXPECT_NEAR(hand->_angle, 2.3561945f, 1e-5f) << "circling from 135 degrees";
    Step(30);
    auto reached = hand->GetTransform()->Position();
    EXPECT_NEAR(reached.x, 1.4142135f, 1e-3f) << "moved to the circle's point at -45 degrees";
    EXPECT_NEAR(reached.y, -1.4142135f, 1e-3f);
    EXPECT_TRUE(hand->_allowRotation);
    EXPECT_NEAR(engine::Vector2::Distance(finger->Position(), {0, 0}), 2.0f, 1e-3f);
    // The turns count from the start angle kept from the editor (0): 135 degrees less here.
    ASSERT_TRUE(StepUntil([&] { return !manager->_hintBeingShown; }, 200));
    EXPECT_FALSE(HandShown(hand));

    // Outside the circle it aims at the second tangent point; with no turns it ends at once.
    engine::Vector2 t1, t2;
    EXPECT_TRUE(HintObjectRound::CircleTangents_2({0, 0}, 1, {2, 0}, t1, t2));
    EXPECT_NEAR(t2.x, 0.5f, 1e-5f);
    EXPECT_NEAR(t2.y, -std::sqrt(3.0f) / 2, 1e-5f);
    EXPECT_FALSE(HintObjectRound::CircleTangents_2({0, 0}, 1, {0.5f, 0}, t1, t2));
    EXPECT_EQ(t1, (engine::Vector2{0, 0}));
    hand->_goRounds = 0;
    hand->_firstReachTheCircle = false;
    manager->ShowHint();
    EXPECT_TRUE(manager->_hintBeingShown);
    Step(1);
    EXPECT_FALSE(manager->_hintBeingShown) << "no turns: it ends on its first frame of rotation";
}

// At the circle's own speed the approach takes the circle's speed from the first showing on.
TEST_F(HintTest, TheRubAtTheCirclesOwnSpeedApproachesAtItFromItsFirstShowing)
{
    // The editor's approach speed, 1, gives way to 4 pi units a second along the circle.
    auto* hand = MakeRubFromInside(1);
    hand->_useAngularSped = true;
    Wake(manager); // to the circle's point at -45 degrees, 1.68 units away
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    EXPECT_NEAR(hand->_reachToCircleSpeed, 12.566371f, 1e-3f);
    // 1.68 units at 12.57 a second: about 8 frames, not the 101 of the editor's speed.
    EXPECT_TRUE(StepUntil([&] { return hand->_allowRotation; }, 15));
}

// The fruit wash's rub: 2 s of nothing, then the finger circles the start point from straight
// above, clockwise, and the hand goes after its turns.
TEST_F(HintTest, TheRubAroundItsStartWaitsThenCirclesFromTheTopClockwise)
{
    auto* hand = MakeHand<HintObjectRound>("Hand");
    auto* finger = engine::SceneObject::Create("Finger")->GetTransform();
    finger->SetParent(hand->GetTransform());
    hand->_fingerTransform = finger;
    hand->_circleAroundStart = true;
    hand->_radius = 1;
    hand->_rotateSpeed = 6.2831853f; // one turn a second
    hand->_goRounds = 2;
    MakeManager(0.1f, false);
    manager->_hintObject = hand;
    judge->start = {3, -1};
    Wake(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    EXPECT_TRUE(HandShown(hand));
    Step(60);
    EXPECT_FALSE(hand->_allowRotation) << "still waiting out its 2 s";
    ASSERT_TRUE(StepUntil([&] { return hand->_allowRotation; }, 120));
    EXPECT_EQ(engine::Vector2(hand->GetTransform()->Position()), (engine::Vector2{3, -1}));
    Step(1);
    auto at = engine::Vector2(finger->Position());
    EXPECT_NEAR(at.y, 0.0f, 0.01f) << "starts straight above";
    EXPECT_GT(at.x, 3.0f) << "and goes clockwise";
    Step(15); // a quarter turn on
    at = engine::Vector2(finger->Position());
    EXPECT_NEAR(at.x, 4.0f, 0.01f);
    EXPECT_NEAR(at.y, -1.0f, 0.15f);
    int frames = 0;
    while (manager->_hintBeingShown && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(Seconds(frames + 16), 2.0f, 0.05f) << "two turns";
    EXPECT_FALSE(HandShown(hand));

    manager->ShowHint();
    Step(30);
    manager->HideHintBeingShown();
    EXPECT_FALSE(HandShown(hand)) << "an interrupt puts it away at once";
}

TEST_F(HintTest, TheWaypointHandTapsThenFollowsItsPathAndWithoutOneTapsAndFades)
{
    auto* hand = MakeHand<HintCustmoWaypoints>("Hand");
    MakeManager(0.1f, false);
    manager->_hintObject = hand;
    judge->start = {0, 0};
    Wake(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->_hintBeingShown; }));
    int frames = FramesUntilHintEnds();
    EXPECT_NEAR(Seconds(frames), 0.5f, 0.05f) << "the tap and the fade";

    auto* p1 = engine::SceneObject::Create("P1")->GetTransform();
    p1->SetPosition({2, 0, 0});
    auto* p2 = engine::SceneObject::Create("P2")->GetTransform();
    p2->SetPosition({2, 3, 0});
    hand->_waypointToSpeed = {{p1, 4}, {p2, 6}}; // 0.5 s each by speed
    hand->_alignStartYWithFirstWaypoint = true;
    judge->start = {0, 5};
    manager->ShowHint();
    EXPECT_NEAR(hand->GetTransform()->Position().y, 0.0f, 1e-4f) << "start aligned to the first waypoint";
    frames = FramesUntilHintEnds();
    EXPECT_NEAR(Seconds(frames), 1.5f, 0.1f);
    EXPECT_NEAR(hand->GetTransform()->Position().y, 3.0f, 1e-4f);
    hand->_useTimeBasedMovement = true;
    hand->_useSameSpeedForAll = true;
    hand->_commonSpeed = 1;
    manager->ShowHint();
    frames = FramesUntilHintEnds();
    EXPECT_NEAR(Seconds(frames), 2.5f, 0.1f);
}

} // namespace
} // namespace GameContents::LessonTemplate::test

namespace GameContents::LessonTemplate::test {
namespace {

// A forced hint on a paused timer shows on the next frame, on the list's current hand, even where
// due hints wait for permission.
TEST_F(HintTest, AForcedHintOnAPausedTimerShowsOnTheNextFrameOnTheCurrentHandOfTheList)
{
    std::vector<HintObject*> hands{MakeHand("A"), MakeHand("B")};
    MakeManager(30, true);
    for (auto* h : hands) manager->_hintObjects.push_back(h);
    judge->start = judge->end = {1, 1};
    Wake(manager);
    manager->ChangeHintObject(1);
    EXPECT_EQ(manager->CurrentHintIndex(), 1);
    manager->ResetHintTimerAndPause();
    Step(5);
    EXPECT_FALSE(manager->IsHintBeingShown());
    manager->ForceShowHint();
    EXPECT_FALSE(manager->IsHintBeingShown()) << "not before the next frame";
    Step();
    EXPECT_TRUE(manager->IsHintBeingShown());
    EXPECT_TRUE(HandShown(hands[1]));
    EXPECT_FALSE(HandShown(hands[0]));
    EXPECT_EQ(hands[1]->GetTransform()->Position(), engine::Vector3(1, 1, 0));
}

} // namespace
} // namespace GameContents::LessonTemplate::test
