#pragma once
// A frame-loop test of the dragon quests that records, in order, what the named bus channels
// raise.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Register.h"

#include "GameContents/kits/quests/tests/QuestEngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsModule.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {

// The record alone, on an engine with the UI and animation types.
class DragonRecordTest : public Quests::test::QuestEngineTest {
protected:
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
    // The same for each named channel of the list.
    void Watch(std::initializer_list<std::pair<const char*, Registration<>*>> channels)
    {
        for (auto [name, channel] : channels) Watch(name, channel);
    }
    // Each raise of `channel` appends its argument to `into`.
    void Watch(Registration<int>* channel, std::vector<int>& into)
    {
        engine::Delegate<int> record([&into](int n) { into.push_back(n); });
        channel->AddListener(record);
        _intRecords.emplace_back(channel, record);
    }

    int Count(const std::string& name) const { return int(std::count(raised.begin(), raised.end(), name)); }

    std::vector<std::string> raised;

private:
    std::vector<std::pair<Registration<>*, engine::Delegate<>>> _records;
    std::vector<std::pair<Registration<int>*, engine::Delegate<int>>> _intRecords;
};

// The record on an engine that also has the physics types and this module's.
class DragonBusTest : public DragonRecordTest {
protected:
    void SetUp() override
    {
        DragonRecordTest::SetUp();
        engine::RegisterPhysics(engine->GetRegistry());
        Register(engine->GetRegistry());
    }
};

// A quest's test with its hint controller of kind `Help` and that controller's finger (its field
// `Finger`), hidden; `Configure` sets the controller up before its first frame.
template <class Base, class Help, auto Finger = &Help::sliderFinger>
class DragonHintTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        finger = engine::SceneObject::Create("Finger");
        finger->SetActive(false);
        help = engine::SceneObject::Create("Help")->AddComponent<Help>();
        help->*Finger = finger;
        Configure(*help);
        this->Step();
    }
    virtual void Configure(Help&) {}
    engine::Vector3 At() const { return finger->GetTransform()->Position(); }

    engine::SceneObject* finger = nullptr;
    Help* help = nullptr;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
