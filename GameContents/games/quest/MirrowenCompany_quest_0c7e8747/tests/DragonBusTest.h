#pragma once
// A frame-loop test of the dragon quests that records, in order, what the named bus channels
// raise.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Register.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/testing/EngineTest.h"
#include "engine/media/UiModule.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {

class DragonBusTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::RegisterUi(engine->GetRegistry());
        engine::RegisterAnim(engine->GetRegistry());
        engine::RegisterPhysics(engine->GetRegistry());
        Register(engine->GetRegistry());
    }
    void TearDown() override
    {
        for (auto& [channel, record] : _records) channel->RemoveListener(record);
        for (auto& [channel, record] : _intRecords) channel->RemoveListener(record);
        EngineTest::TearDown();
    }
    // Each raise of `channel` appends `name` to `raised`.
    void Watch(const char* name, Registration<>* channel)
    {
        std::string n = name;
        engine::Delegate<> record([this, n] { raised.push_back(n); });
        channel->AddListener(record);
        _records.emplace_back(channel, record);
    }
    // Each raise of `channel` appends its argument to `into`.
    void Watch(Registration<int>* channel, std::vector<int>& into)
    {
        engine::Delegate<int> record([&into](int n) { into.push_back(n); });
        channel->AddListener(record);
        _intRecords.emplace_back(channel, record);
    }

    static int Frames(float seconds) { return int(seconds / kFrame + 0.5f); }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    int Count(const std::string& name) const { return int(std::count(raised.begin(), raised.end(), name)); }

    std::vector<std::string> raised;

private:
    std::vector<std::pair<Registration<>*, engine::Delegate<>>> _records;
    std::vector<std::pair<Registration<int>*, engine::Delegate<int>>> _intRecords;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
