// The tune player under real touches: a button pressed as the finger lands plays its tune once
// with the performer's matching animation, another button takes over, the buttons look
// unselected when the animation ends, and no hand shows while a tune plays.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_38729540/Register.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_38729540/TunePlayer.h"
#include "GameContents/kits/instrument_kit/tests/ModuleTest.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_38729540::test {
namespace {

// One simulated frame, so 20 frames make a second.
constexpr float kDt = 0.05f;

// Each tune's dance lasts one second.
const std::string kPerformer = BoardGameKit::test::RootSkeleton({
    {"tune-1", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 20}]})"},
    {"tune-2", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -20}]})"},
    {"tune-3", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.2, "y": 1.2}]})"},
});

// Builds a scene with three buttons, three clips and a performer, then drives it by simulated
// touches. The components are made through the registered type names, so the registration is
// exercised as well.
class TunePlayerTest : public InstrumentKit::test::InstrumentModuleFixture<&kTypePrefix, &Register> {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        auto* root = MakeScreen()->GetTransform();

        auto* obj = Ui("Tunes", root);
        // Kept inactive until everything is wired, because Start reads the group, the performer
        // and the hint and must find them set.
        obj->SetActive(false);
        obj->AddComponent<engine::AudioSource>();
        game = Make<Game>("Game", *obj);
        group = Make<ToggleGroup>("ToggleGroup", *obj);
        for (int i = 0; i < 3; ++i) {
            auto* b = Ui("Tune" + std::to_string(i), obj->GetTransform(), {-300.0f + 300.0f * float(i), -300}, {200, 200});
            b->AddComponent<engine::Image>();
            auto* button = Make<ToggleButton>("ToggleButton", *b);
            button->defaultState = Sprite("plain");
            button->selectedState = Sprite("lit");
            group->buttons.emplace_back(button);
            // Tune 1 lasts 3 s, longer than its one-second dance yet short enough for a test; the
            // others last 20 s and outlive the steps around them.
            game->musics.push_back(Clip("tune" + std::to_string(i), i == 1 ? 3.0f : 20.0f));
        }
        game->buttonsGroup = group;
        auto* performer = AddSkeleton(Ui("Performer", root, {0, 200}), kPerformer);
        // A looping animation is left running on purpose, so that the empty Dance() at the start
        // of the first test proves that Start cleared it.
        performer->GetAnimationState()->SetAnimation(0, "tune-3", true);
        game->anim = performer;
        game->hintController = hint = MakeHint<HintTapController>(root);
        obj->SetActive(true);
        Step(1, kDt);
        // Start fills in audio, so it can be read only after the object is active and has been
        // stepped.
        source = game->audio.Get();
    }
    void Press(int i)
    {
        // Button i sits at x = -300 + 300 * i from the screen's centre, which is at x = 800:
        // button 0 is touched at 500 and button 2 at 1100. The finger is down for one frame and up
        // for the next, so a press takes 0.1 s.
        engine::InputSimulator::TouchDown(1, {800.0f - 300.0f + 300.0f * float(i), 200});
        Step(1, kDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kDt);
    }
    // The name on track 0, or an empty string when the track holds no animation.
    std::string Dance() const
    {
        auto entry = game->anim->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    bool LooksSelected(int i) const
    {
        auto* b = group->buttons[size_t(i)].Get();
        // Either sign counts, so a false result means that both the flag and the lit picture are
        // gone.
        return b->isSelected || b->image->GetSprite() == b->selectedState;
    }

    Game* game = nullptr;
    ToggleGroup* group = nullptr;
    HintTapController* hint = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(TunePlayerTest, APressPlaysItsTuneOnceWithThePerformer)
{
    EXPECT_EQ(Dance(), "") << "the performer starts cleared";
    Press(0);
    EXPECT_EQ(source->Clip(), game->musics[0]);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(Dance(), "tune-1") << "button 0 dances the first tune";
    EXPECT_TRUE(LooksSelected(0));

    // After 0.3 s the first dance is still under way, so button 0 loses its lit look through the
    // takeover and not through the end of its animation.
    Step(6, kDt);
    Press(1);
    EXPECT_EQ(source->Clip(), game->musics[1]) << "the first tune stopped, the second plays";
    // The press steps two frames, so the accepted range of about 0 to 0.1 s shows that the second
    // clip began with this press.
    EXPECT_NEAR(source->Time(), kDt, kDt + 1e-3f);
    EXPECT_EQ(Dance(), "tune-2");
    EXPECT_FALSE(LooksSelected(0));

    // About 1.2 s passes the end of the one-second dance but stays well within the 3 s tune.
    Step(int(1.2f / kDt), kDt);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LooksSelected(i)) << "the dance ended: button " << i << " looks plain";
    EXPECT_TRUE(source->IsPlaying()) << "the tune is longer than its dance and plays on";
    const float before = source->Time();
    // The ended dance has reset the buttons, so the same button can be selected again without
    // another press in between.
    Press(1);
    EXPECT_LT(source->Time(), before) << "pressed again, the tune starts over";
    EXPECT_EQ(Dance(), "tune-2");
}

TEST_F(TunePlayerTest, NoHandWhileATunePlays)
{
    Press(0);
    bool shown = false;
    // Ends because the clip does not loop; 20 s at 0.05 s a frame is about 400 steps. The flag
    // gathers every frame, so even a brief showing would be caught.
    while (source->IsPlaying()) {
        Step(1, kDt);
        shown = shown || hint->isHintActive;
    }
    EXPECT_FALSE(shown) << "the twenty-second tune keeps the hand away";
    // The idle time kept counting while the tune played: the hand comes within 8 s of its end.
    for (int f = 0; f < int(8.1f / kDt) && !shown; ++f) {
        Step(1, kDt);
        shown = hint->isHintActive;
    }
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_38729540::test
