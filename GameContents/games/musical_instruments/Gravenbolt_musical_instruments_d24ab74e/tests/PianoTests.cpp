// The dancing piano in a scene made in code, under real touches: a key locked for half a second
// after it sounds, the eight dances in turn on the characters of the pressed keys with their
// lamps, the character buttons acting as their keys, and the character sets swapped with their
// notes and the selector's sound.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Piano.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e::test {
namespace {

// "idle" of 1 s and eight dances of 0.5 s.
std::string DancerSkeleton()
{
    // The pieces are joined by hand, so the braces must balance. This part leaves the "animations"
    // object open, each dance below brings its own leading comma and closes itself, and the return
    // adds the last two braces.
    std::string json = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "slots": [], "animations": {)"
                       R"("idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.05, "y": 1}]}}})";
    // Gives "move01" to "move08". The zero is part of the literal, so the names hold only for
    // single digits. Each dance turns the root to 10 * n degrees, for example 30 for "move03".
    for (int n = 1; n <= 8; ++n)
        json += R"(, "move0)" + std::to_string(n) +
                R"(": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": )" +
                std::to_string(10 * n) + "}]}}}";
    return json + "}}";
}

// Builds the whole piano in code. MakeScene must run first in each test, because the helpers below
// read the piano, the sprites and the group that it sets.
class DancingPianoTest : public InstrumentKit::test::InstrumentModuleScene<&kTypePrefix, &Register> {
protected:
    // The skeleton data is read once per test, before MakeScene, since each character and lamp
    // made there shares it.
    void SetUp() override
    {
        ModuleFixture::SetUp();
        dancer = engine::SkeletonData::FromJson(DancerSkeleton(), "dancer");
    }
    // The data asset goes in before Initialize, which needs it to build the animation state that
    // Playing reads. Raycasts are off so that a skeleton drawn over a key cannot take the touch
    // meant for it.
    engine::SkeletonGraphic* Skeleton(engine::SceneObject* obj)
    {
        auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataAsset(dancer);
        skeleton->SetRaycastTarget(false);
        skeleton->Initialize(true);
        return skeleton;
    }
    // Reads the rest and pressed sprites, so MakeScene has to create them before the first key.
    // Character buttons are made here too, as they are the same component in another place.
    PianoTuneButton* Key(const std::string& name, engine::Transform* parent, engine::Vector2 at)
    {
        auto* obj = Ui(name, parent, at, {200, 200});
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::AudioSource>();
        auto* key = Made<PianoTuneButton>("PianoTuneButton", *obj);
        key->defaultState = rest;
        key->pressedState = pressed;
        return key;
    }

    // Three keys in the screen's lower half, the character buttons above them, two sets of
    // three characters with three notes each, a lamp per key, two selector buttons (the second
    // initially selected unless `initial` says otherwise).
    void MakeScene(int initial = 1)
    {
        // The root stays asleep while its lists are filled and is switched on as the last step.
        // Woken earlier, the piano could start on empty lists.
        auto* root = SleepingRoot(MakeCanvas());
        auto* r = root->GetTransform();
        piano = root->AddComponent<Piano>();
        rest = SpriteOf("rest");
        pressed = SpriteOf("pressed");
        for (int i = 0; i < 3; ++i) {
            // Keys are 200 wide and 200 apart, so they stand edge to edge at x -200, 0 and 200.
            piano->tuneButtons.emplace_back(Key("Key" + std::to_string(i), r, {-200.0f + 200.0f * float(i), -300}));
            piano->charactersButtons.emplace_back(Key("Dancer" + std::to_string(i), r, {-200.0f + 200.0f * float(i), 100}));
            auto* lamp = Made<Podium>("Podium", *Ui("Lamp" + std::to_string(i), r));
            lamp->lampAnim = Skeleton(lamp->GetSceneObject());
            piano->podiums.emplace_back(lamp);
        }
        for (int set = 0; set < 2; ++set) {
            auto* setObj = Ui("Set" + std::to_string(set), r);
            auto* controller = Made<CharactersController>("CharactersController", *setObj);
            // Character i and note i are added in the same pass, because both are looked up by the
            // index of the pressed key.
            for (int i = 0; i < 3; ++i) {
                auto* obj = Ui("Character" + std::to_string(set) + std::to_string(i), setObj->GetTransform());
                Skeleton(obj);
                controller->characters.emplace_back(Made<Character>("Character", *obj));
                controller->audioClips.push_back(Clip("set" + std::to_string(set) + "note" + std::to_string(i), 2));
            }
            piano->characterControllers.emplace_back(controller);
        }
        auto* selectorObj = Ui("Selector", r, {0, 400});
        selectorObj->AddComponent<engine::AudioSource>();
        piano->selectorAudioSource = selectorObj->GetComponent<engine::AudioSource>();
        piano->selectorClip = Clip("selector", 1);
        group = ToggleRow(*selectorObj, "SetButton", 2, -100, 200);
        // A negative value leaves the group without an initial button, which is the case the
        // fallback test needs.
        if (initial >= 0) group->initiallySelectedButton = group->buttons[size_t(initial)];
        piano->charactersSelectorGroup = group;
        auto* hand = MakeHand();
        // The hint and the piano share this one hand. It must not catch touches either, as it lies
        // on the same canvas as the keys.
        hand->GetTransform()->SetParent(r);
        hand->SetRaycastTarget(false);
        piano->handAnim = hand;
        hint = Made<HintTapController>("HintTapController", *engine::SceneObject::Create("Hint", r));
        hint->handAnim = hand;
        hint->targetPositions = {piano->tuneButtons[1]->GetTransform()};
        piano->hintController = hint;
        root->SetActive(true);
        Step(1, kDt);
    }
    // Screen position of a key's centre. The canvas origin lies at (800, 500), so key 0 at (-200,
    // -300) is touched at (600, 200), and its character button at (-200, 100) at (600, 600).
    static engine::Vector2 OverKey(int i) { return {600.0f + 200.0f * float(i), 200}; }
    static engine::Vector2 OverDancer(int i) { return {600.0f + 200.0f * float(i), 600}; }
    // A step follows both the press and the release so that each is seen in a frame of its own. A
    // whole touch therefore costs two steps, which the timing in the tests counts on.
    void Touch(engine::Vector2 at)
    {
        engine::InputSimulator::TouchDown(1, at);
        Step(1, kDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kDt);
    }
    // Names the animation on track 0, or "none" when nothing has been set there, so a character
    // that never danced can be told from one that is back in "idle".
    static std::string Playing(engine::SkeletonGraphic* skeleton)
    {
        auto entry = skeleton->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "none";
    }
    static std::string Playing(Character* c) { return Playing(c->GetComponent<engine::SkeletonGraphic>()); }
    Character* CharacterOf(int set, int i) { return piano->characterControllers[size_t(set)]->characters[size_t(i)].Get(); }

    engine::SkeletonDataPtr dancer;
    std::shared_ptr<engine::Sprite> rest, pressed;
    Piano* piano = nullptr;
    ToggleGroup* group = nullptr;
    HintTapController* hint = nullptr;
};

// The counter holds the number of the next dance: 2 after the first press, still 2 after the
// locked one, 3 after the third.
TEST_F(DancingPianoTest, AKeyTouchedTwiceWithinHalfASecondSoundsAndDancesOnce)
{
    MakeScene();
    auto* key = piano->tuneButtons[0].Get();
    int sounded = 0;
    key->OnTunePlayed.Add([&](PianoTuneButton*) { ++sounded; });
    Touch(OverKey(0));
    EXPECT_EQ(sounded, 1);
    EXPECT_TRUE(key->audioSource->IsPlaying());
    EXPECT_EQ(key->audioSource->Clip(), piano->characterControllers[1]->audioClips[0]) << "the current set's note";
    EXPECT_EQ(Playing(CharacterOf(1, 0)), "move01");
    EXPECT_EQ(Playing(piano->podiums[0]->lampAnim.Get()), "move01");
    Touch(OverKey(0)); // 0.375 s after the first
    EXPECT_EQ(sounded, 1) << "locked";
    EXPECT_EQ(piano->characterControllers[1]->AnimationNumber, 2) << "no second dance";
    // With the two touches before it, this puts the next press six steps after the first one, past
    // the lock.
    Step(2, kDt);
    Touch(OverKey(0));
    EXPECT_EQ(sounded, 2) << "free again after 0.5 s";
    EXPECT_EQ(piano->characterControllers[1]->AnimationNumber, 3);
}

// Nine presses are one more than there are dances, so the last must wrap from "move08" to
// "move01". The names are read straight after each touch, while the dance still runs.
TEST_F(DancingPianoTest, PressesCycleTheEightDancesOnThePressedKeysCharacters)
{
    MakeScene();
    std::vector<std::string> dances;
    for (int n = 0; n < 9; ++n) {
        // Keys go 0, 1, 2, 0 and so on while the kind of press alternates, so each index is
        // reached both ways: index 0 by key, character button, key at presses 0, 3 and 6.
        const int i = n % 3;
        // Every other press through the character button of the same index.
        Touch(n % 2 ? OverDancer(i) : OverKey(i));
        dances.push_back(Playing(CharacterOf(1, i)));
        EXPECT_EQ(Playing(piano->podiums[size_t(i)]->lampAnim.Get()), dances.back());
        // Lets the dance and the lock run on before the next press, so that none of the nine is
        // refused.
        Step(4, kDt);
    }
    EXPECT_EQ(dances, (std::vector<std::string>{"move01", "move02", "move03", "move04", "move05", "move06", "move07",
                                                "move08", "move01"}));
    EXPECT_EQ(Playing(CharacterOf(0, 0)), "none") << "the hidden set never danced";
    // The last character started only a touch and four steps ago, so it needs more time before it
    // can be back in "idle".
    Step(6, kDt);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Playing(CharacterOf(1, i)), "idle") << "one loop of the dance, then idle again";
        EXPECT_EQ(Playing(piano->podiums[size_t(i)]->lampAnim.Get()), "idle");
        // The lamp's "idle" is itself a single run, not a loop.
        EXPECT_FALSE(piano->podiums[size_t(i)]->lampAnim->GetAnimationState()->GetCurrent(0)->Loop());
    }
    EXPECT_FALSE(hint->isHintActive);
}

// Starts on set 1, plays one note there so that its counter moves, then swaps to set 0 and checks
// that the counter of set 1 was left alone.
TEST_F(DancingPianoTest, ChoosingAnotherSetSwapsCharactersAndNotesWithOneSelectorSound)
{
    MakeScene();
    auto* source = piano->selectorAudioSource.Get();
    auto* set0 = piano->characterControllers[0]->GetSceneObject();
    auto* set1 = piano->characterControllers[1]->GetSceneObject();
    EXPECT_FALSE(set0->ActiveSelf());
    EXPECT_TRUE(set1->ActiveSelf()) << "the initially selected set";
    EXPECT_FALSE(source->IsPlaying()) << "the start-up selection is heard by nobody";
    EXPECT_FALSE(piano->handAnim->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(source->Clip(), piano->selectorClip);
    Touch(OverKey(1));
    // The click is raised directly and no step follows, so the swap, the notes and the sound must
    // all be done before Invoke returns.
    group->buttons[0]->button->OnClick().Invoke();
    EXPECT_TRUE(set0->ActiveSelf());
    EXPECT_FALSE(set1->ActiveSelf());
    EXPECT_TRUE(source->IsPlaying());
    // Both rows need the new notes, since a character button sounds the same note as the key of
    // its index.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(piano->tuneButtons[size_t(i)]->currentAudioClip, piano->characterControllers[0]->audioClips[size_t(i)]);
        EXPECT_EQ(piano->charactersButtons[size_t(i)]->currentAudioClip,
                  piano->characterControllers[0]->audioClips[size_t(i)]);
    }
    Touch(OverKey(2));
    EXPECT_EQ(Playing(CharacterOf(0, 2)), "move01") << "each set counts its own dances";
    EXPECT_EQ(piano->characterControllers[1]->AnimationNumber, 2);
    // Silenced first, so that any sound found after the second click could only come from that
    // click.
    source->Stop();
    group->buttons[0]->button->OnClick().Invoke();
    EXPECT_FALSE(source->IsPlaying()) << "the current set again changes nothing";
    EXPECT_TRUE(set0->ActiveSelf());
}

// Without an initially selected set the group selects the first, and the piano shows it.
TEST_F(DancingPianoTest, WithoutAnInitialSetTheFirstIsShown)
{
    // The missing choice is also expected in the log, so the fallback does not pass silently.
    MakeScene(-1);
    EXPECT_TRUE(piano->characterControllers[0]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(piano->characterControllers[1]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(group->buttons[0]->isSelected);
    EXPECT_TRUE(log->Contains("no initially selected character set"));
}

// Lists by key index shorter than the keys: the keys past them still sound, and what is missing
// is said and skipped, never read past its end.
TEST_F(DancingPianoTest, ShortListsByKeyAreSaidAndSkipped)
{
    // The lists are cut after the piano has started, so UpdateSounds is called by hand to deal the
    // notes out again. Key 2 then loses its note, its character and its lamp together.
    MakeScene();
    piano->podiums.pop_back();
    auto* set = piano->characterControllers[1].Get();
    set->characters.pop_back();
    set->audioClips.pop_back();
    piano->UpdateSounds();
    EXPECT_EQ(piano->tuneButtons[2]->currentAudioClip, nullptr);
    EXPECT_TRUE(log->Contains("[CharactersController] no note for key 2"));
    int sounded = 0;
    // The event is expected even with no clip on the key, because the dance count hangs on it.
    piano->tuneButtons[2]->OnTunePlayed.Add([&](PianoTuneButton*) { ++sounded; });
    Touch(OverKey(2));
    EXPECT_EQ(sounded, 1);
    EXPECT_TRUE(log->Contains("[CharactersController] no character 2"));
    EXPECT_EQ(set->AnimationNumber, 2) << "the count goes on";
    // Key 2 used up the first dance without a character to show it, so key 1 gets "move02".
    Touch(OverKey(1));
    EXPECT_EQ(Playing(CharacterOf(1, 1)), "move02");
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e::test
