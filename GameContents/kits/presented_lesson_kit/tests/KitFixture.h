#pragma once
// What the presented lessons' kit and lesson tests share: skeleton figures of given animation
// lengths and faces, the master scenario's step names, and an engine with the animation types
// registered and the hub recorded.
#include "GameContents/kits/presented_lesson_kit/MasterScenario.h"

#include "engine/audio/AudioSystem.h"
#include "engine/media/AnimModule.h"
#include "engine/testing/EngineTest.h"
#include "protocol/testing/HubRecorder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::PresentedLessonKit::test {

// Animations on the root bone, each lasting its given seconds, as skeleton JSON members.
inline std::string Animations(const std::vector<std::pair<std::string, float>>& list)
{
    std::string out;
    for (const auto& [name, seconds] : list) {
        if (!out.empty()) out += ",";
        out += "\"" + name + R"(": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": )" +
               std::to_string(seconds) + R"(, "angle": 1}]}}})";
    }
    return out;
}

// Skeleton JSON of a figure on the root bone whose "face" slot starts on the first of `faces` and
// can show any of them, with `animations` (as `Animations` writes them).
inline std::string FacedFigure(const std::vector<std::string>& faces, const std::string& animations)
{
    std::string skins;
    for (const auto& face : faces) {
        if (!skins.empty()) skins += ", ";
        skins += "\"" + face + R"(": {"width": 4, "height": 4})";
    }
    return R"({"skeleton": {}, "bones": [{"name": "root"}], "slots": [{"name": "face", "bone": "root", "attachment": ")" +
           (faces.empty() ? std::string() : faces.front()) + R"("}], "skins": [{"name": "default", "attachments": {"face": {)" +
           skins + R"(}}}], "animations": {)" + animations + "}}";
}

// The step and face names the tests give a master scenario: its teacher appears, flips, talks,
// goes to the exit and out and to the middle; faces "wow" and "heart"; a 1 s delay and 2 s before
// the introduction.
inline void NameMasterScenarioSteps(MasterScenario* master)
{
    const std::pair<std::string MasterScenario::*, const char*> names[] = {
        {&MasterScenario::appearAnimationName, "appear"},
        {&MasterScenario::flipAnimationName, "flip"},
        {&MasterScenario::tasksAnimationName, "talk"},
        {&MasterScenario::toDisAppearAnimationName, "toExit"},
        {&MasterScenario::disAppearAnimationName, "exit"},
        {&MasterScenario::toMiddleAnimationName, "toMiddle"},
        {&MasterScenario::slotName, "face"},
        {&MasterScenario::emphaseSlotName, "wow"},
        {&MasterScenario::heartSlotName, "heart"},
    };
    for (const auto& [field, name] : names) master->*field = name;
    master->delay = 1.0f;
    master->waitIntroDelay = 2.0f;
}

// `Base`'s engine with silent audio and the hub recorded.
template <class Base>
class HubTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        Base::TearDown();
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// A fresh engine with silent audio, the hub recorded and the animation types registered.
class AnimHubTest : public HubTest<engine::test::EngineTest> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        engine::RegisterAnim(engine->GetRegistry());
    }
};

} // namespace GameContents::PresentedLessonKit::test
