#pragma once
// A cooking game's scene made in code: the counting kit's test engine (silent sound, the hub's
// events recorded, clips, pictures, rectangles and drags) with audio registered, an overlay
// canvas that takes touches and the kit's sound player with one pooled source.
#include "GameContents/kits/cooking_kit/CookingKit.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"

namespace GameContents::CookingKit::test {

class CookingTest : public CountingKit::test::CountingKitTest {
protected:
    void SetUp() override
    {
        CountingKitTest::SetUp();
        engine::RegisterAudio(engine->GetRegistry());
    }
    // The canvas, then the sound player whose one pooled source waits inactive until the pool
    // wakes it.
    AudioPlayer* MakeSceneWithPlayer()
    {
        MakeCanvas();
        auto* playerObj = engine::SceneObject::Create("Audio");
        auto* made = playerObj->AddComponent<AudioPlayer>();
        auto* source = engine::SceneObject::Create("Source", playerObj->GetTransform());
        made->soundSource = source->AddComponent<engine::AudioSource>();
        source->SetActive(false);
        return made;
    }
    // A touch down and up on `at`, a frame each.
    void Tap(engine::Vector2 at)
    {
        engine::InputSimulator::TouchDown(0, at);
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
};

} // namespace GameContents::CookingKit::test
