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
#include "engine/testing/MainCamera.h"
#include "engine/testing/SceneParts.h"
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
        engine::test::StartQuietScene(*engine, 1600, 1000);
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
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) { return engine::test::SilentClipRounded(name, seconds); }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size = {100, 100})
    {
        return engine::test::UiRect(name, parent, at, size);
    }
    // The camera (size 5.4: the screen corner's world y is 5.4), the canvas and an event system.
    void MakeStage()
    {
        camera = engine::test::MakeMainCamera({0, 0, -10}, 5.4f);
        canvas = engine::test::OverlayCanvasWithEvents();
        raycaster = canvas->GetSceneObject()->GetComponent<engine::GraphicRaycaster>();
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
    std::vector<std::string> FreshEvents() { return hub->EventsSince(_seen); }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Camera* camera = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    engine::Transform* canvas = nullptr;

private:
    size_t _seen = 0;
};

} // namespace GameContents::ColorSortKit::test
