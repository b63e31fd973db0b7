/*
 * Checks that registering the module makes its games available under its prefix, and that their
 * components share a context separate from another kit's.
 */
#include "GameContents/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"

#include "GameContents/find_a_match/FindMatchLogic.h"
#include "GameContents/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test {
namespace {

class ModuleTest : public engine::test::EngineTest {};

TEST_F(ModuleTest, TheGamesComeByTheModulesNamesOnAContextOfItsOwn)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    // A second kit in the same registry, under another prefix, gives the lock check below
    // something to compare with.
    auto other = Toolkit::RegisterKit(registry, {}, "Other.");
    const auto* make = registry.FindComponent(kTypePrefix + "FindMatchLogic");
    ASSERT_NE(make, nullptr);
    // A sample of names from the family; a failure prints the missing one.
    for (const char* name : {"FindMatchGamePair", "FindMatchHandler", "FindMatchElementActivator", "FindMatch3Logic",
                             "FindMatch5Handler", "FindMatch6Handler", "SingleTapLogicTasksPlayer", "PlayerHelp"})
        EXPECT_NE(registry.FindComponent(kTypePrefix + name), nullptr) << name;
    auto* obj = engine::SceneObject::Create("Step");
    // The factory returns a general component, so the cast also proves that the name leads to the
    // right type.
    auto* step = dynamic_cast<FindAMatch::FindMatchLogic*>((*make)(*obj));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Context().Profile().name, "Fenwarlo_find_a_match_8c0c65ae");
    // Blocking taps here must not reach the other kit's context.
    step->Context().tap.blocked = true;
    EXPECT_FALSE(other->tap.blocked) << "the tap lock is the module's own";
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test
