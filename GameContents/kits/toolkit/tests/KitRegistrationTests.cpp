// The written lists of bound component types: each type under the module's prefix and its
// name as written, made bound to the module's context; the carried form leaves out what the
// profile does not carry; a list that does not match its types registers nothing.
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/voice/PlayerHelp.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include <string>
#include <typeindex>

namespace GameContents::Toolkit::test {
namespace {

class BoundListTest : public KitTest {
protected:
    bool Known(const std::string& name) { return engine->GetRegistry().FindComponent(name) != nullptr; }
    // The context a component made through `name` is bound to (null when the name is unknown).
    ModuleContext* MadeIn(const std::string& name)
    {
        auto* obj = engine::SceneObject::Create("Made");
        auto* made = dynamic_cast<ToolkitBehaviour*>(engine->GetRegistry().CreateComponent(name, *obj));
        return made ? made->ContextPtr().get() : nullptr;
    }
};

TEST_F(BoundListTest, EachTypeUnderItsWrittenNameBoundToTheContext)
{
    auto mine = ModuleContext::Create();
    VELMORA_REGISTER_BOUND(engine->GetRegistry(), mine, "Mine.", PlayerHelp, BlockerTag);
    // Beside the names the fixture's own registration of the kit gave them, in the list's order.
    EXPECT_EQ(engine->GetRegistry().ComponentTypeNames(typeid(PlayerHelp)).back(), "Mine.PlayerHelp");
    EXPECT_EQ(engine->GetRegistry().ComponentTypeNames(typeid(BlockerTag)).back(), "Mine.BlockerTag");
    EXPECT_EQ(MadeIn("Mine.PlayerHelp"), mine.get());
    EXPECT_EQ(MadeIn("Mine.BlockerTag"), mine.get());
}

TEST_F(BoundListTest, CarriedFormLeavesOutWhatTheProfileDoesNotCarry)
{
    ToolkitProfile profile;
    profile.notCarried = {"BlockerTag"};
    auto some = ModuleContext::Create(profile);
    VELMORA_REGISTER_CARRIED(engine->GetRegistry(), some, "Some.", PlayerHelp, BlockerTag);
    EXPECT_TRUE(Known("Some.PlayerHelp"));
    EXPECT_FALSE(Known("Some.BlockerTag"));
    // The plain form registers every name, carried or not.
    VELMORA_REGISTER_BOUND(engine->GetRegistry(), some, "All.", BlockerTag);
    EXPECT_TRUE(Known("All.BlockerTag"));
}

TEST_F(BoundListTest, AListThatDoesNotMatchItsTypesRegistersNothing)
{
    auto mine = ModuleContext::Create();
    RegisterBoundList<PlayerHelp, BlockerTag>(engine->GetRegistry(), mine, "Mine.", BoundNames::All, "PlayerHelp");
    EXPECT_FALSE(Known("Mine.PlayerHelp"));
    EXPECT_FALSE(Known("Mine.BlockerTag"));
    EXPECT_TRUE(log->Contains("none is registered"));
}

} // namespace
} // namespace GameContents::Toolkit::test
