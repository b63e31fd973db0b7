#pragma once
// A cooking game's scene made in code: the counting kit's test engine (silent sound, the hub's
// events recorded, clips, pictures, rectangles and drags) with audio registered, an overlay
// canvas that takes touches and the kit's sound player with one pooled source.
#include "GameContents/kits/cooking_kit/CookingKit.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace GameContents::CookingKit::test {

class CookingTest : public CountingKit::test::CountingKitTest {
protected:
    // Audio registered, the canvas, then the sound player whose one pooled source waits
    // inactive until the pool wakes it.
    AudioPlayer* MakeSceneWithPlayer()
    {
        engine::RegisterAudio(engine->GetRegistry());
        MakeCanvas();
        auto* playerObj = engine::SceneObject::Create("Audio");
        auto* made = playerObj->AddComponent<AudioPlayer>();
        auto* source = engine::SceneObject::Create("Source", playerObj->GetTransform());
        made->soundSource = source->AddComponent<engine::AudioSource>();
        source->SetActive(false);
        return made;
    }
};

} // namespace GameContents::CookingKit::test
