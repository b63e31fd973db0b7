/*
 * Gives tests a small scene in which the lesson can be run frame by frame. SetUp builds the
 * canvas, sounds and settings; a test then makes figures with MakeDemo, gives them clips, and
 * passes them to MakeGame or drives them directly. StepCollecting moves time on and gathers the
 * effects heard, while Track and Active read the state of a figure between steps. Components that
 * need their fields on waking are made asleep, filled and only then woken, and new ones should
 * follow the same order.
 */
#pragma once
// A professions lesson built in code: the template's sound holder, sound manager and voice
// player, the settings, the layout and a presenter; figures share one skeleton whose
// animations carry the events the demos listen to.
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObjectsMultiOne.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameMain.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/ProfessionDemo.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/Settings.h"

#include "GameContents/kits/introduction_kit/tests/Presenter.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace GameContents::QuillonCompany_introduction_ac07489c::test {

using IntroductionKit::Character;

// "greeting" 0.3 s with a sound event at 0.1; "action" 0.5 s with events sound, other, sound,
// sound; the mixes 0.4 s with three sound events; the others short idles and moves.
inline constexpr const char* kFigure = R"({
  "skeleton": {"width": 200, "height": 300},
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 10, "height": 10}}}}],
  "events": {"sound": {}, "other": {}},
  "animations": {
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "idle2": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "idle_mix": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "idle2_mix": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "idle_0": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "bg": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
    "greeting": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}},
                 "events": [{"time": 0.1, "name": "sound"}, {"time": 0.2, "name": "other"}]},
    "bubble_in": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1, "y": 1}]}},
                 "events": [{"time": 0.1, "name": "sound"}]},
    "appear_mix": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1, "y": 1}]}},
                 "events": [{"time": 0.1, "name": "sound"}]},
    "appear": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}},
                 "events": [{"time": 0.1, "name": "sound"}, {"time": 0.2, "name": "sound"}]},
    "action": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1, "y": 1}]}},
               "events": [{"time": 0.05, "name": "sound"}, {"time": 0.12, "name": "other"},
                          {"time": 0.2, "name": "sound"}, {"time": 0.35, "name": "sound"}]},
    "action_mix": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.45, "x": 1, "y": 1}]}},
               "events": [{"time": 0.08, "name": "sound"}, {"time": 0.25, "name": "sound"}, {"time": 0.4, "name": "sound"}]},
    "actioon_mix": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.45, "x": 1, "y": 1}]}},
               "events": [{"time": 0.08, "name": "sound"}, {"time": 0.25, "name": "sound"}, {"time": 0.4, "name": "sound"}]},
    "hide": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.9, "x": 1, "y": 1}]}},
               "events": [{"time": 0.1, "name": "sound"}, {"time": 0.2, "name": "other"}, {"time": 0.3, "name": "sound"},
                          {"time": 0.4, "name": "sound"}, {"time": 0.5, "name": "other"}, {"time": 0.6, "name": "sound"},
                          {"time": 0.7, "name": "sound"}, {"time": 0.8, "name": "sound"}]},
    "present": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}},
               "events": [{"time": 0.5, "name": "sound"}, {"time": 0.7, "name": "sound"}, {"time": 0.8, "name": "sound"}]},
    "flip": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}},
             "events": [{"time": 0.15, "name": "other"}]},
    "talk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 3}]}}},
    "to_corner": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0}]}}},
    "to_middle": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0}]}}}
  }
})";

// The settings stay reachable through the fixture after SetUp. The Settings component shares the
// same objects, so a test can change a value through demoSettings or gameSettings without
// replacing the asset.
class IntroLessonTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        // The base goes first because the camera used just below comes from it and is not made
        // here.
        LessonTest::SetUp();
        engine::Screen::SetResolution(1000, 800);
        camera->SetOrthographicSize(5);
        figure = engine::SkeletonData::FromJson(kFigure, "figure");
        canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        // The canvas has the same proportions as the screen set above: 1250 / 1000 and 1000 / 800
        // are both 1.25.
        static_cast<engine::RectTransform*>(canvas->GetTransform())->SetSizeDelta({1250, 1000});
        auto* layout = Make<LessonTemplate::Layout>("Layout");
        // The cast holds because the canvas was created with a RectTransform as its transform.
        layout->CanvasRt = static_cast<engine::RectTransform*>(canvas->GetTransform());
        gen = std::make_shared<LessonTemplate::SoundsGen>();
        gen->_changeEmotion = Clip("flip_sound", 0.1f);
        // The specific sounds stay empty, and the general ones hold just the flip clip. A test
        // that needs another of these sounds has to fill it in through spec or gen.
        spec = std::make_shared<LessonTemplate::SoundsSpec>();
        voice = MakeVoices(spec, gen);
        demoSettings = std::make_shared<DemoObjectSettings>();
        demoSettings->_fadeInTime = 0.1f;
        demoSettings->_fadeOutTime = 0.1f;
        demoSettings->_delayAfterBackgroundAppear = 0.2f;
        demoSettings->_delayAfterObjectDisappear = 0.2f;
        // Both settings objects have fields with these names, but the values are separate:
        // _delayAfterObjectDisappear is 0.2 for the demo objects and 0.1 for the game below. A
        // test that changes a pause must pick the right object.
        demoSettings->_delayAfterObjectAppear = 0.1f;
        demoSettings->_delayAfterObjectHide = 0.1f;
        gameSettings = std::make_shared<GameSettings>();
        gameSettings->_delayAfterObjectAppear = 0.1f;
        gameSettings->_delayAfterObjectDisappear = 0.1f;
        gameSettings->_delayAfterDemoSoundPlayed = 0.1f;
        // Made asleep so that both assets are in place before the component wakes and can be
        // reached through Inst().
        auto* settings = MakeAsleep<Settings>("Settings");
        settings->Game = gameSettings;
        settings->DemoObject = demoSettings;
        Wake(settings);
        // Created last, so the recorder does not exist yet while the scene is being built.
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        // Let go before the base teardown, in the reverse of the order in SetUp. Left to the
        // fixture's destructor, the recorder would outlive that teardown.
        hub.reset();
        LessonTest::TearDown();
    }

    // A figure of type T under the canvas, inactive as the scene holds it, with a background.
    template <class T>
    T* MakeDemo(const std::string& name, bool withBackground = true)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataAsset(figure);
        // The skeleton gets its data and is initialized before the demo component is added and
        // pointed at it, so the demo never refers to a skeleton without data.
        skeleton->Initialize();
        auto* demo = obj->AddComponent<T>();
        demo->_skeletonG = skeleton;
        // The background field is declared in ProfessionDemo, so for other demo types this block
        // is dropped at compile time and withBackground has no effect.
        if constexpr (std::is_base_of_v<ProfessionDemo, T>) {
            if (withBackground) {
                auto* bg = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Background");
                // The background is a sibling of the figure, not its child, so switching the
                // figure off leaves the background's own state alone. Both start inactive, and a
                // demo has to switch on each of them.
                bg->GetTransform()->SetParent(canvas->GetTransform(), false);
                demo->_additionalBackground = bg->AddComponent<engine::Image>();
                bg->SetActive(false);
            }
        }
        obj->SetActive(false);
        return demo;
    }
    // Voice and effect clips of `names` for a profession, each of `seconds`.
    static std::vector<engine::AudioClipPtr> Clips(const std::vector<std::string>& names, float seconds)
    {
        std::vector<engine::AudioClipPtr> out;
        // One clip per name, in the order given, and an empty list gives an empty result. A
        // repeated name gives two clips, of which ProfessionDemo::ClipByName finds the first.
        for (const auto& n : names) out.push_back(Clip(n, seconds));
        return out;
    }
    Character* MakePresenter()
    {
        // The presenter is built from the same skeleton data as the demo figures, so the animation
        // names set below must exist in kFigure; "to_corner" and "to_middle" each last 0.4 s
        // there.
        auto* c = IntroductionKit::test::TestPresenter(figure, canvas->GetTransform());
        c->_toCornerAN = "to_corner";
        c->_toMiddleAN = "to_middle";
        c->_flipMidEvent = "mid";
        c->_goDownYAlignmentCanvas = -300;
        return c;
    }
    // The lesson over `demos`, started on the next frame.
    GameMain* MakeGame(std::vector<DemoObject*> demos, bool withPresenter = true)
    {
        // Kept asleep until the presenter and the whole list are set, so the lesson does not wake
        // with half of its objects. The list keeps the order of demos; without a presenter,
        // _character is left as it was constructed.
        auto* game = MakeAsleep<GameMain>("GameMain");
        if (withPresenter) game->_character = MakePresenter();
        for (auto* d : demos) game->_demoObjectList.emplace_back(d);
        Wake(game);
        return game;
    }
    // Steps until `done`, gathering the effects heard, frame by frame.
    bool StepCollecting(std::vector<std::string>& effects, const std::function<bool()>& done, int maxFrames = 3000)
    {
        // The condition is tested before each step, so one that already holds returns true without
        // moving time. Effects are read right after the step, so those of the frame that fulfils
        // the condition are included. They are appended to what the caller passed in, which lets
        // several calls build up one list.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
            for (auto& e : NewEffects()) effects.push_back(e);
        }
        // Tested once more because the last step may have fulfilled the condition; false means the
        // frames ran out. With maxFrames at 0 this is the only test.
        return done();
    }
    // Gives the name of the animation now on the track, or an empty string when there is no
    // animation state, no entry or no animation. The demo and its _skeletonG must not be null, as
    // neither is checked.
    static std::string Track(DemoObject* d, int track)
    {
        auto* state = d->_skeletonG->GetAnimationState();
        auto entry = state ? state->GetCurrent(track) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    }
    // A null component counts as inactive, so false alone does not tell a hidden object from an
    // absent one.
    static bool Active(engine::Component* c) { return c && c->GetSceneObject()->ActiveSelf(); }

    // A plain pointer set in SetUp, before which MakeDemo and MakePresenter cannot be used, since
    // both parent their objects to it.
    engine::SceneObject* canvas = nullptr;
    // Parsed once per test and shared by the figures and the presenter, so a change to this data
    // would reach all of them.
    engine::SkeletonDataPtr figure;
    std::shared_ptr<LessonTemplate::SoundsGen> gen;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    std::shared_ptr<DemoObjectSettings> demoSettings;
    std::shared_ptr<GameSettings> gameSettings;
    LessonTemplate::VoiceOver* voice = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

} // namespace GameContents::QuillonCompany_introduction_ac07489c::test
