#pragma once
// A fresh engine with an overlay canvas (world units are screen pixels), a camera of
// orthographic size 5.4 at the origin, the kit registered, silent clips and a hub recorder.
#include "GameContents/kits/color_sort_kit/DragAndDropBase.h"
#include "GameContents/kits/color_sort_kit/KitRegistration.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>
#include <memory>

namespace GameContents::ColorSortKit::test {

class KitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::Screen::SetResolution(1600, 1000);
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        auto module = engine->GetRegistry().ForModule("Kit");
        RegisterKit(module);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000 + 0.5f), 1, 1000);
    }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetLocalPosition({at.x, at.y, 0});
        return rt;
    }
    // The camera (size 5.4: the screen corner's world y is 5.4), the canvas and an event system.
    void MakeStage()
    {
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.4f);
        cam->GetTransform()->SetPosition({0, 0, -10});
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        raycaster = canvasObj->AddComponent<engine::GraphicRaycaster>();
        canvas = canvasObj->GetTransform();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
    }
    // A pointer event at `at` whose ray cast hit `hit`.
    static engine::PointerEventData Pointer(engine::Vector2 at, engine::SceneObject* hit)
    {
        engine::PointerEventData data(nullptr);
        data.position = at;
        data.pointerCurrentRaycast.sceneObject = hit;
        return data;
    }
    // Seconds of game time at 60 frames a second.
    void Seconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }
    std::vector<std::string> FreshEvents()
    {
        auto all = hub->Events();
        std::vector<std::string> out(all.begin() + long(_seen), all.end());
        _seen = all.size();
        return out;
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Camera* camera = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    engine::Transform* canvas = nullptr;

private:
    size_t _seen = 0;
};

} // namespace GameContents::ColorSortKit::test
