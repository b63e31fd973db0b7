// The first two find-a-match modules register the family's games by their own names, each on a
// kit context of its own.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_c2b26f73/ModuleProfile.h"

#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test {
namespace {

// A row points at the prefix string and does not copy it; the string is read only when the test
// body runs.
struct ModuleRow {
    void (*registerModule)(engine::Registry&);
    const std::string* prefix;
    const char* name;
};

class FirstModulesRegisterTest : public engine::test::EngineTest, public ::testing::WithParamInterface<ModuleRow> {};

// Runs once for each row. The module has to be registered before the check, which looks for its
// types and context in the same registry.
TEST_P(FirstModulesRegisterTest, TheGamesComeByTheModulesNamesOnAContextOfItsOwn)
{
    auto& registry = engine->GetRegistry();
    GetParam().registerModule(registry);
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, *GetParam().prefix, GetParam().name);
}

using ::engine::testing::PrintTo; // cases print by their fields
// The module names double as the case names; gtest accepts only letters, digits and underscores
// there and wants each name once. The plain Register and kTypePrefix in the second row are those
// of the enclosing namespace, 8c0c65ae.
INSTANTIATE_TEST_SUITE_P(
    Modules, FirstModulesRegisterTest,
    ::testing::Values(ModuleRow{&Fenwarlo_find_a_match_c2b26f73::Register, &Fenwarlo_find_a_match_c2b26f73::kTypePrefix,
                                "Fenwarlo_find_a_match_c2b26f73"},
                      ModuleRow{&Register, &kTypePrefix, "Fenwarlo_find_a_match_8c0c65ae"}),
    [](const ::testing::TestParamInfo<ModuleRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae::test
