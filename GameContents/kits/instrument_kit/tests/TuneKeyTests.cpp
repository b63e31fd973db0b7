// The key in its forms under real touches: sounding on a pointer entering, going down or both
// (a touch landing on a key is both, two strikes), a finger sliding across the keys, the
// pressed and rest pictures, the lock after sounding, a touch area of another object, and the
// instruments' set-up of their keys.
#include "GameContents/kits/board_game_kit/tests/KitTest.h"
#include "GameContents/kits/instrument_kit/tests/KitTest.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace GameContents::InstrumentKit::test {
namespace {

constexpr float kKeyDt = 0.125f;

class TuneKeyTest : public InstrumentKitTest {
protected:
    void SetUp() override
    {
        InstrumentKitTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::Screen::SetResolution(1600, 1000);
        canvas = engine::test::OverlayCanvasWithEvents();
        rest = SpriteOf("rest");
        pressed = SpriteOf("pressed");
    }
    void TearDown() override
    {
        engine::AudioResources::Clear(true);
        InstrumentKitTest::TearDown();
    }
    // Three keys side by side, 200 px wide, centred on the screen, made through `form`.
    std::vector<TuneKey*> MakeKeys(const KeyForm& form)
    {
        const std::string prefix = "Keys" + std::to_string(_modules++);
        auto module = Module(prefix);
        RegisterKey(module, "Key", form);
        std::vector<TuneKey*> keys;
        for (int i = 0; i < 3; ++i) {
            auto* obj = UiObject("Key" + std::to_string(i), canvas);
            auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
            rect->SetSizeDelta({200, 300});
            rect->SetAnchoredPosition({-200.0f + 200.0f * float(i), 0});
            obj->AddComponent<engine::Image>();
            obj->AddComponent<engine::AudioSource>();
            auto* key = Make<TuneKey>(prefix + ".Key", *obj);
            key->defaultState = rest;
            key->pressedState = pressed;
            key->currentAudioClip = engine::AudioClip::Create("note" + std::to_string(i), 300, 1, 1000);
            if (!form.initOnStart) key->Init(i);
            key->OnTunePlayed.Add([this](TuneKey* k) { ++strikes[k->KeyIndex]; });
            keys.push_back(key);
        }
        Step(1, kKeyDt);
        return keys;
    }
    // The screen point over key i.
    static engine::Vector2 Over(int i) { return {800.0f - 200.0f + 200.0f * float(i), 500}; }
    void Tap(int i)
    {
        engine::InputSimulator::TouchDown(1, Over(i));
        Step(1, kKeyDt);
        engine::InputSimulator::TouchUp(1);
        Step(1, kKeyDt);
    }
    static const std::shared_ptr<engine::Sprite>& Shown(TuneKey* key) { return key->keyImage->GetSprite(); }

    engine::Transform* canvas = nullptr;
    SpritePtr rest, pressed;
    std::map<int, int> strikes;
    int _modules = 0;
};

TEST_F(TuneKeyTest, ATouchLandingAndAFingerSlidingStrikeByForm)
{
    struct Case {
        const char* name;
        KeySounding sounding;
        int tap;   // strikes of a tap on key 0
        int slide; // strikes of key 1 and of key 2 as the finger slides on from key 0
    };
    const Case cases[] = {
        {"down", KeySounding::Down, 1, 0},
        {"enter", KeySounding::Enter, 1, 1},
        {"enter and down", KeySounding::EnterAndDown, 2, 1},
        {"collider", KeySounding::ColliderDown, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyForm form;
        form.sounding = c.sounding;
        auto keys = MakeKeys(form);
        strikes.clear();
        Tap(0);
        EXPECT_EQ(strikes[0], c.tap);
        strikes.clear();
        engine::InputSimulator::TouchDown(1, Over(0));
        Step(1, kKeyDt);
        for (int i = 1; i <= 2; ++i) {
            engine::InputSimulator::TouchMove(1, Over(i));
            Step(1, kKeyDt);
        }
        engine::InputSimulator::TouchUp(1);
        Step(1, kKeyDt);
        EXPECT_EQ(strikes[1], c.slide);
        EXPECT_EQ(strikes[2], c.slide);
        for (auto* key : keys) key->GetSceneObject()->SetActive(false);
    }
}

TEST_F(TuneKeyTest, PressedPictureWhileTouchedAndTheOwnSourceRestarts)
{
    KeyForm form;
    form.sounding = KeySounding::Enter;
    form.showsPressed = true;
    form.initOnStart = true;
    auto keys = MakeKeys(form);
    EXPECT_EQ(Shown(keys[0]), rest) << "taken and shown when the key starts";
    engine::InputSimulator::TouchDown(1, Over(0));
    Step(1, kKeyDt);
    EXPECT_EQ(Shown(keys[0]), pressed);
    EXPECT_TRUE(keys[0]->audioSource->IsPlaying());
    engine::InputSimulator::TouchMove(1, Over(1));
    Step(1, kKeyDt);
    EXPECT_EQ(Shown(keys[0]), rest) << "the finger left it";
    EXPECT_EQ(Shown(keys[1]), pressed);
    EXPECT_TRUE(keys[0]->audioSource->IsPlaying()) << "keys sound together";
    EXPECT_TRUE(keys[1]->audioSource->IsPlaying());
    engine::InputSimulator::TouchUp(1);
    Step(1, kKeyDt);
}

TEST_F(TuneKeyTest, ALockedKeyShowsPressedButSoundsOncePerHalfSecond)
{
    KeyForm form;
    form.sounding = KeySounding::Enter;
    form.showsPressed = true;
    form.lockSeconds = 0.5f;
    auto keys = MakeKeys(form);
    Tap(0); // 0.25 s
    EXPECT_EQ(strikes[0], 1);
    EXPECT_TRUE(keys[0]->blocked);
    keys[0]->audioSource->Stop();
    engine::InputSimulator::TouchDown(1, Over(0));
    Step(1, kKeyDt);
    EXPECT_EQ(Shown(keys[0]), pressed) << "the picture still answers";
    EXPECT_EQ(strikes[0], 1);
    EXPECT_FALSE(keys[0]->audioSource->IsPlaying());
    engine::InputSimulator::TouchUp(1);
    Step(2, kKeyDt);
    EXPECT_FALSE(keys[0]->blocked);
    Tap(0);
    EXPECT_EQ(strikes[0], 2);
    EXPECT_EQ(strikes[1], 0) << "each key has its own lock";
}

// The sound-manager form leaves the key's own source silent and layers quick strikes.
TEST_F(TuneKeyTest, TheSoundManagerFormStartsANewSoundAtEveryStrike)
{
    KeyForm form;
    form.sounding = KeySounding::Enter;
    form.source = KeySource::SoundManager;
    auto keys = MakeKeys(form);
    keys[1]->currentAudioClip = engine::AudioClip::Create("long", 2000, 1, 1000);
    const int before = engine::SoundManager::AudioCount();
    Tap(1);
    Tap(1);
    EXPECT_EQ(strikes[1], 2);
    EXPECT_FALSE(keys[1]->audioSource->IsPlaying());
    EXPECT_EQ(engine::SoundManager::AudioCount(), before + 2) << "two layered sounds";
}

// A string's glow lights at every strike and fades and narrows over the clip's length.
TEST_F(TuneKeyTest, AStrikeLightsTheGlowForTheClipsLength)
{
    KeyForm form;
    form.sounding = KeySounding::Enter;
    auto keys = MakeKeys(form);
    auto* glow = UiObject("Glow", keys[1]->GetTransform())->AddComponent<engine::Image>();
    keys[1]->playingImage = glow;
    keys[1]->currentAudioClip = engine::AudioClip::Create("string", 1000, 1, 1000);
    keys[1]->Init(1);
    EXPECT_FLOAT_EQ(glow->Color().a, 0);
    engine::InputSimulator::TouchDown(1, Over(1));
    Step(1, kKeyDt); // lit, and one frame into its fade
    EXPECT_GT(glow->Color().a, 0.7f);
    EXPECT_GT(glow->GetTransform()->LocalScale().y, 1.25f);
    Step(3, kKeyDt);
    EXPECT_GT(glow->Color().a, 0.0f);
    EXPECT_LT(glow->Color().a, 0.5f);
    engine::InputSimulator::TouchMove(1, Over(2));
    Step(1, kKeyDt);
    engine::InputSimulator::TouchMove(1, Over(1));
    Step(1, kKeyDt);
    EXPECT_GT(glow->Color().a, 0.7f) << "entering again restarts the glow";
    Step(8, kKeyDt);
    engine::InputSimulator::TouchUp(1);
    EXPECT_FLOAT_EQ(glow->Color().a, 0);
    EXPECT_FLOAT_EQ(glow->GetTransform()->LocalScale().y, 1);
}

// The owner hears of a touch before the key sounds and may hand it another clip then; in the
// owner-plays form the key's own source stays silent.
TEST_F(TuneKeyTest, TheOwnerChoosesTheClipAtTheTouchOrPlaysItItself)
{
    KeyForm form;
    form.sounding = KeySounding::Enter;
    auto keys = MakeKeys(form);
    auto chord = engine::AudioClip::Create("chord", 300, 1, 1000);
    std::vector<std::string> order;
    keys[0]->OnStringTouched.Add([&](TuneKey* k) {
        order.push_back("touched");
        k->ChangeAudioClip(chord);
    });
    keys[0]->OnTunePlayed.Add([&](TuneKey*) { order.push_back("played"); });
    Tap(0);
    EXPECT_EQ(order, (std::vector<std::string>{"touched", "played"}));
    EXPECT_EQ(keys[0]->audioSource->Clip(), chord) << "the clip chosen at the touch sounds";
    order.clear();
    keys[0]->PlayTune();
    EXPECT_EQ(order, std::vector<std::string>{"played"}) << "a strike from code is no touch";

    for (auto* key : keys) key->GetSceneObject()->SetActive(false);
    strikes.clear();
    KeyForm owner;
    owner.sounding = KeySounding::Down;
    owner.source = KeySource::None;
    auto silent = MakeKeys(owner);
    Tap(2);
    EXPECT_EQ(strikes[2], 1);
    EXPECT_FALSE(silent[2]->audioSource->IsPlaying()) << "the owner plays the note";
}

const std::string kPadSkeleton = BoardGameKit::test::RootSkeleton({
    {"tap", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.9, "y": 0.9}]})"},
    {"idle", R"({"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1.1}]})"},
});

// A struck pad taps once; a bell idles, taps when struck (again at once when struck during the
// tap) and idles again after a tap completes.
TEST_F(TuneKeyTest, StrikesPlayTheTapAnimationOfTheForm)
{
    for (KeyTap form : {KeyTap::Tap, KeyTap::TapThenIdle}) {
        SCOPED_TRACE(int(form));
        KeyForm keyForm;
        keyForm.sounding = KeySounding::EnterAndDown;
        keyForm.tap = form;
        const std::string prefix = "Pads" + std::to_string(_modules++);
        auto module = Module(prefix);
        RegisterKey(module, "Pad", keyForm);
        auto* obj = UiObject("Pad", canvas);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({200, 300});
        obj->AddComponent<engine::AudioSource>();
        auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kPadSkeleton, "pad"));
        skeleton->Initialize(true);
        auto* key = Make<TuneKey>(prefix + ".Pad", *obj);
        key->drumAnim = skeleton;
        key->currentAudioClip = engine::AudioClip::Create("pad", 300, 1, 1000);
        key->Init(0);
        auto current = [&]() -> std::string {
            auto entry = skeleton->GetAnimationState()->GetCurrent(0);
            return entry && entry->Animation() ? entry->Animation()->Name() : std::string("none");
        };
        Step(1, kKeyDt);
        EXPECT_EQ(current(), form == KeyTap::Tap ? "none" : "idle");
        engine::InputSimulator::TouchDown(1, {800, 500});
        Step(1, kKeyDt);
        engine::InputSimulator::TouchUp(1);
        EXPECT_EQ(current(), "tap");
        Step(1, kKeyDt);
        engine::InputSimulator::TouchDown(1, {800, 500});
        Step(1, kKeyDt);
        engine::InputSimulator::TouchUp(1);
        EXPECT_EQ(current(), "tap") << "struck during its tap, it taps again";
        Step(5, kKeyDt);
        EXPECT_EQ(current(), form == KeyTap::Tap ? "tap" : "idle") << "a tap completed after the last strike";
        obj->SetActive(false);
    }
}

// A key whose touch area is another object: the area's enter and exit are the key's own; the
// key's picture takes no touches.
TEST_F(TuneKeyTest, ATouchAreaOfAnotherObjectPlaysTheKey)
{
    const std::string prefix = "Listened";
    auto module = Module(prefix);
    KeyForm form;
    form.sounding = KeySounding::Enter;
    form.showsPressed = true;
    RegisterKey(module, "Key", form);
    RegisterKeyInputListener(module);
    std::vector<TuneKey*> keys;
    for (int i = 0; i < 2; ++i) {
        // The key's picture high above its touch area.
        auto* obj = UiObject("Key" + std::to_string(i), canvas);
        auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({-100.0f + 200.0f * float(i), 300});
        obj->AddComponent<engine::Image>()->SetRaycastTarget(false);
        obj->AddComponent<engine::AudioSource>();
        auto* area = UiObject("Area" + std::to_string(i), canvas);
        auto* areaRect = static_cast<engine::RectTransform*>(area->GetTransform());
        areaRect->SetSizeDelta({200, 300});
        areaRect->SetAnchoredPosition({-100.0f + 200.0f * float(i), 0});
        area->AddComponent<engine::Image>();
        auto* key = Make<TuneKey>(prefix + ".Key", *obj);
        key->inputListener = Make<TuneBtnInputListener>(prefix + ".TuneBtnInputListener", *area);
        key->defaultState = rest;
        key->pressedState = pressed;
        key->currentAudioClip = engine::AudioClip::Create("note", 300, 1, 1000);
        key->Init(i);
        key->Init(i); // a second Init does not listen twice
        key->OnTunePlayed.Add([this](TuneKey* k) { ++strikes[k->KeyIndex]; });
        keys.push_back(key);
    }
    Step(1, kKeyDt);
    engine::InputSimulator::TouchDown(1, {700, 500});
    Step(1, kKeyDt);
    EXPECT_EQ(strikes[0], 1);
    EXPECT_EQ(Shown(keys[0]), pressed);
    engine::InputSimulator::TouchMove(1, {900, 500});
    Step(1, kKeyDt);
    EXPECT_EQ(strikes[1], 1);
    EXPECT_EQ(Shown(keys[0]), rest) << "the finger left the first area";
    EXPECT_EQ(Shown(keys[1]), pressed);
    engine::InputSimulator::TouchUp(1);
    Step(1, kKeyDt);
    EXPECT_EQ(strikes[0], 1);
    EXPECT_TRUE(keys[1]->audioSource->IsPlaying());
    // A key gone before its area is no longer called.
    engine::Object::DestroyImmediate(keys[0]->GetSceneObject());
    engine::InputSimulator::TouchDown(1, {700, 500});
    Step(1, kKeyDt);
    engine::InputSimulator::TouchUp(1);
    Step(1, kKeyDt);
    EXPECT_EQ(strikes[0], 1);
}

// The instruments' set-up: index, note and pictures per key; short lists are said and the keys
// past them keep what they have.
TEST_F(TuneKeyTest, SetUpKeysGivesEachKeyItsIndexNoteAndPictures)
{
    KeyForm form;
    form.sounding = KeySounding::Enter;
    form.showsPressed = true;
    form.initOnStart = true; // so MakeKeys leaves Init to the set-up
    auto made = MakeKeys(form);
    std::vector<engine::Ref<TuneKey>> keys(made.begin(), made.end());
    auto rest0 = SpriteOf("rest0"), rest1 = SpriteOf("rest1"), pressed0 = SpriteOf("pressed0");
    auto n0 = engine::AudioClip::Create("n0", 300, 1, 1000), n1 = engine::AudioClip::Create("n1", 300, 1, 1000);
    auto own = made[2]->currentAudioClip;
    std::vector<int> heard;
    engine::test::EngineTest::log->Clear();
    SetUpKeys(keys, {rest0, rest1, rest0}, {pressed0, pressed0}, {n0, n1},
              [&](TuneKey* k) { heard.push_back(k->KeyIndex); }, "Flute");
    EXPECT_EQ(engine::test::EngineTest::log->Count("[Flute] 3 keys but 3 rest pictures, 2 pressed pictures and 2 notes"), 1);
    EXPECT_EQ(made[1]->KeyIndex, 1);
    EXPECT_EQ(made[1]->currentAudioClip, n1);
    EXPECT_EQ(Shown(made[1]), rest1);
    EXPECT_EQ(made[2]->KeyIndex, 2);
    EXPECT_EQ(made[2]->currentAudioClip, own) << "no note for it: it keeps its own";
    EXPECT_EQ(made[2]->defaultState, rest) << "no pressed picture for it: it keeps its pair";
    made[0]->PlayTune();
    made[2]->PlayTune();
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
    EXPECT_EQ(Shown(made[0]), pressed0);
}

// The instruments' key wiring: the keys present take their index in order and are handed on with
// it; a missing one is said and skipped. A restart plays the new clip from its start.
TEST_F(TuneKeyTest, InitKeysIndexesThePresentKeysAndSaysWhichAreMissing)
{
    KeyForm form;
    form.initOnStart = true; // so MakeKeys leaves Init to the wiring
    auto made = MakeKeys(form);
    std::vector<engine::Ref<TuneKey>> keys{made[0], nullptr, made[2]};
    std::vector<std::pair<size_t, int>> handed;
    engine::test::EngineTest::log->Clear();
    InitKeys(keys, "string", [&](size_t k, TuneKey* key) { handed.emplace_back(k, key->KeyIndex); });
    EXPECT_EQ(handed, (std::vector<std::pair<size_t, int>>{{0, 0}, {2, 2}}));
    EXPECT_EQ(engine::test::EngineTest::log->Count("[Game] string 1 is missing"), 1);

    auto* source = made[0]->GetSceneObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    auto first = engine::AudioClip::Create("first", 3000, 1, 1000), second = engine::AudioClip::Create("second", 3000, 1, 1000);
    Restart(source, first);
    Step(10, kKeyDt);
    Restart(source, second);
    EXPECT_EQ(source->Clip(), second);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), 0.01f) << "from its start";
    Restart(source, nullptr);
    EXPECT_FALSE(source->IsPlaying());
    Restart(nullptr, first); // no source: nothing
}

} // namespace
} // namespace GameContents::InstrumentKit::test
