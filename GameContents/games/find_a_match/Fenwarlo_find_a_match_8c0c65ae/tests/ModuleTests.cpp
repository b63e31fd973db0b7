#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"

#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"

#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test {
namespace {

class SecondModuleRegisterTest : public engine::test::EngineTest {};

TEST_F(SecondModuleRegisterTest, TheGamesComeByTheModulesNamesOnAContextOfItsOwn)
{
    auto& registry = engine->GetRegistry();
    Register(registry);
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, kTypePrefix, "Fenwarlo_find_a_match_8c0c65ae");
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test
