#pragma once
// Test support for the row games: an engine with the interface, animation, render and physics
// types, a 10-unit-high 2D view on a 1600 x 1000 screen with a physics ray caster and an event
// system, the four-channel sound table with named clips, the hub's events recorded, and
// touches by the input simulator.
#include "GameContents/kits/fill_the_row_base/RowKit.h"
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::FillTheRowBase::testing {

class RowGameTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterPhysics(engine->GetRegistry());
        engine::Screen::SetResolution(1600, 1000);
        hub = std::make_unique<HubTesting::HubRecorder>();
        GameEventManager::OnFinish().Add(this, &RowGameTest::Finished);
    }
    void TearDown() override
    {
        GameEventManager::OnFinish().Remove(this, &RowGameTest::Finished);
        GameEventManager::TriggerButtonBackClick();
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }

    // An object drawing a sprite of that size (without a picture: its drawn size).
    static engine::SceneObject* Sprite(const std::string& name, engine::Transform* parent, engine::Vector2 size)
    {
        auto* obj = engine::SceneObject::Create(name, parent);
        auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
        sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
        sprite->SetSize(size);
        return obj;
    }

    // An empty object standing at `at`.
    static engine::SceneObject* Place(const std::string& name, engine::Vector3 at)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        return obj;
    }

    // The controller `C` on an inactive root called `name`, with the scene's event system as its
    // input switch and its sound table (MakeView and MakeSounds come first).
    template <class C>
    C* MakeRoot(const std::string& name)
    {
        root = engine::SceneObject::Create(name);
        root->SetActive(false);
        C* added = root->AddComponent<C>();
        added->_eventSystem = events;
        added->_audioManager = audio;
        return added;
    }

    // The game's root, made inactive, becomes active and runs its first frame.
    void Start()
    {
        root->SetActive(true);
        Step();
    }

    // The camera, looking at the origin from 10 units, and the event system.
    void MakeView()
    {
        auto* camObj = engine::SceneObject::Create("Main Camera");
        camObj->GetTransform()->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camObj->AddComponent<engine::Physics2DRaycaster>();
        events = engine::SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
    }

    // The four-channel sound table holding a clip of `seconds` under each name.
    NamedSoundTable::AudioManagerInGame* MakeSounds(const std::vector<std::string>& names, float seconds = 0.2f)
    {
        auto* sounds = engine::SceneObject::Create("Sounds");
        sounds->SetActive(false);
        audio = sounds->AddComponent<NamedSoundTable::AudioManagerInGame>();
        audio->SetForm(NamedSoundTable::SoundTableForm::FourSources);
        for (const auto& name : names) audio->sounds.push_back(NamedSoundTable::Sound{name, Clip(name, seconds), {}, false});
        sounds->SetActive(true);
        return audio;
    }

    engine::SceneObject* MakeCursor()
    {
        cursor = engine::SceneObject::Create("Cursor");
        cursor->SetActive(false);
        return cursor;
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const
    {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::Vector3 At(const engine::SceneObject* o) { return o->GetTransform()->Position(); }
    static float Near(engine::Vector3 a, engine::Vector3 b) { return PlanarDistance(a, b); }

    void Tap(engine::Vector3 world)
    {
        engine::InputSimulator::TouchDown(0, ScreenOf(world));
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void Tap(const engine::SceneObject* object) { Tap(At(object)); }

    // Presses the object and carries it to `to` in `moves` steps, then lifts the finger (or not).
    void Carry(const engine::SceneObject* object, engine::Vector3 to, int moves = 8, bool lift = true)
    {
        const engine::Vector2 from = ScreenOf(At(object)), end = ScreenOf(to);
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            engine::InputSimulator::TouchMove(0, from + (end - from) * (float(i) / float(moves)));
            Step();
        }
        if (!lift) return;
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    // Whether a repeat press reaches the game (its replay hides the repeat button).
    bool RepeatAnswers()
    {
        const int hides = hub->Count("hideRepeat");
        GameEventManager::TriggerButtonRepetitionClick();
        return hub->Count("hideRepeat") > hides;
    }

    void Finished() { ++finishes; }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    // The game's root object, made by the test's scene.
    engine::SceneObject* root = nullptr;
    engine::Camera* camera = nullptr;
    engine::SceneObject* events = nullptr;
    engine::SceneObject* cursor = nullptr;
    NamedSoundTable::AudioManagerInGame* audio = nullptr;
    int finishes = 0;
};

} // namespace GameContents::FillTheRowBase::testing
