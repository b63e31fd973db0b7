#pragma once
// A fresh engine with packed resources in a temporary folder, silent audio, a main camera and
// the toolkit's class-wide sound state reset between tests.
#include "apptoolkit/tests/SoundStateReset.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace uikit_test {

// A component that only hosts routines.
class Host : public engine::Behaviour {};

// A mono 16-bit WAV of silence at 8 kHz.
inline std::string Wav(int frames)
{
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s.push_back(char(v & 0xFF));
        s.push_back(char(v >> 8));
    };
    const uint32_t data = uint32_t(frames) * 2;
    std::string w = "RIFF";
    u32(w, 36 + data);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);
    u16(w, 1);
    u32(w, 8000);
    u32(w, 16000);
    u16(w, 2);
    u16(w, 16);
    w += "data";
    u32(w, data);
    w.append(data, '\0');
    return w;
}

class UiKitTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        ResetSound();
        resources = dataDir / "resources";
        std::filesystem::create_directories(resources);
        engine::Resources::SetRootPath(resources);
        engine::AudioResources::SetRoot(resources);
    }
    void TearDown() override
    {
        ResetSound();
        EngineTest::TearDown();
    }
    static void ResetSound() { toolkit_test::ResetSoundState(); }
    void AddSound(const std::string& path, int frames = 800)
    {
        ASSERT_TRUE(engine::Files::WriteAtomic(resources / (path + ".wav"), Wav(frames)));
    }
    // An empty scene under `name`, with a main camera unless told otherwise.
    void RegisterScene(const std::string& name, bool withCamera = true)
    {
        engine->GetRegistry().RegisterScene(name, [withCamera](engine::Scene&) {
            if (!withCamera) return;
            auto* camera = engine::SceneObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
        });
    }
    static std::string ActiveSceneName()
    {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }

    std::filesystem::path resources;
};

} // namespace uikit_test
