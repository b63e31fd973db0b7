// The board games' idle hand in both forms: the 8 s wait, the four taps, the wait counted from
// the moment the hand hid, suppliers that answer nothing, stops and restarts, the list's draw,
// and the settings of the older form.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <set>

namespace GameContents::BoardGameKit::test {
namespace {

// Exact in binary: 64 frames make 8 s and one "tap" loop is 4 frames.
constexpr float kDt = 0.125f;

class IdleTapHintTest : public BoardKitTest {
protected:
    void Frames(int n) { Step(n, kDt); }
    // Frames stepped until `hint`'s hand shows (or hides, with `shown` false); -1 past `limit`.
    int FramesUntil(IdleTapHint* hint, bool shown, int limit = 400)
    {
        for (int i = 1; i <= limit; ++i) {
            Step(1, kDt);
            if (Shown(hint) == shown) return i;
        }
        return -1;
    }
    // `hint` given one cell at the origin to point at, its countdown started.
    void SupplyCellAndStart(IdleTapHint* hint)
    {
        auto* target = Target("Cell", {0, 0, 0});
        hint->AddSupplier([target] { return target; });
        hint->StartTimer();
    }
};

TEST_F(IdleTapHintTest, TheHandIsHiddenWhenTheSceneStarts)
{
    auto* hint = MakeHint(HintTargetSource::Supplier);
    EXPECT_TRUE(hint->handAnim->GetSceneObject()->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(hint->isHintActive);
    EXPECT_FALSE(hint->isStopped) << "counting begins at the scene start";
}

// Without a supplier the timer runs on and nothing shows; a supplier added without StartTimer
// shows the hand in the very next frame; with StartTimer, or a game's supply started, the whole
// 8 s are waited.
TEST_F(IdleTapHintTest, SupplierAddedLateShowsAtOnceUnlessTheTimerIsStarted)
{
    enum class Way { Added, AddedAndStarted, SupplyStarted };
    for (Way way : {Way::Added, Way::AddedAndStarted, Way::SupplyStarted}) {
        SCOPED_TRACE(int(way));
        auto* hint = MakeHint(HintTargetSource::Supplier);
        auto* target = Target("Cell", {120, 340, 0});
        Frames(100);
        EXPECT_FALSE(Shown(hint));
        EXPECT_GT(hint->timer, 12.0f);
        HintSupply supply;
        if (way == Way::SupplyStarted) {
            supply.Start(hint, [target] { return target; });
        } else {
            hint->AddSupplier([target] { return target; });
            if (way == Way::AddedAndStarted) hint->StartTimer();
        }
        const int frames = FramesUntil(hint, true);
        EXPECT_EQ(frames, way == Way::Added ? 1 : 65) << "8 s counted, then the frame that finds it reached";
        EXPECT_TRUE(hint->isHintActive);
        EXPECT_EQ(hint->handAnim->GetTransform()->Position(), target->Position());
        hint->StopTimer();
    }
}

// A supplier answering nothing (no free cell) keeps the hand hidden and is asked every frame.
TEST_F(IdleTapHintTest, ASupplierThatAnswersNothingIsAskedEveryFrame)
{
    auto* hint = MakeHint(HintTargetSource::Supplier);
    int asked = 0;
    engine::Transform* answer = nullptr;
    hint->AddSupplier([&] {
        ++asked;
        return answer;
    });
    hint->StartTimer();
    Frames(64);
    EXPECT_EQ(asked, 0);
    Frames(10);
    EXPECT_EQ(asked, 10);
    EXPECT_FALSE(Shown(hint));
    answer = Target("Free", {1, 2, 0});
    Frames(1);
    EXPECT_EQ(asked, 11);
    EXPECT_TRUE(Shown(hint));
    EXPECT_EQ(hint->timer, kDt) << "the frame's time is added after the showing began";
}

// Of several suppliers every one is asked and the last one's answer counts; a removed one is not.
TEST_F(IdleTapHintTest, TheLastSupplierAnswers)
{
    auto* hint = MakeHint(HintTargetSource::Supplier);
    auto* a = Target("A", {10, 0, 0});
    auto* b = Target("B", {20, 0, 0});
    int askedA = 0;
    const size_t first = hint->AddSupplier([&] {
        ++askedA;
        return a;
    });
    const size_t second = hint->AddSupplier([&] { return b; });
    hint->StartTimer();
    ASSERT_EQ(FramesUntil(hint, true), 65);
    EXPECT_EQ(askedA, 1);
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), b->Position());
    hint->RemoveSupplier(second);
    hint->RemoveSupplier(999); // not there: nothing changes
    hint->StartTimer();
    ASSERT_EQ(FramesUntil(hint, true), 65);
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), a->Position());
    hint->RemoveSupplier(first);
    EXPECT_TRUE(hint->OnHintShouldBeShown.empty());
}

// A game's supply: one supplier on the hand at a time, taken off by Withdraw or when the supply
// goes, and harmless once the hand is gone.
TEST_F(IdleTapHintTest, AGamesSupplyKeepsOneSupplierAndTakesItOffWhenItGoes)
{
    auto* hint = MakeHint(HintTargetSource::Supplier);
    auto* a = Target("A", {10, 0, 0});
    {
        HintSupply supply;
        supply.Supply(hint, [a] { return a; });
        supply.Supply(hint, [a] { return a; });
        EXPECT_EQ(hint->OnHintShouldBeShown.size(), 1u);
        supply.Withdraw();
        EXPECT_TRUE(hint->OnHintShouldBeShown.empty());
        supply.Withdraw();
        supply.Supply(nullptr, [a] { return a; });
        supply.Supply(hint, [a] { return a; });
    }
    EXPECT_TRUE(hint->OnHintShouldBeShown.empty());
    HintSupply outlives;
    outlives.Supply(hint, [a] { return a; });
    engine::Object::DestroyImmediate(hint->GetSceneObject());
    outlives.Withdraw();
}

// The hand taps as many loops as its setting says, hides, and the next showing comes 8 s after
// it hid, not after it appeared.
TEST_F(IdleTapHintTest, LoopsThenHidesAndWaitsEightSecondsFromTheHiding)
{
    for (int loops : {4, 3}) {
        SCOPED_TRACE(loops);
        auto* hint = MakeHint(HintTargetSource::Supplier);
        hint->animShowCount = loops;
        SupplyCellAndStart(hint);
        ASSERT_EQ(FramesUntil(hint, true), 65);
        const int showing = FramesUntil(hint, false);
        EXPECT_NEAR(showing, loops * 4, 1) << "each loop of 0.5 s is 4 frames";
        EXPECT_EQ(hint->animLoopCounter, 0);
        EXPECT_FALSE(hint->isHintActive);
        const int wait = FramesUntil(hint, true);
        EXPECT_NEAR(wait, 64, 1) << "the timer did not run while the hand showed";
        hint->StopTimer();
    }
}

// StopTimer hides a showing hand at once and nothing shows while stopped; StartTimer counts a
// whole 8 s again. ResetTimer while stopped hides the hand but leaves the component stopped.
TEST_F(IdleTapHintTest, StopAndRestart)
{
    auto* hint = MakeHint(HintTargetSource::Supplier);
    SupplyCellAndStart(hint);
    ASSERT_EQ(FramesUntil(hint, true), 65);
    Frames(2);
    hint->StopTimer();
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(hint->animLoopCounter, 0);
    EXPECT_EQ(hint->timer, 0.0f);
    Frames(200);
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(hint->timer, 0.0f);
    hint->ResetTimer();
    EXPECT_TRUE(hint->isStopped);
    hint->StartTimer();
    EXPECT_EQ(FramesUntil(hint, true), 65);
}

// ResetTimer hides a showing hand in the kit's form; the older form only zeroes the timer and
// the hand taps its loops to the end.
TEST_F(IdleTapHintTest, ResetTimerHidesTheHandOnlyWhenSetSo)
{
    for (bool hides : {true, false}) {
        SCOPED_TRACE(hides);
        auto* hint = MakeHint(HintTargetSource::Supplier);
        hint->resetHidesHand = hides;
        SupplyCellAndStart(hint);
        ASSERT_EQ(FramesUntil(hint, true), 65);
        Frames(5);
        const int loopsSoFar = hint->animLoopCounter;
        EXPECT_GE(loopsSoFar, 1);
        hint->ResetTimer();
        EXPECT_EQ(hint->timer, 0.0f);
        EXPECT_EQ(Shown(hint), !hides);
        EXPECT_EQ(hint->isHintActive, !hides);
        if (!hides) {
            EXPECT_EQ(hint->animLoopCounter, loopsSoFar);
            EXPECT_NEAR(FramesUntil(hint, false), 16 - 5, 1);
        }
        hint->StopTimer();
    }
}

// The list form shows 8 s after the scene start on one of its targets, drawn anew each time,
// so both targets come up and the same one may come twice in a row.
TEST_F(IdleTapHintTest, TheListFormDrawsATargetEveryShowing)
{
    engine::Random::InitState(7);
    auto* hint = MakeHint(HintTargetSource::List);
    auto* a = Target("A", {100, 0, 0});
    auto* b = Target("B", {200, 0, 0});
    hint->targetPositions = {a, b};
    std::vector<float> picks;
    ASSERT_EQ(FramesUntil(hint, true), 65);
    picks.push_back(hint->handAnim->GetTransform()->Position().x);
    for (int i = 0; i < 19; ++i) {
        ASSERT_GT(FramesUntil(hint, false), 0);
        ASSERT_GT(FramesUntil(hint, true), 0);
        picks.push_back(hint->handAnim->GetTransform()->Position().x);
    }
    std::set<float> seen(picks.begin(), picks.end());
    EXPECT_EQ(seen, (std::set<float>{100.0f, 200.0f}));
    bool repeated = false;
    for (size_t i = 1; i < picks.size(); ++i) repeated = repeated || picks[i] == picks[i - 1];
    EXPECT_TRUE(repeated);
    // ShowHint without argument draws as well.
    hint->StopTimer();
    hint->ShowHint();
    EXPECT_TRUE(Shown(hint));
}

// An empty list shows nothing and says so once; a supplied target that is none shows nothing.
TEST_F(IdleTapHintTest, NothingToPointAtShowsNothing)
{
    auto* hint = MakeHint(HintTargetSource::List);
    Frames(200);
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(log->Count("no target positions"), 1);
    auto* supplied = MakeHint(HintTargetSource::Supplier);
    Frames(1);
    supplied->ShowHint(nullptr);
    EXPECT_FALSE(Shown(supplied));
    EXPECT_FALSE(supplied->isHintActive);
}

// A hand without an animation state shows and hides all the same; without a hand at all the
// hint says so and keeps counting instead of waiting for loops that never end.
TEST_F(IdleTapHintTest, HandsWithoutAStateOrWithoutAHand)
{
    auto* bare = engine::SceneObject::CreateWith<engine::RectTransform>("Bare")->AddComponent<engine::SkeletonGraphic>();
    auto* hint = MakeHint(HintTargetSource::Supplier, bare);
    Frames(1);
    ASSERT_EQ(bare->GetAnimationState(), nullptr);
    hint->ShowHint(Target("T", {5, 5, 0}));
    EXPECT_TRUE(Shown(hint));
    hint->StopTimer();
    EXPECT_FALSE(Shown(hint));

    auto* handless = engine::SceneObject::Create("Handless")->AddComponent<IdleTapHint>();
    handless->targetPositions = {Target("T2", {0, 0, 0})};
    handless->targetSource = HintTargetSource::List;
    Frames(70);
    EXPECT_FALSE(handless->isHintActive);
    EXPECT_GE(log->Count("no hand to show"), 1);
}

// The world form: a skeleton in the world shows on the target, taps its loops and hides.
TEST_F(IdleTapHintTest, TheWorldFormMovesAWorldSkeleton)
{
    auto module = engine->GetRegistry().ForModule("World");
    KitSettings settings;
    settings.worldHand = true;
    RegisterHint(module, "HintTapController", settings);
    auto* hint = dynamic_cast<IdleTapHint*>(
        (*engine->GetRegistry().FindComponent("World.HintTapController"))(*engine::SceneObject::Create("Hints")));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->worldHand);
    auto* hand = engine::SceneObject::Create("WorldHand")->AddComponent<engine::SkeletonAnimation>();
    hand->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "WorldHand"));
    hand->Initialize(true);
    hint->worldHandAnim = hand;
    auto* target = Target("Bell", {2, -1, 0});
    hint->AddSupplier([target] { return target; });
    hint->StartTimer();
    Frames(1);
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf()) << "hidden when the scene starts";
    Frames(64);
    ASSERT_TRUE(hint->isHintActive);
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hand->GetTransform()->Position(), target->Position());
    Frames(4 * 4 + 1);
    EXPECT_FALSE(hint->isHintActive) << "four loops of 0.5 s";
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
}

// The module's registration makes the hand in its settings under the scene's name.
TEST_F(IdleTapHintTest, RegisteredInTheModulesSettings)
{
    auto module = engine->GetRegistry().ForModule("Board");
    RegisterKit(module, {HintTargetSource::List, 3, false, true});
    auto* obj = engine::SceneObject::Create("Hints");
    auto* hint = dynamic_cast<IdleTapHint*>((*engine->GetRegistry().FindComponent("Board.HintTapController"))(*obj));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->targetSource, HintTargetSource::List);
    EXPECT_EQ(hint->animShowCount, 3);
    EXPECT_FALSE(hint->resetHidesHand);
    auto* pool = dynamic_cast<ObjectsPool*>((*engine->GetRegistry().FindComponent("Board.ObjectsPool"))(*obj));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(ObjectsPool::SharedInstance, pool);
    engine::Object::DestroyImmediate(obj);
    EXPECT_EQ(ObjectsPool::SharedInstance, nullptr);
}

} // namespace
} // namespace GameContents::BoardGameKit::test
