#pragma once
// A fresh engine for the card and dress-up games' tests: a 1920 x 1080 screen, silent audio,
// the interface, animation and lesson-template types registered, a hub recorder, and on request
// an overlay canvas spanning the screen (world units are its pixels) with a main camera and an
// event system.
#include "GameContents/kits/lesson_template/core/Register.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>
#include <string>

namespace GameContents::LessonTemplate::testing {

class CanvasGameTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine, 1920, 1080);
        LessonTemplate::Register(engine->GetRegistry());
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine->Run(1, kFrame);
        engine::SoundManager::StopAll();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::test::SilentClipRounded(name, seconds); }
    void MakeStage()
    {
        engine::test::MakeMainCamera({0, 0, -10}, 5.4f);
        canvas = engine::test::OverlayCanvasWithEvents();
        raycaster = canvas->GetSceneObject()->GetComponent<engine::GraphicRaycaster>();
        // World units are screen pixels once the canvas spans the screen.
        engine::Canvas::ForceUpdateCanvases();
    }
    // A rectangle at world point `at` under `parent` (the canvas when null).
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetPosition({at.x, at.y, 0});
        return rt;
    }
    static engine::Vector2 At(const engine::Component* c)
    {
        const auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Seconds of game time at 60 frames a second.
    void Seconds(float s) { Step(int(s * 60.0f + 0.5f)); }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Transform* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
};

// The fixture with one module's types registered after the kit's and, when asked, the stage made.
class ModuleCanvasTest : public CanvasGameTest {
protected:
    enum class Stage { Later, Made };
    explicit ModuleCanvasTest(void (*registerModule)(engine::Registry&), Stage stage = Stage::Later)
        : _registerModule(registerModule), _stage(stage)
    {
    }
    void SetUp() override
    {
        CanvasGameTest::SetUp();
        _registerModule(engine->GetRegistry());
        if (_stage == Stage::Made) MakeStage();
    }

    // A component made as the module registers `name` (in its form), on an inactive object.
    template <class T>
    T* MadeAs(const std::string& name)
    {
        if (!_forms) {
            _forms = engine::SceneObject::Create("Forms");
            _forms->SetActive(false);
        }
        return dynamic_cast<T*>(engine->GetRegistry().CreateComponent(name, *_forms));
    }
    // The module's hint manager leaves the hand as the scene set it, and its sound manager stays
    // across scene loads.
    void ExpectHandLeftAloneAndSoundsKept(const std::string& prefix)
    {
        auto* hints = MadeAs<LessonTemplate::HintsManager>(prefix + ".HintsManager");
        ASSERT_NE(hints, nullptr);
        EXPECT_FALSE(hints->_turnsHandsOffAtStart);
        auto* sounds = MadeAs<LessonTemplate::SoundManager>(prefix + ".SoundManager");
        ASSERT_NE(sounds, nullptr);
        EXPECT_EQ(sounds->_keptFor, prefix) << "its sound manager stays across scene loads";
    }

private:
    void (*_registerModule)(engine::Registry&);
    engine::SceneObject* _forms = nullptr;
    Stage _stage;
};

} // namespace GameContents::LessonTemplate::testing
