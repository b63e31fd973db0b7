#pragma once
// What the quest tests that make their scenes in code share: a fresh engine without sound output,
// with the UI and animation types registered, clips of a given length and the scroll's layers.
#include "GameContents/kits/quests/ScrollController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"

#include <array>
#include <string>
#include <vector>

namespace GameContents::Quests::test {

class QuestEngineTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::test::StartQuietScene(*engine);
    }

    static int Frames(float seconds) { return int(seconds / kFrame + 0.5f); }
    // A silent clip of `seconds` (1000 samples a second).
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::test::SilentClip(name, seconds);
    }

    // Four fresh layers under `parent` for `scroll`, named in its order (clouds, trees, ground,
    // stations), at the given distances a move; every layer moves at `speed`.
    static std::vector<engine::Transform*> ScrollLayers(ScrollController* scroll, const std::array<const char*, 4>& names,
                                                        engine::Transform* parent, float clouds, float trees,
                                                        float ground, float speed)
    {
        std::vector<engine::Transform*> layers;
        for (auto* name : names) layers.push_back(engine::SceneObject::Create(name, parent)->GetTransform());
        scroll->clouds = layers[0];
        scroll->trees = layers[1];
        scroll->ground = layers[2];
        scroll->quests = layers[3];
        scroll->cloudDistance = clouds;
        scroll->treesDistance = trees;
        scroll->groundDistance = ground;
        scroll->cloudsSpeed = scroll->treesSpeed = scroll->groundSpeed = speed;
        return layers;
    }
};

} // namespace GameContents::Quests::test
