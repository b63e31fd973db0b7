// The four ball and colour modules and the sort-by-type module's colour games side by side: the
// same classes of the one kit lay out, drop, speak, hint, shoot and sound in each module's form.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_62afa509/ModuleProfile.h"
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_6b091f19/ModuleProfile.h"
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_b58f4801/ModuleProfile.h"
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_d74cd70d/ModuleProfile.h"

#include "GameContents/kits/sort_by_color/Color6GamePair.h"
#include "GameContents/kits/sort_by_color/FishBehaviour.h"
#include "GameContents/kits/sort_by_color/FishFeedGameLogic.h"
#include "GameContents/kits/sort_by_color/SortByColorController.h"
#include "GameContents/kits/sort_by_color/SortByColorGamePair.h"
#include "GameContents/kits/sort_by_color/ZumaGameController.h"
#include "GameContents/kits/sort_by_color/tests/ShooterTestScene.h"
#include "GameContents/kits/sort_by_color/tests/SortByColorTestScene.h"

#include "GameContents/kits/toolkit/app_audio/AppAudioBackend.h"
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/AudioSourceData.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/media/UiModule.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::SortByColor::test {
// Apart from the other modules' tests that share this program.
namespace ball_modules {
namespace {

using Toolkit::test::RecordingSound;
using Toolkit::test::RegisteredModuleContext;
using AudioController = KernUtils::SoundManager::Audio::AudioController;
using AudioManager = KernUtils::SoundManager::Audio::AudioManager;

// One row of what a test needs to run against a module: the name for messages, the type-name
// prefix, and the entry points kept as plain function pointers. The tests tell modules apart by
// address, as in `module == &kD74`, so a copied Module would match none of those branches; hand
// the constants below around by pointer or reference.
struct Module {
    const char* name;
    std::string prefix;
    void (*Register)(engine::Registry&);
    Toolkit::ToolkitProfile (*Profile)();
    SortByColorSettings (*Family)();
};

const Module kB58{"b58f4801", Fenwarlo_sort_by_color_b58f4801::kTypePrefix, &Fenwarlo_sort_by_color_b58f4801::Register,
                  &Fenwarlo_sort_by_color_b58f4801::ModuleProfile, &Fenwarlo_sort_by_color_b58f4801::SortByColorProfile};
const Module k6B0{"6b091f19", Fenwarlo_sort_by_color_6b091f19::kTypePrefix, &Fenwarlo_sort_by_color_6b091f19::Register,
                  &Fenwarlo_sort_by_color_6b091f19::ModuleProfile, &Fenwarlo_sort_by_color_6b091f19::SortByColorProfile};
const Module k62A{"62afa509", Fenwarlo_sort_by_color_62afa509::kTypePrefix, &Fenwarlo_sort_by_color_62afa509::Register,
                  &Fenwarlo_sort_by_color_62afa509::ModuleProfile, &Fenwarlo_sort_by_color_62afa509::SortByColorProfile};
// The prefix is copied into the row during static initialisation. That works because kTypePrefix
// is an inline constant of a header included above, so it is initialised before this row is.
const Module kD74{"d74cd70d", Fenwarlo_sort_by_color_d74cd70d::kTypePrefix, &Fenwarlo_sort_by_color_d74cd70d::Register,
                  &Fenwarlo_sort_by_color_d74cd70d::ModuleProfile, &Fenwarlo_sort_by_color_d74cd70d::SortByColorProfile};
const Module k6F1{"6f160486", Drumhollow_sort_by_type_6f160486::kTypePrefix,
                  &Drumhollow_sort_by_type_6f160486::Register, &Drumhollow_sort_by_type_6f160486::ModuleProfile,
                  &Drumhollow_sort_by_type_6f160486::SortByColorProfile};

class ModulesTest : public SortByColorSceneTest {
protected:
    // Tests that loop over modules by hand call this and SetUp between two modules, so the static
    // controller is emptied there as well and not just at the end of a test.
    void TearDown() override
    {
        SortByColorSceneTest::TearDown();
        // The app's player is the app's, kept across games: each test starts without one.
        AudioManager::audioController.reset();
    }
    // Makes `module` the one whose context the scene's objects take.
    void Use(const Module& module)
    {
        // Registration comes first, because the context is then looked up in the registry by the
        // module's prefix. Note that a failed ASSERT in this helper leaves the helper and not the
        // test that called it.
        module.Register(engine->GetRegistry());
        context = RegisteredModuleContext(engine->GetRegistry(), module.prefix);
        ASSERT_TRUE(context);
        // The handler is made anew through the context just taken, so that it belongs to this
        // module and not to whichever one was in use before.
        blueprint = context->Add<SortByColorHandler>(engine::SceneObject::Create("ModuleHandlerBlueprint"));
    }
    // Runs `body` once for each module, each on a fresh engine with that module in use.
    void ForEach(std::initializer_list<const Module*> modules, const std::function<void(const Module*)>& body)
    {
        // The body gets the address of the row it is handed, which is what the `module == &k...`
        // comparisons in the tests rely on. Use has already run by then, so context and blueprint
        // are the module's.
        ForEachFresh(modules, [&](const Module& module) { Use(module); }, [&](const Module& module) { body(&module); });
    }
    // The module's profile with its sounds recorded (the same rows, a recording player).
    void UseRecorded(const Module& module)
    {
        // The profile is a copy, so swapping its player leaves the module's own registration
        // untouched. The names go under "Rec." plus the module's name, for example
        // "Rec.d74cd70d.", apart from the module's real prefix. The recorder is taken from `sound`
        // at this moment: a test that replaces `sound` must do so before calling this, or it would
        // count on a recorder that hears nothing.
        auto profile = module.Profile();
        profile.sound = sound;
        context = Toolkit::RegisterKit(engine->GetRegistry(), std::move(profile), std::string("Rec.") + module.name + ".");
        RegisterFamily(engine->GetRegistry(), context, std::string("Rec.") + module.name + ".", module.Family());
        blueprint = context->Add<SortByColorHandler>(engine::SceneObject::Create("ModuleHandlerBlueprint"));
    }
    // The blocker is tagged before the queue is added and switched off after it, so the queue
    // comes into a scene whose blocker is still active. Call this once per scene: another queue in
    // the same context is reported in the log as a second one.
    Toolkit::PlayerHelp* VoiceQueue()
    {
        auto* blocker = engine::SceneObject::Create("Blocker");
        context->Add<Toolkit::BlockerTag>(blocker);
        auto* queue = context->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        blocker->SetActive(false);
        return queue;
    }
    // Sets up one pair component and starts a runner holding a single step for it. `dress` runs
    // first, so the quick timings and the groups are applied on top of what it sets, and
    // everything is in place before Start. An empty `dress` is skipped.
    template <class Pair, class Step>
    Pair* StartPairs(std::vector<std::vector<Toolkit::GamePair>> groups, const char* stepName,
                     const std::function<void(Pair&)>& dress = {})
    {
        auto* pair = context->Add<Pair>(engine::SceneObject::Create("Pair"));
        if (dress) dress(*pair);
        QuickTimings(*pair, 300);
        Groups(*pair, std::move(groups));
        Start(Runner({MakePairStep<Step>(stepName, pair)}));
        return pair;
    }
    // The outer vector holds groups and the inner one the pairs of a group, so `{{first, second}}`
    // is one group that plays two pairs one after the other.
    Color6GamePair* StartColour6(std::vector<std::vector<Toolkit::GamePair>> groups,
                                 const std::function<void(Color6GamePair&)>& dress = {})
    {
        return StartPairs<Color6GamePair, Color6Controller>(std::move(groups), "Color6Controller", dress);
    }
    SortByColorGamePair* StartSortByColour(std::vector<Toolkit::GamePair> pairs)
    {
        // The extra braces wrap the pairs into a single group, so callers here pass a flat list.
        return StartPairs<SortByColorGamePair, SortByColorController>({std::move(pairs)}, "SortByColorController");
    }
    // Lines that are exactly `text` (the runner's own line of marks holds shorter runs).
    int ExactLines(const std::string& text) const
    {
        const auto lines = log->Lines();
        return int(std::count(lines.begin(), lines.end(), text));
    }
    // True once piece `k` exists and its dragger is enabled, which is the moment a test may start
    // dragging it. A missing piece counts as not popped, so this can be polled from the first
    // frame on; an existing piece must carry a DraggerWithTarget.
    bool Popped(int k) { return Draggable(k) && Draggable(k)->GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>()->Enabled(); }

    // Heard from only after UseRecorded; under Use the module plays through its own player and
    // these counts stay at zero.
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
};

// ---- hole rows ----

struct HoleRowCase {
    const Module* module;
    bool colour6;
    int holes;
    // Expected local x for each hole, in index order: (i - (n - 1) / 2) * 550. For six holes, hole
    // 0 gives (0 - 2.5) * 550 = -1375 and hole 1 gives -825; for three, the middle one lands on 0.
    // The list needs at least `holes` entries, as the test indexes it by hole.
    std::vector<float> x;
};

class BallModulesHoleRowTest : public ModulesTest, public ::testing::WithParamInterface<HoleRowCase> {};

TEST_P(BallModulesHoleRowTest, HolesStand550ApartCentredOnZeroAndRiseFromBelow)
{
    // Without a voice queue in the scene nothing holds the colour pairs back, so one wait of 90
    // frames, 1.5 s at 60 frames a second, covers both forms, including the one that starts after
    // a second.
    Use(*GetParam().module);
    if (GetParam().colour6) StartColour6({{Pair("A", GetParam().holes)}});
    else StartSortByColour({Pair("A", GetParam().holes)});
    // The colour pairs start at once (there is no voice queue here); the others after a second.
    ASSERT_TRUE(StepUntil([&] { return holes->ChildCount() > 0 && holes->GetChild(0)->ChildCount() > 0; }, 90));
    Step(1);
    for (int i = 0; i < GetParam().holes; ++i) {
        EXPECT_NEAR(Hole(i)->LocalPosition().x, GetParam().x[size_t(i)], 1e-3f) << i;
        EXPECT_LT(Hole(i)->LocalPosition().y, 0) << "still low, on its way up";
    }
    // With six holes the last rise starts after 5 * 0.3 = 1.5 s, which is 90 frames. The 140
    // frames leave about 50 more for that rise to finish before the heights are compared with 400.
    Step(140); // one rise starts every 0.3 s
    for (int i = 0; i < GetParam().holes; ++i) {
        EXPECT_NEAR(Hole(i)->LocalPosition().y, 400, 1e-2f) << i;
        EXPECT_NEAR(Hole(i)->LocalScale().x, 1, 1e-3f) << i;
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// Each case is named from its module, form and hole count, such as "md74cd70d_six_6". The expected
// positions are not part of the name, and GoogleTest refuses duplicates, so two cases must differ
// in one of those three.
INSTANTIATE_TEST_SUITE_P(
    Modules, BallModulesHoleRowTest,
    ::testing::Values(HoleRowCase{&kD74, true, 1, {0}}, HoleRowCase{&kD74, true, 2, {-275, 275}},
                      HoleRowCase{&kD74, true, 6, {-1375, -825, -275, 275, 825, 1375}},
                      HoleRowCase{&kD74, false, 3, {-550, 0, 550}}, HoleRowCase{&k62A, false, 3, {-550, 0, 550}},
                      HoleRowCase{&k62A, false, 2, {-275, 275}}, HoleRowCase{&kB58, false, 4, {-825, -275, 275, 825}},
                      HoleRowCase{&k6F1, false, 3, {-550, 0, 550}}, HoleRowCase{&k6F1, true, 2, {-275, 275}},
                      HoleRowCase{&k6F1, true, 6, {-1375, -825, -275, 275, 825, 1375}}),
    [](const auto& info) {
        return std::string("m") + info.param.module->name + (info.param.colour6 ? "_six_" : "_sort_") +
               std::to_string(info.param.holes);
    });

// ---- the two colour-six forms ----

TEST_F(ModulesTest, ColourSixFirstFormRisesUnderItsVoiceWithHolesTintedWhite)
{
    Use(kD74);
    // The queue has to exist before the pairs start, since the task voice is what this form is
    // measured against.
    VoiceQueue();
    auto task = Clip("task", 1.0f);
    StartColour6({{Pair("A", 2)}}, [&](Color6GamePair& pair) { pair.tasks = {task}; });
    // Three frames are 0.05 s into a voice of one second, so holes found now were laid out without
    // waiting for it. The 20 frames that follow still end well before the voice does, which is why
    // the blocker is expected to be active at the end.
    Step(3);
    ASSERT_GT(holes->ChildCount(), 0) << "laid out while the voice plays";
    EXPECT_TRUE(engine::SoundManager::GetAudio(task) && engine::SoundManager::GetAudio(task)->IsPlaying());
    Step(20);
    auto* image = Hole(0)->GetSceneObject()->GetComponent<engine::Image>();
    EXPECT_EQ(image->Color(), engine::Color(1, 1, 1, 1)) << "the editor's red tint is gone";
    auto* blocker = engine::SceneObject::Find("Blocker");
    ASSERT_TRUE(blocker) << "the voice blocks touches while it plays";
    EXPECT_TRUE(blocker->ActiveSelf());
}

TEST_F(ModulesTest, ColourSixSecondFormWaitsForItsVoiceAndKeepsTheTint)
{
    // This is the sort-by-type module, whose colour pairs take the other form. The setup matches
    // the previous test, so a difference in outcome comes from the module alone.
    Use(k6F1);
    VoiceQueue();
    auto task = Clip("task", 1.0f);
    StartColour6({{Pair("A", 2)}}, [&](Color6GamePair& pair) { pair.tasks = {task}; });
    // The voice lasts 60 frames. After 30 it is still playing and the holes must be missing; 40
    // more bring the count to 70, past its end, and they must be there.
    Step(30);
    EXPECT_EQ(holes->ChildCount(), 0) << "nothing is laid out before the voice ends";
    Step(40);
    ASSERT_GT(holes->ChildCount(), 0);
    Step(30);
    auto* image = Hole(0)->GetSceneObject()->GetComponent<engine::Image>();
    // Red is the colour the test scene gives its hole images, so finding it here means that this
    // form wrote no colour of its own.
    EXPECT_EQ(image->Color(), engine::Color(1, 0, 0, 1));
}

// The end of a stage: the first form spends a sound and a wait on each listed image, also on
// one destroyed meanwhile; the second one per piece slot.
TEST_F(ModulesTest, ColourSixEndsImageByImageInTheFirstFormAndSlotBySlotInTheSecond)
{
    for (const Module* module : {&kD74, &k6F1}) {
        SCOPED_TRACE(module->name);
        // The first module uses the scene GoogleTest has already set up; the second needs a
        // rebuilt one. The fresh recorder must come before UseRecorded, which hands it to the
        // profile.
        if (module != &kD74) {
            TearDown();
            SetUp();
            sound = std::make_shared<RecordingSound>();
        }
        UseRecorded(*module);
        auto first = Pair("A", 2);
        auto second = Pair("B", 1);
        // A second image under the first piece, and a third one destroyed before the end.
        auto* extra = engine::SceneObject::CreateWith<engine::RectTransform>(
            "Extra", first.parent->GetChild(0)->GetChild(0)->GetChild(0));
        extra->AddComponent<engine::Image>();
        auto* doomed = engine::SceneObject::CreateWith<engine::RectTransform>(
            "Doomed", first.parent->GetChild(0)->GetChild(1)->GetChild(0));
        doomed->AddComponent<engine::Image>();
        auto hide = Clip("hide", 0.05f);
        auto* pair = StartColour6({{first, second}}, [&](Color6GamePair& p) { p.hideHole = hide; });
        // Both pieces have to be out before the stage is ended, and the doomed image is destroyed
        // only after that, so it has already been laid out with its piece when it disappears.
        ASSERT_TRUE(StepUntil([&] { return Popped(0) && Popped(1); }, 300));
        engine::Object::Destroy(doomed);
        Step(1);
        // Counted from here, so that any hide sound from the opening of the stage does not enter
        // the sums below.
        const int before = sound->Count("hide");
        engine::Ref<engine::Image> kept(extra->GetComponent<engine::Image>());
        // Ends the current pair by its event, with no piece dropped, so both pieces are still in
        // their slots when the fading starts.
        context->pairs.ForceNextPair.Raise();
        // Images: the two pieces' own, the extra one and the destroyed one; slots: two.
        const int pieceSounds = module == &kD74 ? 4 : 2;
        // Waits for the fourth sound in the first form, the destroyed image included, and for the
        // second one in the other. The eight frames after it let the last fade run out before the
        // alpha is read.
        ASSERT_TRUE(StepUntil([&] { return sound->Count("hide") - before >= pieceSounds; }, 300));
        Step(8);
        ASSERT_TRUE(kept);
        EXPECT_NEAR(kept->Color().a, 0, 1e-3f) << "faded with its piece";
        // Then one sound per hole, 0.3 s apart, and the next stage.
        Step(50);
        // An exact total, so a surplus sound fails as well as a missing one: 4 + 2 = 6 for
        // d74cd70d and 2 + 2 = 4 for 6f160486. The 50 frames cover two holes at 0.3 s each, 36
        // frames.
        EXPECT_EQ(sound->Count("hide") - before, pieceSounds + 2);
        // The first pair listed four images, while the second pair has a single piece. A size of
        // one can therefore only be the new list, not what is left of the old one.
        if (module == &kD74) {
            EXPECT_TRUE(StepUntil([&] { return pair->children.size() == 1; }, 200))
                << "emptied at the stage's end, listed anew for the next";
        }
    }
}

// ---- the drag framework per module ----

struct DropLinesCase {
    // Which of the two log lines a right drop leaves behind in this module: the bare line of
    // exclamation marks and the one naming the new start position. d74cd70d lacks the second
    // because its profile turns logStartPosition off.
    const Module* module;
    bool reachedLine;
    bool startLine;
};

class DropLinesTest : public ModulesTest, public ::testing::WithParamInterface<DropLinesCase> {};

TEST_P(DropLinesTest, ARightDropWritesTheModulesLines)
{
    Use(*GetParam().module);
    StartSortByColour({Pair("A", 1)});
    ASSERT_TRUE(StepUntil([&] { return Popped(0); }, 200));
    DropOn(0, 0);
    Step(30);
    // The marks are compared as a whole line, whereas the start-position text may stand anywhere
    // within a line.
    EXPECT_EQ(ExactLines("!!!!!") > 0, GetParam().reachedLine);
    EXPECT_EQ(log->Contains("SetNewStartPosition"), GetParam().startLine);
}

// The case name is built from the module alone, so a module can appear once in this list; a second
// row for it would need a longer name.
INSTANTIATE_TEST_SUITE_P(Modules, DropLinesTest,
                         ::testing::Values(DropLinesCase{&kB58, true, true}, DropLinesCase{&k62A, false, true},
                                           DropLinesCase{&kD74, true, false}),
                         [](const auto& info) { return std::string("m") + info.param.module->name; });

// A release 0.2 screen heights (2 world units) from the hole: inside d74cd70d's 0.24, outside
// the 0.16 of the others.
TEST_F(ModulesTest, OnlyTheWideSnapModuleAcceptsAReleaseAFifthOfTheScreenAway)
{
    ForEach({&kD74, &k62A}, [&](const Module* module) {
        StartSortByColour({Pair("A", 1)});
        ASSERT_TRUE(StepUntil([&] { return Popped(0); }, 200));
        const engine::Vector3 hole = Hole(0)->Position();
        const engine::Vector3 start = Draggable(0)->Position();
        // The screen is 10 world units high, so a reach of 0.24 is 2.4 units and one of 0.16 is
        // 1.6. A release 2.0 units to the side lies between the two, and nothing but the module's
        // tolerance decides the outcome.
        engine::InputSimulator::Drag(ScreenOf(start), ScreenOf(hole + engine::Vector3{2.0f, 0, 0}), 6);
        Step(60);
        const bool accepted = module == &kD74;
        if (accepted) {
            EXPECT_EQ(Draggable(0), nullptr) << "the piece went into its hole";
        } else {
            // A refused piece must still be there before its position is read, hence the ASSERT.
            // Its x is compared with the start saved before the drag.
            ASSERT_NE(Draggable(0), nullptr);
            EXPECT_NEAR(Draggable(0)->Position().x, start.x, 1e-2f) << "the piece went back";
        }
    });
}

// A release away from every hole: the ball module and 62afa509 tell the drag layer at the
// release, before the piece moves back; d74cd70d and b58f4801 once it is back.
TEST_F(ModulesTest, ASilentMissTellsTheDragLayerAtTheReleaseOrOnceThePieceIsBack)
{
    struct Row {
        const Module* module;
        bool atRelease;
    };
    for (const Row& row : std::vector<Row>{{&k62A, true}, {&kD74, false}, {&kB58, false}}) {
        SCOPED_TRACE(row.module->name);
        // The first row runs on the scene already set up; the others rebuild it, so that every row
        // begins with an undragged piece and a context without listeners from the row before.
        if (row.module != &k62A) {
            TearDown();
            SetUp();
        }
        Use(*row.module);
        StartSortByColour({Pair("A", 1)});
        ASSERT_TRUE(StepUntil([&] { return Popped(0); }, 200));
        const engine::Vector3 start = Draggable(0)->Position();
        std::vector<float> distances; // from the start, at each late end
        // The distance is measured inside the callback because the moment of the call is what
        // differs. By the end of the 90 frames the piece is back in both forms, and a later
        // reading could not tell them apart.
        context->drag.ActionGetOnLateEndDrag.Add([&](engine::Transform* piece) {
            distances.push_back(engine::Vector3::Distance(piece->Position(), start));
        });
        // The release lies sqrt(3.5 * 3.5 + 0.5 * 0.5), about 3.54 units, from the start. That is
        // why a late end told at the release must show more than 3.0, and one told after the
        // return less than 0.01.
        engine::InputSimulator::Drag(ScreenOf(start), ScreenOf(start + engine::Vector3{3.5f, 0.5f, 0}), 6);
        Step(90);
        // Exactly one call in either form: moving the notice to another moment must not add a
        // second one. As an ASSERT it also guards the index below.
        ASSERT_EQ(distances.size(), 1u);
        if (row.atRelease) EXPECT_GT(distances[0], 3.0f) << "still where it was let go";
        else EXPECT_LT(distances[0], 0.01f) << "back at its start";
        EXPECT_LT(engine::Vector3::Distance(Draggable(0)->Position(), start), 0.01f);
    }
}

TEST_F(ModulesTest, APhysicsDraggerMovedBeforeItsInitHasNoCameraWhereInitGivesIt)
{
    ForEach({&k62A, &kD74}, [&](const Module* module) {
        auto* obj = engine::SceneObject::Create("Ball");
        // A kinematic body is not pulled by gravity, so a position still at zero means that the
        // dragger itself moved nothing.
        obj->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
        obj->AddComponent<engine::CircleCollider2D>();
        auto* dragger = context->Add<Toolkit::DraggerForRigidbody2D>(obj);
        engine::InputSimulator::TouchDown(0, {900, 900});
        Step(1);
        // The mouse methods are called directly and Init never is, which is the state under test.
        // 62afa509 then writes its line and leaves the ball in place; for d74cd70d just the
        // absence of the line is checked, not where the ball ends up.
        dragger->OnMouseDown();
        dragger->OnMouseDrag();
        Step(30);
        engine::InputSimulator::TouchUp(0);
        Step(1);
        const bool stays = module == &k62A;
        EXPECT_EQ(log->Contains("dragged before its Init"), stays);
        if (stays) { EXPECT_EQ(obj->GetTransform()->Position(), engine::Vector3::Zero()); }
    });
}

// ---- hints ----

TEST_F(ModulesTest, OnlyD74GatesHintPairsAt25PlanarUnits)
{
    struct Row {
        const Module* module;
        engine::Vector3 to;
        bool kept;
    };
    // The gate is strict and measured in the plane. 24.9 passes and 25 does not; (15, 20) is
    // refused though both parts are below 25, since sqrt(225 + 400) = 25; and 100 units of depth
    // alone count as a distance of 0. The rows for the other two modules show that far larger
    // distances pass where no gate is set.
    const std::vector<Row> rows = {{&kD74, {24.9f, 0, 0}, true}, {&kD74, {25, 0, 0}, false},
                                   {&kD74, {15, 20, 0}, false},  {&kD74, {0, 0, 100}, true},
                                   {&k62A, {300, 0, 0}, true},   {&k6B0, {0, 400, 0}, true}};
    // Modules on the outside and rows within, so that each kit is registered once under its
    // "Gate." prefix and then used for all of its rows.
    for (const Module* module : {&kD74, &k62A, &k6B0}) {
        auto made = RegisterKit(engine->GetRegistry(), module->Profile(), std::string("Gate.") + module->name + ".");
        for (const Row& row : rows) {
            if (row.module != module) continue;
            auto* from = engine::SceneObject::Create("From")->GetTransform();
            auto* to = engine::SceneObject::Create("To")->GetTransform();
            to->SetPosition(row.to);
            made->hints.AddTargetTuple(from, to);
            EXPECT_EQ(made->hints.Targets().size() == 1, row.kept) << module->name << " " << row.to.x << "," << row.to.y;
            made->hints.AddSingleTarget(to);
            EXPECT_EQ(made->hints.Targets().back().toKey, to) << "a single target always counts";
            // The check for a size of one assumes an empty queue, so what this row added has to go
            // before the next one starts.
            made->hints.ClearTargetsQueue();
        }
    }
}

TEST_F(ModulesTest, TheBallModuleWritesALinePerSingleTargetAndRemoval)
{
    for (const Module* module : {&k6B0, &k62A}) {
        auto made = RegisterKit(engine->GetRegistry(), module->Profile(), std::string("Lines.") + module->name + ".");
        // Drops what registration and the previous module have written, so the counts below belong
        // to this module's four calls.
        log->Clear();
        auto* t = engine::SceneObject::Create("T")->GetTransform();
        made->hints.AddSingleTarget(t);
        made->hints.RemoveSingleTarget(t);
        made->hints.RemoveSingleTarget(t); // finds nothing, still writes
        made->hints.RemoveTupleTarget(t, t);
        const bool lines = module == &k6B0;
        EXPECT_EQ(log->Count("AddSingleTarget"), lines ? 1 : 0) << module->name;
        // Three lines from two single removals and one pair removal: a single removal reports
        // itself under the pair removal's name. Renaming or splitting either line would change
        // this count.
        EXPECT_EQ(log->Count("RemoveTupleTarget"), lines ? 3 : 0) << module->name;
    }
}

// ---- the shooter ----

class ShooterModuleTest : public ModulesTest {
protected:
    // Builds a shooter scene with three colours and no pictures, with sounds recorded so that
    // reloads can be counted by their "loading" clip. The count of pops starts at 2, so an
    // actionsLength of 4 is reached by the second one and a test can play a whole step with two
    // hits. All of this is set before Start.
    void Build(const Module& module)
    {
        UseRecorded(module);
        engine::RegisterUi(engine->GetRegistry());
        scene = ShooterScene::Build(*context, {{engine::Color(1, 0, 0, 1), nullptr},
                                               {engine::Color(0, 1, 0, 1), nullptr},
                                               {engine::Color(0, 0, 1, 1), nullptr}});
        gun = scene.gun;
        ball = scene.ball;
        places = scene.places;
        gun->loading = Clip("loading", 0.05f);
        gun->delay = 0.1f;
        scene.step->actionsLength = 4;
        Start(Runner({scene.step}));
    }
    TargetBehaviour* StandingAt(int place) const { return scene.StandingAt(place); }
    // The place whose target the loaded ball matches.
    int MatchingPlace() const
    {
        // A place may stand empty just after a pop, so the target is checked before its id is
        // compared. The result is -1 when nothing matches, and callers must rule that out before
        // using it as an index.
        for (int p = 0; p < 3; ++p)
            if (auto* t = StandingAt(p); t && t->GetId() == ball->GetId()) return p;
        return -1;
    }
    void Hit(TargetBehaviour* target, int id) { ShooterScene::Hit(*context, target, id); }

    ShooterScene scene;
    // Shortcuts into `scene`, null or empty until Build has run.
    GunBehaviour* gun = nullptr;
    BallBehaviour* ball = nullptr;
    std::vector<engine::Transform*> places;
};

TEST_F(ShooterModuleTest, TheBallModulesGunReloadsOnceAndAHitOnlyRecoloursTheLoadedBall)
{
    Build(k6B0);
    Step(50); // three targets 0.3 s apart, then the first ball
    ASSERT_GE(MatchingPlace(), 0);
    EXPECT_FALSE(gun->canFire) << "not before the first reload has ended";
    ASSERT_TRUE(StepUntil([&] { return gun->canFire; }, 60));
    EXPECT_EQ(sound->Count("loading"), 1);
    // Saved before the first hit, to show later that the next ball appears where this one stood
    // and does not travel through a reload.
    const engine::Vector3 rest = ball->GetTransform()->LocalPosition();
    // The hint points at the place of the loaded ball's target, and only there.
    ASSERT_EQ(context->hints.Targets().size(), 1u);
    const int place = MatchingPlace();
    EXPECT_EQ(context->hints.Targets()[0].toKey, places[size_t(place)]);
    // No frame is stepped between the hit and the check that follows, so the hint has to be
    // withdrawn within the hit itself and not on a later update.
    Hit(StandingAt(place), ball->GetId());
    EXPECT_TRUE(context->hints.Targets().empty()) << "withdrawn at the pop";
    Step(40);
    ASSERT_EQ(context->hints.Targets().size(), 1u) << "the next load points again";
    EXPECT_EQ(sound->Count("loading"), 1) << "the next ball is not reloaded";
    EXPECT_TRUE(gun->canFire);
    EXPECT_EQ(ball->GetTransform()->LocalPosition(), rest) << "the ball took its new colours where it stood";
    EXPECT_EQ(ball->GetId(), StandingAt(MatchingPlace())->GetId());
    // The last pop (the count starts at 2): no hint is left once the step has ended.
    ASSERT_GE(MatchingPlace(), 0);
    // The second pop brings the count from 3 to 4, the step's length. Two more frames are enough
    // for the step to report its finish, which must happen exactly once.
    Hit(StandingAt(MatchingPlace()), ball->GetId());
    EXPECT_TRUE(context->hints.Targets().empty());
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(ShooterModuleTest, TheKitsGunReloadsEveryBallWithoutHints)
{
    // The counterpart of the test above with the sort-by-type module: here the hint queue stays
    // empty and the loading sound is heard for the second ball too. canFire stays true during that
    // second reload, so it cannot serve as a sign that a reload has ended.
    Build(k6F1);
    Step(50);
    ASSERT_TRUE(StepUntil([&] { return gun->canFire; }, 60));
    EXPECT_TRUE(context->hints.Targets().empty());
    Hit(StandingAt(MatchingPlace()), ball->GetId());
    Step(32);
    EXPECT_TRUE(gun->canFire) << "the next ball goes back to the start of its reload, the gun still ready";
    ASSERT_TRUE(StepUntil([&] { return sound->Count("loading") == 2; }, 60));
}

// ---- the voice queues ----

TEST_F(ModulesTest, TheQuickRepeatButtonComesBackAfterAThirdOfASecondAndItsReplayDrivesTheOverlay)
{
    Use(kB58);
    auto* queue = VoiceQueue();
    auto help = Clip("help", 0.5f);
    context->voice.ActionPlayMessage.Raise(help, true, nullptr);
    // The help clip of 0.5 s takes 30 frames, so 32 carry the queue just past its end and
    // hideMegafone has been recorded.
    Step(32);
    const int ended = hub->FrameOf("hideMegafone");
    ASSERT_GT(ended, 0);
    Step(20);
    // 0.3 s is 18 frames at 60 a second, with one frame of slack. The 20 frames stepped before
    // have to cover that wait, or the event would not be there to look up.
    EXPECT_NEAR(hub->FrameOf("showRepeat") - ended, 18, 1) << "0.3 s after the voice";
    hub->entries.clear();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(1);
    EXPECT_THAT(hub->Events(), ::testing::ElementsAre("showMegafone", "hideRepeat"));
    // The sound id is what shows whether a press was heard: a new play would change it. It stays
    // the same for the press during the replay and differs for the one after it.
    const int replay = queue->CurrentSoundId();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(queue->CurrentSoundId(), replay) << "a press while it replays is not heard";
    // Together with the frame before, 41 frames have passed since the press. The clip takes 30 of
    // them, and a further 18 would make 48, so the button is expected back sooner after a replay
    // than after the first play.
    Step(40);
    EXPECT_THAT(hub->Events(), ::testing::ElementsAre("showMegafone", "hideRepeat", "hideMegafone", "showRepeat"));
    GameEventManager::TriggerButtonRepetitionClick();
    Step(1);
    EXPECT_NE(queue->CurrentSoundId(), replay) << "heard again once the replay ended";
}

TEST_F(ModulesTest, TheOtherQueuesShowTheButtonThreeSecondsLaterAndReplayQuietly)
{
    Use(k6B0);
    VoiceQueue();
    context->voice.ActionPlayMessage.Raise(Clip("help", 0.5f), true, nullptr);
    Step(32);
    const int ended = hub->FrameOf("hideMegafone");
    // The button is due three seconds after the voice, 180 frames, and 200 frames reach past that.
    Step(200);
    EXPECT_NEAR(hub->FrameOf("showRepeat") - ended, 180, 1);
    hub->entries.clear();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(40);
    // The list was cleared before the press, and 40 frames are longer than the clip, so an empty
    // list covers both the start and the end of the replay.
    EXPECT_TRUE(hub->Events().empty());
}

TEST_F(ModulesTest, AClipLessHelpMessageTakesItsTurnAndEmptiesTheRepeatClip)
{
    ForEach({&k6B0, &kB58}, [&](const Module* module) {
        VoiceQueue();
        // Held in a local on purpose: lastClip is a weak reference, so while `help` lives, a null
        // there means that the module emptied it and not that the clip was freed.
        auto help = Clip("help", 0.2f);
        context->voice.ActionPlayMessage.Raise(help, true, nullptr);
        Step(20);
        bool called = false;
        // The first clip is over by now, 12 frames out of 20, so the message without a clip meets
        // a free queue. 6b091f19 calls its callback and forgets the repeat clip; b58f4801 drops
        // the message and keeps the clip for the button.
        context->voice.ActionPlayMessage.Raise(nullptr, true, [&] { called = true; });
        Step(2);
        const bool takesTurn = module == &k6B0;
        EXPECT_EQ(called, takesTurn);
        EXPECT_EQ(context->voice.lastClip.lock() == nullptr, takesTurn);
    });
}

TEST_F(ModulesTest, ASecondVoiceQueueOfTheModuleInTheSceneIsSaid)
{
    Use(kB58);
    VoiceQueue();
    // Checked before the second queue is added, so that the line found afterwards can only come
    // from that one.
    EXPECT_FALSE(log->Contains("a second voice queue"));
    context->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp2"));
    EXPECT_TRUE(log->Contains("a second voice queue"));
}

// ---- the app's player ----

class AppAudioTest : public ModulesTest {
protected:
    // Empties the controller once more after the scene is set up, so that each test here decides
    // for itself whether the app already has one.
    void SetUp() override
    {
        ModulesTest::SetUp();
        AudioManager::audioController.reset();
    }
    // Looks the code up in the app's current controller, which must exist. The result may be null,
    // so callers test it, and its Source, before reading a volume.
    const KernUtils::SoundManager::Audio::AudioSourceData* Source(int code)
    {
        return AudioManager::audioController->Find(code);
    }
};

TEST_F(AppAudioTest, TheModulesSoundsTakeTheAppsControllerAndContinueItsCodes)
{
    AudioManager::audioController = std::make_shared<AudioController>();
    // The app plays first, so the module's sound has a code to continue from. Had the module
    // numbered its own sounds, the code below would not be the app's plus one.
    const int appCode = AudioManager::audioController->PlayAudioClip2D(Clip("click", 0.1f), 1, false);
    Use(k62A);
    const int code = Toolkit::GameUtility::PlayAudioClip2D(*context, Clip("voice", 0.5f));
    EXPECT_EQ(code, appCode + 1);
    EXPECT_TRUE(Toolkit::GameUtility::IsAudioClipCodePlaying(*context, code));
    EXPECT_EQ(Toolkit::GetAudioPlayer(*context), AudioManager::audioController.get());
    Toolkit::GameUtility::StopAudioClip2D(*context, code);
    EXPECT_FALSE(Toolkit::GameUtility::IsAudioClipCodePlaying(*context, code));
    EXPECT_FALSE(Toolkit::GameUtility::IsAudioClipCodePlaying(*context, 999)) << "never issued";
}

TEST_F(AppAudioTest, WithoutTheAppsControllerTheFirstSoundMakesOneForTheApp)
{
    // Registering the module makes no controller; the first sound does. The check after this line
    // pins that down before anything is played.
    Use(k62A);
    EXPECT_FALSE(AudioManager::audioController);
    Toolkit::GameUtility::PlayAudioClip2D(*context, Clip("voice", 0.5f));
    ASSERT_TRUE(AudioManager::audioController);
    EXPECT_TRUE(log->Contains("AUDIO NOT FOUND"));
    EXPECT_TRUE(engine::SceneObject::Find("AUDIO"));
    // Replaced later, the module keeps the one it took.
    auto taken = AudioManager::audioController;
    // `taken` keeps the first controller alive while the static pointer moves to another, so the
    // comparison below is between two living objects.
    AudioManager::audioController = std::make_shared<AudioController>();
    EXPECT_EQ(Toolkit::GetAudioPlayer(*context), taken.get());
}

TEST_F(AppAudioTest, APlayWithoutAClipIsGivenACodeThatNeverPlaysAndEmptiesTheLastClip)
{
    Use(k62A);
    auto voice = Clip("voice", 0.5f);
    const int first = Toolkit::GameUtility::PlayAudioClip2D(*context, voice);
    EXPECT_EQ(context->lastPlayedClip.lock(), voice);
    // A play without a clip still uses up a code: if the voice got n, this gets n + 1 and the
    // replay n + 2. Code that treats a code as proof of a playing sound would be wrong for this
    // module.
    const int none = Toolkit::GameUtility::PlayAudioClip2D(*context, nullptr);
    EXPECT_EQ(none, first + 1);
    EXPECT_FALSE(Toolkit::GameUtility::IsAudioClipCodePlaying(*context, none));
    EXPECT_EQ(context->lastPlayedClip.lock(), nullptr);
    EXPECT_EQ(Toolkit::GameUtility::ReplayLastAudioClip2D(*context), none + 1) << "a replay does the same";
    // The kit's player plays nothing without a clip.
    Use(kD74);
    // d74cd70d plays through the kit's own player, where a missing clip yields -1 and no code is
    // issued.
    EXPECT_EQ(Toolkit::GameUtility::PlayAudioClip2D(*context, nullptr), -1);
}

TEST_F(AppAudioTest, WithTheSoundOffAVoiceIsSilentButKeepsItsLengthAndAtHalfVolumeItIsHalf)
{
    AudioManager::audioController = std::make_shared<AudioController>();
    Use(k62A);
    VoiceQueue();
    AudioManager::audioController->SetSoundEnabled(false);
    bool done = false;
    context->voice.ActionPlayMessage.Raise(Clip("voice", 1.0f), true, [&] { done = true; });
    Step(2);
    auto* queue = engine::SceneObject::FindObjectOfType<Toolkit::PlayerHelp>();
    const auto* source = Source(queue->CurrentSoundId());
    ASSERT_TRUE(source && source->Source);
    EXPECT_EQ(source->Source->Volume(), 0.0f);
    // The voice lasts 60 frames. At 52 it must still be running although it is silent, and at 72
    // its callback must have come, so turning the sound off does not shorten the turn of a
    // message.
    Step(50);
    EXPECT_FALSE(done) << "the silent clip still runs";
    Step(20);
    EXPECT_TRUE(done);

    AudioManager::audioController->SetSoundEnabled(true);
    AudioManager::audioController->SetSoundVolume(0.5f);
    context->voice.ActionPlayMessage.Raise(Clip("voice2", 0.5f), true, nullptr);
    Step(2);
    // The second voice has a code of its own, so its source has to be looked up again; the earlier
    // pointer belongs to the first voice.
    source = Source(queue->CurrentSoundId());
    ASSERT_TRUE(source && source->Source);
    EXPECT_NEAR(source->Source->Volume(), 0.5f, 1e-4f);
}

// ---- fish and tap openings ----

TEST_F(ModulesTest, FishOf62afa509HearThePipesWhileEnabledOthersFromTheirInit)
{
    ForEach({&k62A, &k6F1}, [&](const Module* module) {
        auto& family = context->Family<SortByColorFamily>();
        auto* fish = context->Add<FishBehaviour>(engine::SceneObject::Create("Fish"));
        const bool whileEnabled = module == &k62A;
        // Read before Init: 62afa509 already listens because the fish is enabled, while the other
        // module still has no listener. The two Init calls then bring both to one listener, and
        // deactivating the fish must remove it in both.
        EXPECT_EQ(family.OnRightPipeClick.Count(), whileEnabled ? 1 : 0);
        fish->Init();
        fish->Init();
        EXPECT_EQ(family.OnRightPipeClick.Count(), 1) << "never twice";
        EXPECT_EQ(family.OnAllFishAtPipe.Count(), 1);
        fish->GetSceneObject()->SetActive(false);
        EXPECT_EQ(family.OnRightPipeClick.Count(), 0);
    });
}

TEST_F(ModulesTest, NoHintShowsFromOneTurnsLeavingFishToTheNextTurnsLastFish)
{
    ForEach({&k62A, &k6F1}, [&](const Module* module) {
        auto* step = MakeStep<FishFeedGameLogic>("FishFeed");
        for (int g = 0; g < 2; ++g) {
            Fishes group;
            for (int f = 0; f < 3; ++f) {
                auto* obj = engine::SceneObject::Create("Fish" + std::to_string(g) + std::to_string(f));
                // The second group starts hidden, so finding its last fish active at the end
                // proves that the second turn's loading has run to its last fish.
                obj->SetActive(g == 0);
                auto* fish = context->Add<FishBehaviour>(obj);
                fish->leftPosition = {-800, 0};
                fish->rightPosition = {800, 0};
                fish->timeDivider = 1000;
                group.fishes.emplace_back(fish);
            }
            step->allFishes.push_back(group);
        }
        step->indeces = {0, 1};
        const bool pauses = module == &k62A;
        context->hints.Wait(false);
        // The routines are started by hand, without a runner, so `current` has to be moved to the
        // next turn by the test itself. The check follows with no frame stepped, so the hint must
        // be paused as the routine starts.
        step->StartRoutine(step->HideSingle());
        EXPECT_EQ(context->hints.IsWaiting(), pauses) << "off as the turn's fish leave";
        step->current = 1;
        step->StartRoutine(step->LoadSingle());
        Step(1);
        EXPECT_EQ(context->hints.IsWaiting(), pauses) << "still off while the next turn's fish come";
        // Three fish at no more than 0.15 s each need 27 frames at most, so 40 are enough for the
        // last one to be called.
        Step(40); // at most 0.15 s between fish
        EXPECT_FALSE(context->hints.IsWaiting()) << "back once the last fish is called";
        EXPECT_TRUE(step->allFishes[1].fishes[2]->GetSceneObject()->ActiveSelf());
    });
}

TEST_F(ModulesTest, ATapStepOf62afa509RestartsTheHintAtItsOpeningAndEightSecondsLater)
{
    ForEach({&k62A, &k6B0}, [&](const Module* module) {
        auto* step = MakeStep<Toolkit::SingleCenteredTapGame>("Centred");
        auto* item = engine::SceneObject::Create("Item");
        step->tapActions.emplace_back(context->Add<Toolkit::SingleCenteredTapAction>(item));
        context->hints.Wait(true);
        Start(Runner({step}));
        Step(2);
        const bool restarts = module == &k62A;
        EXPECT_EQ(context->hints.IsWaiting(), !restarts);
        Step(120);
        // The opening has already cleared the wait for 62afa509, so it is set again; otherwise the
        // second restart would leave no trace.
        context->hints.Wait(true);
        Step(300);
        EXPECT_TRUE(context->hints.IsWaiting()) << "not yet";
        // 8 s are 480 frames. The check before this line falls at 2 + 120 + 300 = 422, still too
        // early, and these 80 frames bring it to 502. The delay is the 8000 ms that the profile
        // table at the end lists for this module.
        Step(80);
        EXPECT_EQ(context->hints.IsWaiting(), !restarts) << "8 s after the opening";
    });
}

TEST_F(ModulesTest, OnlyTheSortByTypeModulesTypeOnePieceTakesThePictureHandedToIt)
{
    ForEach({&k6F1, &kD74, &kB58}, [&](const Module* module) {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Piece");
        auto* image = obj->AddComponent<engine::Image>();
        auto* one = context->Add<SortByColorType1ElementActivator>(obj);
        // Made straight from the context, which works even for d74cd70d, whose profile names this
        // class in notCarried. Its object has no image, so handing it a picture merely has to pass
        // without effect on the piece.
        auto* three = context->Add<SortByColorType3ElementActivator>(engine::SceneObject::Create("Other"));
        auto picture = engine::Sprite::Create(std::make_shared<engine::Texture2D>(40, 30), {0, 0, 40, 30});
        one->UpdateTargetGraphic(picture);
        three->UpdateTargetGraphic(picture);
        if (module != &k6F1) {
            EXPECT_EQ(image->GetSprite(), nullptr) << "the piece keeps its own";
            // Leaves the body for this module alone; the loop goes on with the next one.
            return;
        }
        EXPECT_EQ(image->GetSprite(), picture);
        EXPECT_EQ(static_cast<engine::RectTransform*>(obj->GetTransform())->SizeDelta(), engine::Vector2(40, 30))
            << "at the picture's own size";
    });
}

// ---- five modules in one run ----

TEST_F(ModulesTest, FiveModulesInOneRunKeepTheirStateApart)
{
    // All five go into one registry and are kept apart by their prefixes. The contexts are
    // collected in the same order, so index 0 is b58f4801, 1 is 6b091f19, 2 is 62afa509, 3 is
    // d74cd70d and 4 is 6f160486; the checks below depend on that order.
    for (const Module* module : {&kB58, &k6B0, &k62A, &kD74, &k6F1}) module->Register(engine->GetRegistry());
    std::vector<std::shared_ptr<Toolkit::ModuleContext>> contexts;
    for (const Module* module : {&kB58, &k6B0, &k62A, &kD74, &k6F1})
        contexts.push_back(RegisteredModuleContext(engine->GetRegistry(), module->prefix));
    for (size_t i = 0; i < contexts.size(); ++i) {
        ASSERT_TRUE(contexts[i]);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(contexts[i], contexts[j]);
    }
    auto clip = Clip("voice", 0.2f);
    // Each mark goes to a different part of a different context, and context 2 gets none. The loop
    // then reads all four parts in all five contexts, so a part shared between two modules would
    // show up at an index where it was not set.
    contexts[0]->voice.lastClip = clip;
    contexts[1]->tap.blocked = true;
    contexts[3]->hints.AddSingleTarget(engine::SceneObject::Create("T")->GetTransform());
    // The unary plus turns the lambda, which captures nothing, into a plain function pointer.
    contexts[4]->Family<SortByColorFamily>().ProgressUpdated.Add(+[](float) {});
    for (size_t i = 0; i < contexts.size(); ++i) {
        EXPECT_EQ(contexts[i]->voice.lastClip.lock() == clip, i == 0) << i;
        EXPECT_EQ(contexts[i]->tap.blocked, i == 1) << i;
        EXPECT_EQ(contexts[i]->hints.Targets().size(), i == 3 ? 1u : 0u) << i;
        EXPECT_EQ(contexts[i]->Family<SortByColorFamily>().ProgressUpdated.IsEmpty(), i != 4) << i;
    }
    // Casting the pointer gives null for another type of player instead of throwing, so both
    // outcomes can be tested this way.
    EXPECT_TRUE(dynamic_cast<Toolkit::AppAudioBackend*>(&contexts[2]->Sound()));
    EXPECT_FALSE(dynamic_cast<Toolkit::AppAudioBackend*>(&contexts[0]->Sound()));
    // Each registers only what it carries.
    auto& registry = engine->GetRegistry();
    EXPECT_TRUE(registry.FindComponent(kD74.prefix + "Color6Controller"));
    // Follows from notCarried in the module's profile: the tap game is listed there and must be
    // missing from the registry, while Color6Controller is not listed and must be found under the
    // same prefix.
    EXPECT_FALSE(registry.FindComponent(kD74.prefix + "SingleCenteredTapGame"));
    EXPECT_TRUE(registry.FindComponent(k6B0.prefix + "ZumaGameController"));
    EXPECT_FALSE(registry.FindComponent(kB58.prefix + "ZumaGameController"));
    EXPECT_FALSE(registry.FindComponent(kB58.prefix + "SortByColorType7OnceAction"));
    EXPECT_TRUE(registry.FindComponent(kB58.prefix + "SortByColorOnceAction"));
    EXPECT_TRUE(registry.FindComponent(k62A.prefix + "FishFeedGameLogic"));
    EXPECT_TRUE(registry.FindComponent(k6F1.prefix + "Color6Controller"));
}

// The rows of each module's profile that the tests above do not play through.
TEST_F(ModulesTest, EachModulesTapAndDragRows)
{
    using HandOver = Toolkit::TapSettings::HandOver;
    struct Row {
        const Module* module;
        bool checkTapResets;
        HandOver handOver;
        bool clearsQueueFirst;
        int openingResetMs;
        bool reactionThroughQueue;
        // Half the reach that applies at a release: 0.08 stands for 0.16 of the screen height and
        // 0.12 for 0.24.
        float tolerance;
        bool silentLateAtRelease;
        bool blinksOnOwner;
    };
    // For d74cd70d, ModuleProfile itself sets the hand-over, the tolerance and the late end; the
    // other values in its row come from the kit revision it starts with. A change to that revision
    // can therefore fail this row without the module being touched.
    const std::vector<Row> rows = {
        {&kB58, false, HandOver::TwoCallbacks, true, 0, true, 0.08f, false, false},
        {&k6B0, true, HandOver::TwoCallbacks, false, 0, false, 0.08f, true, false},
        {&k62A, false, HandOver::TwoCallbacks, false, 8000, false, 0.08f, true, true},
        {&kD74, true, HandOver::ThreeCallbacks, false, 0, false, 0.12f, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.module->name);
        // The profile is built and read on its own, with nothing registered, so these rows check
        // the settings and not their effect in a scene.
        const auto p = row.module->Profile();
        EXPECT_EQ(p.tap.checkTapResetsHints, row.checkTapResets);
        EXPECT_EQ(p.tap.handOver, row.handOver);
        EXPECT_EQ(p.tap.stepClearsQueueFirst, row.clearsQueueFirst);
        EXPECT_EQ(p.tap.stepOpeningHintResetMs, row.openingResetMs);
        EXPECT_EQ(p.tap.reactionClipThroughQueue, row.reactionThroughQueue);
        EXPECT_FLOAT_EQ(p.drag.tolerance, row.tolerance);
        EXPECT_EQ(p.drag.silentLateEndAtRelease, row.silentLateAtRelease);
        EXPECT_EQ(p.helpers.blinksOnOwner, row.blinksOnOwner);
        EXPECT_FALSE(p.tap.itemButtonInput) << "the scene sends the taps";
        EXPECT_TRUE(p.helpers.fadeRenderers);
    }
}

} // namespace
} // namespace ball_modules
} // namespace GameContents::SortByColor::test
