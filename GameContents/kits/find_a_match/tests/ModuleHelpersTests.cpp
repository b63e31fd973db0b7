// The pieces the find-a-match modules register with: the cloud groups' profiles, the three
// families on a module's new context and the games only some modules carry.
#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameContents::FindAMatch::test {
namespace {

using Toolkit::test::KitTest;

// Adds nothing to KitTest but the suite's name. The tests take the registry from its engine and
// look only at profile values and registered names, so no frame has to run.
class ModuleHelpersTest : public KitTest {};

TEST_F(ModuleHelpersTest, TheCloudGroupProfilesSetTheirRowsAndLeaveTheRestAsTheKitsOwn)
{
    // `plain` is a default-built profile that serves as the baseline. Rows a profile must leave
    // alone are compared with it rather than with literals, so a changed kit default does not
    // break the test.
    const Toolkit::ToolkitProfile plain, cloud = CloudGroupProfile("Cloud"), lazy = OnDemandHelpersProfile("Lazy");
    EXPECT_EQ(cloud.name, "Cloud");
    EXPECT_EQ(lazy.name, "Lazy");
    for (const Toolkit::ToolkitProfile* p : {&cloud, &lazy}) {
        EXPECT_FALSE(p->tap.itemButtonInput);
        EXPECT_FALSE(p->families.Get<EpisodeSettings>().greetingOpensWithEntry5);
        EXPECT_FALSE(p->families.Get<EpisodeSettings>().characterLeavesAtEnd);
        EXPECT_TRUE(p->families.Get<FindMatch8Settings>().wholeCloudScales);
        EXPECT_EQ(p->runnerStartLogLine, plain.runnerStartLogLine);
        EXPECT_EQ(p->drag.silentLateEndFirst, plain.drag.silentLateEndFirst);
    }
    EXPECT_EQ(cloud.helpers.queuedClipAtStart, plain.helpers.queuedClipAtStart);
    EXPECT_EQ(cloud.helpers.attachmentLogLine, plain.helpers.attachmentLogLine);
    EXPECT_EQ(cloud.helpers.attachmentFindsSkeleton, plain.helpers.attachmentFindsSkeleton);
    EXPECT_EQ(cloud.helpers.attachmentsShareSlotList, plain.helpers.attachmentsShareSlotList);
    // The on-demand profile fixes these four helper rows itself, so they are checked against
    // literals. The cloud profile's same four rows, just above, must follow whatever the kit's
    // defaults are.
    EXPECT_TRUE(lazy.helpers.queuedClipAtStart);
    EXPECT_FALSE(lazy.helpers.attachmentLogLine);
    EXPECT_TRUE(lazy.helpers.attachmentFindsSkeleton);
    EXPECT_TRUE(lazy.helpers.attachmentsShareSlotList);
}

TEST_F(ModuleHelpersTest, TheSlimTapsProfileSetsItsRowsOnTheKitsOwn)
{
    const Toolkit::ToolkitProfile plain, slim = SlimTapsProfile("Slim");
    EXPECT_EQ(slim.name, "Slim");
    EXPECT_TRUE(slim.helpers.fadeRenderers);
    EXPECT_TRUE(slim.voice.queueClipless);
    EXPECT_FALSE(slim.tap.pauseHintsOnTap);
    EXPECT_TRUE(slim.tap.wrongTapFreesLock);
    EXPECT_EQ(slim.tap.handOver, Toolkit::TapSettings::HandOver::TwoCallbacks);
    EXPECT_TRUE(slim.helpers.randomSoundWaitsUntilPlaying);
    // The rows compared with `plain` are the ones the slim profile must pass through unchanged;
    // the others are pinned to fixed values.
    EXPECT_EQ(slim.voice.blockHook, plain.voice.blockHook);
    EXPECT_EQ(slim.voice.silentSet, plain.voice.silentSet);
    EXPECT_FALSE(slim.tap.itemButtonInput) << "the scene binds each item's press";
    EXPECT_TRUE(slim.helpers.zeroWaitTakesAFrame);
    EXPECT_EQ(slim.tap.fadeInAtBinding, plain.tap.fadeInAtBinding);
}

TEST_F(ModuleHelpersTest, AModuleGetsTheThreeFamiliesWithItsSettingsOnItsOwnContext)
{
    auto& registry = engine->GetRegistry();
    SortByColor::SortByColorSettings sorting;
    // One setting in each of two families is given a value here and read back through the context
    // below, which shows that the settings handed to RegisterModule reach the families on that
    // context.
    sorting.stageEndShowsBlocker = true;
    Mazes::MazeSettings mazes;
    mazes.repetitionLockMs = 500;
    auto context = FindAMatch::RegisterModule(registry, CloudGroupProfile("Mod"), "Mod.", sorting, mazes);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Profile().name, "Mod");
    // Compares pointers, not contents: looking the prefix up in the registry must lead to the very
    // context RegisterModule returned, since components made by name and code holding the context
    // have to share state.
    EXPECT_EQ(Toolkit::test::RegisteredModuleContext(registry, "Mod."), context);
    for (const char* name : {"FindMatchLogic", "FindMatch7Logic", "SortByColorGamePair", "MazeGameLogicElement"})
        EXPECT_NE(registry.FindComponent(std::string("Mod.") + name), nullptr) << name;
    EXPECT_TRUE(context->Family<SortByColor::SortByColorFamily>().settings.stageEndShowsBlocker);
    EXPECT_EQ(context->Family<Mazes::MazesFamily>().settings.repetitionLockMs, 500);
    EXPECT_EQ(registry.FindComponent("Mod.FindMatch8Logic"), nullptr) << "a carried game only when asked for";
}

TEST_F(ModuleHelpersTest, EachCarriedGameRegistersItsTwoNamesAndNoOther)
{
    // One carried game with the component names it must add, written without the module's prefix.
    struct Case {
        CarriedGame game;
        std::vector<std::string> names;
    };
    const Case cases[] = {{CarriedGame::Cloud, {"FindMatch8Logic", "FindMatch8TapAction"}},
                          {CarriedGame::PictureSet, {"FindMatch10Logic", "FindMatch10TapAction"}},
                          {CarriedGame::OrderedCloud, {"FindMatch12Logic", "FindMatch12TapAction"}},
                          {CarriedGame::CloudControllers, {"EmptyCloudController", "ScaleCloudController"}}};
    auto& registry = engine->GetRegistry();
    int n = 0;
    for (const Case& c : cases) {
        // All rounds share one registry, so each gets its own prefix, "Carry0." to "Carry3.".
        // Under a common prefix the names from an earlier round would still be found and the
        // checks for absent names would fail.
        const std::string prefix = "Carry" + std::to_string(n++) + ".";
        auto context = Toolkit::RegisterKit(registry, {}, prefix);
        RegisterCarried(registry, context, prefix, {c.game});
        for (const Case& other : cases) {
            for (const std::string& name : other.names) {
                // Both loops walk the same array by reference, so equal addresses mean the round's
                // own row. Each round checks all eight names: its own two must be found and the
                // other six must not.
                const bool carried = &other == &c;
                EXPECT_EQ(registry.FindComponent(prefix + name) != nullptr, carried) << prefix << name;
            }
        }
    }
}

} // namespace
} // namespace GameContents::FindAMatch::test
