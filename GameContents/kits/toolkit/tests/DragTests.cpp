/*
 * Checks dragging and the pair game by playing them: pieces are moved by simulated touches, direct
 * pointer calls or raised module events, then judged by where they end and by what was reported.
 * DragTest builds slots and pieces from the fixture's current `context` and `blueprint`; PairTest
 * adds pair roots and a controller whose stage hooks count. A test of another profile registers
 * its module before it builds pieces, since they are bound to the context of that moment. The
 * recorded handler calls are shared static state, so they are cleared between tests and rounds.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingHandler.h"

#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/testing/CaseNames.h"

#include <initializer_list>

namespace GameContents::Toolkit::test {
namespace {

using ::testing::ElementsAre;
using Tag = TagComponent::Tag;

// Distance tests use |dx| + |dy| against the tolerance; equal is not near.
struct DistanceCase {
    const char* name;
    float dx, dy; // in multiples of the tolerance
    bool continuous, final;
};

// One instance runs per DistanceCase; KitTest supplies the `context` that the comparer is added
// through.
class DistanceComparerTest : public KitTest, public ::testing::WithParamInterface<DistanceCase> {};

// The limit is one tolerance during the drag and two at the release. Diagonal gives 0.6 + 0.6 =
// 1.2, so it fails the first and passes the second; by straight-line distance it would be about
// 0.85 and pass both. ExactlyTwice gives 1 + 1 = 2 and fails even the wider limit, as the
// comparison is strict.
TEST_P(DistanceComparerTest, UsesTheSumOfTheAxisDistances)
{
    auto* comparer = context->Add<DistanceComparer>(engine::SceneObject::Create("Piece"));
    comparer->Init(1.0f);
    const auto& c = GetParam();
    // With a tolerance of 1 the multiples are plain units. The piece also stands 3 away from the
    // slot in z, so the expected results hold only if z is left out of the sum.
    const engine::Vector3 slot{5, 5, 0}, piece{5 + c.dx, 5 + c.dy, 3};
    EXPECT_EQ(comparer->CompareContinuous(slot, piece), c.continuous);
    EXPECT_EQ(comparer->CompareFinal(slot, piece), c.final);
    EXPECT_EQ(comparer->Compare(slot, piece), Tag::empty) << "a release test never says right or wrong";
    EXPECT_FALSE(comparer->IsOverTarget() || comparer->IsWrongSlot());
}

using ::engine::testing::PrintTo; // cases print by their fields
// The lambda names each instance after its case, so a case name has to be unique and use
// characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Distances, DistanceComparerTest,
                         ::testing::Values(DistanceCase{"Diagonal", 0.6f, 0.6f, false, true},
                                           DistanceCase{"Close", 0.3f, -0.2f, true, true},
                                           DistanceCase{"ExactlyTheTolerance", 1.0f, 0.0f, false, true},
                                           DistanceCase{"ExactlyTwice", 1.0f, 1.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds drag scenes from small parts. The helpers read `context` and `blueprint` when they are
// called, so a test changes its profile first and builds its pieces afterwards.
class DragTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        UseSquareWorldScreen();
        RegisterBound<RecordingHandler>(engine->GetRegistry(), context, "RecordingHandler");
        // The list is static and outlives a test, so calls recorded by the test before have to go.
        RecordingHandler::calls.clear();
        auto* blueprintObj = engine::SceneObject::Create("HandlerBlueprint");
        blueprint = context->Add<RecordingHandler>(blueprintObj);
    }

    // The module registered again under `prefix` with `profile`: the recording handler as
    // `handlerName` and a new blueprint of it named `blueprintName`.
    void Reregister(const ToolkitProfile& profile, const std::string& prefix, const std::string& handlerName,
                    const std::string& blueprintName = "Blueprint")
    {
        // The context is replaced first, because the registration and the new blueprint are both
        // bound to it. A piece made earlier still points at the blueprint it was given.
        context = RegisterModule(profile, prefix);
        RegisterBound<RecordingHandler>(engine->GetRegistry(), context, prefix + handlerName);
        blueprint = context->Add<RecordingHandler>(engine::SceneObject::Create(blueprintName));
    }

    // A piece of tag 1 at (-3, 0) whose own slot, of tag 1, is at (3, 3); a slot of tag 2 at (0, -3).
    DraggerWithTarget* PieceBesideAWrongSlot()
    {
        auto* own = Tagged("Own", {3, 3, 0}, Tag::_1);
        Tagged("Other", {0, -3, 0}, Tag::_2);
        // The piece compares by tag because a distance comparer never reports a wrong slot. Its
        // wrong-drop strategy is the rotating shake, which the tests expect to leave no tilt
        // behind.
        auto* piece = Piece<TagsComparer, RotateWrongAnimationSetting, NoneRightAnimationSetting>({-3, 0, 0},
                                                                                                    own->GetTransform());
        // Piece() has already run Init() here, so the tag has to count at the time of a
        // comparison, not at set-up.
        piece->GetComponent<TagsComparer>()->tag = Tag::_1;
        return piece;
    }

    // An empty slot at `at`.
    engine::SceneObject* Slot(engine::Vector3 at)
    {
        auto* slot = engine::SceneObject::Create("Slot");
        slot->GetTransform()->SetPosition(at);
        return slot;
    }

    // The end of one round of a table: its objects gone and the calls forgotten, a frame later.
    void ClearRound(std::initializer_list<engine::SceneObject*> objects)
    {
        for (auto* obj : objects) engine::Object::Destroy(obj);
        RecordingHandler::calls.clear();
        // The step lets the destroyed objects go. Without it, the next round's lookup by name or
        // tag could still meet an old one.
        Step(1);
    }

    engine::SceneObject* Tagged(const std::string& name, engine::Vector3 at, Tag tag)
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        // The collider reaches half a unit to each side of `at`; this is the area a tag search can
        // hit.
        obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        obj->AddComponent<TagComponent>()->tag = tag;
        return obj;
    }

    // A piece at `at` whose own slot is `slot`; strategies as asked. On `obj` when given (placed
    // already), else on a new object with a collider.
    template <class Comparer, class Wrong, class Right>
    DraggerWithTarget* Piece(engine::Vector3 at, engine::Transform* slot, engine::SceneObject* obj = nullptr)
    {
        // For an object passed in, `at` is not applied and no collider is added: the interface
        // piece is placed by its test and can be reached through pointer input alone.
        if (!obj) {
            obj = engine::SceneObject::Create("Piece");
            obj->GetTransform()->SetPosition(at);
            obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        }
        // The strategies go on before Init(), which falls back to defaults for those it does not
        // find. The blueprint and the target are set before it as well, since Init() is what makes
        // the piece's handler copy.
        context->Add<TransformDrag>(obj);
        context->Add<CloseMovingAnimationSetting>(obj);
        context->Add<SimpleMultiDragging>(obj);
        context->Add<Comparer>(obj);
        context->Add<Wrong>(obj);
        context->Add<Right>(obj);
        auto* dragger = context->Add<DraggerWithTarget>(obj);
        dragger->handlerBlueprint = blueprint;
        dragger->target = slot;
        dragger->Init();
        return dragger;
    }

    engine::Vector2 Screen(engine::Vector3 world)
    {
        auto p = engine::Camera::Main()->WorldToScreenPoint(world);
        // The camera's point carries a depth too; touch positions need just x and y.
        return {p.x, p.y};
    }
    void DragWorld(engine::Vector3 from, engine::Vector3 to)
    {
        engine::InputSimulator::Drag(Screen(from), Screen(to), 6);
        // Twelve steps carry the gesture past its release, so a caller can check at once what the
        // release itself reported. Slower outcomes, such as a flight back, need further steps.
        Step(12);
    }

    // The handler template that Piece() gives to each dragger; Reregister() replaces it.
    RecordingHandler* blueprint = nullptr;
};

// Let go 0.2 units beside the slot, the piece counts as right and is then set exactly on it: x
// goes from about 3.2 to 3.0. The late end is reported before the right drop, and the piece is not
// freed again.
TEST_F(DragTest, ADropOnTheOwnSlotReportsInOrderAndStaysPlaced)
{
    auto* slot = Slot({3, 0, 0});
    auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>({-2, 0, 0},
                                                                                                  slot->GetTransform());
    DragWorld({-2, 0, 0}, {3.2f, 0, 0});
    Step(5);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right"));
    EXPECT_TRUE(log->Contains("!!!!!"));
    EXPECT_NEAR(piece->GetTransform()->Position().x, 3.0f, 1e-3f);
    EXPECT_TRUE(piece->IsBlocked()) << "a placed piece stays blocked";
}

// The drop at (0, -2) is 3 + 5 = 8 away from the slot by axis distance, far from any match. The
// late end belongs to the release, while "silent" is reported when the piece is back, so the list
// is checked once before the flight ends and once after.
TEST_F(DragTest, ADropNowhereReturnsSilently)
{
    auto* slot = Slot({3, 3, 0});
    auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>({-2, 0, 0},
                                                                                                  slot->GetTransform());
    DragWorld({-2, 0, 0}, {0, -2, 0});
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late"));
    Step(120);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "silent"));
    EXPECT_NEAR(piece->GetTransform()->Position().x, -2.0f, 1e-3f);
    EXPECT_FALSE(piece->IsBlocked());
}

// Here the late end waits, unlike in a silent return: "bad" comes at the release and "late" after
// the shake and the way back. The angle is checked as well, because the shake turns the piece and
// has to end at zero.
TEST_F(DragTest, ADropOnAWrongSlotShakesAndReturns)
{
    auto* piece = PieceBesideAWrongSlot();
    DragWorld({-3, 0, 0}, {0, -3, 0});
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "bad"));
    Step(120);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "bad", "late"));
    EXPECT_NEAR(piece->GetTransform()->Position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(piece->GetTransform()->EulerAngles().z, 0.0f, 0.01f);
}

// A piece moved after it was set up (raised above the screen and brought down into its slot,
// laid out again) and then dropped on nothing or on a wrong slot goes back to where it was taken
// from, not to where it stood when it was set up. Taken while still on its way in, it goes on
// to the place it was on its way to.
TEST_F(DragTest, AWrongDropReturnsThePieceToWhereItWasTakenFromWhateverMovedItBefore)
{
    // Each case is one drop point. The point (0, 2) lies clear of both tagged slots, whose
    // colliders cover half a unit around (3, 3) and (0, -3).
    struct Case {
        const char* name;
        engine::Vector3 dropAt;
        bool takenOnTheWay = false;
    };
    for (const Case& c : {Case{"on nothing", {0, 2, 0}}, Case{"on a wrong slot", {0, -3, 0}},
                          Case{"on nothing, taken on its way in", {0, 2, 0}, true}}) {
        SCOPED_TRACE(c.name);
        auto* piece = PieceBesideAWrongSlot(); // set up at (-3, 0)
        auto* moved = piece->GetTransform();
        // The resting place differs from the set-up place (-3, 0) in both x and y, so a return to
        // the set-up place would fail both checks.
        const engine::Vector3 rest{-2, -1, 0};
        if (c.takenOnTheWay) {
            // The piece is told where it is heading, then starts one unit above it on a
            // five-second move. After two steps it has barely left (-2, 0), so a return to the
            // place it was taken from could not pass for a return to `rest`.
            piece->SetNewStartPosition(rest);
            moved->SetPosition({-2, 0, 0});
            engine::DOMove(moved, rest, 5.0f);
            Step(2);
        } else {
            moved->SetPosition({-3, 20, 0}); // raised out of sight, then brought in
            engine::DOMove(moved, rest, 0.2f);
            // Thirty steps let the 0.2 s move finish, so the piece is taken at rest.
            Step(30);
        }
        // Read after the steps, because the press has to land where the piece stands now.
        const engine::Vector3 taken = moved->Position();
        DragWorld(taken, c.dropAt);
        Step(180);
        // In the first two cases this is about (-2, -1), where the piece was picked up. In the
        // third it is `rest` again, although the piece was taken close to (-2, 0).
        const engine::Vector3 back = c.takenOnTheWay ? rest : taken;
        EXPECT_NEAR(moved->Position().x, back.x, 1e-3f);
        EXPECT_NEAR(moved->Position().y, back.y, 1e-3f);
        EXPECT_FALSE(piece->IsBlocked()) << "it can be taken again";
        // The helper returned just the piece, so its two slots are found by name. They have to go,
        // as the next round creates slots with the same names.
        ClearRound({piece->GetSceneObject(), engine::SceneObject::Find("Own"), engine::SceneObject::Find("Other")});
    }
}

// Both switches are set against each other in one profile: a right drop reports its late end at
// the release, a silent return keeps it until the piece is back. The right piece uses a jump,
// which leaves time between the release and "right" to see the difference.
TEST_F(DragTest, AProfileMovesTheLateEndOfADropToItsRelease)
{
    ToolkitProfile profile;
    profile.drag.rightLateEndAtRelease = true;
    profile.drag.silentLateEndAtRelease = false;
    Reregister(profile, "Late.", "RecordingHandler", "LateBlueprint");
    auto* slot = Slot({3, 3, 0});
    auto* right = Piece<DistanceComparer, NoneWrongAnimationSetting, JumpRightAnimationSetting>({3, -3, 0},
                                                                                                   slot->GetTransform());
    DragWorld({3, -3, 0}, {3, 3, 0});
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late")) << "late before the jump ends";
    Step(60);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right"));
    // Both pieces write to the same list, so the first drop's calls are dropped before the second
    // piece is moved.
    RecordingHandler::calls.clear();
    auto* silent = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>({-3, 0, 0},
                                                                                                    slot->GetTransform());
    (void)right;
    (void)silent;
    // The release at (-1, -3) is 4 + 6 = 10 from the slot by axis distance, so the piece flies
    // back and nothing but "start" and "end" may be there yet.
    DragWorld({-3, 0, 0}, {-1, -3, 0});
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end")) << "a silent return reports late at its end";
    Step(120);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "silent"));
}

// One piece makes both drops. After the wrong one it needs time to come back to (-3, 0), since the
// second drag presses there again; the shorter list also shows that a left-out late end does not
// hold up the outcome.
TEST_F(DragTest, AProfileCanLeaveTheLateEndOutOfRightAndWrongDrops)
{
    ToolkitProfile profile;
    profile.drag.rightLateEnd = false;
    profile.drag.wrongLateEnd = false;
    Reregister(profile, "Quiet.", "RecordingHandler", "QuietBlueprint");
    PieceBesideAWrongSlot();
    DragWorld({-3, 0, 0}, {0, -3, 0});
    Step(120);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "bad")) << "back from the wrong slot, unreported";
    RecordingHandler::calls.clear();
    DragWorld({-3, 0, 0}, {3, 3, 0});
    Step(60);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "right"));
}

TEST_F(DragTest, ABlockingProfileCoversTheScreenFromAReleaseUntilAfterItsOutcome)
{
    // The default round is the control: the same drop must leave the blocker down. Each round
    // registers under its own prefix, so the two modules stay apart.
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "default");
        ToolkitProfile profile;
        profile.drag.blockAfterRelease = blocking;
        profile.drag.blockerHideDelay = 0.3f;
        Reregister(profile, blocking ? "Blocking." : "Open.", "RH");
        auto* blocker = engine::SceneObject::Create("Blocker");
        context->Add<BlockerTag>(blocker);
        // The blocker starts hidden, so finding it active later shows that the release raised it.
        blocker->SetActive(false);
        auto* slot = Slot({3, 3, 0});
        auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>(
            {-3, 0, 0}, slot->GetTransform());
        // Released nowhere: the piece flies back about 3.6 units at 10 a second.
        DragWorld({-3, 0, 0}, {-1, -3, 0});
        // The way back is the root of 2² + 3², about 3.6 units, or 0.36 s at 10 a second, so the
        // piece is still flying when this is checked.
        EXPECT_EQ(blocker->ActiveSelf(), blocking) << "while the piece returns";
        // The fourth call is "silent", after "start", "end" and "late". Stopping at that moment
        // makes the next check fall inside the 0.3 s delay.
        StepUntil([&] { return RecordingHandler::calls.size() == 4; }, 120);
        EXPECT_EQ(RecordingHandler::calls.back(), "silent");
        EXPECT_EQ(blocker->ActiveSelf(), blocking) << "the blocker stays 0.3 s past the return";
        // Twenty steps are meant to outlast the 0.3 s delay, which needs a step of at least 0.015
        // s.
        Step(20);
        EXPECT_FALSE(blocker->ActiveSelf());
        ClearRound({piece->GetSceneObject(), blocker, slot});
    }
}

TEST_F(DragTest, ARegisteredBlockerProfileRaisesTheTagThatStartedLastAndReadsItAgainAfterTheWait)
{
    // The two rounds expect opposite blockers from the same scene: by lookup the first tag is
    // raised, by registration the one that started last.
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "registered" : "found");
        ToolkitProfile profile;
        profile.drag.blockAfterRelease = true;
        profile.drag.blockerHideDelay = 0.3f;
        profile.drag.blockerFromInstance = registered;
        const std::string prefix = registered ? "Registered." : "Found.";
        Reregister(profile, prefix, "RH");
        // The first tag found never started; the second started and is the registered one.
        auto* unstarted = engine::SceneObject::Create("Unstarted");
        // Made inactive before the tag is added, so the tag never starts and never registers
        // itself.
        unstarted->SetActive(false);
        context->Add<BlockerTag>(unstarted);
        auto* started = engine::SceneObject::Create("Started");
        context->Add<BlockerTag>(started);
        // The step lets the second tag start while its object is active. It is hidden only
        // afterwards, so that a later raise can be seen.
        Step(1);
        started->SetActive(false);
        auto* slot = Slot({3, 3, 0});
        auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>(
            {-3, 0, 0}, slot->GetTransform());
        // The piece is dropped one unit away, about 0.1 s of flight, so the 0.3 s wait is what
        // keeps the blocker up at the next check.
        DragWorld({-3, 0, 0}, {-3, -1, 0});
        EXPECT_EQ(started->ActiveSelf(), registered);
        EXPECT_EQ(unstarted->ActiveSelf(), !registered);
        StepUntil([&] { return RecordingHandler::calls.size() == 4; }, 120);
        Step(20);
        EXPECT_FALSE(started->ActiveSelf() || unstarted->ActiveSelf()) << "lowered 0.3 s after the return";
        if (registered) {
            // A registered blocker gone during the wait: nothing is left to lower.
            DragWorld({-3, 0, 0}, {-3, -1, 0});
            ASSERT_TRUE(started->ActiveSelf());
            engine::Object::Destroy(started);
            // Forty steps run past the wait, so the lowering comes due after its blocker was
            // destroyed. The module must then find no instance rather than a stale one.
            Step(40);
            EXPECT_EQ(BlockerTag::Instance(*context), nullptr);
        } else {
            // The cleanup below does not list this object, because the registered round has
            // already destroyed it. Here it has to go separately.
            engine::Object::Destroy(started);
        }
        ClearRound({piece->GetSceneObject(), unstarted, slot});
    }
}

// The touch is driven by hand because the checks fall between the moves and the release, which
// DragWorld() would run through in one go.
TEST_F(DragTest, ASnappingPieceCanWaitOverItsTargetForTheRelease)
{
    ToolkitProfile profile;
    profile.drag.snapWaitsForRelease = true;
    Reregister(profile, "Waits.", "RH");
    auto* slot = Slot({3, 0, 0});
    auto* piece = Piece<DistanceComparer, RotateWrongAnimationSetting, NoneRightAnimationSetting>(
        {-2, 0, 0}, slot->GetTransform());
    piece->snapToTargetOnDrag = true;
    engine::InputSimulator::TouchDown(0, Screen({-2, 0, 0}));
    Step(2);
    // The second point is 0.1 from the slot and meets it. The third is 1 + 1.5 = 2.5 away, so a
    // piece that still followed the finger would be at x = 4 and fail the 3.5 limit below.
    for (engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{2.9f, 0, 0}, engine::Vector3{4, 1.5f, 0}}) {
        engine::InputSimulator::TouchMove(0, Screen(at));
        Step(2);
    }
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start")) << "over its target it waits";
    EXPECT_LT(piece->GetTransform()->Position().x, 3.5f) << "and stays where it met the target";
    // The finger lifts at (4, 1.5), well off the slot. The drop still counts as right, because the
    // match made during the drag is kept.
    engine::InputSimulator::TouchUp(0);
    Step(3);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right")) << "no second comparison";
}

TEST_F(DragTest, APointerProfileDragsInterfacePiecesByTheFingerThatPressedThem)
{
    // `interfacePiece` chooses between a collider piece and an image on the canvas; `moves` says
    // whether the same touch should drag it. The middle case pairs pointer input with a collider
    // piece, which must stay put and report nothing.
    struct Case {
        const char* name;
        DragSettings::Input input;
        bool interfacePiece;
        bool moves;
    };
    const Case cases[] = {
        {"ColliderInput", DragSettings::Input::Collider, false, true},
        {"PointerInputIgnoresTheCollider", DragSettings::Input::UiPointer, false, false},
        {"PointerInput", DragSettings::Input::UiPointer, true, true},
    };
    auto* canvasObj = MakeWorldCanvas({10, 10});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitProfile profile;
        profile.drag.input = c.input;
        const std::string prefix = "Input" + std::to_string(n++) + ".";
        Reregister(profile, prefix, "RH");
        auto* slot = Slot({3, 0, 0});
        // Left null for a collider piece, in which case Piece() creates the object itself.
        engine::SceneObject* uiPiece = nullptr;
        if (c.interfacePiece) {
            uiPiece = engine::SceneObject::CreateWith<engine::RectTransform>("UiPiece", canvasObj->GetTransform());
            static_cast<engine::RectTransform*>(uiPiece->GetTransform())
                ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-2, 0}, {1, 1});
            // The image gives the canvas something for the pointer to hit; without a graphic the
            // press would pass through.
            uiPiece->AddComponent<engine::Image>();
            uiPiece->GetTransform()->SetPosition({-2, 0, 0});
        }
        auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>(
            {-2, 0, 0}, slot->GetTransform(), uiPiece);
        // Confirms that the piece stands under the point about to be pressed. Otherwise the case
        // that expects no movement could pass because the touch missed.
        ASSERT_NEAR(piece->GetTransform()->Position().x, -2.0f, 1e-3f);
        DragWorld({-2, 0, 0}, {3.2f, 0, 0});
        Step(5);
        if (c.moves) {
            EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right"));
            EXPECT_NEAR(piece->GetTransform()->Position().x, 3.0f, 1e-3f);
        } else {
            EXPECT_TRUE(RecordingHandler::calls.empty());
            EXPECT_NEAR(piece->GetTransform()->Position().x, -2.0f, 1e-3f);
        }
        ClearRound({piece->GetSceneObject(), slot});
    }
}

// Under interface pointer input a second finger pressing a held piece takes it over: every later
// drag step, of either finger, moves the piece to the second finger's point, and lifting either
// finger releases it.
TEST_F(DragTest, UnderPointerInputASecondFingerTakesThePieceOverForEveryDragStep)
{
    ToolkitProfile profile;
    profile.drag.input = DragSettings::Input::UiPointer;
    Reregister(profile, "Fingers.", "RH");
    auto* slot = Slot({3, 3, 0});
    auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>({-2, 0, 0},
                                                                                                  slot->GetTransform());
    // The events are handed to the piece directly, which fixes the order of the two fingers
    // exactly. Both start on the piece, and the null argument means no event system takes part.
    engine::PointerEventData first(nullptr), second(nullptr);
    first.pointerId = 0;
    second.pointerId = 1;
    first.position = second.position = Screen({-2, 0, 0});
    // Each press reports a start of its own, which is why the final list holds "start" twice.
    piece->OnPointerDown(first);
    piece->OnPointerDown(second);
    second.position = Screen({0, -1, 0});
    piece->OnDrag(second);
    EXPECT_NEAR(piece->GetTransform()->Position().x, 0.0f, 1e-2f);
    // The first finger goes to (-3, 2) while the second stays at (0, -1). The piece must remain at
    // (0, -1), so the step uses the second finger's point whoever sent it.
    first.position = Screen({-3, 2, 0});
    piece->OnDrag(first);
    EXPECT_NEAR(piece->GetTransform()->Position().x, 0.0f, 1e-2f) << "the first finger's step follows the second";
    EXPECT_NEAR(piece->GetTransform()->Position().y, -1.0f, 1e-2f);
    // The piece is let go 3 + 4 = 7 from its slot by axis distance, so it starts a silent return.
    // No frame has run since, so "silent" is not in the list yet.
    piece->OnPointerUp(first);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "start", "end", "late")) << "either finger releases it";
}

// With snapping and the default profile, the piece reports the same four calls in the same order
// as a normal right drop, so a handler need not treat a snap differently.
TEST_F(DragTest, SnappingPlacesThePieceDuringTheDrag)
{
    auto* slot = Slot({3, 0, 0});
    auto* piece = Piece<DistanceComparer, RotateWrongAnimationSetting, NoneRightAnimationSetting>(
        {-2, 0, 0}, slot->GetTransform());
    piece->snapToTargetOnDrag = true;
    DragWorld({-2, 0, 0}, {3.0f, 0, 0});
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right"));
}

TEST_F(DragTest, EveryInitKeepsOneHandlerCopy)
{
    auto* slot = engine::SceneObject::Create("Slot");
    auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, NoneRightAnimationSetting>({0, 0, 0},
                                                                                                  slot->GetTransform());
    auto* first = piece->Handler();
    // Piece() has already called Init() once. The second call makes a new handler copy, and the
    // step lets the old one go; if copies piled up, the count below would be two.
    piece->Init();
    Step(1);
    EXPECT_NE(piece->Handler(), first);
    EXPECT_EQ(piece->GetSceneObject()->GetComponentsInChildren<RecordingHandler>().size(), 1u);
}

// A dragger on a bare object must still be usable: Init() adds a distance comparer and logs what
// it did not find, including the handler, instead of stopping.
TEST_F(DragTest, APieceWithoutStrategiesGetsTheDefaults)
{
    auto* obj = engine::SceneObject::Create("Bare");
    auto* dragger = context->Add<DraggerWithTarget>(obj);
    dragger->Init();
    EXPECT_NE(obj->GetComponent<DistanceComparer>(), nullptr);
    EXPECT_TRUE(log->Contains("no comparer strategy"));
    EXPECT_TRUE(log->Contains("no drop handler"));
}

// The two tagged objects stand far apart, and the first two comparisons swap which of them is the
// slot point and which the piece. The result follows the second argument, so the search is made
// around the piece.
TEST_F(DragTest, TagSearchLooksAroundThePieceAndTheLastTaggedHitDecides)
{
    auto* comparer = context->Add<TagsComparer>(engine::SceneObject::Create("Comparer"));
    comparer->tag = Tag::_3;
    comparer->Init(0.5f);
    Tagged("Empty", {10, 0, 0}, Tag::empty);
    Tagged("Own", {0, 10, 0}, Tag::_3);
    Step(1);
    EXPECT_EQ(comparer->Compare({0, 10, 0}, {10, 0, 0}), Tag::empty);
    EXPECT_FALSE(comparer->IsOverTarget() || comparer->IsWrongSlot()) << "an empty tag is neither right nor wrong";
    EXPECT_EQ(comparer->Compare({10, 0, 0}, {0, 10, 0}), Tag::_3);
    EXPECT_TRUE(comparer->IsOverTarget());
    // The box spans y from 9.5 to 10.5, so a piece at 10.2 is inside it, while the slot point lies
    // far from both objects.
    EXPECT_TRUE(comparer->CompareContinuous({99, 99, 0}, {0, 10.2f, 0})) << "the slot point plays no part";
}

// The drag is started without DragWorld(), whose twelve steps would hide the frame of the release.
// Two recorded calls mark the release and four mark the reported drop; they should lie 28 to 32
// frames apart.
TEST_F(DragTest, AJumpReportsTheDropAQuarterOfTheWayIn)
{
    auto* slot = Slot({3, 0, 0});
    auto* piece = Piece<DistanceComparer, NoneWrongAnimationSetting, JumpRightAnimationSetting>({-2, 0, 0},
                                                                                                  slot->GetTransform());
    engine::InputSimulator::Drag(Screen({-2, 0, 0}), Screen({3.1f, 0, 0}), 6);
    StepUntil([] { return RecordingHandler::calls.size() >= 2; }, 60);
    const int released = Frame();
    StepUntil([] { return RecordingHandler::calls.size() == 4; }, 120);
    EXPECT_NEAR(Frame() - released, 30, 2);
    EXPECT_GT(std::abs(piece->GetTransform()->Position().x - 3.0f), 0.01f) << "still in the air";
    // If 30 frames are a quarter of the jump, it takes about 120, so 100 more steps bring the
    // piece to its slot.
    Step(100);
    EXPECT_NEAR(piece->GetTransform()->Position().x, 3.0f, 1e-3f);
}

TEST_F(DragTest, ARigidbodyDraggerReportsDownDragAndUp)
{
    auto* obj = engine::SceneObject::Create("Ball");
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled by gravity, so the ball stays under the finger until the
    // dragger moves it.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* dragger = context->Add<DraggerForRigidbody2D>(obj);
    dragger->Init();
    std::vector<std::string> calls;
    dragger->OnDownAction.Add([&](engine::Vector3) { calls.push_back("down"); });
    dragger->OnUpAction.Add([&](engine::Vector3) { calls.push_back("up"); });
    // Drag reports are only counted, since their number depends on how many frames the gesture
    // takes; the order of press and release is checked exactly.
    int drags = 0;
    dragger->OnDragAction.Add([&](engine::Vector3) { ++drags; });
    engine::InputSimulator::Drag(Screen({0, 0, 0}), Screen({0.2f, 0, 0}), 4);
    Step(10);
    EXPECT_THAT(calls, ElementsAre("down", "up"));
    EXPECT_GT(drags, 0);
}

// Under interface pointer input the physics dragger holds the record of the pointer that pressed
// it from the press to the release and follows it, whatever touches the screen first; its
// collider's callbacks do nothing, and without a record its point is the screen origin's.
TEST_F(DragTest, UnderPointerInputTheRigidbodyDraggerFollowsItsOwnPointerRecord)
{
    ToolkitProfile profile;
    profile.drag.input = DragSettings::Input::UiPointer;
    Reregister(profile, "Body.", "RH");
    auto* obj = engine::SceneObject::Create("Ball");
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* dragger = context->Add<DraggerForRigidbody2D>(obj);
    dragger->Init();
    std::vector<std::string> calls;
    dragger->OnDownAction.Add([&](engine::Vector3) { calls.push_back("down"); });
    dragger->OnUpAction.Add([&](engine::Vector3) { calls.push_back("up"); });
    // Taken before any touch, as the point the dragger should fall back to once it has no pointer.
    const auto origin = engine::Camera::Main()->ScreenToWorldPoint({0, 0, 0});
    // Another finger is on the screen first.
    engine::InputSimulator::TouchDown(0, Screen({-3, 2, 0}));
    Step();
    // The collider callback is called by hand while a finger is down, the situation in which
    // collider input would start a drag. It must not report anything here.
    dragger->OnMouseDown();
    EXPECT_TRUE(calls.empty()) << "the collider's callbacks do not drive it";
    engine::PointerEventData finger(nullptr);
    // Its id differs from that of the touch already down at (-3, 2). A dragger that read the first
    // touch would answer x = -3 instead of 2.
    finger.pointerId = 1;
    finger.position = Screen({0, 0, 0});
    dragger->OnPointerDown(finger);
    finger.position = Screen({2, -1, 0});
    dragger->OnDrag(finger);
    EXPECT_NEAR(dragger->TouchPointInWorld().x, 2.0f, 1e-2f) << "its own pointer's point, not the first touch";
    EXPECT_NEAR(dragger->TouchPointInWorld().y, -1.0f, 1e-2f);
    Step(12); // past the 0.1 s tween
    EXPECT_NEAR(obj->GetTransform()->Position().x, 2.0f, 1e-2f);
    EXPECT_NEAR(obj->GetTransform()->Position().y, -1.0f, 1e-2f);
    dragger->OnPointerUp(finger);
    EXPECT_THAT(calls, ElementsAre("down", "up"));
    EXPECT_NEAR(dragger->TouchPointInWorld().x, origin.x, 1e-3f) << "no record: the screen origin, no touch read";
    EXPECT_NEAR(dragger->TouchPointInWorld().y, origin.y, 1e-3f);
    // This touch is lifted after the last checks on purpose: while it was still down, the dragger
    // had to answer with the screen origin and not with the touch.
    engine::InputSimulator::TouchUp(0);
    Step();
}

// A pair game of one group for tests: the stage hooks only count.
class CountingPairs : public MiniGamePairController {
public:
    // `ends` goes up before the 0.2 s wait, so a test sees at once that a stage end began. The
    // wait then leaves a period in which further right drops must be ignored.
    int ends = 0, starts = 0;

protected:
    engine::Routine ActionBeforeEndStageAsync() override
    {
        ++ends;
        co_await engine::WaitForSeconds{0.2f};
    }
    engine::Routine ActionBeforeStartStageAsync() override
    {
        ++starts;
        co_return;
    }
};

// Adds pair data and a counting controller to the drag fixture. The tests raise the module's
// events themselves, so a right drop needs no real drag.
class PairTest : public DragTest {
protected:
    // A pair root with `pieces` holders (each holding a piece with a dragger) and as many slots.
    GamePair Pair(const std::string& name, int pieces)
    {
        auto* root = engine::SceneObject::Create(name);
        // The draggable part is created first and the static part second, and tests rely on that
        // order when they reach the holders through child 0.
        auto* drag = engine::SceneObject::Create("Dragable", root->GetTransform());
        auto* stat = engine::SceneObject::Create("Static", root->GetTransform());
        for (int i = 0; i < pieces; ++i) {
            auto* holder = engine::SceneObject::Create("Holder" + std::to_string(i), drag->GetTransform());
            // Holder i stands at x = 2i, so the layout order can be read from the positions after
            // a swap.
            holder->GetTransform()->SetLocalPosition({float(i) * 2, 0, 0});
            auto* piece = engine::SceneObject::Create("Piece", holder->GetTransform());
            context->Add<DraggerWithTarget>(piece);
            engine::SceneObject::Create("Slot" + std::to_string(i), stat->GetTransform());
        }
        GamePair pair;
        pair.parent = root->GetTransform();
        return pair;
    }
    CountingPairs* Controller(std::vector<GamePair> pairs)
    {
        auto* obj = engine::SceneObject::Create("Pairs");
        auto* controller = context->Add<CountingPairs>(obj);
        Group group;
        group.gamePairs = std::move(pairs);
        // The controller gets its own copy of the group. A test that sets shuffle options has to
        // change them on the controller, and before Init().
        controller->groups = {group};
        return controller;
    }
};

// The first pair holds two pieces, so its stage ends at the second right drop. The third falls
// into the 0.2 s stage end and is not carried over, which the zero count for the new pair
// confirms. The second pair is ended by force, and one more drop after the end must not complete
// the game again.
TEST_F(PairTest, PairsEndAfterTheirRightDropsAndTheGameCompletesOnce)
{
    auto* controller = Controller({Pair("First", 2), Pair("Second", 1)});
    auto* holders = engine::SceneObject::Create("Holders");
    auto* dragables = engine::SceneObject::Create("Dragables");
    int completed = 0, taken = 0;
    context->pairs.OnTakeNewPair.Add([&] { ++taken; });
    controller->Init(holders->GetTransform(), dragables->GetTransform(), [&] { ++completed; });
    Step(60);
    // The pieces slid in and came to rest at their holders.
    auto* piece = dragables->GetTransform()->GetChild(0)->GetChild(1)->GetChild(0);
    EXPECT_NEAR(piece->LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(piece->GetSceneObject()->GetComponent<DraggerWithTarget>()->IsBlocked());

    context->pairs.EventOnInteraction.Raise();
    EXPECT_EQ(controller->RightDrops(), 1);
    context->pairs.EventOnInteraction.Raise();
    context->pairs.EventOnInteraction.Raise(); // during the stage end: not counted
    EXPECT_EQ(controller->ends, 1);
    // No frame has passed, so the stage end is still waiting and the next pair may not be
    // announced.
    EXPECT_EQ(taken, 0);
    Step(20);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(controller->CurrentPair(), 1);
    EXPECT_EQ(controller->RightDrops(), 0);
    context->pairs.ForceNextPair.Raise();
    Step(20);
    EXPECT_EQ(completed, 1);
    context->pairs.EventOnInteraction.Raise();
    Step(20);
    EXPECT_EQ(completed, 1);
}

// There is no step between Init() and the check, so the piece has to be in place when Init()
// returns. The null argument shows that a game may run without a completion callback.
TEST_F(PairTest, WithoutSlideInThePiecesArePlacedAtOnce)
{
    ToolkitProfile profile;
    profile.pairs.slideIn = false;
    context = RegisterModule(profile, "Still.");
    auto* controller = Controller({Pair("Only", 2)});
    auto* dragables = engine::SceneObject::Create("Dragables");
    controller->Init(engine::SceneObject::Create("H")->GetTransform(), dragables->GetTransform(), nullptr);
    auto* piece = dragables->GetTransform()->GetChild(0)->GetChild(0)->GetChild(0);
    EXPECT_EQ(piece->LocalPosition(), engine::Vector3::Zero());
}

// The controller's first group has no pairs and is skipped. The second is cropped to zero of its
// two pairs and keeps one, which holds a single piece, so one right drop has to complete the game;
// with both pairs kept it would not.
TEST_F(PairTest, BadGroupDataIsLoggedAndTheGameGoesOn)
{
    auto* controller = Controller({});
    Group cropped;
    cropped.shuffleParams.useCrop = true;
    cropped.shuffleParams.elementsAfterCrop = 0;
    cropped.gamePairs = {Pair("A", 1), Pair("B", 1)};
    controller->groups.push_back(cropped);
    int completed = 0;
    controller->Init(engine::SceneObject::Create("H")->GetTransform(), engine::SceneObject::Create("D")->GetTransform(),
                     [&] { ++completed; });
    EXPECT_TRUE(log->Contains("empty groups are skipped"));
    EXPECT_TRUE(log->Contains("keeps one pair"));
    context->pairs.EventOnInteraction.Raise();
    Step(20);
    EXPECT_EQ(completed, 1);
}

// The seed makes the swap repeatable. After the swap the array has to be in layout order again, so
// each holder's x must be strictly greater than that of the one before.
TEST_F(PairTest, SwappedHoldersStayInLayoutOrder)
{
    engine::Random::InitState(11);
    auto pair = Pair("Four", 4);
    auto* controller = Controller({pair});
    controller->groups[0].shuffleParams.useSwapHolders = true;
    controller->Init(engine::SceneObject::Create("H")->GetTransform(), engine::SceneObject::Create("D")->GetTransform(),
                     nullptr);
    const auto& holders = controller->groups[0].gamePairs[0].dragablePart.children;
    for (size_t i = 1; i < holders.size(); ++i)
        EXPECT_LT(holders[i - 1]->Position().x, holders[i]->Position().x);
}

// The expected order is worked out by drawing the same shuffle from the same seed. This holds as
// long as Init() takes no other random number before its shuffle.
TEST_F(PairTest, APermutationProfileSwapsTheHoldersByOneShuffledOrder)
{
    ToolkitProfile profile;
    profile.pairs.permutationSwap = true;
    context = RegisterModule(profile, "Permuted.");
    auto pair = Pair("Five", 5);
    std::vector<engine::Transform*> laidOut;
    // Noted before Init(), which moves the draggable part away from the pair's root.
    for (auto* h : pair.parent->GetChild(0)->Children()) laidOut.push_back(h);
    // The same draws, replayed: one shuffled order, holder k swapped with holder p[k].
    engine::Random::InitState(23);
    const std::vector<int> p = GameUtility::CreatingArrayWithShuffledIndices(5);
    std::vector<engine::Transform*> expected = laidOut;
    // The swaps are made in place, one after the other, so the result is not simply the order p.
    // For A B C and p = 1, 2, 0 the steps give B A C, then B C A, then A C B.
    for (size_t k = 0; k < 5; ++k) std::swap(expected[k], expected[size_t(p[k])]);
    // Seeded again, because the replay above has used up the draws.
    engine::Random::InitState(23);
    auto* controller = Controller({pair});
    controller->groups[0].shuffleParams.useSwapHolders = true;
    controller->Init(engine::SceneObject::Create("H")->GetTransform(), engine::SceneObject::Create("D")->GetTransform(),
                     nullptr);
    const auto& holders = controller->groups[0].gamePairs[0].dragablePart.children;
    ASSERT_EQ(holders.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(holders[k].Get(), expected[k]) << k;
        // Holder k of the array must stand at x = 2k, so the holders have exchanged places and the
        // array follows the layout.
        EXPECT_NEAR(holders[k]->LocalPosition().x, float(k) * 2, 1e-4f) << "the array keeps the layout order";
    }
}

TEST_F(PairTest, AClearingProfileEmptiesTheDragLayerAtAStageEnd)
{
    for (bool clearing : {false, true}) {
        SCOPED_TRACE(clearing ? "clearing" : "default");
        ToolkitProfile profile;
        profile.pairs.clearZOrder = clearing;
        context = RegisterModule(profile, clearing ? "Clear." : "Keep.");
        auto* controller = Controller({Pair("Only", 1)});
        controller->ClearZOrder(); // no drag layer yet: nothing happens
        auto* layer = engine::SceneObject::CreateWith<engine::RectTransform>("Above");
        context->Add<ZOrderHandler>(layer);
        auto* held = engine::SceneObject::CreateWith<engine::RectTransform>("Held", layer->GetTransform());
        auto* image = held->AddComponent<engine::Image>();
        // The reference turns empty once the object is destroyed, so it can be tested after the
        // clearing, when the plain pointer may not be used.
        engine::Ref<engine::SceneObject> heldRef(held);
        controller->ClearZOrder();
        Step(1);
        EXPECT_EQ(bool(heldRef), !clearing);
        if (clearing) {
            EXPECT_EQ(layer->GetTransform()->ChildCount(), 0);
        } else {
            // In the default round the held image must be untouched, neither destroyed nor faded.
            // The image is read only here, since in the other round it goes with its object.
            EXPECT_NEAR(image->Color().a, 1.0f, 1e-4f);
            // The layer of this round is removed so that the next one does not meet two.
            engine::Object::Destroy(layer);
        }
        Step(1);
    }
}

// The hook is a routine, so the controller has to wait for it. Three counted frames and the second
// pair being current show that it ran to its end and that the game then went on.
TEST_F(PairTest, AModulesRoutineHookRunsOnTheDriverBeforeTheNextPair)
{
    auto* controller = Controller({Pair("First", 1), Pair("Second", 1)});
    int hookFrames = 0;
    // A coroutine lambda reads its captures from the closure, so the hook has to stay set while
    // the routine runs, and `hookFrames` has to outlive both.
    context->pairs.OnTakeNewPairRoutine = [&hookFrames]() -> engine::Routine {
        for (int i = 0; i < 3; ++i) {
            ++hookFrames;
            co_await engine::WaitForEndOfFrame{};
        }
    };
    controller->Init(engine::SceneObject::Create("H")->GetTransform(), engine::SceneObject::Create("D")->GetTransform(),
                     nullptr);
    Step(2);
    // The raiser goes away with its drop; the stage end and the hook still run to their ends.
    auto* raiser = engine::SceneObject::Create("Activator");
    context->pairs.EventOnInteraction.Raise();
    engine::Object::Destroy(raiser);
    Step(30);
    EXPECT_EQ(controller->CurrentPair(), 1);
    EXPECT_EQ(hookFrames, 3);
}

// The first interaction returns true, activates the piece and raises the event that a pair
// controller counts. The second returns false and does neither, so one piece cannot count twice;
// the hint for the pair is gone afterwards.
TEST_F(PairTest, TheActivatorHandlerActivatesAPieceOnce)
{
    // A minimal activator that counts activations; the other two interface methods do nothing
    // because the test does not look at them.
    struct Activator : ToolkitBehaviour, IGameElementActivator {
        int activated = 0;
        void UpdateTargetGraphic(const std::shared_ptr<void>&) override {}
        void EnableElement() override {}
        void Activate() override { ++activated; }
    };
    auto* piece = engine::SceneObject::Create("Piece");
    auto* activator = context->Add<Activator>(piece);
    auto* handler = context->Add<HandlerWithActivator>(engine::SceneObject::Create("Handler"));
    int rights = 0;
    context->pairs.EventOnInteraction.Add([&] { ++rights; });
    context->hints.AddTargetTuple(piece->GetTransform(), handler->GetTransform());
    EXPECT_TRUE(handler->Interaction(piece->GetTransform(), handler->GetTransform()));
    EXPECT_FALSE(handler->Interaction(piece->GetTransform(), handler->GetTransform()));
    EXPECT_EQ(activator->activated, 1);
    EXPECT_EQ(rights, 1);
    EXPECT_TRUE(context->hints.Targets().empty());
}

// The drag events are raised directly, so the order of press, release and late end is under the
// test's control. The piece has to stay on the layer until the late end and then return to its
// holder.
TEST_F(PairTest, TheZOrderHandlerLiftsAHeldPieceAndPutsItBackAfterItsDrop)
{
    auto* layer = engine::SceneObject::Create("Above");
    context->Add<ZOrderHandler>(layer);
    auto* holder = engine::SceneObject::Create("Holder");
    holder->GetTransform()->SetPosition({2, 1, 0});
    auto* piece = engine::SceneObject::Create("Piece", holder->GetTransform());
    auto* dragger = context->Add<DraggerWithTarget>(piece);
    auto& drag = context->drag;
    drag.ActionGetOnStartDrag.Raise(piece->GetTransform());
    EXPECT_EQ(piece->GetTransform()->Parent(), layer->GetTransform());
    // The start position is the piece's world place under its holder, (2, 1, 0), not its local
    // zero. A wrong drop can then send it back correctly although its parent has changed.
    EXPECT_EQ(dragger->StartPosition(), engine::Vector3(2, 1, 0));
    drag.ActionGetOnEndDrag.Raise(piece->GetTransform());
    EXPECT_EQ(piece->GetTransform()->Parent(), layer->GetTransform()) << "kept above until its drop is over";
    // Pressed again before the late end: back under the holder first, then lifted again.
    drag.ActionGetOnStartDrag.Raise(piece->GetTransform());
    EXPECT_EQ(piece->GetTransform()->Parent(), layer->GetTransform());
    drag.ActionGetOnEndDrag.Raise(piece->GetTransform());
    drag.ActionGetOnLateEndDrag.Raise(piece->GetTransform());
    EXPECT_EQ(piece->GetTransform()->Parent(), holder->GetTransform());
    // The hooks belong to the context and not to the layer, so the handler has to take itself off
    // them when it is disabled.
    layer->SetActive(false);
    EXPECT_TRUE(drag.ActionGetOnStartDrag.IsEmpty()) << "a disabled handler leaves the hooks";
}

// The drag layer's other forms: a piece put back under its holder at the release itself, and a
// piece that lands under a new holder (its cell) and is not taken back by a later flight's end.
TEST_F(PairTest, TheZOrderHandlerReturnsAtReleaseOrHandsAPieceToANewHolder)
{
    for (const bool atRelease : {false, true}) {
        SCOPED_TRACE(atRelease);
        ToolkitProfile profile;
        profile.drag.endDragReturnsToHolder = atRelease;
        // Each round has a module of its own, so hooks and settings do not carry over from the
        // round before.
        auto module = ModuleContext::Create(profile);
        auto* layer = engine::SceneObject::Create("Above");
        module->Add<ZOrderHandler>(layer);
        auto* holder = engine::SceneObject::Create("Holder");
        auto* cell = engine::SceneObject::Create("Cell");
        cell->GetTransform()->SetPosition({5, 5, 0});
        auto* piece = engine::SceneObject::Create("Piece", holder->GetTransform());
        auto& drag = module->drag;
        drag.ActionGetOnStartDrag.Raise(piece->GetTransform());
        drag.ActionGetOnEndDrag.Raise(piece->GetTransform());
        EXPECT_EQ(piece->GetTransform()->Parent(), atRelease ? holder->GetTransform() : layer->GetTransform());
        drag.ActionGetOnStartDrag.Raise(piece->GetTransform());
        piece->GetTransform()->SetPosition({1, 2, 0});
        // The piece stands at (1, 2) and its new parent at (5, 5). Keeping the world position
        // means a local offset of (-4, -3); if the old local position were kept instead, the piece
        // would jump.
        drag.ActionGetOnLateEndDragWithAnotherParent.Raise(piece->GetTransform(), cell->GetTransform());
        EXPECT_EQ(piece->GetTransform()->Parent(), cell->GetTransform());
        EXPECT_EQ(piece->GetTransform()->Position(), engine::Vector3(1, 2, 0)) << "it keeps where it stands";
        // The end and late end of the same flight still arrive after the hand-over. In both forms
        // they must leave the piece under the cell, so the old holder has to be forgotten by then.
        drag.ActionGetOnEndDrag.Raise(piece->GetTransform());
        drag.ActionGetOnLateEndDrag.Raise(piece->GetTransform());
        EXPECT_EQ(piece->GetTransform()->Parent(), cell->GetTransform());
        layer->SetActive(false);
        EXPECT_TRUE(drag.ActionGetOnLateEndDragWithAnotherParent.IsEmpty());
        // Destroyed at once rather than a frame later, because the loop goes on without a step.
        // The piece is under the cell by now and needs no entry of its own.
        for (auto* o : {layer, holder, cell}) engine::Object::DestroyImmediate(o);
    }
}

} // namespace
} // namespace GameContents::Toolkit::test
