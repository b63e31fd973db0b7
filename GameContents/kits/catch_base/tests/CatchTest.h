/*
 * Gives the stage and tool tests a common fixture and small builders for clips, sprites,
 * rectangles and a canvas. SetUp leaves a registered module and a listening recorder, which the
 * tests drive by stepping frames and check by counting events. Clip and Frames both take seconds,
 * so a test can step just short of a clip's end and then past it.
 */
#pragma once
// A fresh engine with the catch kit registered under a module of its own, silent clips of known
// lengths, pictures, an overlay canvas on a 1920 x 1080 screen and a hub recorder.
#include "GameContents/kits/catch_base/CatchModule.h"
#include "GameContents/kits/catch_base/KitRegistration.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GameContents::CatchBase::test {

class CatchTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base setup comes first because the registry is reached through its engine.
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine, 1920, 1080);
        auto kit = engine->GetRegistry().ForModule("Catch");
        module = RegisterKit(kit, StageForm{});
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        // The recorder, sounds and audio resources go before the base fixture is torn down, the
        // reverse of setup.
        hub.reset();
        engine::SoundManager::StopAll();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        // The sample count is cut to a whole number: 0.3 s gives 300 samples.
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name)
    {
        // One texture serves every sprite and lives until the process ends; only the names tell
        // the sprites apart.
        static auto texture = std::make_shared<engine::Texture2D>(4, 4);
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
        sprite->SetName(name);
        return sprite;
    }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size = {100, 100})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        // The cast holds because the object was created with a RectTransform as its transform.
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        return rt;
    }
    // An overlay canvas (world units are screen pixels) with an event system.
    engine::Transform* MakeCanvas()
    {
        // StageTest's Clear finds the canvas and event system by these names, so a rename must be
        // made there too.
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        return canvasObj->GetTransform();
    }
    // Rounds to the nearest frame at 60 a second: 0.01 s is 0.6 of a frame and gives 1, where
    // plain truncation would give 0.
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }

    // StageTest sets the form on this object and shares it with both stage and root, so they use
    // one voice.
    std::shared_ptr<CatchModule> module;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

} // namespace GameContents::CatchBase::test
