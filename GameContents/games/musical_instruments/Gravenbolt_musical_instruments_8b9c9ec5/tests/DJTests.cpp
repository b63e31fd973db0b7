// The disc-jockey panel in a scene made in code: a pad's wave over the other eight in its own
// order and timing, the sector a press on the disk plays (always one of the clips), the disk
// rocking for its clip and ignoring presses meanwhile, the loops one at a time, and the idle
// hand that a press sends away.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DJPanel.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DiskController.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/MusicController.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/Register.h"
#include "GameContents/kits/instrument_kit/tests/ModuleTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5::test {
namespace {

// One simulated frame in seconds: 40 steps make one second, and 0.4 s falls on step 16.
constexpr float kDt = 0.025f;

// Compares all four channels with a tolerance of 0.01. Resting colours of neighbouring pads differ
// by 0.1 in red, so two pads are not mistaken for each other.
bool Near(engine::Color a, engine::Color b)
{
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

// Supplies a camera, a screen root and builders for the panel and the disk. Each test builds just
// the part it needs, then moves time on by hand with Step.
class DJTest : public InstrumentKit::test::InstrumentModuleFixture<&kTypePrefix, &Register> {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        auto* camObj = engine::SceneObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camObj->GetTransform()->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Half the view's height, so the view is 10 units tall. At 100 px per unit the tests can
        // turn screen pixels into world offsets from the centre.
        camera->SetOrthographicSize(5);
        root = MakeScreen(engine::RenderMode::ScreenSpaceCamera, camera)->GetTransform();
        engine::AudioSystem::Get().StartRecording();
    }
    // Red rises with the index, so a pad restored to another pad's colour would fail the
    // comparison.
    static engine::Color Resting(int k) { return {0.1f * float(k), 0.2f, 0.3f, 1}; }

    // Nine pads in a 3 x 3 grid, one flash colour.
    DJPanel* MakePanel()
    {
        auto* obj = Ui("Panel", root);
        // The panel stays inactive until its lists are filled, so that it starts with all nine
        // pads, colours and sounds in place. The single step after activation lets it start.
        obj->SetActive(false);
        auto* panel = Make<DJPanel>("DJPanel", *obj);
        for (int k = 0; k < DJPanel::PADS; ++k) {
            // Pads run left to right, then top to bottom: pad 5 has column 2 and row 1, which puts
            // it at (200, 0).
            auto* padObj = Ui("Pad" + std::to_string(k), obj->GetTransform(),
                              {-200.0f + 200.0f * float(k % 3), 200.0f - 200.0f * float(k / 3)}, {180, 180});
            auto* pad = Make<DJButton>("DJButton", *padObj);
            pad->image = padObj->AddComponent<engine::Image>();
            panel->buttons.emplace_back(pad);
            panel->defaultColors.push_back(Resting(k));
            panel->sounds.push_back(Clip("pad" + std::to_string(k), 1));
        }
        panel->targetColors = {flash};
        panel->hintTapController = hint = MakeHint<HintTapController>(obj->GetTransform());
        obj->SetActive(true);
        Step(1, kDt);
        return panel;
    }
    // The touch area with its turning disk in the middle of the screen, 400 px (4 units) wide.
    DiskController* MakeDisk(int clips)
    {
        auto* area = Ui("DiskArea", root, {}, {400, 400});
        area->AddComponent<engine::Image>();
        area->AddComponent<engine::AudioSource>();
        auto* visual = Ui("Disk", area->GetTransform(), {}, {400, 400});
        // The picture lies over the touch area as its child. Without this it would be a raycast
        // target itself and could take the press meant for the area.
        visual->AddComponent<engine::Image>()->SetRaycastTarget(false);
        auto* disk = Make<DiskController>("DiskController", *area);
        disk->camera = camera;
        disk->diskTransform = visual->GetTransform();
        for (int s = 0; s < clips; ++s) disk->sounds.push_back(Clip("sector" + std::to_string(s), 1));
        Step(1, kDt);
        return disk;
    }
    // A press and release last one step each, so every tap moves the scene on by 0.05 s. Timing in
    // the disk test has to count that.
    void TapAt(engine::Vector2 screen)
    {
        engine::InputSimulator::TouchDown(1, screen);
        Step(1, kDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kDt);
    }
    // The signed turn by the shorter way, within -180 to 180 degrees. From 359 to 1 the difference
    // is -358, which comes out as 2, so crossing zero doesn't spoil a measurement.
    static float Turned(float from, float to) { return std::remainder(to - from, 360.0f); }

    engine::Camera* camera = nullptr;
    engine::Transform* root = nullptr;
    HintTapController* hint = nullptr;
    const engine::Color flash{1, 0, 1, 1};
};

// Presses the middle pad and samples every other pad for one second. For each it records when the
// colour first changes and whether the flash colour is reached, then checks both against the pad's
// place in the wave.
TEST_F(DJTest, APadSoundsAndSendsItsWaveOverTheOtherEight)
{
    auto* panel = MakePanel();
    for (int k = 0; k < DJPanel::PADS; ++k) ASSERT_TRUE(Near(panel->buttons[size_t(k)]->image->Color(), Resting(k)));
    auto* pressed = panel->buttons[4].Get();
    pressed->OnClicked();
    EXPECT_EQ(engine::AudioSystem::Get().StartedCount("pad4"), 1);
    EXPECT_TRUE(Near(pressed->image->Color(), engine::Color::White()));

    std::map<int, float> lit;    // the first time each pad left its resting colour
    std::map<int, bool> flashed; // whether it reached the flash colour
    for (int f = 1; f <= 40; ++f) {
        Step(1, kDt);
        const float t = float(f) * kDt;
        for (int k = 0; k < DJPanel::PADS; ++k) {
            if (k == 4) continue;
            const auto c = panel->buttons[size_t(k)]->image->Color();
            // The count check keeps the first change only; later frames of the same flash must not
            // overwrite the start time.
            if (!lit.count(k) && !Near(c, Resting(k))) lit[k] = t;
            if (Near(c, flash)) flashed[k] = true;
        }
        // Matches frame 16 alone. The tolerance is needed because the time is a float product and
        // may not equal 0.4 exactly.
        if (std::abs(t - 0.4f) < 1e-4f) { EXPECT_TRUE(Near(pressed->image->Color(), engine::Color::White())) << "white holds"; }
    }
    const auto& row = DJPanel::randomizer[4];
    // Pins the order for pad 4 and shows that the row holds the other eight pads once each,
    // without pad 4 itself.
    ASSERT_EQ(row, (std::array<int, 8>{3, 5, 0, 2, 6, 8, 1, 7}));
    for (size_t i = 0; i < row.size(); ++i) {
        const float delay = float(i) * DJPanel::WAVE_STEP;
        ASSERT_TRUE(lit.count(row[i])) << "pad " << row[i];
        // Sampling happens once per step, so a flash due at a given delay may be seen up to one
        // step late. The small extra margin on both sides absorbs float rounding.
        EXPECT_GT(lit[row[i]], delay - 1e-4f) << "pad " << row[i] << " waits its turn";
        EXPECT_LE(lit[row[i]], delay + kDt + 1e-4f) << "pad " << row[i];
        EXPECT_TRUE(flashed[row[i]]) << "pad " << row[i] << " shows the flash colour";
    }
    for (int k = 0; k < DJPanel::PADS; ++k)
        EXPECT_TRUE(Near(panel->buttons[size_t(k)]->image->Color(), Resting(k))) << "pad " << k << " rests again";
}

// The second press comes 0.1 s after the first, while the first wave is still running. Pads caught
// in mid-flash must return to their configured resting colours, not to whatever colour they had
// when the second wave reached them.
TEST_F(DJTest, QuickPressesOverlapTheirSoundsAndRestartTheFlashes)
{
    auto* panel = MakePanel();
    panel->buttons[0]->OnClicked();
    Step(4, kDt);
    panel->buttons[8]->OnClicked();
    EXPECT_EQ(engine::AudioSystem::Get().StartedCount("pad0"), 1);
    EXPECT_EQ(engine::AudioSystem::Get().StartedCount("pad8"), 1);
    Step(40, kDt);
    for (int k = 0; k < DJPanel::PADS; ++k)
        EXPECT_TRUE(Near(panel->buttons[size_t(k)]->image->Color(), Resting(k))) << "pad " << k << " rests again";
}

TEST_F(DJTest, TheIdleHandComesAfterEightSecondsAndAPressSendsItAway)
{
    auto* panel = MakePanel();
    // The 0.2 s beyond eight seconds leaves room for the conversion to int, which cuts off any
    // fraction of a step.
    Step(int(8.2f / kDt), kDt);
    ASSERT_TRUE(hint->isHintActive) << "the hand points at a pad";
    panel->buttons[2]->OnClicked();
    EXPECT_FALSE(hint->isHintActive) << "a press hides the hand at once";
    EXPECT_FLOAT_EQ(hint->timer, 0);
}

// The expected values fit an angle that grows counter-clockwise from the left: lower left 45,
// lower right 135, upper right 225, upper left 315 degrees. With four clips of 90 degrees these
// give sectors 0 to 3. Exactly left counts as 360, where 360 / 90 = 4 is held to the last index,
// 3. With seven clips the width is the whole number 51, so 180 degrees gives 3.
TEST_F(DJTest, TheSectorIsAlwaysOneOfTheClips)
{
    struct Case {
        engine::Vector2 point;
        int clips;
        int sector;
        const char* what;
    };
    const Case cases[] = {
        {{-1, -1}, 4, 0, "lower left"},
        {{1, -1}, 4, 1, "lower right"},
        {{1, 1}, 4, 2, "upper right"},
        {{-1, 1}, 4, 3, "upper left"},
        {{-1, -0.0001f}, 4, 0, "just below the left"},
        {{-1, 0}, 4, 3, "exactly left, 360 degrees: the last clip, not past it"},
        {{-1, 0.0001f}, 7, 6, "seven clips of 51 degrees leave 357 to 360 to the last"},
        {{1, 0}, 7, 3, "the right at 180 degrees with seven clips"},
        {{0, -1}, 1, 0, "a single clip"},
        {{-1, 0}, 400, 360, "more clips than degrees: one degree each, never a division by 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(DiskController::SectorOf({0, 0}, c.point, c.clips), c.sector) << c.what;
    // With no clips there is no valid index, so the result is -1 rather than 0.
    EXPECT_EQ(DiskController::SectorOf({0, 0}, {1, 1}, 0), -1) << "no clips, no sector";
}

// Follows the disk through its whole cycle: idle turning, a press, rocking while the clip plays,
// turning again, and a new press. The steps build on each other, so moving one shifts the times of
// those after it.
TEST_F(DJTest, APressOnTheDiskPlaysItsSectorAndRocksForTheClip)
{
    auto* disk = MakeDisk(4);
    auto* visual = disk->diskTransform.Get();
    const float before = visual->EulerAngles().z;
    Step(10, kDt);
    // Ten degrees a second for 0.25 s is 2.5 degrees, negative because the turn is clockwise.
    EXPECT_NEAR(Turned(before, visual->EulerAngles().z), -10 * 10 * kDt, 0.01f) << "the disk turns clockwise";

    TapAt({700, 400}); // one unit left of and below the centre
    auto* source = disk->audioSource.Get();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(disk->isTouching);
    EXPECT_EQ(source->Clip()->Name(), "sector0");
    EXPECT_TRUE(source->IsPlaying());
    // Upper left of the centre at (800, 500), which would be sector 3 if the press were accepted.
    TapAt({700, 600});
    EXPECT_EQ(engine::AudioSystem::Get().StartedCount("sector3"), 0) << "a press while the disk rocks is ignored";

    const float rockFrom = visual->EulerAngles().z;
    // Both extremes are kept relative to the first sample, so their difference gives the full
    // swing wherever in the rock the sampling began. Samples can miss the turning points, hence a
    // lower bound of 10 for a swing of 12 degrees.
    float least = 0, most = 0;
    for (int f = 0; f < 20; ++f) {
        Step(1, kDt);
        least = std::min(least, Turned(rockFrom, visual->EulerAngles().z));
        most = std::max(most, Turned(rockFrom, visual->EulerAngles().z));
    }
    EXPECT_GT(most - least, 10) << "the disk rocks back and forth over 12 degrees";
    EXPECT_LT(most - least, 12.5f);
    // The two taps, the 20 sampled frames and these 40 steps add up to 1.6 s, well past the
    // one-second clip.
    Step(int(1 / kDt), kDt);
    EXPECT_FALSE(disk->isTouching) << "the rocking ends with the clip";
    const float stood = visual->EulerAngles().z;
    Step(4, kDt);
    EXPECT_NEAR(Turned(stood, visual->EulerAngles().z), -10 * 4 * kDt, 0.01f) << "the disk turns on from where it stands";

    TapAt({900, 600});
    EXPECT_EQ(source->Clip()->Name(), "sector2");
}

TEST_F(DJTest, OneLoopPlaysAtATime)
{
    auto* obj = Ui("Loops", root);
    // The clips and the group are assigned while the object sleeps, so the controller finds both
    // when it starts.
    obj->SetActive(false);
    obj->AddComponent<engine::AudioSource>();
    auto* music = Make<MusicController>("MusicController", *obj);
    auto* group = ToggleRow(*obj, "Loop", 2, -100, 200);
    for (int i = 0; i < 2; ++i) music->musicClips.push_back(Clip("loop" + std::to_string(i), 3));
    music->musicGroup = group;
    obj->SetActive(true);
    Step(1, kDt);
    auto* source = music->audio.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsPlaying()) << "no loop chosen in the scene";
    // Invokes the button's click event directly, so no pointer position or raycast takes part in
    // this test.
    auto click = [&](int i) { group->buttons[size_t(i)]->button->OnClick().Invoke(); };
    click(0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    // One second into a three-second loop, so a playing time of 0 after the next click can only
    // come from a restart.
    Step(40, kDt);
    click(1);
    EXPECT_EQ(source->Clip(), music->musicClips[1]);
    EXPECT_NEAR(source->Time(), 0, 1e-4f) << "the new loop starts from its beginning";
    EXPECT_TRUE(source->IsPlaying());
    click(1);
    EXPECT_FALSE(source->IsPlaying()) << "the playing loop's own button stops it";
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5::test
