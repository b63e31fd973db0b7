// The strummed strings under real touches: a slide sounds each string once as the finger enters
// it, two fingers ring two strings, a chord reaches each string at its next touch (empty entries
// keep the plain clip), chord changes play the bubble, an initially selected button puts no chord
// in force, and the idle hand points at a string and goes at the next touch.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_cc1f535a/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_cc1f535a/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <map>

namespace GameContents::Gravenbolt_musical_instruments_cc1f535a::test {
namespace {

using engine::InputSimulator;

class StringsTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    // Four strings 150 px apart, three chord buttons above them; chord 1 leaves string 1 empty.
    void MakeScene(int initialChord = -1)
    {
        // Everything below is wired while the root is inactive; activating it last lets the game
        // start with its strings, clips and group in place.
        auto* root = SleepingRoot(MakeCanvas(), true);
        game = Made<Game>("Game", *root);
        for (int k = 0; k < 4; ++k) {
            auto* obj = Ui("String" + std::to_string(k), root->GetTransform(), StringAt(k), {100, 500});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::AudioSource>();
            auto* st = Made<StringButton>("StringButton", *obj);
            auto* glow = Ui("Glow", obj->GetTransform(), {}, {100, 500});
            // The glow has the same size as its string and lies over it, so as a raycast target it
            // could take the touches meant for the string.
            glow->AddComponent<engine::Image>()->SetRaycastTarget(false);
            st->playingImage = glow->GetComponent<engine::Image>();
            // Counts the strikes by string index; strings that never sound leave no key, so a
            // comparison of the whole map also rules out stray strikes.
            st->OnTunePlayed.Add([this](StringButton* s) { ++strikes[s->Index()]; });
            game->strings.emplace_back(st);
            game->defaultSound.push_back(Clip("plain" + std::to_string(k), 1));
        }
        for (int c = 0; c < 3; ++c) {
            ChordStringSounds chord;
            for (int k = 0; k < 4; ++k)
                chord.chordSounds.push_back(c == 1 && k == 1 ? nullptr : Clip("chord" + std::to_string(c) + std::to_string(k), 1));
            // The entry for string 1 in chord 1 is null but still present, which keeps the later
            // clips at their own string's index.
            game->chordSounds.push_back(chord);
        }
        game->bubbleSound = Clip("bubble", 0.5f);
        auto* groupObj = Ui("Chords", root->GetTransform(), {0, 350});
        auto* group = ToggleRow(*groupObj, "Chord", 3, -150, 150);
        // Set before the root is activated, so the group finds it during its own setup instead of
        // receiving it as a click.
        if (initialChord >= 0) group->initiallySelectedButton = group->buttons[size_t(initialChord)].Get();
        game->toggleGroup = group;
        hint = MakeHint<HintTapController>(root->GetTransform());
        game->hintController = hint;
        root->SetActive(true);
        Frames(1);
    }
    // Centres at x -225, -75, 75 and 225; with strings 100 wide there are 50 px gaps, so a touch
    // at a centre meets one string.
    static engine::Vector2 StringAt(int k) { return {-225.0f + 150.0f * float(k), -100}; }
    static engine::Vector2 OverString(int k) { return OnScreen(StringAt(k)); }
    StringButton* String(int k) const { return game->strings[size_t(k)].Get(); }
    engine::AudioSource* SourceOf(int k) const { return String(k)->audioSource.Get(); }
    // Invokes the click handler directly, without a touch and without running a frame, so its
    // effects can be checked at the very moment of the change.
    void ClickChord(int c) { game->toggleGroup->buttons[size_t(c)]->button->OnClick().Invoke(); }
    void TapString(int k) { Tap(OverString(k)); }
    bool BubblePlays() const
    {
        // Both parts are needed: the clip may stay assigned after the source has stopped.
        return game->audioSource->IsPlaying() && game->audioSource->Clip() == game->bubbleSound;
    }

    Game* game = nullptr;
    HintTapController* hint = nullptr;
    std::map<int, int> strikes;
};

TEST_F(StringsTest, ASlideSoundsEachStringOnceAsTheFingerEntersIt)
{
    MakeScene();
    InputSimulator::TouchDown(1, OverString(0));
    Frames(1);
    // The finger goes from centre to centre, one string per frame, so each move is one entry.
    for (int k = 1; k < 4; ++k) {
        InputSimulator::TouchMove(1, OverString(k));
        Frames(1);
    }
    EXPECT_EQ(strikes, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}})) << "a touch that begins on a string counts";
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(SourceOf(k)->IsPlaying()) << "every string rings on its own source";
    Frames(4);
    EXPECT_EQ(strikes[3], 1) << "resting on a string does not repeat it";
    const float rang = SourceOf(3)->Time();
    // The four resting frames of 0.125 s already give 0.5 s; a string that repeated under the
    // finger would show a smaller time.
    EXPECT_GT(rang, 0.4f);
    // Leaving for string 2 and coming back makes a second entry on string 3. String 2 sounds again
    // on the way, which is why only the count of string 3 is compared below.
    InputSimulator::TouchMove(1, OverString(2));
    Frames(1);
    InputSimulator::TouchMove(1, OverString(3));
    Frames(1);
    InputSimulator::TouchUp(1);
    EXPECT_EQ(strikes[3], 2);
    EXPECT_LT(SourceOf(3)->Time(), rang) << "entering again restarts its clip";
    EXPECT_GT(String(3)->playingImage->Color().a, 0.7f) << "and its glow";

    strikes.clear();
    // The sources still ring from the slide; stopping them makes the IsPlaying checks below speak
    // for the two new touches only.
    for (int k = 0; k < 4; ++k) SourceOf(k)->Stop();
    InputSimulator::TouchDown(1, OverString(0));
    // Both touches go down before the same frame under different ids, so they are handled together
    // as separate fingers.
    InputSimulator::TouchDown(2, OverString(2));
    Frames(1);
    InputSimulator::TouchUp(1);
    InputSimulator::TouchUp(2);
    Frames(1);
    EXPECT_EQ(strikes, (std::map<int, int>{{0, 1}, {2, 1}})) << "two fingers on two strings";
    EXPECT_TRUE(SourceOf(0)->IsPlaying());
    EXPECT_TRUE(SourceOf(2)->IsPlaying());
    EXPECT_EQ(hub->entries.size(), 0u) << "free play raises nothing on the hub";
}

TEST_F(StringsTest, AChordReachesEachStringAtItsNextTouch)
{
    MakeScene();
    TapString(0);
    EXPECT_EQ(SourceOf(0)->Clip(), game->defaultSound[0]) << "no chord in force at start";
    ClickChord(1);
    EXPECT_EQ(game->currentChordSoundsSet, 1);
    EXPECT_TRUE(BubblePlays());
    EXPECT_EQ(SourceOf(0)->Clip(), game->defaultSound[0]) << "a ringing string keeps its sound";
    // String 0 now takes its clip of chord 1, while string 1 meets the null entry and falls back
    // to its default clip.
    TapString(0);
    TapString(1);
    EXPECT_EQ(SourceOf(0)->Clip(), game->chordSounds[1].chordSounds[0]);
    EXPECT_EQ(SourceOf(1)->Clip(), game->defaultSound[1]) << "an empty entry keeps the plain clip";

    // From chord 1 to chord 2: the deselection and the selection both restart the bubble at once.
    Frames(2);
    ClickChord(2);
    EXPECT_EQ(game->currentChordSoundsSet, 2);
    EXPECT_TRUE(BubblePlays());
    // The two frames before the click had carried the bubble to about 0.25 s and none has run
    // since, so exactly 0 proves a restart and not a bubble left playing.
    EXPECT_FLOAT_EQ(game->audioSource->Time(), 0);
    EXPECT_FALSE(game->toggleGroup->buttons[1]->isSelected);
    TapString(1);
    EXPECT_EQ(SourceOf(1)->Clip(), game->chordSounds[2].chordSounds[1]);

    // Tapping the selected chord again clears it.
    game->audioSource->Stop();
    // The bubble was stopped first, so hearing it afterwards shows that a deselection on its own
    // plays it too.
    ClickChord(2);
    EXPECT_EQ(game->currentChordSoundsSet, -1);
    EXPECT_TRUE(BubblePlays());
    TapString(1);
    EXPECT_EQ(SourceOf(1)->Clip(), game->defaultSound[1]);
}

TEST_F(StringsTest, AnInitiallySelectedChordShowsButIsNotInForce)
{
    MakeScene(0);
    EXPECT_TRUE(game->toggleGroup->buttons[0]->isSelected);
    // The button is selected, yet the index is still -1 and no bubble plays: OnButtonSelected,
    // which would have set 0, was not called for the initial selection.
    EXPECT_EQ(game->currentChordSoundsSet, -1);
    EXPECT_FALSE(game->audioSource->IsPlaying()) << "no bubble";
    TapString(2);
    EXPECT_EQ(SourceOf(2)->Clip(), game->defaultSound[2]);
}

// A chord button past the chord list leaves the plain clips, with a log line.
TEST_F(StringsTest, AChordButtonWithoutAChordLeavesThePlainClips)
{
    MakeScene();
    // Only chord 0 remains while the row still has three buttons, so index 2 fails the bounds
    // check made at the click.
    game->chordSounds.resize(1);
    ClickChord(2);
    EXPECT_EQ(game->currentChordSoundsSet, -1);
    EXPECT_EQ(log->Count("no chord for button 2"), 1);
    TapString(3);
    EXPECT_EQ(SourceOf(3)->Clip(), game->defaultSound[3]);
}

TEST_F(StringsTest, TheIdleHandPointsAtAStringAndGoesAtTheNextTouch)
{
    MakeScene();
    // 63 frames are 7.875 s, and the two that follow bring the total to 8.125 s, so the checks
    // stand on either side of the 8 s wait.
    Frames(63);
    EXPECT_FALSE(hint->isHintActive);
    Frames(2);
    ASSERT_TRUE(hint->isHintActive) << "8 s without a sounded string";
    const auto at = hint->handAnim->GetTransform()->Position();
    bool onAString = false;
    // The scene gives the hint no targets of its own, and the test does not fix which string is
    // chosen: it accepts the exact position of any of the four.
    for (int k = 0; k < 4; ++k) onAString = onAString || String(k)->GetTransform()->Position() == at;
    EXPECT_TRUE(onAString);
    InputSimulator::TouchDown(1, OverString(1));
    Frames(1);
    EXPECT_FALSE(hint->isHintActive) << "a sounded string hides the hand at once";
    InputSimulator::TouchUp(1);
    // 60 frames are 7.5 s, short of a new 8 s wait counted from the touch, so the hand must still
    // be hidden.
    Frames(60);
    EXPECT_FALSE(hint->isHintActive);
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_cc1f535a::test
