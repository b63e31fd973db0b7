// The strings with two sound banks under real touches: the strings start on their plain clips,
// a chord or a bank change hands every string its new clip at once (a ringing string finishes
// its sound), the switch slides its knob, clicks and re-dresses the chord buttons, and the odd
// starting chord index makes a first flip put chord 0 of the other bank on the strings.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_e877a543::test {
namespace {

using engine::AudioClipPtr;
using engine::InputSimulator;

// The knob's two resting places, either side of the switch's middle, so a knob caught between them
// must be sliding.
constexpr float kOffX = -40;
constexpr float kOnX = 40;

// Builds the whole scene in code, with every clip named after its bank, chord and string, so that
// a test can compare plain lists of names.
class BanksTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    // "<bank><chord><string>" for chord clips, "<bank>plain<string>" for the plain ones.
    AudioClipPtr Named(const std::string& name)
    {
        // Looking up a new name adds an empty entry, which is then filled; asking again returns
        // the same clip.
        auto& clip = clips[name];
        if (!clip) clip = Clip(name, 1);
        return clip;
    }
    static std::string Bank(bool on) { return on ? "on" : "off"; }
    // Three strings, three chord buttons (chord 1 leaves string 0 empty), the switch off.
    void MakeScene(bool initiallyOn = false)
    {
        // The root sleeps until everything is wired, so that Start sees the complete scene once it
        // is woken.
        auto* root = SleepingRoot(MakeCanvas(), true);
        game = Made<Game>("Game", *root);
        for (int k = 0; k < 3; ++k) {
            auto* obj = Ui("String" + std::to_string(k), root->GetTransform(), StringAt(k), {100, 500});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::AudioSource>();
            game->strings.emplace_back(Made<StringButton>("StringButton", *obj));
        }
        // Fills both banks alike, so only the prefix differs: string 1 in chord 2 is "off21" in
        // one and "on21" in the other.
        for (bool on : {false, true}) {
            std::vector<AudioClipPtr> plain;
            std::vector<ChordStringSounds> chords;
            for (int k = 0; k < 3; ++k) plain.push_back(Named(Bank(on) + "plain" + std::to_string(k)));
            for (int c = 0; c < 3; ++c) {
                ChordStringSounds chord;
                // The one empty entry, chord 1 on string 0, exercises the fallback to the plain
                // clip.
                for (int k = 0; k < 3; ++k)
                    chord.chordSounds.push_back(c == 1 && k == 0 ? nullptr
                                                                 : Named(Bank(on) + std::to_string(c) + std::to_string(k)));
                chords.push_back(chord);
            }
            (on ? game->defaultSoundON : game->defaultSoundOFF) = plain;
            (on ? game->chordSounds_ON : game->chordSounds_OFF) = chords;
        }
        game->bubbleSound = Clip("bubble", 0.5f);

        auto* swObj = Ui("Switch", root->GetTransform(), {500, 350}, {160, 80});
        swObj->AddComponent<engine::Image>();
        sw = Made<Switcher>("Switcher", *swObj);
        sw->image = swObj->GetComponent<engine::Image>();
        // Starts at x 0, which is neither resting place, so Init has to move it. The odd height of
        // 7 shows later that y is left alone.
        auto* knob = Ui("Knob", swObj->GetTransform(), {0, 7}, {60, 60});
        sw->switcher = static_cast<engine::RectTransform*>(knob->GetTransform());
        sw->offAnchoredX = kOffX;
        sw->onAnchoredX = kOnX;
        sw->spriteOn = SpriteOf("switchOn");
        sw->spriteOff = SpriteOf("switchOff");
        sw->initialState = initiallyOn;
        sw->switchSound = Clip("click", 0.2f);
        game->switcher = sw;

        auto* groupObj = Ui("Chords", root->GetTransform(), {0, 350});
        group = ToggleRow(*groupObj, "Chord", 3, -150, 150);
        // Gives each button a rest and a pressed sprite for either state of the switch, so each of
        // the four lists ends up with three entries.
        for (int c = 0; c < 3; ++c) {
            for (bool on : {false, true}) {
                (on ? group->defaultStates_ON : group->defaultStates_OFF).push_back(SpriteOf(Bank(on) + "rest"));
                (on ? group->pressedStates_ON : group->pressedStates_OFF).push_back(SpriteOf(Bank(on) + "pressed"));
            }
        }
        // The buttons watch the same switch as the game, so a single flip changes both sounds and
        // looks.
        group->switcher = sw;
        game->toggleGroup = group;
        hint = MakeHint<HintTapController>(root->GetTransform());
        game->hintController = hint;
        root->SetActive(true);
        // The first frame runs Start, which sets up the switch and hands out the plain clips.
        Frames(1);
    }
    // Strings stand at x -150, 0 and 150; being 100 wide, they leave gaps of 50, so a tap touches
    // just one.
    static engine::Vector2 StringAt(int k) { return {-150.0f + 150.0f * float(k), -100}; }
    StringButton* String(int k) const { return game->strings[size_t(k)].Get(); }
    void TapString(int k) { Tap(OnScreen(StringAt(k))); }
    // Raises the click directly, unlike TapString, which goes through a touch on the screen.
    void ClickChord(int c) { group->buttons[size_t(c)]->button->OnClick().Invoke(); }
    // Every string's next clip, as names.
    std::vector<std::string> Next() const
    {
        // Reads the clip that each string will play next, which can differ from the one still
        // sounding in its audio source.
        std::vector<std::string> out;
        for (auto& st : game->strings) out.push_back(st->currentAudioClip ? st->currentAudioClip->Name() : "none");
        return out;
    }
    float KnobX() const { return sw->switcher->AnchoredPosition().x; }

    Game* game = nullptr;
    Switcher* sw = nullptr;
    ToggleGroup* group = nullptr;
    HintTapController* hint = nullptr;
    std::map<std::string, AudioClipPtr> clips;
};

using Names = std::vector<std::string>;

TEST_F(BanksTest, TheStringsStartPlainAndAFirstFlipGivesChordZeroOfTheOtherBank)
{
    MakeScene();
    EXPECT_FALSE(sw->IsTurnedOn());
    EXPECT_FLOAT_EQ(KnobX(), kOffX);
    EXPECT_EQ(Next(), (Names{"offplain0", "offplain1", "offplain2"}));
    TapString(1);
    EXPECT_EQ(String(1)->audioSource->Clip()->Name(), "offplain1");
    EXPECT_EQ(game->currentChordIndex, 0) << "the index points at chord 0 though no button is selected";
    // The flip looks up index 0 in the new bank and finds a chord there, so the strings leave
    // their plain clips without any chord button having been pressed.
    sw->OnClicked();
    EXPECT_EQ(Next(), (Names{"on00", "on01", "on02"}));
    EXPECT_EQ(String(1)->audioSource->Clip()->Name(), "offplain1") << "the ringing string finishes its sound";
    EXPECT_EQ(hub->entries.size(), 0u);
}

TEST_F(BanksTest, AFlipKeepsTheChordSlidesTheKnobClicksAndRedressesTheButtons)
{
    MakeScene();
    ClickChord(2);
    EXPECT_EQ(Next(), (Names{"off20", "off21", "off22"}));
    EXPECT_EQ(group->buttons[2]->image->GetSprite()->Name(), "offpressed");
    // Counted after the chord press, so the difference below comes from the flip alone.
    const int sounds = engine::SoundManager::AudioCount();
    sw->OnClicked();
    EXPECT_TRUE(sw->IsTurnedOn());
    EXPECT_EQ(engine::SoundManager::AudioCount(), sounds + 1) << "the switch sound";
    EXPECT_EQ(sw->image->GetSprite(), sw->spriteOn);
    // The index stays 2 across the flip, so the same chord is taken from the other bank.
    EXPECT_EQ(Next(), (Names{"on20", "on21", "on22"}));
    EXPECT_TRUE(group->buttons[2]->isSelected) << "the chord buttons keep their selection";
    EXPECT_EQ(group->buttons[2]->image->GetSprite()->Name(), "onpressed");
    EXPECT_EQ(group->buttons[0]->image->GetSprite()->Name(), "onrest");
    // One frame must land partway and two more must finish the slide, so this depends on the frame
    // length used by the fixture.
    Frames(1);
    EXPECT_GT(KnobX(), kOffX);
    EXPECT_LT(KnobX(), kOnX) << "the knob slides over 0.3 s";
    Frames(2);
    EXPECT_FLOAT_EQ(KnobX(), kOnX);
    EXPECT_FLOAT_EQ(sw->switcher->AnchoredPosition().y, 7) << "only x moves";
}

TEST_F(BanksTest, ChordsApplyToEveryStringAtOnce)
{
    MakeScene();
    ClickChord(0);
    EXPECT_TRUE(game->audioSource->IsPlaying());
    EXPECT_EQ(game->audioSource->Clip(), game->bubbleSound);
    // Moving from chord 0 to chord 1 reports a deselection, then a selection. In the reverse order
    // the index would end at -1 instead of 1.
    ClickChord(1);
    EXPECT_EQ(game->currentChordIndex, 1);
    EXPECT_EQ(Next(), (Names{"offplain0", "off11", "off12"})) << "an empty entry gives the plain clip";
    EXPECT_FLOAT_EQ(game->audioSource->Time(), 0) << "deselection and selection restart one bubble";

    // Clearing the chord, then flipping: the other bank's plain clips.
    ClickChord(1);
    EXPECT_EQ(game->currentChordIndex, -1);
    EXPECT_EQ(Next(), (Names{"offplain0", "offplain1", "offplain2"}));
    // With the index at -1 there is no chord to look up, so the flip changes only which plain
    // clips are used.
    sw->OnClicked();
    EXPECT_EQ(Next(), (Names{"onplain0", "onplain1", "onplain2"}));
    TapString(2);
    EXPECT_EQ(String(2)->audioSource->Clip()->Name(), "onplain2");
}

// A bank with fewer chords than buttons: the missing chord plays the plain clips, with a log line.
TEST_F(BanksTest, AChordMissingFromABankGivesThePlainClips)
{
    MakeScene(true);
    EXPECT_EQ(group->buttons[0]->image->GetSprite()->Name(), "onrest") << "the on look from the start";
    // Shrinks the bank not in use. The game works on copies taken at each flip, so the shorter
    // list counts only from the next one.
    game->chordSounds_OFF.resize(1);
    ClickChord(2);
    EXPECT_EQ(Next(), (Names{"on20", "on21", "on22"}));
    // Index 2 is now past the end of a list of one, so the strings get the plain clips of the bank
    // just switched to.
    sw->OnClicked();
    EXPECT_EQ(Next(), (Names{"offplain0", "offplain1", "offplain2"}));
    // A flip looks the chord up once, hence a single log line.
    EXPECT_EQ(log->Count("no chord 2 in this bank"), 1);
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_e877a543::test
