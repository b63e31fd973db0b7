#pragma once
// A fresh engine with a camera carrying the audio listener, the kit registered for one module,
// a recorder of the hub's traffic and helpers that build scenes in code.
#include "GameContents/kits/toolkit/core/KitRegistration.h"
#include "GameContents/kits/toolkit/drag/DragStrategies.h"
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"
#include "GameContents/kits/toolkit/runner/GameLogic.h"
#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace GameContents::Toolkit::test {

using HubRecorder = ::HubTesting::HubRecorder;

// A game-play step for tests: it ends its level on demand, or inside Init when `instant`.
class ProbeStep : public GameLogicElement {
public:
    bool instant = false;
    static inline std::vector<std::string> started;

    template <class V>
    void Fields(V& v)
    {
        v("instant", instant);
    }
    engine::Routine Init() override
    {
        started.push_back(Name() + "@" + std::to_string(engine::Time::FrameCount()));
        if (instant) EndGameLevel();
        co_return;
    }
    void End() { EndGameLevel(); }
};

// The context of the module that registered its kit under `prefix`, as that module's components get it.
inline std::shared_ptr<ModuleContext> RegisteredModuleContext(engine::Registry& registry, const std::string& prefix)
{
    const auto* make = registry.FindComponent(prefix + "BlockerTag");
    if (!make) return nullptr;
    auto* obj = engine::SceneObject::Create("Probe");
    auto* made = dynamic_cast<ToolkitBehaviour*>((*make)(*obj));
    auto found = made ? made->ContextPtr() : nullptr;
    engine::Object::DestroyImmediate(obj);
    return found;
}

class KitTest : public engine::test::EngineTest {
protected:
    // A 1000x800 screen with a canvas that takes pointer hits and an event system that feeds it
    // the simulated touches; returns the canvas.
    static engine::SceneObject* MakeTapCanvas()
    {
        engine::Screen::SetResolution(1000, 800);
        auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        return canvas;
    }

    // An event system feeding the simulated touches to a world-space canvas `size` world units
    // wide, seen by the main camera; returns the canvas.
    static engine::SceneObject* MakeWorldCanvas(engine::Vector2 size)
    {
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("WorldCanvas");
        auto* canvas = canvasObj->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(engine::Camera::Main());
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        static_cast<engine::RectTransform*>(canvasObj->GetTransform())->SetSizeDelta(size);
        return canvasObj;
    }

    // Appends one group of pairs per entry of `groups`.
    static void AppendGroups(std::vector<Group>& to, std::vector<std::vector<GamePair>> groups)
    {
        for (auto& g : groups) {
            Group group;
            group.gamePairs = std::move(g);
            to.push_back(std::move(group));
        }
    }

    // A 1000x1000 screen seen by the main camera from z -10, ten world units high: drag
    // scenes place their pieces in world units on it.
    static void UseSquareWorldScreen()
    {
        engine::Screen::SetResolution(1000, 1000);
        auto* camera = engine::SceneObject::FindWithTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->GetComponent<engine::Camera>()->SetOrthographicSize(5);
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        auto* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<engine::AudioListener>();
        context = RegisterModule({}, "");
        ProbeStep::started.clear();
        hub = std::make_unique<HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine->Run(1, kFrame);
        engine::SoundManager::StopAll();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    std::shared_ptr<ModuleContext> RegisterModule(ToolkitProfile profile, const std::string& prefix)
    {
        auto made = RegisterKit(engine->GetRegistry(), std::move(profile), prefix);
        RegisterBound<ProbeStep>(engine->GetRegistry(), made, prefix + "ProbeStep");
        return made;
    }

    // A step template of type T on its own object (inactive templates are the runner's job).
    template <class T>
    T* MakeStep(const std::string& name, ModuleContext* in = nullptr)
    {
        auto* obj = engine::SceneObject::Create(name);
        return (in ? *in : *context).Add<T>(obj);
    }
    // A runner, made inactive so that the test can fill it before it starts.
    GameLogic* Runner(std::vector<GameLogicElementBase*> steps, int firstDelay = 0, float timeScale = 1,
                      ModuleContext* in = nullptr)
    {
        auto* obj = engine::SceneObject::Create("GameLogic");
        obj->SetActive(false);
        auto* holder = engine::SceneObject::Create("Holder");
        auto* runner = (in ? *in : *context).Add<GameLogic>(obj);
        runner->holder = holder->GetTransform();
        runner->firstDelay = firstDelay;
        runner->timeScale = timeScale;
        for (auto* s : steps) runner->elements.emplace_back(s);
        return runner;
    }
    static void Start(GameLogic* runner) { runner->GetSceneObject()->SetActive(true); }

    // The drag parts of a piece found by distance that neither shakes nor jumps.
    static void AddDistanceDragParts(ModuleContext& in, engine::SceneObject* piece)
    {
        in.Add<TransformDrag>(piece);
        in.Add<CloseMovingAnimationSetting>(piece);
        in.Add<SimpleMultiDragging>(piece);
        in.Add<DistanceComparer>(piece);
        in.Add<NoneWrongAnimationSetting>(piece);
        in.Add<NoneRightAnimationSetting>(piece);
    }

    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    int Frame() const { return engine::Time::FrameCount(); }

    std::shared_ptr<ModuleContext> context;
    std::unique_ptr<HubRecorder> hub;
};

} // namespace GameContents::Toolkit::test
