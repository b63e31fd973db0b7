#pragma once
// A fresh engine with a main camera carrying the audio listener and the kit registered; the
// hub recorder and scene helpers that lesson tests share.
#include "GameContents/kits/lesson_template/core/Register.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace GameContents::LessonTemplate::test {

class LessonTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        auto* cameraObj = engine::SceneObject::Create("Main Camera");
        cameraObj->SetTag("MainCamera");
        camera = cameraObj->AddComponent<engine::Camera>();
        cameraObj->AddComponent<engine::AudioListener>();
        // Copies of interface objects need the interface types known.
        engine::RegisterUi(engine->GetRegistry());
        Register(engine->GetRegistry());
    }
    void TearDown() override
    {
        engine->Run(1, kFrame);
        engine::SoundManager::StopAll();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    // An object carrying T, made active (so T wakes at once).
    template <class T>
    static T* Make(const std::string& name)
    {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // An object carrying T that wakes only when the test activates it (to set fields first).
    template <class T>
    static T* MakeAsleep(const std::string& name)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->SetActive(false);
        return obj->AddComponent<T>();
    }
    static void Wake(engine::Component* c) { c->GetSceneObject()->SetActive(true); }
    // A bare object standing at `at`, for the spots a layout points to.
    static engine::Transform* PlacedAt(const std::string& name, engine::Vector3 at)
    {
        auto* t = engine::SceneObject::Create(name)->GetTransform();
        t->SetPosition(at);
        return t;
    }
    // The lesson's voices and effects: the sounds of `spec` and `gen` (a fresh one when none), the
    // sound manager and the voice player, which it returns.
    static VoiceOver* MakeVoices(std::shared_ptr<SoundsSpec> spec, std::shared_ptr<SoundsGen> gen = nullptr)
    {
        auto* sounds = MakeAsleep<Sounds>("Sounds");
        sounds->G = gen ? std::move(gen) : std::make_shared<SoundsGen>();
        sounds->S = std::move(spec);
        Wake(sounds);
        Make<SoundManager>("SoundManager");
        return Make<VoiceOver>("VoiceOver");
    }
    // Names of the one-shot effects started since the last call, in the order they started.
    std::vector<std::string> NewEffects()
    {
        std::vector<std::string> out;
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>()) {
            if (s->GetSceneObject()->Name() != "One shot audio" || !s->Clip()) continue;
            if (seenEffects.insert(s->GetInstanceID()).second) out.push_back(s->Clip()->Name());
        }
        return out;
    }

    engine::Camera* camera = nullptr;
    std::set<int> seenEffects;
};

} // namespace GameContents::LessonTemplate::test
