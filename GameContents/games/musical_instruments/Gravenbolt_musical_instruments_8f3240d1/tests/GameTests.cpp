// The guitar under real touches: a press taps its button and plays the button's whole tune on
// the game's one source, a press during a tune cuts it, and the idle hand stays away while a
// tune plays and comes the next time the idle timer runs out after it.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8f3240d1/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8f3240d1/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_8f3240d1::test {
namespace {

class GuitarTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    // Three buttons 200 px apart with tunes of `tuneSeconds`.
    void MakeScene(float tuneSeconds)
    {
        auto* root = SleepingRoot(MakeCanvas(), true);
        game = Made<Game>("Game", *root);
        for (int k = 0; k < 3; ++k) {
            auto* obj = Ui("Button" + std::to_string(k), root->GetTransform(), ButtonAt(k), {180, 180});
            auto* skeleton = AddSkeleton(obj);
            auto* btn = Made<GuitarButton>("GuitarButton", *obj);
            btn->drumAnim = skeleton;
            game->buttons.emplace_back(btn);
            game->musics.push_back(Clip("tune" + std::to_string(k), tuneSeconds));
        }
        hint = MakeHint<HintTapController>(root->GetTransform());
        game->hintController = hint;
        root->SetActive(true);
        Frames(1);
    }
    static engine::Vector2 ButtonAt(int k) { return {-200.0f + 200.0f * float(k), 0}; }
    void Press(int k) { Tap(OnScreen(ButtonAt(k))); }
    std::string Animation(int k) const
    {
        auto entry = game->buttons[size_t(k)]->drumAnim->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "none";
    }

    Game* game = nullptr;
    HintTapController* hint = nullptr;
};

TEST_F(GuitarTest, APressTapsAndPlaysItsTuneAndAnotherPressCutsIt)
{
    MakeScene(3);
    EXPECT_EQ(Animation(1), "none");
    Press(1);
    EXPECT_EQ(Animation(1), "tap");
    auto* audio = game->audio.Get();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsPlaying());
    EXPECT_EQ(audio->Clip(), game->musics[1]);
    EXPECT_FALSE(audio->Loop());
    Frames(8);
    EXPECT_EQ(Animation(1), "tap") << "one tap, nothing follows";
    EXPECT_GT(audio->Time(), 0.9f);
    Press(2);
    EXPECT_EQ(audio->Clip(), game->musics[2]) << "the tune in progress is cut";
    EXPECT_LT(audio->Time(), 0.2f) << "the new one starts from its beginning";
    EXPECT_EQ(hub->entries.size(), 0u);
}

TEST_F(GuitarTest, NoHandWhileATunePlaysAndTheNextRunOfTheTimerAfterIt)
{
    MakeScene(20);
    Press(0); // 0.25 s
    int shownAt = -1;
    for (int frame = 1; frame <= 260 && shownAt < 0; ++frame) {
        Frames(1);
        if (hint->isHintActive) shownAt = frame;
    }
    // The tune ends about 20 s after the press; the timer, zeroed at 8 s and 16 s, runs out at 24 s.
    EXPECT_NEAR(shownAt * kDt, 24.0f, 0.5f);
    EXPECT_FALSE(game->audio->IsPlaying());
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_8f3240d1::test
