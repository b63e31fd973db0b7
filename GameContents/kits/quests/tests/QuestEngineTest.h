#pragma once
// What the quest tests that make their scenes in code share: a fresh engine without sound output,
// with the UI and animation types registered, and clips of a given length.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"

#include <string>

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
};

} // namespace GameContents::Quests::test
