#pragma once
// What the quest tests that make their scenes in code share: a fresh engine without sound output,
// with the UI and animation types registered, and clips of a given length.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "engine/testing/EngineTest.h"

#include <string>

namespace GameContents::Quests::test {

class QuestEngineTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
    }

    static int Frames(float seconds) { return int(seconds / kFrame + 0.5f); }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
};

} // namespace GameContents::Quests::test
