// The fourth- and fifth-group find-a-match modules side by side: what each registers, their
// profiles' rows, all four in one run with their state apart, and their tap and drag games in
// each module's own form, played through the frame loop.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_5ad7e832/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_5d8de68e/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_d501d486/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_dd6186b0/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/find_a_match/FindMatch5Logic.h"
#include "GameContents/kits/find_a_match/FindMatchTapHandlers.h"
#include "GameContents/kits/find_a_match/testing/DragPieces.h"
#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"
#include "GameContents/kits/find_a_match/testing/TapSceneTest.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

namespace GameContents::Fenwarlo_find_a_match_5ad7e832::test {
namespace {

using namespace GameContents::Toolkit;
using FindAMatch::FindMatch3Logic;
using FindAMatch::FindMatch3TapAction;
using FindAMatch::FindMatch5Handler;
using FindAMatch::FindMatch5Logic;
using FindAMatch::FindMatch5TapAction;
using FindAMatch::FindMatch6Handler;
using Wrong = AnimationUtility::TypeOfWrongAnswer;
using Toolkit::test::KitTest;
using Toolkit::test::RegisteredModuleContext;
namespace doors = GameContents::Fenwarlo_find_a_match_5d8de68e;
namespace clips = GameContents::Fenwarlo_find_a_match_d501d486;
namespace tasks = GameContents::Fenwarlo_find_a_match_dd6186b0;

// The four modules in the order of the profile table's columns.
const char* const kModules[] = {"Fenwarlo_find_a_match_5ad7e832", "Fenwarlo_find_a_match_5d8de68e",
                                "Fenwarlo_find_a_match_d501d486", "Fenwarlo_find_a_match_dd6186b0"};

// Runs four modules through the same scenes and expects them to differ only where their profiles
// do. SetUp registers them in one registry and finds each module's context; the builders take that
// context as an argument, so one test body can build its items, handlers and step in any module.
// Play then starts the step and Press sends pointer taps to its items. All four contexts last for
// the whole test, so a loop over them has to finish or destroy its game and remove its listeners
// before the next module's turn.
class MatchGroupsModulesTest : public FindAMatch::test::TapSceneTest {
protected:
    void SetUp() override
    {
        TapSceneTest::SetUp();
        auto& registry = engine->GetRegistry();
        // The unqualified call is this namespace's own module; the other three go through their
        // aliases. All four share a registry and are kept apart by their name prefixes.
        Register(registry);
        doors::Register(registry);
        clips::Register(registry);
        tasks::Register(registry);
        for (const char* name : kModules) {
            // The context is found again by the prefix of the registered types. A missing one ends
            // SetUp here, before a test could use a null pointer.
            auto found = RegisteredModuleContext(registry, std::string(name) + ".");
            ASSERT_NE(found, nullptr) << name;
            modules[name] = found;
        }
        // These point to the same contexts as the map, so a lock set through one is seen through
        // the other.
        cloud = modules["Fenwarlo_find_a_match_5ad7e832"];
        door = modules["Fenwarlo_find_a_match_5d8de68e"];
        twoClips = modules["Fenwarlo_find_a_match_d501d486"];
        player = modules["Fenwarlo_find_a_match_dd6186b0"];
    }

    // A handler made in the given module, so that it follows that module's profile. Its wrong
    // answer is a turn by 10 with a step of 0.2 s, and `wrongSeconds` sets how long the wrong clip
    // sounds, which matters where a module will not start it twice.
    template <class H>
    H* Blueprint(ModuleContext& in, float wrongSeconds = 0.3f)
    {
        auto* handler = in.Add<H>(engine::SceneObject::Create("HandlerBlueprint"));
        handler->answerType = Wrong::Rotate;
        handler->animValue = 10;
        handler->duration = 0.2f;
        handler->loops = 1;
        handler->wrong = Clip("wrong", wrongSeconds);
        return handler;
    }
    // A character whose every entry is a half-second animation with a clip of its own.
    DynamicAnimationController* Character(ModuleContext& in, engine::Transform* parent, int entries)
    {
        // Placed under the given parent, so a character made for an item goes wherever the item
        // goes.
        auto* obj = UiObject("Character", {0, 300}, parent);
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* controller = in.Add<DynamicAnimationController>(obj);
        for (int i = 0; i < entries; ++i) controller->animations.push_back({"tap", 0, false, nullptr});
        return controller;
    }
    // A tap item with its handler copy, bound by the scene's pointer-event trigger to its Click
    // (its button sends nothing: these modules' items take the scene's bindings only).
    template <class A>
    A* Item(ModuleContext& in, const std::string& name, float x, BaseTapHandler* blueprint, int children = 0)
    {
        auto* obj = UiObject(name, {x, -100});
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        // The children cover the middle of the item. They take no raycasts, so a press there
        // reaches the item itself.
        for (int i = 0; i < children; ++i) UiObject(name + "Child" + std::to_string(i), {0, 0}, obj->GetTransform())
                                               ->AddComponent<engine::Image>()
                                               ->SetRaycastTarget(false);
        auto* action = in.Add<A>(obj);
        // Gives the item its tap component and the trigger binding that leads a press to it.
        // Without that trigger the item cannot be pressed, as a later test shows by removing it.
        AddBoundTap(in, obj, blueprint);
        return action;
    }
    // A cloud step over `n` items in module `in`; the picture sits inside the cloud.
    FindMatch3Logic* CloudStep(ModuleContext& in, int n, BaseTapHandler* blueprint)
    {
        auto* step = MakeStep<FindMatch3Logic>("FindMatch3Logic", &in);
        auto* frame = UiObject("Cloud", {0, 250});
        // The picture is a child of the cloud but has a scale of its own, so it can shrink away
        // while the cloud stays.
        MakeHiddenCloud(step, frame, UiObject("Picture", {0, 0}, frame->GetTransform()));
        for (int i = 0; i < n; ++i) {
            // Items stand at x = -300, 0, 300, far enough apart for a press to meet only one.
            auto* item = Item<FindMatch3TapAction>(in, "Item" + std::to_string(i), -300.0f + 300.0f * float(i), blueprint);
            item->controller = Character(in, item->GetTransform(), 1);
            item->sprite = std::make_shared<engine::Sprite>();
            // The order of this list is the order of the answers: item 0 is right first, then item
            // 1, and the others are wrong until their turn.
            step->tapActions.emplace_back(item);
        }
        return step;
    }
    template <class T>
    T* Play(ModuleContext& in, T* templ)
    {
        return PlayStep(templ, &in);
    }
    // The default of four frames is enough for a press to be judged, but not for a found item to
    // finish; tests pass 40 when they need the step to move on.
    void Press(engine::Component* item, int frames = 4) { TapOn(item, frames); }
    // Gives 0 both for an emptied trigger and for an item with no trigger, so a zero alone does
    // not tell the two apart.
    static size_t Entries(engine::Component* item)
    {
        auto* trigger = item->GetSceneObject()->GetComponent<engine::EventTrigger>();
        return trigger ? trigger->Triggers().size() : 0;
    }
    // The tap framework's debug lines written so far.
    std::vector<std::string> TapLines() const
    {
        auto lines = log->Lines();
        // Works on a copy of the log. The tap lines start with six exclamation marks, except the
        // release line, which is matched whole.
        std::erase_if(lines, [](const std::string& l) { return l.rfind("!!!!!!", 0) != 0 && l != "Normal NotBlocked"; });
        // The runner's start line is nothing but nine marks, so it passes the filter above and has
        // to be dropped by an exact match. The handler's line starts with the same marks but goes
        // on with a word, so it stays.
        std::erase_if(lines, [](const std::string& l) { return l == "!!!!!!!!!"; }); // the runner's
        return lines;
    }

    // Keyed by module name. The sorted order of the names is the same as the order of `kModules`.
    std::map<std::string, std::shared_ptr<ModuleContext>> modules;
    std::shared_ptr<ModuleContext> cloud, door, twoClips, player;
};

// ---- registration and profiles

TEST_F(MatchGroupsModulesTest, EachRegistersTheFamiliesAndLeavesOutWhatItDoesNotCarry)
{
    auto& registry = engine->GetRegistry();
    struct Row {
        const char* name;
        bool carried[4]; // 5ad7e832, 5d8de68e, d501d486, dd6186b0
    };
    // Rows that are true everywhere guard the shared families, mixed rows the differences between
    // modules, and rows that are false everywhere the types that none of the four may register.
    const Row rows[] = {
        {"FindMatchLogic", {true, true, true, true}},
        {"FindMatch3Logic", {true, true, true, true}},
        {"FindMatch3TapAction", {true, true, true, true}},
        {"FindMatch2_21_Logic", {true, true, true, true}},
        {"FindMatch2_34_Handler", {true, true, true, true}},
        {"FindTheMatch2GameLogic", {true, true, true, true}},
        {"FindMatch5Logic", {true, true, false, false}},
        {"FindMatch5TapAction", {true, true, false, false}},
        {"FindMatch5Handler", {true, true, false, false}},
        {"FindMatch6Handler", {true, false, false, false}},
        {"FindMatch7Logic", {false, false, false, false}},
        {"FindMatch7Handler", {false, false, false, false}},
        {"SingleTapLogicTasksPlayer", {true, true, false, true}},
        {"BlockerTag", {true, true, true, true}},
        {"StandartTapHandler", {true, true, true, true}},
        {"ZOrderHandler", {true, true, true, true}},
        {"Color6GamePair", {true, true, true, true}},
        {"SortByColorType7GamePair", {true, true, true, true}},
        {"FishFeedGameLogic", {true, true, true, true}},
        {"ZumaGameController", {true, true, true, true}},
        {"MazeGameLogicElement", {true, true, true, true}},
        {"SingleCenteredTapGame", {true, true, true, true}},
    };
    // Compares in both directions: a type that is missing and one that is registered where it
    // should not be both fail, with the module and the class in the message.
    for (const Row& row : rows)
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(registry.FindComponent(std::string(kModules[m]) + "." + row.name) != nullptr, row.carried[m])
                << kModules[m] << " " << row.name;
    // Makes a step through each module's registered factory and reads the profile name back
    // through its context. Two modules bound to one context would show the same name here.
    for (const char* name : kModules) {
        auto* made = registry.FindComponent(std::string(name) + ".FindMatchLogic");
        ASSERT_NE(made, nullptr);
        auto* obj = engine::SceneObject::Create("Probe");
        auto* step = dynamic_cast<ToolkitBehaviour*>((*made)(*obj));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Context().Profile().name, name) << "each on a context of its own";
    }
}

// One setting as a row: a function that turns it into text and the text expected of each module.
// Text lets switches, numbers and enumerations stand in one table.
struct ProfileRow {
    const char* what;
    std::function<std::string(const ToolkitProfile&)> value;
    const char* values[4]; // 5ad7e832, 5d8de68e, d501d486, dd6186b0
};

std::string B(bool b) { return b ? "on" : "off"; }

TEST_F(MatchGroupsModulesTest, TheProfilesDifferInTheirRowsOnly)
{
    using Cloud = FindAMatch::FindMatch3Settings::Cloud;
    using Empty = FindAMatch::FindMatch3Settings::EmptyTriggers;
    using Clip = TapSettings::WrongClip;
    using Lines = TapSettings::ClickLines;
    // The switch has no default, and an enumeration value without a case falls through to "?". No
    // row expects that text, so a new value fails the test until it is given a name here.
    auto cloudForm = [](const ToolkitProfile& p) -> std::string {
        switch (p.families.Get<FindAMatch::FindMatch3Settings>().cloud) {
        case Cloud::Whole: return "whole";
        case Cloud::StayingWithClips: return "picture, two clips";
        case Cloud::StayingUnderBlocker: return "picture, blocker";
        }
        return "?";
    };
    auto emptied = [](const ToolkitProfile& p) -> std::string {
        switch (p.families.Get<FindAMatch::FindMatch3Settings>().emptyTriggers) {
        case Empty::Never: return "never";
        case Empty::AtTap: return "at the tap";
        case Empty::OnCompletion: return "on completion";
        }
        return "?";
    };
    auto wrongClip = [](const ToolkitProfile& p) -> std::string {
        switch (p.tap.wrongClip) {
        case Clip::Overlap: return "overlap";
        case Clip::Restart: return "restart";
        case Clip::NoneWhileSounding: return "none while sounding";
        }
        return "?";
    };
    auto clickLines = [](const ToolkitProfile& p) -> std::string {
        switch (p.tap.clickLines) {
        case Lines::None: return "none";
        case Lines::AtRelease: return "at release";
        case Lines::AtClick: return "at click";
        }
        return "?";
    };
    // Each row lists its values in the order of `kModules`; a new setting needs its function and
    // four texts.
    const ProfileRow rows[] = {
        {"runner start line", [](const ToolkitProfile& p) { return p.runnerStartLogLine; },
         {"!!!!!!!!!", "!!!!!!!!!", "", "!!!!!!!!!"}},
        {"item button input", [](const ToolkitProfile& p) { return B(p.tap.itemButtonInput); }, {"off", "off", "off", "off"}},
        {"hints pause on a tap", [](const ToolkitProfile& p) { return B(p.tap.pauseHintsOnTap); }, {"off", "off", "off", "off"}},
        {"wrong tap frees the lock", [](const ToolkitProfile& p) { return B(p.tap.wrongTapFreesLock); },
         {"on", "on", "on", "on"}},
        {"wrong clip", wrongClip, {"overlap", "overlap", "none while sounding", "none while sounding"}},
        {"handler line", [](const ToolkitProfile& p) { return B(p.tap.handlerLogLine); }, {"on", "on", "off", "on"}},
        {"click lines", clickLines, {"none", "at release", "none", "at click"}},
        {"stop in any state", [](const ToolkitProfile& p) { return B(p.helpers.stopInAnyState); }, {"on", "on", "on", "on"}},
        {"silent late end at release", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndAtRelease); },
         {"off", "off", "off", "off"}},
        {"silent late end first", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndFirst); },
         {"on", "on", "on", "on"}},
        {"cloud", cloudForm, {"picture, blocker", "whole", "picture, two clips", "whole"}},
        {"found item's trigger emptied", emptied, {"at the tap", "never", "on completion", "on completion"}},
        {"FindMatch6Handler line",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch6Settings>().logLine); },
         {"off", "on", "on", "on"}},
        {"doors hold the hand",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch5Settings>().hintsWaitThroughOpening); },
         {"off", "on", "off", "off"}},
        {"doors' opening entry",
         [](const ToolkitProfile& p) { return std::to_string(p.families.Get<FindAMatch::FindMatch5Settings>().openingEntry); },
         {"2", "4", "2", "2"}},
        {"door load opens with 4",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch5Settings>().loadOpensWithEntry4); },
         {"off", "on", "off", "off"}},
        // As the kit has them in all four.
        {"voice blocker from the registration", [](const ToolkitProfile& p) { return B(p.voice.blockerFromInstance); },
         {"off", "off", "off", "off"}},
        {"drag input", [](const ToolkitProfile& p) { return B(p.drag.input == DragSettings::Input::UiPointer); },
         {"off", "off", "off", "off"}},
        {"blinks on their owner", [](const ToolkitProfile& p) { return B(p.helpers.blinksOnOwner); }, {"off", "off", "off", "off"}},
        {"queued clip at start", [](const ToolkitProfile& p) { return B(p.helpers.queuedClipAtStart); },
         {"off", "off", "off", "off"}},
    };
    // Taken straight from the four functions, not from the registered contexts, so nothing a
    // context may have changed can hide a difference. The order has to match the columns above.
    const ToolkitProfile profiles[] = {ModuleProfile(), doors::ModuleProfile(), clips::ModuleProfile(),
                                       tasks::ModuleProfile()};
    for (const ProfileRow& row : rows)
        for (int m = 0; m < 4; ++m) EXPECT_EQ(row.value(profiles[m]), row.values[m]) << row.what << ", " << kModules[m];
}

TEST_F(MatchGroupsModulesTest, AllFourPlayInOneRunWithTheirStateApart)
{
    using Toolkit::test::ProbeStep;
    // Every module gets a runner before the first frame is stepped, so the four games run side by
    // side and not one after another.
    for (auto& [name, module] : modules) {
        auto* step = MakeStep<ProbeStep>(name, module.get());
        step->instant = true;
        Start(Runner({step}, 50, 1, module.get()));
    }
    // The recorder hears the finishes of all four modules, so the count reaches 4 only when every
    // one has ended.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 4; }, 60));
    EXPECT_EQ(log->Count("GameComplete"), 4);
    // Three modules with two lines each make 6; the fourth has an empty start line in its profile.
    EXPECT_EQ(log->Count("!!!!!!!!!"), 6) << "each runner but d501d486's writes its two start lines";

    // From here on one module's state is changed at a time and the others are asked whether they
    // noticed.
    cloud->tap.blocked = true;
    EXPECT_FALSE(door->tap.blocked || twoClips->tap.blocked || player->tap.blocked) << "each module has its own lock";
    player->hints.AddSingleTarget(engine::SceneObject::Create("Target")->GetTransform());
    EXPECT_TRUE(cloud->hints.Targets().empty() && twoClips->hints.Targets().empty()) << "and its own hint queue";
    cloud->Add<BlockerTag>(engine::SceneObject::Create("Blocker"));
    // A frame passes before the instance is looked up, so the blocker has had its chance to
    // register.
    Step(1);
    EXPECT_NE(BlockerTag::Instance(*cloud), nullptr);
    for (auto* other : {door.get(), twoClips.get(), player.get()})
        EXPECT_EQ(BlockerTag::Instance(*other), nullptr) << "and its own registered blocker";
}

// ---- the tap framework's lines and presses

TEST_F(MatchGroupsModulesTest, EachModulesTapItemsWriteTheirLines)
{
    const std::string click = "!!!!!!Click", free = "!!!!!!NotBlocked", handler = "!!!!!!!!!!!!Interaction",
                      release = "Normal NotBlocked";
    struct Case {
        const char* module;
        std::vector<std::string> lines; // a press under the lock, a wrong press, a right one to its end
    };
    // The dd6186b0 row, read by presses: under the lock only the click line; then click, free and
    // handler for the wrong press and the same three for the right one. In the 5d8de68e row the
    // locked press writes nothing, the wrong one handler and free, the right one handler and the
    // release line.
    const Case cases[] = {
        {"Fenwarlo_find_a_match_5ad7e832", {handler, handler}},
        {"Fenwarlo_find_a_match_5d8de68e", {handler, free, handler, release}},
        {"Fenwarlo_find_a_match_d501d486", {}},
        {"Fenwarlo_find_a_match_dd6186b0", {click, click, free, handler, click, free, handler}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        ModuleContext& in = *modules[c.module];
        auto* step = Play(in, CloudStep(in, 2, Blueprint<StandartTapHandler>(in)));
        // Fourteen frames let the cloud finish growing before the first press.
        Step(14);
        // Drops what the start has written, so that only the three presses are compared.
        log->Clear();
        // The lock is set and released by hand around one direct click. The click is refused, so
        // nothing it starts would free the lock for the presses that follow.
        in.tap.blocked = true;
        step->tapActions[1]->GetComponent<TapComponent>()->Click();
        in.tap.blocked = false;
        Press(step->tapActions[1].Get());
        // Forty frames carry the found item to its end, so lines written on completion are in the
        // log before it is compared.
        Press(step->tapActions[0].Get(), 40);
        EXPECT_EQ(TapLines(), c.lines);
        // Item 1 was wrong a moment ago and is now the current one; finding it ends the game, so
        // that no step is left running for the next module.
        Press(step->tapActions[1].Get(), 40);
        EXPECT_EQ(hub->Count("finish"), 1);
        // A new recorder starts at zero, which lets every module expect exactly one finish.
        hub = std::make_unique<Toolkit::test::HubRecorder>();
    }
}

TEST_F(MatchGroupsModulesTest, TheCloudModulesFindMatch6HandlerWritesNothing)
{
    // Uses the other handler type in the same cloud scene, so the silence comes from that
    // handler's own setting; the standard handler does write its line in this module.
    auto* step = Play(*cloud, CloudStep(*cloud, 2, Blueprint<FindMatch6Handler>(*cloud)));
    Step(14);
    log->Clear();
    Press(step->tapActions[1].Get());
    EXPECT_FALSE(cloud->tap.blocked) << "a wrong tap frees the lock at once, while the item still shakes";
    Press(step->tapActions[0].Get(), 40);
    EXPECT_TRUE(TapLines().empty());
    // In the UI the first sibling is drawn first and so lies under the rest.
    EXPECT_EQ(step->tapActions[0]->GetTransform()->GetSiblingIndex(), 0) << "the found item goes behind the others";
}

// A wrong press on one item, then at once on another, and again on the first while it shakes:
// each is judged at once, told, and the shake already running is not started again.
TEST_F(MatchGroupsModulesTest, WrongPressesAreJudgedAtOnceWhileItemsShake)
{
    for (auto& [name, module] : modules) {
        SCOPED_TRACE(name);
        ModuleContext& in = *module;
        // Three items are needed: with item 0 as the answer, two different ones can be wrong at
        // the same time.
        auto* step = Play(in, CloudStep(in, 3, Blueprint<StandartTapHandler>(in)));
        Step(14);
        int wrongs = 0;
        // The counter is a local of this loop turn while the event belongs to the module, so the
        // listener has to be removed before the turn ends.
        in.tap.standardWrong.Add([&] { ++wrongs; });
        auto* first = step->tapActions[1].Get();
        auto* second = step->tapActions[2].Get();
        Press(first);
        Press(second);
        EXPECT_EQ(wrongs, 2) << "the second item is judged while the first shakes";
        // Read just before the third press. A different angle after it shows that the item kept
        // moving during those frames.
        const float tilt = first->GetTransform()->LocalEulerAngles().z;
        Press(first);
        EXPECT_EQ(wrongs, 3);
        EXPECT_NE(first->GetTransform()->LocalEulerAngles().z, tilt) << "the running shake goes on";
        Step(19); // 28 frames from the first press: its shake has ended, a restarted one would not have
        // Angles are read from 0 to 360, so a rest slightly below zero appears close to 360. The
        // smaller of the angle and its distance to 360 handles both sides: 359.9995 counts as
        // 0.0005.
        EXPECT_NEAR(std::min(first->GetTransform()->LocalEulerAngles().z, 360.0f - first->GetTransform()->LocalEulerAngles().z),
                    0.0f, 1e-3f)
            << "and ends once";
        EXPECT_FALSE(in.tap.blocked);
        // Finds the items in their order to end this module's game. The recorder is not replaced
        // in this test, so the finishes add up to 4 after the loop.
        for (int k = 0; k < 3; ++k) Press(step->tapActions[size_t(k)].Get(), 40);
        Step(14);
        in.tap.standardWrong.Clear();
    }
    EXPECT_EQ(hub->Count("finish"), 4);
}

// The fifth group's wrong clip: quick wrong presses on one item start it once, on a second
// item that item's own; once it has ended the next wrong press starts it again.
TEST_F(MatchGroupsModulesTest, TheFifthGroupStartsNoWrongClipWhileItsLastSounds)
{
    for (auto* in : {twoClips.get(), player.get()}) {
        SCOPED_TRACE(in->Profile().name);
        auto* step = Play(*in, CloudStep(*in, 3, Blueprint<StandartTapHandler>(*in, 0.3f)));
        Step(14);
        // Reads the id from the item's own copy of the handler, not from the blueprint. The cast
        // relies on the items having been built with a StandartTapHandler.
        auto id = [&](int k) {
            auto* handler = step->tapActions[size_t(k)]->GetComponent<TapComponent>()->GetBaseHandler();
            return static_cast<FeedbackTapHandler*>(handler)->WrongClipId();
        };
        // Before the first wrong press the id holds its special empty value, so the later checks
        // can tell a clip that started from none at all.
        EXPECT_EQ(id(1), FeedbackTapHandler::kNoWrongClip);
        Press(step->tapActions[1].Get());
        const int started = id(1);
        EXPECT_NE(started, FeedbackTapHandler::kNoWrongClip);
        EXPECT_TRUE(GameUtility::IsAudioClipCodePlaying(*in, started));
        // The clip lasts 0.3 s, 18 frames, and a press takes four, so this one comes while it is
        // still sounding. An unchanged id is the proof that nothing new was started.
        Press(step->tapActions[1].Get());
        EXPECT_EQ(id(1), started) << "no second clip while the first sounds";
        Press(step->tapActions[2].Get());
        EXPECT_NE(id(2), FeedbackTapHandler::kNoWrongClip) << "another item starts its own";
        EXPECT_TRUE(GameUtility::IsAudioClipCodePlaying(*in, id(2)));
        // Thirty frames are half a second, longer than the clip, so it has ended whatever part of
        // it had already played.
        Step(30);
        EXPECT_FALSE(GameUtility::IsAudioClipCodePlaying(*in, started));
        Press(step->tapActions[1].Get());
        EXPECT_NE(id(1), started) << "once it has ended, the next wrong press starts it again";
        // Plays the game to its end, so the next module starts without this one's items in the
        // scene.
        for (int k = 0; k < 3; ++k) Press(step->tapActions[size_t(k)].Get(), 40);
    }
}

TEST_F(MatchGroupsModulesTest, AnItemsButtonAloneSendsNoTap)
{
    for (auto& [name, module] : modules) {
        SCOPED_TRACE(name);
        auto* step = Play(*module, CloudStep(*module, 1, Blueprint<StandartTapHandler>(*module)));
        Step(14);
        auto* item = step->tapActions[0].Get();
        // Removed at once and not at the end of the frame, because the press below must already
        // find the trigger gone. The button stays on the item.
        engine::Object::DestroyImmediate(item->GetSceneObject()->GetComponent<engine::EventTrigger>());
        Press(item, 40);
        EXPECT_EQ(step->current, 0) << "without the scene's binding a press reaches no Click";
        // No tap has arrived, so this game cannot end by itself. It is removed, and the frames
        // after it let the deferred destruction take place before the next module builds its
        // scene.
        engine::Object::Destroy(step->GetSceneObject());
        Step(2);
    }
}

// ---- the cloud forms

TEST_F(MatchGroupsModulesTest, The5ad7e832CloudStaysUnderTheBlockerAndHoldsTheHandUntilItHasGrown)
{
    // The blocker has to exist, and a frame has to pass, before the step starts, because the load
    // is expected to find it and lower it.
    auto* blocker = cloud->Add<BlockerTag>(engine::SceneObject::Create("Blocker"));
    Step(1);
    auto* step = Play(*cloud, CloudStep(*cloud, 2, Blueprint<StandartTapHandler>(*cloud)));
    // Kept apart from the step, which goes away when the game ends, while the cloud's scale is
    // still read after that.
    engine::Ref<engine::Transform> frame = step->cloudTransform;
    engine::Ref<engine::Transform> picture(step->cloudImage->GetTransform());
    EXPECT_FALSE(blocker->GetSceneObject()->ActiveSelf()) << "the load lowers the blocker";
    EXPECT_TRUE(cloud->hints.IsWaiting()) << "the hand waits while the cloud grows";
    EXPECT_NEAR(frame->LocalScale().x, picture->LocalScale().x, 1e-4f) << "cloud and picture grow together";
    Step(14);
    EXPECT_FALSE(cloud->hints.IsWaiting()) << "and runs once it has grown";
    auto* first = step->tapActions[0].Get();
    // Only three frames, so the checks that follow see what the tap itself did and not what the
    // item's completion adds.
    Press(first, 3);
    EXPECT_EQ(Entries(first), 0u) << "a found item answers no pointer event from its tap on";
    EXPECT_TRUE(blocker->GetSceneObject()->ActiveSelf()) << "the found item raises the blocker";
    // Long enough for the picture to shrink fully but too short for the next load, which would
    // bring it back.
    Step(16);
    EXPECT_NEAR(frame->LocalScale().x, 1.0f, 1e-3f) << "the cloud stays";
    EXPECT_NEAR(picture->LocalScale().x, 0.0f, 1e-3f) << "only its picture went";
    Step(30);
    EXPECT_EQ(step->current, 1);
    EXPECT_FALSE(blocker->GetSceneObject()->ActiveSelf()) << "lowered again at the next load";
    Step(14);
    // The blocker gone with an earlier scene: the step goes on without it.
    engine::Object::Destroy(blocker->GetSceneObject());
    // Destruction is deferred, so a frame is stepped to make the blocker truly gone before the
    // next item is found.
    Step(1);
    Press(step->tapActions[1].Get(), 3);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 60));
    // The finish has already been reported while the cloud still has some of its size to lose;
    // four frames later it has none. This order shows that the step does not wait for the
    // shrinking.
    Step(10);
    EXPECT_LT(frame->LocalScale().x, 1.0f) << "the cloud shrinks as the step ends, unwaited";
    Step(4);
    EXPECT_NEAR(frame->LocalScale().x, 0.0f, 1e-3f);
}

TEST_F(MatchGroupsModulesTest, The5d8de68eDoorsHoldTheHandFromTheirOpeningToTheLastDoor)
{
    auto* step = MakeStep<FindMatch5Logic>("FindMatch5Logic", door.get());
    // Seven entries cover the highest ones in use: this module's doors open with entry 4, and the
    // items below play entry 5.
    step->character = Character(*door, canvas->GetTransform(), 7);
    auto* blueprint = door->Add<FindMatch5Handler>(engine::SceneObject::Create("DoorBlueprint"));
    blueprint->answerType = Wrong::Rotate;
    blueprint->duration = 0.2f;
    blueprint->loops = 1;
    // Two doors at x = -200 and 200, each with two children, are the least that allow a wrong door
    // and a right one.
    for (int i = 0; i < 2; ++i) {
        auto* item = Item<FindMatch5TapAction>(*door, "Door" + std::to_string(i), -200.0f + 400.0f * float(i), blueprint, 2);
        item->character = step->character;
        item->indexOfAction = 5;
        step->tapActions.emplace_back(item);
    }
    step = Play(*door, step);
    // The helper steps through the whole opening and counts the frames in which the hints were not
    // waiting, so even one early frame makes the result differ from 0.
    EXPECT_EQ(FramesWithFreeHintsThroughTheDoorsOpening(*door), 0)
        << "no hand while the items appear, wait and hide behind their doors";
    Step(40);
    EXPECT_FALSE(door->hints.IsWaiting()) << "from the first task on the hand may show";
    log->Clear();
    // `indeces` holds the order in which the doors are asked for. The door at place 0 is the
    // current answer, so the one at place 1 is certain to be wrong whatever the order is.
    auto* other = step->tapActions[size_t(step->indeces[1])].Get();
    // Thirty frames cover the shake to its end, where the release line is written.
    Press(other, 30);
    EXPECT_THAT(TapLines(), ::testing::ElementsAre("Normal NotBlocked"))
        << "the door handler holds the lock through its shake and its end frees it";
    // A right door has more to play than a wrong one, so it is given 80 frames before the step's
    // progress is read.
    Press(step->tapActions[size_t(step->indeces[0])].Get(), 80);
    EXPECT_EQ(step->current, 1);
}

// ---- the drag game's silent return

TEST_F(MatchGroupsModulesTest, ASilentReturnEndsTheDragOnlyOnceThePieceIsBackAndNotWhenItIsGrabbedOnTheWay)
{
    // Needed before any drag, since the pointer positions below are worked out from world places.
    UseSquareWorldScreen();
    for (auto& [name, module] : modules) {
        SCOPED_TRACE(name);
        ModuleContext& in = *module;
        auto* layer = engine::SceneObject::Create("DragLayer");
        // The layer that holds a piece above the others while it is dragged and while it flies
        // back. The checks on the parent tell from it whether the piece is still on its way.
        in.Add<ZOrderHandler>(layer);
        auto* holder = engine::SceneObject::Create("Holder");
        // The piece sits at the holder's origin, so its home in the world is (-2, 0), where the
        // first two drags take hold of it.
        holder->GetTransform()->SetPosition({-2, 0, 0});
        auto* piece = engine::SceneObject::Create("Piece", holder->GetTransform());
        piece->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        AddDistanceDragParts(in, piece);
        auto* blueprint = in.Add<HandlerWithActivator>(engine::SceneObject::Create("Blueprint"));
        // All four events write into one list, so their order is checked along with their number.
        // The list is a local of this loop turn and is held by reference.
        std::vector<std::string> calls;
        in.drag.ActionGetOnStartDrag.Add([&](engine::Transform*) { calls.push_back("start"); });
        in.drag.ActionGetOnEndDrag.Add([&](engine::Transform*) { calls.push_back("end"); });
        in.drag.ActionGetOnLateEndDrag.Add([&](engine::Transform*) { calls.push_back("late"); });
        in.pairs.EventOnBadInteraction.Add([&] { calls.push_back("silent"); });
        auto* dragger = in.Add<DraggerWithTarget>(piece);
        dragger->handlerBlueprint = blueprint;
        auto* slot = engine::SceneObject::Create("Slot");
        // The target is far from both drops: from (2, -3) to (3, 3) it is about 6.1 units, and
        // from (-2, -3) about 7.8. Each release is therefore a miss and starts the silent return.
        slot->GetTransform()->SetPosition({3, 3, 0});
        dragger->target = slot->GetTransform();
        // Called only after the blueprint and the target have been set.
        dragger->Init();
        // Drops whatever the setup may have reported, so the list begins with the drag.
        calls.clear();
        engine::InputSimulator::Drag(FindAMatch::test::WorldScreenPoint({-2, 0, 0}),
                                     FindAMatch::test::WorldScreenPoint({2, -3, 0}), 6);
        // Ten frames see the piece released but not yet home: the drag's end has been told, its
        // late end has not.
        Step(10);
        EXPECT_THAT(calls, ::testing::ElementsAre("start", "end"));
        EXPECT_EQ(piece->GetTransform()->Parent(), layer->GetTransform()) << "it flies back above the others";
        // The remaining flight fits into 60 frames. The late end comes before the silent report,
        // and both only on arrival.
        Step(60);
        EXPECT_THAT(calls, ::testing::ElementsAre("start", "end", "late", "silent"));
        EXPECT_EQ(piece->GetTransform()->Parent(), holder->GetTransform()) << "back under its parent on arrival";

        calls.clear();
        engine::InputSimulator::Drag(FindAMatch::test::WorldScreenPoint({-2, 0, 0}),
                                     FindAMatch::test::WorldScreenPoint({2, -3, 0}), 6);
        Step(10);
        // The piece is moving, so the second grab has to start from where it is now; its home
        // place would be missed by the pointer.
        const engine::Vector3 onTheWay = piece->GetTransform()->Position();
        engine::InputSimulator::Drag(FindAMatch::test::WorldScreenPoint(onTheWay),
                                     FindAMatch::test::WorldScreenPoint({-2, -3, 0}), 6);
        // Two drags give two starts and two ends but a single late end. A return that went on
        // after the grab would add a second pair of "late" and "silent".
        Step(80);
        EXPECT_THAT(calls,
                    ::testing::ElementsAre("start", "end", "start", "end", "late", "silent"))
            << "the return cut short by the grab reports nothing; the second one does";
        // The piece needs no entry of its own: after its return it is the holder's child again and
        // goes with it.
        for (auto* obj : {layer, holder, slot, blueprint->GetSceneObject()}) engine::Object::Destroy(obj);
        Step(2);
        // The events outlive this loop turn while the listeners refer to its local list, so they
        // are removed before that list goes out of scope.
        in.drag.ActionGetOnStartDrag.Clear();
        in.drag.ActionGetOnEndDrag.Clear();
        in.drag.ActionGetOnLateEndDrag.Clear();
        in.pairs.EventOnBadInteraction.Clear();
    }
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_5ad7e832::test
