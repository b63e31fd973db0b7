// The tap-animated skeleton: its highlight slot follows the press, a tap plays the tap
// animation once and then loops the follow-up, and a tap always raises its event.
#include "shell/learningpath/UIClickPlayRigboneAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

// A highlight slot of #FFE06680, a tap of 0.5 s, a blink too short to play and a 2 s idle.
constexpr const char* kSkeleton = R"({
  "skeleton": {"version": "3.8"},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "length": 60}],
  "slots": [{"name": "s-highlighted", "bone": "root", "color": "#FFE06680"}],
  "animations": {
    "tap": {"bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.2}]}}},
    "blink": {"bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.05, "x": 1, "y": 1}]}}},
    "idle": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 2.0, "angle": 4}]}}}
  }
})";

// Builds toys from the one skeleton above and counts their click events. The counter is shared by
// all toys made within a test.
class TapSkeletonTest : public engine::test::EngineTest {
protected:
    // Creates the toy inactive so that its fields are filled before it wakes, then activates it
    // and runs one step. The follow-up animation is "idle" in each case; the two track indices
    // decide whether it replaces the tap or plays beside it.
    UIClickPlayRigboneAnimation* Make(const std::string& start, int tapTrack, int idleTrack, bool highlighted,
                                      const std::string& slot = "s-highlighted")
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Toy");
        obj->SetActive(false);
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kSkeleton, "toy"));
        auto* toy = obj->AddComponent<UIClickPlayRigboneAnimation>();
        toy->startAnim = start;
        toy->endAnim = "idle";
        toy->tapTrackIndex = tapTrack;
        toy->idleTrackIndex = idleTrack;
        toy->highlighted = highlighted;
        toy->nameSlotHighlighted = slot;
        toy->onClick.AddListener([this] { ++clicks; });
        obj->SetActive(true);
        Step();
        return toy;
    }
    // Gives the empty string when the track has no entry or the entry has no animation, so ""
    // reads as nothing playing there.
    static std::string Playing(UIClickPlayRigboneAnimation* toy, int track)
    {
        auto entry = toy->RigVisual()->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    }
    // Reads the live slot colour, not the designed one that SlotColorNormal keeps, so it changes
    // with the press.
    static engine::Color Highlight(UIClickPlayRigboneAnimation* toy)
    {
        return toy->RigVisual()->GetSkeleton()->FindSlot("s-highlighted")->Color();
    }

    engine::PointerEventData press{nullptr};
    int clicks = 0;
};

TEST_F(TapSkeletonTest, TheHighlightShowsWhilePressedInItsDesignedColour)
{
    auto* toy = Make("tap", 0, 1, true);
    // The hex pairs FF, E0, 66 and 80 are 255, 224, 102 and 128. The designed colour must be
    // remembered apart from the slot, because hiding sets the slot's alpha to 0.
    EXPECT_EQ(toy->SlotColorNormal(), engine::Color32(255, 224, 102, 128));
    EXPECT_EQ(Highlight(toy).a, 0.0f) << "hidden until pressed";
    toy->OnPointerDown(press);
    EXPECT_NEAR(Highlight(toy).g, 224 / 255.0f, 1e-4);
    EXPECT_NEAR(Highlight(toy).a, 128 / 255.0f, 1e-4);
    toy->OnPointerUp(press);
    EXPECT_EQ(Highlight(toy).a, 0.0f);
    // SetState shows the highlight without any pointer event.
    toy->SetState(true);
    EXPECT_GT(Highlight(toy).a, 0.0f);

    // Without a slot of that name the highlight is never driven; taps still work.
    auto* plain = Make("tap", 0, 1, true, "no-such-slot");
    EXPECT_FALSE(plain->DrivesHighlight());
    plain->OnPointerDown(press);
    plain->OnPointerClick(press);
    EXPECT_EQ(Playing(plain, 0), "tap");
}

TEST_F(TapSkeletonTest, ATapPlaysOnceThenLoopsTheFollowUpAndATapMeanwhileOnlyRaisesTheEvent)
{
    auto* toy = Make("tap", 0, 1, false);
    toy->OnPointerClick(press);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Playing(toy, 0), "tap");
    // Ten steps stay inside the 0.5 s tap, so the second click finds it running: the event is
    // raised and the log names the animation. The forty steps after that run past its end, and the
    // idle starts on track 1.
    Step(10);
    toy->OnPointerClick(press);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log->Contains("tap")) << "the running animation is named";
    Step(40);
    EXPECT_EQ(Playing(toy, 1), "idle");
    EXPECT_TRUE(toy->RigVisual()->GetAnimationState()->GetCurrent(1)->Loop());
}

TEST_F(TapSkeletonTest, OnTheSameTrackTheNextTapStartsTheTapAgain)
{
    // Both indices are 0, so the idle takes the tap's place on the track. A looping idle does not
    // count as a running tap, so the second click starts the tap at once.
    auto* toy = Make("tap", 0, 0, false);
    toy->OnPointerClick(press);
    Step(40);
    EXPECT_EQ(Playing(toy, 0), "idle");
    toy->OnPointerClick(press);
    EXPECT_EQ(Playing(toy, 0), "tap");
    EXPECT_EQ(clicks, 2);
}

TEST_F(TapSkeletonTest, ATooShortOrUnknownTapAnimationIsNotPlayedButTheTapCounts)
{
    // "blink" lasts 0.05 s and "missing" is not in the skeleton; both leave track 0 empty but
    // still raise the click event.
    for (const char* start : {"blink", "missing"}) {
        SCOPED_TRACE(start);
        // Both passes share the fixture's counter, so it starts again from zero for each name.
        clicks = 0;
        auto* toy = Make(start, 0, 1, false);
        // The log also spans both passes, so the test compares against a count taken just before
        // the click.
        const int before = log->Count("TAPPPING");
        toy->OnPointerClick(press);
        EXPECT_EQ(log->Count("TAPPPING"), before + 1);
        EXPECT_EQ(Playing(toy, 0), "");
        EXPECT_EQ(clicks, 1);
    }
}

} // namespace
} // namespace Velmora
