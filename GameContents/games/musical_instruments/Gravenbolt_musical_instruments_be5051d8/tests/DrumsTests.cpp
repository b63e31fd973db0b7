// The drums under real touches: a slide strikes each pad once as the finger enters it and the
// strokes overlap, a press that begins on a pad strikes it twice in that frame (one stroke
// heard), the waves start one after another and jump about inside the canvas, and the older idle
// hand lets its taps finish when a pad is struck.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/DrumSystem.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/Register.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_be5051d8/WavesController.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace GameContents::Gravenbolt_musical_instruments_be5051d8::test {
namespace {

using engine::InputSimulator;

// "tap" lasts 0.5 s for the pads (the hand's skeleton), 1 s for the waves.
const std::string kWaveSkeleton = BoardGameKit::test::RootSkeleton({
    {"tap", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.2, "y": 1.2}]})"},
});

// A null entry or an entry without an animation reads as "none", so a comparison with "tap" fails
// instead of dereferencing null.
std::string Current(engine::SkeletonGraphic* skeleton)
{
    auto entry = skeleton->GetAnimationState()->GetCurrent(0);
    return entry && entry->Animation() ? entry->Animation()->Name() : "none";
}

class DrumsTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    // Four pads 200 px apart, four waves in an 800 x 400 area, the hand pointing at pad 2.
    void MakeScene()
    {
        // The root is activated only at the end, once the pads, sounds, waves and hint are filled
        // in, so the components start with complete lists.
        auto* root = SleepingRoot(MakeCanvas());
        auto* area = Ui("Waves", root->GetTransform(), {0, 0}, {800, 400});
        waves = Made<WavesController>("WavesController", *area);
        waves->canvas = static_cast<engine::RectTransform*>(area->GetTransform());
        for (int i = 0; i < 4; ++i) {
            auto* wave = AddSkeleton(Ui("Wave" + std::to_string(i), area->GetTransform(), {}, {50, 50}), kWaveSkeleton);
            // Keeps the waves out of touch hit-testing, so the strikes depend on the pads alone,
            // wherever the waves have jumped.
            wave->SetRaycastTarget(false);
            waves->waves.emplace_back(wave);
        }
        drums = Made<DrumSystem>("DrumSystem", *root);
        for (int k = 0; k < 4; ++k) {
            // The pads are centred at x -300, -100, 100 and 300 and are 180 wide, which leaves a
            // 20 px gap between neighbours: a touch at one centre is over one pad only.
            auto* obj = Ui("Pad" + std::to_string(k), root->GetTransform(), PadAt(k), {180, 180});
            obj->AddComponent<engine::AudioSource>();
            auto* pad = Made<DrumButton>("DrumButton", *obj);
            pad->drumAnim = AddSkeleton(obj);
            // Counts every strike by the pad's index. A pad never struck has no key, so comparing
            // the whole map also shows that no other pad sounded.
            pad->OnTunePlayed.Add([this](DrumButton* p) { ++strikes[p->TuneIndex()]; });
            drums->tuneButtons.emplace_back(pad);
            drums->sounds.push_back(Clip("pad" + std::to_string(k), 2));
        }
        hint = MakeHint<HintTapController>(root->GetTransform());
        hint->targetPositions = {drums->tuneButtons[2]->GetTransform()};
        drums->hintTapController = hint;
        root->SetActive(true);
        Frames(1);
    }
    static engine::Vector2 PadAt(int k) { return {-300.0f + 200.0f * float(k), -300}; }
    static engine::Vector2 OverPad(int k) { return OnScreen(PadAt(k)); }
    DrumButton* Pad(int k) const { return drums->tuneButtons[size_t(k)].Get(); }

    DrumSystem* drums = nullptr;
    WavesController* waves = nullptr;
    HintTapController* hint = nullptr;
    std::map<int, int> strikes;
};

TEST_F(DrumsTest, ASlideStrikesEachPadOnceAndTheStrokesOverlap)
{
    MakeScene();
    InputSimulator::TouchDown(1, OverPad(0));
    Frames(1);
    EXPECT_EQ(strikes[0], 2) << "a press that begins on a pad is an entry and a press";
    // A frame here is 0.125 s (the 8 s wait below takes 64 frames), so a time under 0.2 s means
    // the pad's source is still at the start of its clip after both strikes.
    EXPECT_LT(Pad(0)->audioSource->Time(), 0.2f) << "one stroke heard";
    for (int k = 1; k < 4; ++k) {
        InputSimulator::TouchMove(1, OverPad(k));
        Frames(1);
    }
    InputSimulator::TouchUp(1);
    Frames(1);
    // The release adds no strike: pad 0 keeps its two from the press, and the pads reached by
    // sliding have one each.
    EXPECT_EQ(strikes, (std::map<int, int>{{0, 2}, {1, 1}, {2, 1}, {3, 1}}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Pad(k)->audioSource->IsPlaying()) << "pad " << k << " rings on its own source";
        EXPECT_EQ(Current(Pad(k)->drumAnim.Get()), "tap");
    }
    EXPECT_EQ(Pad(3)->audioSource->Clip(), drums->sounds[3]);

    // Four more frames add 0.5 s to the ringing clip, so a time below this one after the tap can
    // only come from a restart.
    Frames(4);
    const float rang = Pad(1)->audioSource->Time();
    Tap(OverPad(1));
    EXPECT_LT(Pad(1)->audioSource->Time(), rang) << "a ringing pad starts again";
    EXPECT_EQ(Current(Pad(1)->drumAnim.Get()), "tap");
    EXPECT_EQ(hub->entries.size(), 0u);
}

TEST_F(DrumsTest, TheWavesStartOneAfterAnotherAndJumpAboutInsideTheCanvas)
{
    MakeScene();
    // -1 marks a wave not yet seen playing "tap"; the first time it is seen replaces it and is
    // never overwritten.
    std::vector<float> started(4, -1);
    std::vector<int> jumps(4, 0);
    std::vector<engine::Vector2> last(4);
    float t = 0;
    // 80 frames of 0.125 s cover 10 s, enough for the last wave, which starts 3.75 s after the
    // first, to loop several times.
    for (int frame = 0; frame < 80; ++frame) {
        for (size_t i = 0; i < 4; ++i) {
            // MakeScene fills only the list of skeletons; this assertion checks that the
            // controller has derived their transforms from it before they are read.
            auto* rect = waves->wavesTr[i].Get();
            ASSERT_NE(rect, nullptr);
            const auto at = rect->AnchoredPosition();
            // The area is 800 x 400 and positions count from its centre, so the bounds are half of
            // each side.
            EXPECT_LE(std::abs(at.x), 400.0f);
            EXPECT_LE(std::abs(at.y), 200.0f);
            // The frame in which a wave starts only records the time. Position changes count from
            // the next frame on, so the placing of a wave before or at its start is not taken for
            // a jump.
            if (started[i] < 0 && Current(waves->waves[i].Get()) == "tap") started[i] = t;
            else if (started[i] >= 0 && !(at == last[i])) ++jumps[i];
            last[i] = at;
        }
        Frames(1);
        t += kDt;
    }
    ASSERT_GE(started[0], 0);
    // The gaps between starts grow by 0.625 s each time: 0.625, 1.25, then 1.875, which add up to
    // these offsets (5, 15 and 30 frames).
    const float expected[] = {0, 0.625f, 1.875f, 3.75f};
    for (size_t i = 0; i < 4; ++i) {
        // Times advance in whole frames, so a tolerance of half a frame asks for the exact frame.
        EXPECT_NEAR(started[i] - started[0], expected[i], kDt / 2) << "wave " << i;
        // About 10 s of 1 s loops for the first wave, fewer for the later ones.
        EXPECT_NEAR(jumps[i], int(10 - started[i] + started[0]), 1) << "wave " << i << " jumps at every loop";
    }
}

TEST_F(DrumsTest, TheOlderHandFinishesItsTapsWhenAPadIsStruck)
{
    MakeScene();
    // Runs at least one frame and returns how many it took for the hand to reach the wanted state.
    // After 200 frames it gives -1, which is outside every range expected below.
    auto framesUntil = [&](bool shown) {
        for (int i = 1; i <= 200; ++i) {
            Frames(1);
            if (hint->isHintActive == shown) return i;
        }
        return -1;
    };
    EXPECT_NEAR(framesUntil(true), 64, 1) << "8 s after the scene starts";
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), Pad(2)->GetTransform()->Position());
    // Three taps are 1.5 s, or 12 frames of 0.125 s.
    EXPECT_NEAR(framesUntil(false), 12, 1) << "three taps of 0.5 s";
    EXPECT_NEAR(framesUntil(true), 64, 1) << "again 8 s after it hid";
    Frames(4);
    Tap(OverPad(0));
    EXPECT_TRUE(hint->isHintActive) << "a stroke lets the hand finish its taps";
    const int hidden = framesUntil(false);
    // Of the 12 frames the hand is shown, 4 ran before the tap and the tap itself takes about 2,
    // which leaves 6.
    EXPECT_NEAR(hidden, 6, 1);
    EXPECT_NEAR(framesUntil(true), 64, 1) << "the hiding came after the stroke: counted from the hiding";
    framesUntil(false);
    Frames(16);
    Tap(OverPad(3));
    // The stroke comes 16 frames after the hiding. Counted from the hiding, only about 46 frames
    // would remain; 62 shows that the stroke restarted the wait.
    EXPECT_NEAR(framesUntil(true), 62, 1) << "a stroke after the hiding: counted from the stroke";
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8::test
