#pragma once
// Two find-a-match modules registered side by side in one run, each on a kit context of its own:
// what each registers, the rows in which their profiles differ or agree, and the two played in
// one run with their state apart.
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace GameContents::FindAMatch::test {

struct SiblingModule {
    void (*registerModule)(engine::Registry&);
    std::string typePrefix;
    std::string name = {};
};

// One row per setting in which two modules' copies of the kit differ or agree by design.
struct ProfileRow {
    const char* what;
    std::function<std::string(const Toolkit::ToolkitProfile&)> value;
    const char* first;
    const char* second;
};

inline std::string OnOff(bool b) { return b ? "on" : "off"; }

inline void ExpectProfileRows(std::span<const ProfileRow> rows, const Toolkit::ToolkitProfile& first,
                              const Toolkit::ToolkitProfile& second)
{
    for (const ProfileRow& row : rows) {
        EXPECT_EQ(row.value(first), row.first) << row.what;
        EXPECT_EQ(row.value(second), row.second) << row.what;
    }
}

// What every module on the cloud groups' revision carries: tap items take the taps the scene wires
// to them, the episode character greets after a pause and stays at the end, the cloud game's
// whole cloud scales.
inline void ExpectTheCloudGroupsRows(const Toolkit::ToolkitProfile& profile)
{
    EXPECT_FALSE(profile.tap.itemButtonInput) << profile.name;
    EXPECT_FALSE(profile.families.Get<EpisodeSettings>().greetingOpensWithEntry5) << profile.name;
    EXPECT_FALSE(profile.families.Get<EpisodeSettings>().characterLeavesAtEnd) << profile.name;
    EXPECT_TRUE(profile.families.Get<FindMatch8Settings>().wholeCloudScales) << profile.name;
}

class SiblingModulesTest : public Toolkit::test::KitTest {
protected:
    SiblingModulesTest() = default;
    // Fixtures whose two modules are always the same register them in their set-up.
    SiblingModulesTest(SiblingModule a, SiblingModule b) : _a(std::move(a)), _b(std::move(b)) {}

    void SetUp() override
    {
        KitTest::SetUp();
        if (_a.registerModule) RegisterBoth(_a, _b);
    }

    // Registers both; `first` and `second` are their contexts.
    void RegisterBoth(const SiblingModule& a, const SiblingModule& b)
    {
        a.registerModule(engine->GetRegistry());
        b.registerModule(engine->GetRegistry());
        first = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), a.typePrefix);
        second = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), b.typePrefix);
        ASSERT_TRUE(first && second);
    }

    // Each module carries the family on its own context; both register every one of `shared`,
    // only the first `onlyFirst` and only the second `onlySecond`.
    void ExpectRegistered(std::initializer_list<const char*> shared, std::initializer_list<const char*> onlyFirst,
                          std::initializer_list<const char*> onlySecond)
    {
        auto& registry = engine->GetRegistry();
        ExpectTheFamilyOnTheModulesOwnContext(registry, _a.typePrefix, _a.name);
        ExpectTheFamilyOnTheModulesOwnContext(registry, _b.typePrefix, _b.name);
        for (const char* name : shared) {
            EXPECT_NE(registry.FindComponent(_a.typePrefix + name), nullptr) << name;
            EXPECT_NE(registry.FindComponent(_b.typePrefix + name), nullptr) << name;
        }
        for (const char* name : onlyFirst) {
            EXPECT_NE(registry.FindComponent(_a.typePrefix + name), nullptr) << name;
            EXPECT_EQ(registry.FindComponent(_b.typePrefix + name), nullptr) << name;
        }
        for (const char* name : onlySecond) {
            EXPECT_NE(registry.FindComponent(_b.typePrefix + name), nullptr) << name;
            EXPECT_EQ(registry.FindComponent(_a.typePrefix + name), nullptr) << name;
        }
    }

    // Runs one instant step in each module's runner until both have finished.
    void PlayBothToTheirFinish()
    {
        using Toolkit::test::ProbeStep;
        auto* stepA = MakeStep<ProbeStep>("A", first.get());
        auto* stepB = MakeStep<ProbeStep>("B", second.get());
        stepA->instant = stepB->instant = true;
        Start(Runner({stepA}, 100, 1, first.get()));
        Start(Runner({stepB}, 100, 1, second.get()));
        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 2; }, 60));
    }

    // A tap lock and a hint queue of the first module leave the second's as they are.
    void ExpectOwnTapLockAndHints()
    {
        first->tap.blocked = true;
        EXPECT_FALSE(second->tap.blocked) << "each module has its own tap lock";
        first->hints.AddSingleTarget(engine::SceneObject::Create("Target")->GetTransform());
        EXPECT_TRUE(second->hints.Targets().empty()) << "and its own hint queue";
    }

    std::shared_ptr<Toolkit::ModuleContext> first, second;

private:
    SiblingModule _a, _b;
};

} // namespace GameContents::FindAMatch::test
