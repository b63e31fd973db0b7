// The instruments' idle hand as registered by the kit: 8 s without play, three taps on one of
// the listed places, a reset that leaves a showing hand alone, the next wait counted from the
// moment the hand hid; the same hand under the older name some modules give it.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/TargetDraw.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::InstrumentKit::test {
namespace {

// Exact in binary: 64 frames make 8 s and one "tap" loop is 4 frames.
constexpr float kHintDt = 0.125f;

class HintShowTest : public BoardGameKit::test::BoardKitTest {
protected:
    BoardGameKit::IdleTapHint* MakeHintShow(const std::string& name = "HintShowController")
    {
        auto module = engine->GetRegistry().ForModule("Instruments");
        if (name == "HintShowController") RegisterHintShow(module);
        else RegisterHintShow(module, name);
        auto* obj = engine::SceneObject::Create("Hints");
        auto* hint = dynamic_cast<BoardGameKit::IdleTapHint*>(
            engine->GetRegistry().CreateComponent("Instruments." + name, *obj));
        hint->handAnim = MakeHand();
        hint->targetPositions = {Target("KeyA", {1, 2, 0}), Target("KeyB", {5, 2, 0})};
        return hint;
    }
    bool Shown(BoardGameKit::IdleTapHint* hint) { return BoardKitTest::Shown(hint); }
    int FramesUntil(BoardGameKit::IdleTapHint* hint, bool shown)
    {
        for (int i = 1; i <= 400; ++i) {
            Step(1, kHintDt);
            if (Shown(hint) == shown) return i;
        }
        return -1;
    }
};

TEST_F(HintShowTest, ShowsAfterEightSecondsTapsThreeTimesAndResetDoesNotHide)
{
    auto* hint = MakeHintShow();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(FramesUntil(hint, true), 65);
    const auto at = hint->handAnim->GetTransform()->Position();
    EXPECT_TRUE(at == hint->targetPositions[0]->Position() || at == hint->targetPositions[1]->Position());
    Step(2, kHintDt);
    hint->ResetTimer();
    EXPECT_TRUE(Shown(hint)) << "a key press leaves the tapping hand alone";
    EXPECT_EQ(FramesUntil(hint, false), 10) << "three loops of 0.5 s";
    EXPECT_EQ(FramesUntil(hint, true), 65) << "the next wait starts when the hand hid";
}

TEST_F(HintShowTest, PressesKeepTheHandAway)
{
    // The older name of the same hand.
    auto* hint = MakeHintShow("HintTapController");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->animShowCount, 3);
    EXPECT_FALSE(hint->resetHidesHand);
    for (int i = 0; i < 20; ++i) {
        Step(50, kHintDt);
        hint->ResetTimer();
    }
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(FramesUntil(hint, true), 65);
}

// The older hand of the drums: the same hand under the module's own name.
TEST_F(HintShowTest, RegisteredUnderTheModulesOwnName)
{
    auto module = engine->GetRegistry().ForModule("Drums");
    RegisterHintShow(module, "HintTapController");
    auto* hint = dynamic_cast<BoardGameKit::IdleTapHint*>(
        engine->GetRegistry().CreateComponent("Drums.HintTapController", *engine::SceneObject::Create("Hints")));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->targetSource, BoardGameKit::HintTargetSource::List);
    EXPECT_EQ(hint->animShowCount, 3);
    EXPECT_FALSE(hint->resetHidesHand);
}

// A target drawn from components or places; an empty list answers none and says so once.
TEST_F(HintShowTest, TargetsDrawnFromAListAndNoneFromAnEmptyOne)
{
    TargetDraw draw("bells");
    std::vector<engine::Ref<engine::Transform>> places = {Target("A", {1, 0, 0}), Target("B", {2, 0, 0})};
    std::set<engine::Transform*> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(draw(places));
    EXPECT_EQ(drawn.size(), 2u) << "both places come up";
    auto* pad = engine::SceneObject::Create("Pad")->AddComponent<BoardGameKit::IdleTapHint>();
    EXPECT_EQ(draw(std::vector<engine::Ref<BoardGameKit::IdleTapHint>>{pad}), pad->GetTransform());
    const std::vector<engine::Ref<engine::Transform>> none;
    EXPECT_EQ(draw(none), nullptr);
    EXPECT_EQ(draw(none), nullptr);
    EXPECT_EQ(log->Count("no bells to point at"), 1);
}

} // namespace
} // namespace GameContents::InstrumentKit::test
