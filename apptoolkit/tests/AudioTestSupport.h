#pragma once
// A scene with a main camera that carries the audio listener, and short silent clips.
#include "apptoolkit/tests/SoundStateReset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"

namespace toolkit_test {

class AudioTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        ResetSound();
        MakeMainCamera();
    }
    void TearDown() override
    {
        ResetSound();
        EngineTest::TearDown();
    }
    static void ResetSound() { toolkit_test::ResetSoundState(); }
    engine::SceneObject* MakeMainCamera()
    {
        auto* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        listener = camera->AddComponent<engine::AudioListener>();
        return camera;
    }
    // A silent clip of `seconds` at 1000 frames per second.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds = 1.0f)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }

    engine::AudioListener* listener = nullptr;
};

} // namespace toolkit_test
