#pragma once
// A fresh engine with the tappable kit registered under a test prefix, a sound manager with
// its three sources, silent clips of known lengths, a skeleton hand and a hub recorder.
#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/HintCursor.h"
#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GameContents::TappableKit::test {

// A hand whose "tap" and "release" each last 0.2 s.
inline constexpr const char* kHandSkeleton = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}, {"name": "finger", "parent": "root", "length": 20}],
 "slots": [],
 "animations": {
  "tap": {"bones": {"finger": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 0.8, "y": 0.8}]}}},
  "release": {"bones": {"finger": {"scale": [{"time": 0, "x": 0.8, "y": 0.8}, {"time": 0.2, "x": 1, "y": 1}]}}}
 }
})";

class TappableKitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::test::SilentClip(name, seconds); }
    // A clip document of `seconds` that does nothing visible.
    static engine::AnimationClipPtr AnimClip(const std::string& name, float seconds)
    {
        return std::make_shared<engine::AnimationClip>(name, seconds);
    }

    AudioMng* MakeAudio(const std::string& name = "Audio")
    {
        auto* obj = engine::SceneObject::Create(name);
        auto* audio = obj->AddComponent<AudioMng>();
        audio->musicSource = obj->AddComponent<engine::AudioSource>();
        audio->soundSource = obj->AddComponent<engine::AudioSource>();
        audio->voiceSource = obj->AddComponent<engine::AudioSource>();
        return audio;
    }

    // The hint cursor on a skeleton hand of its own, in `form`.
    HintCursor* MakeCursor(HintTravel form)
    {
        auto* hand = engine::SceneObject::CreateWith<engine::RectTransform>("Cursor");
        auto* rig = hand->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHandSkeleton, "hand"));
        rig->Initialize(true);
        auto* player = hand->AddComponent<engine::Animation>();
        auto* cursor = hand->AddComponent<HintCursor>();
        cursor->form = form;
        cursor->rigboneAnim = rig;
        cursor->animation = player;
        cursor->tapState = "tap";
        cursor->releaseState = "release";
        cursor->appearAnim = AnimClip("appear", 0.25f);
        cursor->disappearAnim = AnimClip("disappear", 0.25f);
        cursor->rollAnim = AnimClip("roll", 1.5f);
        return cursor;
    }

    // An overlay canvas (world units are screen pixels) with an event system.
    engine::Transform* MakeCanvas() { return engine::test::OverlayCanvasWithEvents(); }

    // The canvas, the audio manager and the hint cursor in `form` that a game's scene starts from.
    void MakeStage(HintTravel form)
    {
        canvas = MakeCanvas();
        audio = MakeAudio();
        cursor = MakeCursor(form);
    }

    // An empty point under `parent` (the canvas when none) at world point `at`.
    engine::Transform* Point(const std::string& name, engine::Vector3 at, engine::Transform* parent = nullptr)
    {
        auto* t = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas)->GetTransform();
        t->SetPosition(at);
        return t;
    }

    // A rectangle of `size` under `parent`, its middle at world point `at`.
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector2 size)
    {
        auto* rt = engine::test::UiRect(name, parent, {at.x, at.y}, size);
        rt->SetPosition(at);
        return rt;
    }

    // A touch down, a frame, the touch up and a frame, where `c` stands on the overlay canvas.
    void TapOn(const engine::Component* c)
    {
        const auto p = c->GetTransform()->Position();
        engine::InputSimulator::TouchDown(0, {p.x, p.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    // Two repeat presses two frames apart, 1.2 s into the task voice, replay it once: the
    // megaphone is shown twice in all, and `game`'s press subscription is joined again after.
    template <class Game>
    void ExpectQuickPressesReplayOnce(Game& game)
    {
        Step(Frames(1.2f));
        GameEventManager::TriggerButtonRepetitionClick();
        Step(2);
        GameEventManager::TriggerButtonRepetitionClick();
        Step(Frames(1.2f));
        EXPECT_EQ(hub->Count("showMegafone"), 2);
        EXPECT_TRUE(game.Repeat().Joined());
    }

    // The hub's events since the last call.
    std::vector<std::string> FreshEvents() { return hub->EventsSince(_seen); }
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Transform* canvas = nullptr;
    AudioMng* audio = nullptr;
    HintCursor* cursor = nullptr;

private:
    size_t _seen = 0;
};

// A module's tests on the kit: a 1600 x 1000 screen, the module registered and, given a seed,
// random numbers drawn from it.
class ModuleKitTest : public TappableKitTest {
protected:
    explicit ModuleKitTest(void (*registerModule)(engine::Registry&), std::optional<uint32_t> seed = std::nullopt)
        : _registerModule(registerModule), _seed(seed)
    {
    }
    // A `Game` on a new object named `name`, given its fields by `fill` while the object is
    // inactive, so that it wakes with them.
    template <class Game>
    Game* MakeAwake(const std::string& name, const std::function<void(Game&)>& fill)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->SetActive(false);
        auto* game = obj->AddComponent<Game>();
        fill(*game);
        obj->SetActive(true);
        return game;
    }

    void SetUp() override
    {
        TappableKitTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
        _registerModule(engine->GetRegistry());
        if (_seed) engine::Random::InitState(*_seed);
    }

private:
    void (*_registerModule)(engine::Registry&);
    std::optional<uint32_t> _seed;
};

} // namespace GameContents::TappableKit::test
