#pragma once
#include "GameContents/kits/find_a_match/FindMatchLogic.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>

namespace GameContents::FindAMatch::test {

// A module that carries the find-a-match family registers its games under its own prefix, on a
// kit context of its own: its profile is the module's and its tap lock is nobody else's.
inline void ExpectTheFamilyOnTheModulesOwnContext(engine::Registry& registry, const std::string& prefix,
                                                  const std::string& moduleName)
{
    auto other = Toolkit::RegisterKit(registry, {}, "Other.");
    const auto* make = registry.FindComponent(prefix + "FindMatchLogic");
    ASSERT_NE(make, nullptr);
    for (const char* name : {"FindMatchGamePair", "FindMatchHandler", "FindMatchElementActivator", "FindMatch3Logic",
                             "FindMatch5Handler", "FindMatch6Handler", "SingleTapLogicTasksPlayer", "PlayerHelp"})
        EXPECT_NE(registry.FindComponent(prefix + name), nullptr) << name;
    auto* obj = engine::SceneObject::Create("Step");
    auto* step = dynamic_cast<FindMatchLogic*>((*make)(*obj));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Context().Profile().name, moduleName);
    step->Context().tap.blocked = true;
    EXPECT_FALSE(other->tap.blocked) << "the tap lock is the module's own";
}

} // namespace GameContents::FindAMatch::test
