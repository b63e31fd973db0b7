// The three sort-by-colour modules side by side: each game runs on its module's own context and
// profile, so the same classes lay out, arm, drop, speak, hint and tap in that module's form.
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_3c4c635e/ModuleProfile.h"
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_41f58649/ModuleProfile.h"
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_8c3af454/ModuleProfile.h"

#include "GameContents/kits/sort_by_color/SortByColorController.h"
#include "GameContents/kits/sort_by_color/SortByColorGamePair.h"
#include "GameContents/kits/sort_by_color/SortByColorType7GamePair.h"
#include "GameContents/kits/sort_by_color/tests/SortByColorTestScene.h"

#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/ui/Button.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::SortByColor::test {
// Apart from the other modules' tests that share this program.
namespace module_forms {
namespace {

// A module as the tests see it. Tests tell modules apart by address (`&module == &k3c4c`), so they
// pass pointers or references to the three constants below; a copied `Module` would compare equal
// to none of them.
struct Module {
    const char* name;
    std::string prefix;
    void (*Register)(engine::Registry&);
};

// The prefixes are inline strings from the headers included above, so they are initialised before
// these constants copy them.
const Module k8c3a{"8c3af454", Fenwarlo_sort_by_color_8c3af454::kTypePrefix, &Fenwarlo_sort_by_color_8c3af454::Register};
const Module k41f5{"41f58649", Fenwarlo_sort_by_color_41f58649::kTypePrefix, &Fenwarlo_sort_by_color_41f58649::Register};
const Module k3c4c{"3c4c635e", Fenwarlo_sort_by_color_3c4c635e::kTypePrefix, &Fenwarlo_sort_by_color_3c4c635e::Register};

// Base of the tests that run one scene under different modules. `Use` selects the module, and
// whatever is built afterwards through `context` follows that module's profile, so it has to come
// before the scene is made.
class ModuleFormTest : public SortByColorSceneTest {
protected:
    // Makes `module` the one whose context the scene's objects take.
    void Use(const Module& module)
    {
        module.Register(engine->GetRegistry());
        // The lookup goes by the same prefix the module registered under, so it follows
        // `Register`.
        context = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), module.prefix);
        // Stops here when no context is found, before the next line dereferences it.
        ASSERT_TRUE(context);
        blueprint = context->Add<SortByColorHandler>(engine::SceneObject::Create("ModuleHandlerBlueprint"));
    }
    template <class T = SortByColorGamePair>
    T* StartPairs(std::vector<Toolkit::GamePair> pairs)
    {
        // Takes all the pairs as a single group and runs them in a one-step runner. The controller
        // stays `SortByColorController` whatever `T` is; only the pair step's class changes, as in
        // the shapes test, which passes `SortByColorType7GamePair`.
        auto* pair = MakeQuickPair<T>("Pair");
        Groups(*pair, {std::move(pairs)});
        Start(Runner({MakePairStep<SortByColorController>("SortByColorController", pair)}));
        return pair;
    }
    // Runs `body` once for each module, each on a fresh engine with that module in use.
    void ForEach(std::initializer_list<const Module*> modules, const std::function<void(const Module&)>& body)
    {
        // `Use` is the set-up and `body` the check, so the body finds `context` already pointing
        // at its module. Objects made in one round belong to that round's engine and must not be
        // kept for the next.
        ForEachFresh(modules, [&](const Module& module) { Use(module); }, body);
    }
    Toolkit::DraggerWithTarget* DraggerOf(int k) { return Draggable(k)->GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>(); }
    // The first second of the step, the holes' rise and every piece's pop-in.
    void StepToPoppedIn(int n) { Step(62 + 6 * n + 12 + 12 * n + 4); }
};

// One expected row. `x` is read by hole index without a bounds check, so it needs at least `holes`
// entries, listed from left to right.
struct HoleRowCase {
    const Module* module;
    int holes;
    std::vector<float> x;
};

class HoleRowTest : public ModuleFormTest, public ::testing::WithParamInterface<HoleRowCase> {};

// Hole i of n stands at (i - (n - 1) / 2) * spacing. With 450 and three holes that gives -450, 0
// and 450; with 550 and four it gives -825, -275, 275 and 825. An even count leaves no hole at
// zero.
TEST_P(HoleRowTest, HolesStandTheModulesSpacingApartCentredOnZero)
{
    Use(*GetParam().module);
    StartPairs({Pair("A", GetParam().holes)});
    // The same opening 62 frames that `StepToPoppedIn` counts before the holes' rise; the x
    // positions are already final by then.
    Step(62);
    for (int i = 0; i < GetParam().holes; ++i) EXPECT_NEAR(Hole(i)->LocalPosition().x, GetParam().x[size_t(i)], 1e-3f) << i;
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Modules, HoleRowTest,
                         ::testing::Values(HoleRowCase{&k8c3a, 1, {0}}, HoleRowCase{&k8c3a, 2, {-225, 225}},
                                           HoleRowCase{&k8c3a, 3, {-450, 0, 450}},
                                           HoleRowCase{&k8c3a, 4, {-675, -225, 225, 675}},
                                           HoleRowCase{&k41f5, 1, {0}}, HoleRowCase{&k41f5, 2, {-275, 275}},
                                           HoleRowCase{&k41f5, 3, {-550, 0, 550}},
                                           HoleRowCase{&k3c4c, 2, {-275, 275}},
                                           HoleRowCase{&k3c4c, 4, {-825, -275, 275, 825}}),
                         [](const auto& info) {
                             // Gives names such as `m8c3af454_3`. Test names must be unique within
                             // the suite, so a module can have only one row for each hole count.
                             return std::string("m") + info.param.module->name + "_" + std::to_string(info.param.holes);
                         });

// The delay is `armingDelayMs`: 0 in 8c3af454 and 2000 in 3c4c635e. The same drop is tried before
// and after the wait, so a failure shows whether the dragger's state or the drop itself is at
// fault.
TEST_F(ModuleFormTest, APieceIsArmedAtOnceOrTwoSecondsAfterItsPopIn)
{
    ForEach({&k8c3a, &k3c4c}, [&](const Module& module) {
        StartPairs({Pair("A", 1)});
        // For one piece this is 62 + 6 + 12 + 12 + 4 = 96 frames, which ends after the pop-in and
        // well inside the two-second wait.
        StepToPoppedIn(1);
        const bool late = &module == &k3c4c;
        EXPECT_EQ(DraggerOf(0)->Enabled(), !late);
        if (late) {
            // A press while arming does nothing: the piece stays where it popped in.
            const engine::Vector3 before = Draggable(0)->Position();
            DropOn(0, 0);
            EXPECT_EQ(Draggable(0)->Position(), before);
            EXPECT_EQ(objects->GetChild(0)->GetChild(0)->ChildCount(), 1) << "not in its hole";
            // 120 frames are the whole 2000 ms at 60 frames a second, counted afresh after the
            // failed press, so the wait is over however many frames that press took.
            Step(120);
            EXPECT_TRUE(DraggerOf(0)->Enabled());
        }
        // Both modules make this drop: the first one straight after the pop-in, the second after
        // its wait.
        DropOn(0, 0);
        Step(30);
        EXPECT_EQ(Hole(0)->ChildCount(), 1) << "the piece landed in its hole";
    });
}

// The wait outlives the piece it was started for, so the arming code has to check that the piece
// still exists when the time is up.
TEST_F(ModuleFormTest, APieceGoneDuringItsArmingWaitIsLoggedAndForgotten)
{
    Use(k3c4c);
    StartPairs({Pair("A", 1)});
    StepToPoppedIn(1);
    // Destroyed just after the pop-in, while the 120-frame wait is still running; the 130 frames
    // that follow carry the step past its end.
    engine::Object::Destroy(Draggable(0)->GetSceneObject());
    Step(130);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the piece went before it was armed"));
}

// Follows `type7ClearsZOrder`, which is false in 8c3af454 and true in 3c4c635e. An image parked on
// the drag layer shows the clearing: the reference to it turns false once the object is destroyed.
TEST_F(ModuleFormTest, OnlyTheSecondRevisionsShapesPairClearsTheDragLayerAtItsEnd)
{
    ForEach({&k8c3a, &k3c4c}, [&](const Module& module) {
        auto* layer = context->Add<Toolkit::ZOrderHandler>(engine::SceneObject::Create("DragLayer"));
        // Held through a `Ref` rather than a raw pointer, because the test reads it after the
        // object may have been destroyed.
        engine::Ref<engine::SceneObject> held(engine::SceneObject::CreateWith<engine::RectTransform>("Held", layer->GetTransform()));
        held->AddComponent<engine::Image>();
        StartPairs<SortByColorType7GamePair>({Pair("A", 1)});
        StepToPoppedIn(1);
        // Covers the 120-frame arming wait of 3c4c635e. The other module doesn't need it, but both
        // then drop at the same moment.
        Step(125);
        DropOn(0, 0);
        // The clearing falls between 20 and 40 frames after the drop, so both modules still hold
        // the image at the first check and only the second check separates them.
        Step(20);
        EXPECT_TRUE(held) << "the stage's end waits before it clears";
        Step(20);
        EXPECT_EQ(bool(held), &module == &k8c3a);
    });
}

// `right` chooses between a drop in the hole and a release away from it; `order` is the complete
// list of events expected, so an extra or repeated event fails the case too.
struct LateEndCase {
    const Module* module;
    bool right;
    std::vector<std::string> order;
};

class LateEndTest : public ModuleFormTest, public ::testing::WithParamInterface<LateEndCase> {};

// After a right drop only 3c4c635e raises the late end, and it does so before the interaction.
// After a release in empty space the listed modules raise it alone, with no interaction.
TEST_P(LateEndTest, TheDragLayerHearsOfTheEndOfADragInTheModulesOrder)
{
    Use(*GetParam().module);
    StartPairs({Pair("A", 1)});
    StepToPoppedIn(1);
    Step(125); // armed in every module
    std::vector<std::string> heard;
    engine::Vector3 atLateEnd;
    // The position is taken inside the callback, because by the end of the test the piece would be
    // back in either case and the order could no longer be seen.
    context->drag.ActionGetOnLateEndDrag.Add([&](engine::Transform* piece) {
        heard.push_back("late end");
        atLateEnd = piece->Position();
    });
    // Both listeners join after the pop-in and the arming, so the list holds only what the drag
    // below causes.
    context->pairs.EventOnInteraction.Add([&] { heard.push_back("interaction"); });
    const engine::Vector3 start = Draggable(0)->Position();
    if (GetParam().right) {
        DropOn(0, 0);
    } else {
        // Lets go 2.5 units above the start, away from the hole, so the piece has to travel back.
        engine::InputSimulator::Drag(ScreenOf(start), ScreenOf(start + engine::Vector3(0, 2.5f, 0)), 6);
        Step(12);
    }
    Step(60);
    EXPECT_EQ(heard, GetParam().order);
    if (!GetParam().right) {
        // Checked only for the silent return: a right drop ends in the hole, and in two modules
        // `atLateEnd` is never written.
        EXPECT_NEAR(atLateEnd.y, start.y, 1e-3f) << "the piece was back when the layer heard of it";
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, LateEndTest,
                         ::testing::Values(LateEndCase{&k8c3a, true, {"interaction"}},
                                           LateEndCase{&k41f5, true, {"interaction"}},
                                           LateEndCase{&k3c4c, true, {"late end", "interaction"}},
                                           LateEndCase{&k8c3a, false, {"late end"}},
                                           LateEndCase{&k3c4c, false, {"late end"}}),
                         [](const auto& info) {
                             // The module and the outcome together make the name, such as
                             // `m3c4c635e_silent`; a second row with the same two would clash.
                             return std::string("m") + info.param.module->name + (info.param.right ? "_right" : "_silent");
                         });

// The pair is switched on without a game to run it, so nothing arms its piece and the dragger is
// still disabled when pressed. In 8c3af454 the press itself enables it and logs the new start
// position; in 3c4c635e it does neither.
TEST_F(ModuleFormTest, ADisabledDraggerActsOnAPressOnlyInTheFirstRevision)
{
    ForEach({&k8c3a, &k3c4c}, [&](const Module& module) {
        Toolkit::GamePair pair = Pair("A", 1);
        pair.parent->GetSceneObject()->SetActive(true);
        // Walks down from the pair's parent because no step has been started here; the started
        // tests reach their pieces through `Draggable`.
        auto* dragger = pair.parent->GetChild(0)->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>();
        ASSERT_TRUE(dragger);
        dragger->Press();
        EXPECT_EQ(dragger->Enabled(), &module == &k8c3a) << "a press sets a never-armed piece up";
        EXPECT_EQ(log->Contains("SetNewStartPosition"), &module == &k8c3a);
    });
}

// Raises the end of a drag with no beginning, so the layer has no record of the piece. It must log
// the error and still leave the dragger enabled, or the piece could not be picked up again.
TEST_F(ModuleFormTest, ADroppedPieceTheLayerNeverLiftedIsSetUpAgain)
{
    Use(k3c4c);
    auto* layer = context->Add<Toolkit::ZOrderHandler>(engine::SceneObject::Create("DragLayer"));
    ASSERT_TRUE(layer);
    Toolkit::GamePair pair = Pair("A", 1);
    pair.parent->GetSceneObject()->SetActive(true);
    auto* piece = pair.parent->GetChild(0)->GetChild(0)->GetChild(0);
    // Raised by hand, since a simulated drag would go through the lift that this test leaves out.
    context->drag.ActionGetOnEndDrag.Raise(piece);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "caller - Init()"));
    EXPECT_TRUE(piece->GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>()->Enabled());
}

// Stands in for a piece's companion animation and notes when its release animation ends.
class NotingMultiDragging : public Toolkit::AbstractMultiDragging {
public:
    // Borrowed from the test, which owns the list; while it is null the release is not noted.
    std::vector<std::string>* heard = nullptr;
    void EndUpAnimate() override
    {
        if (heard) heard->push_back("release animation");
    }
};

// A release away from every hole: in all three modules the piece goes back first, and only then
// does the drag layer hear of the end of the drag, before the companion animation's release and
// the silent miss.
TEST_F(ModuleFormTest, ASilentReturnTellsTheDragLayerBeforeTheReleaseAnimationOnceThePieceIsBack)
{
    // The module isn't named in the body because all three must give the same order.
    ForEach({&k8c3a, &k41f5, &k3c4c}, [&](const Module&) {
        std::vector<std::string> heard;
        Toolkit::GamePair pair = Pair("A", 1);
        auto* draggable = pair.parent->GetChild(0)->GetChild(0)->GetChild(0)->GetSceneObject();
        // The stock companion goes before the noting one is added, and both happen before the step
        // starts, so the game finds only the replacement.
        engine::Object::DestroyImmediate(draggable->GetComponent<Toolkit::SimpleMultiDragging>());
        context->Add<NotingMultiDragging>(draggable)->heard = &heard;
        auto* steps = MakeQuickPair<SortByColorGamePair>("Pair");
        Groups(*steps, {{pair}});
        Start(Runner({MakePairStep<SortByColorController>("SortByColorController", steps)}));
        StepToPoppedIn(1);
        Step(125); // armed in every module
        context->drag.ActionGetOnLateEndDrag.Add([&](engine::Transform*) { heard.push_back("late end"); });
        context->pairs.EventOnBadInteraction.Add([&] { heard.push_back("silent miss"); });
        const engine::Vector3 start = Draggable(0)->Position();
        engine::InputSimulator::Drag(ScreenOf(start), ScreenOf(start + engine::Vector3(0, 2.5f, 0)), 6);
        // The same 12 + 60 frames the late-end test allows a silent return.
        Step(72);
        // Compares order and count, so an event raised twice fails as well.
        EXPECT_THAT(heard, ::testing::ElementsAre("late end", "release animation", "silent miss"));
        EXPECT_NEAR(Draggable(0)->Position().y, start.y, 1e-3f);
    });
}

// Adds a voice player to the module's scene. Tests call `Voice` before raising any voice action,
// so that a player is there to hear it.
class VoiceFormTest : public ModuleFormTest {
protected:
    Toolkit::PlayerHelp* Voice()
    {
        auto* blocker = engine::SceneObject::Create("Blocker");
        // Starts inactive, so a test that finds it active knows the voice switched it on.
        blocker->SetActive(false);
        auto* voice = context->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        voice->blocker = blocker;
        return voice;
    }
};

// The 0.5 s clip lasts about 30 frames. The first revision answers the caller when the clip ends,
// the second within two frames, so code waiting on this callback goes on much earlier there.
TEST_F(VoiceFormTest, AnUnblockingVoiceHoldsTheQueueOnlyInTheFirstRevision)
{
    ForEach({&k8c3a, &k3c4c}, [&](const Module& module) {
        auto* voice = Voice();
        // Stays at -1 until the callback runs, which separates "never answered" from "answered in
        // frame 0".
        int done = -1;
        const int start = Frame();
        context->voice.ActionPlayMessage.Raise(Clip("task", 0.5f), false, [&] { done = Frame() - start; });
        Step(2);
        EXPECT_FALSE(voice->blocker->ActiveSelf()) << "an unblocking voice leaves the screen free";
        Step(40);
        ASSERT_GE(done, 0);
        if (&module == &k8c3a) {
            // One frame short of 30 leaves room for rounding at the clip's end.
            EXPECT_GE(done, 29) << "the entry ended with its clip";
        } else {
            EXPECT_LE(done, 2) << "the entry ended at once";
        }
    });
}

// Clearing drops the waiting entries in both revisions and still calls them back; what differs is
// the clip already playing, which 8c3af454 cuts off and 3c4c635e lets run.
TEST_F(VoiceFormTest, ClearingTheQueueStopsTheVoiceOnlyInTheFirstRevision)
{
    ForEach({&k8c3a, &k3c4c}, [&](const Module& module) {
        auto* voice = Voice();
        bool secondPlayed = false;
        context->voice.ActionPlayMessage.Raise(Clip("task", 0.5f), true, nullptr);
        context->voice.ActionPlaySpecialCompliment.Raise(Clip("next", 0.2f), true, [&] { secondPlayed = true; });
        Step(5);
        // Read before the clearing, because the player's current id may no longer name this clip
        // afterwards.
        const int playing = voice->CurrentSoundId();
        context->voice.ActionClearQueue.Raise();
        // Seven frames into a clip of about 30, so if it has stopped, the clearing stopped it and
        // not its own end.
        Step(2);
        EXPECT_EQ(Toolkit::GameUtility::IsAudioClipCodePlaying(*context, playing), &module == &k3c4c);
        EXPECT_EQ(voice->QueuedCount(), 0u);
        EXPECT_TRUE(secondPlayed) << "a dropped entry still answers its caller";
    });
}

// An entry with a null clip is answered between its neighbours rather than on arrival or not at
// all, and no warning is written for it.
TEST_F(VoiceFormTest, AClipLessEntryTakesItsTurnInTheSecondRevision)
{
    Use(k3c4c);
    Voice();
    std::vector<std::string> order;
    context->voice.ActionPlayMessage.Raise(Clip("task", 0.3f), true, [&] { order.push_back("task"); });
    context->voice.ActionPlayMessage.Raise(nullptr, true, [&] { order.push_back("silent"); });
    context->voice.ActionPlaySpecialCompliment.Raise(Clip("praise", 0.1f), true, [&] { order.push_back("praise"); });
    // The two real clips take 0.3 + 0.1 s, about 24 frames, so 60 leave ample time for all three
    // entries.
    Step(60);
    EXPECT_EQ(order, (std::vector<std::string>{"task", "silent", "praise"}));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "without a clip"));
}

// The distance is measured in a straight line: 18 across and 18 up make the square root of 648,
// about 25.5, which is refused although each axis alone is under 25.
TEST_F(ModuleFormTest, HintPairsLessThan25ApartPassTheSecondRevisionsGate)
{
    Use(k3c4c);
    auto* a = engine::SceneObject::Create("A")->GetTransform();
    auto* near = engine::SceneObject::Create("Near")->GetTransform();
    auto* far = engine::SceneObject::Create("Far")->GetTransform();
    near->SetPosition({10, 0, 0});
    far->SetPosition({18, 18, 0}); // 25.5 apart
    context->hints.AddTargetTuple(a, far);
    EXPECT_TRUE(context->hints.Targets().empty());
    context->hints.AddTargetTuple(a, near);
    // A single target has no partner to be measured against, so `far` is accepted here; with the
    // near pair, which counts as one entry, that makes two.
    context->hints.AddSingleTarget(far);
    EXPECT_EQ(context->hints.Targets().size(), 2u);
}

// Registers all three in one registry without a fresh engine in between, then changes one context
// at a time and checks the others. State shared by the modules, such as a static, would show up
// here.
TEST_F(ModuleFormTest, TheThreeModulesKeepTheirStateApartInOneRun)
{
    auto& registry = engine->GetRegistry();
    std::vector<std::shared_ptr<Toolkit::ModuleContext>> contexts;
    for (const Module* module : {&k8c3a, &k41f5, &k3c4c}) {
        module->Register(registry);
        // The order is fixed and used by index below: 0 is 8c3af454, 1 is 41f58649 and 2 is
        // 3c4c635e.
        contexts.push_back(Toolkit::test::RegisteredModuleContext(registry, module->prefix));
        ASSERT_TRUE(contexts.back()) << module->name;
        EXPECT_EQ(contexts.back()->Profile().name, std::string("Fenwarlo_sort_by_color_") + module->name);
    }
    contexts[0]->tap.blocked = true;
    EXPECT_FALSE(contexts[1]->tap.blocked);
    EXPECT_FALSE(contexts[2]->tap.blocked);
    auto* t = engine::SceneObject::Create("T")->GetTransform();
    contexts[1]->hints.AddSingleTarget(t);
    EXPECT_TRUE(contexts[0]->hints.Targets().empty());
    EXPECT_TRUE(contexts[2]->hints.Targets().empty());
    int heard = 0;
    // The listener sits on one module and the event is raised on another, so `heard` has to stay
    // 0; the progress check below works the same way, with -1 meaning "not called".
    contexts[2]->voice.ActionClearQueue.Add([&] { ++heard; });
    contexts[0]->voice.ActionClearQueue.Raise();
    float progress = -1;
    contexts[1]->Family<SortByColorFamily>().ProgressUpdated.Add([&](float p) { progress = p; });
    contexts[0]->Family<SortByColorFamily>().ProgressUpdated.Raise(0.5f);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(progress, -1);
    EXPECT_EQ(contexts[0]->Family<SortByColorFamily>().settings.holeSpacing, 450);
    EXPECT_EQ(contexts[2]->Family<SortByColorFamily>().settings.armingDelayMs, 2000);
    EXPECT_EQ(contexts[1]->Family<SortByColorFamily>().settings.armingDelayMs, 0);
}

// Builds centred tap items and the game that shows them. Items are made first, since `Game` starts
// its runner at once.
class CentredFormTest : public ModuleFormTest {
protected:
    Toolkit::SingleCenteredTapAction* Item(const std::string& name, int effects)
    {
        auto* handler = context->Add<Toolkit::StandartTapHandler>(engine::SceneObject::Create(name + "Handler"));
        auto* obj = engine::SceneObject::Create(name);
        auto* item = context->Add<Toolkit::SingleCenteredTapAction>(obj);
        // Each effect is a child object whose action does nothing, so a test sets only how many
        // there are; 0 makes the bare item.
        for (int e = 0; e < effects; ++e)
            item->actions.emplace_back(context->Add<SortByColorNothingOnceAction>(engine::SceneObject::Create("Effect", obj->GetTransform())));
        item->secondClip = Clip("reaction", 0.3f);
        obj->SetActive(false);
        // The object is already inactive when the tap component joins, so its handler is in place
        // before the item is next active.
        context->Add<Toolkit::TapComponent>(obj)->HandlerBlueprint = handler;
        return item;
    }
    Toolkit::SingleCenteredTapGame* Game(std::vector<Toolkit::SingleCenteredTapAction*> items)
    {
        auto* game = MakeStep<Toolkit::SingleCenteredTapGame>("Centred");
        for (auto* item : items) game->tapActions.emplace_back(item);
        // 0.2 s is 12 frames, so the tests' 20 frames after `Game` cover the animation.
        game->animationDuration = 0.2f;
        Start(Runner({game}));
        return game;
    }
};

// Compares two modules that are both built on the first revision, so the differences come from
// 41f58649's own settings: the raised resting place, the clearing before the task and the queued
// reaction.
TEST_F(CentredFormTest, TheCentredItemRestsWhereItsModuleSaysAndSpeaksItsReactionItsWay)
{
    ForEach({&k8c3a, &k41f5}, [&](const Module& module) {
        int cleared = 0, queued = 0;
        context->voice.ActionClearQueue.Add([&] { ++cleared; });
        context->voice.ActionPlaySpecialCompliment.Add([&](engine::AudioClipPtr, bool, Toolkit::Callback) { ++queued; });
        auto* item = Item("Item", 2);
        Game({item});
        Step(20);
        // Means the second module of this pair, not the second kit revision.
        const bool second = &module == &k41f5;
        EXPECT_NEAR(item->GetTransform()->LocalPosition().y, second ? 50.0f : 0.0f, 1e-3f);
        EXPECT_EQ(cleared, second ? 1 : 0) << "the tap step clears the queue first";
        // Two presses for the item's two effects. The counts below cover both: 41f58649 queues one
        // reaction and clears the queue once more, and 8c3af454 does neither.
        item->Click();
        item->Click();
        Step(2);
        EXPECT_EQ(queued, second ? 1 : 0) << "the reaction clip goes through the queue";
        EXPECT_EQ(cleared, second ? 2 : 0);
    });
}

// A tap test restarts the idle hint but in the module whose test leaves it alone.
TEST_F(CentredFormTest, ATapTestRestartsTheIdleHintButIn41f58649)
{
    ForEach({&k8c3a, &k41f5, &k3c4c}, [&](const Module& module) {
        auto* item = Item("Item", 1);
        Game({item});
        Step(20);
        int restarts = 0;
        // Added after the opening frames, so restarts made while the game comes up are not
        // counted.
        context->hints.EnableHint.Add([&] { ++restarts; });
        item->CheckTap();
        EXPECT_EQ(restarts, &module == &k41f5 ? 0 : 1) << module.name;
    });
}

// With no effects to play there is nothing that could finish the item, so the press does it and a
// warning is logged; otherwise the game would wait for ever.
TEST_F(CentredFormTest, AnItemWithoutEffectsIsCompletedByAPress)
{
    Use(k8c3a);
    auto* item = Item("Bare", 0);
    Game({item});
    Step(20);
    item->Click();
    // Gives up after 60 frames, and the check that follows then reports the missing finish.
    StepUntil([&] { return hub->Count("finish") == 1; }, 60);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no effects; a press completes the item"));
}

} // namespace
} // namespace module_forms
} // namespace GameContents::SortByColor::test
