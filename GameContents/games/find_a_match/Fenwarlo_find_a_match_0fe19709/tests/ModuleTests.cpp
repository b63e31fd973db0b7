// The two third-group modules side by side: what each registers, their profiles' rows, both in
// one run with their state apart, the registered blocker, the two draggers' table, the
// true-or-false pieces, the sliding cloud and the animation table's stale callbacks.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0fe19709/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_70afd670/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/find_a_match/testing/DragPieces.h"
#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"
#include "GameContents/kits/find_a_match/testing/SiblingModulesTest.h"
#include "GameContents/kits/sort_by_color/SortByColorController.h"
#include "GameContents/kits/sort_by_color/SortByColorGamePair.h"
#include "GameContents/kits/sort_by_color/tests/SortByColorTestScene.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingHandler.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace GameContents::Fenwarlo_find_a_match_0fe19709::test {
namespace {

using namespace GameContents::Toolkit;
using ::testing::ElementsAre;
using Toolkit::test::RecordingSound;
namespace pointer = GameContents::Fenwarlo_find_a_match_70afd670;

// Holds both modules in one engine. `first` is 0fe19709 and `second` is 70afd670, in the order
// given to the constructor, and the expectations below that take a pair of lists or values follow
// the same order.
class ThirdGroupModulesTest : public FindAMatch::test::SiblingModulesTest {
protected:
    ThirdGroupModulesTest()
        : SiblingModulesTest({&Register, kTypePrefix, "Fenwarlo_find_a_match_0fe19709"},
                             {&pointer::Register, pointer::kTypePrefix, "Fenwarlo_find_a_match_70afd670"})
    {
    }
};

TEST_F(ThirdGroupModulesTest, EachRegistersTheFamiliesAndItsOwnGamesUnderItsPrefix)
{
    // The first list names the classes both modules share, the second those of 0fe19709 and the
    // third those of 70afd670. A class that moves from one module into a shared family has to move
    // between these lists as well.
    ExpectRegistered({"GameLogic", "BlockerTag", "TapComponent", "DynamicAnimationController", "ZOrderHandler",
                      "FindMatchGamePair", "FindMatch7Logic", "FindMatch8Logic", "FindMatch8TapAction", "FindMatch10Logic",
                      "FindMatch10TapAction", "Color6GamePair", "SortByColorGamePair", "PipeFishFeed", "ZumaGameController",
                      "MazeGameLogicElement"},
                     {"FindMatch11Logic", "FindMatch11TapAction"},
                     {"FindMatch12Logic", "FindMatch12TapAction", "FindMatch13ElementActivator", "DynamicAnimationHelper",
                      "ScaleCloudController", "EmptyCloudController"});
}

// Each row: the 0fe19709 value, then the 70afd670 one.
using Row = FindAMatch::test::ProfileRow;
// A short name for the helper that turns a flag into the "on" or "off" text of the rows.
constexpr auto B = FindAMatch::test::OnOff;

TEST_F(ThirdGroupModulesTest, TheProfilesDifferInTheirRowsOnly)
{
    using Input = DragSettings::Input;
    // Each getter returns text, so flags, numbers and strings fit one table. The delay goes
    // through std::to_string, which prints six decimals, so 0.3 has to be written "0.300000". Rows
    // with two equal values are there on purpose: they pin what the modules have in common.
    const Row rows[] = {
        {"runner start line", [](const ToolkitProfile& p) { return p.runnerStartLogLine; }, "!!!!!!!!!", "!!!!!!!!!"},
        {"pointer input", [](const ToolkitProfile& p) { return B(p.drag.input == Input::UiPointer); }, "off", "on"},
        {"first touch", [](const ToolkitProfile& p) { return B(p.drag.touchPointFromFirstTouch); }, "off", "on"},
        {"snap waits for the release", [](const ToolkitProfile& p) { return B(p.drag.snapWaitsForRelease); }, "off", "on"},
        {"blocker after a release", [](const ToolkitProfile& p) { return B(p.drag.blockAfterRelease); }, "off", "on"},
        {"blocker hide delay", [](const ToolkitProfile& p) { return std::to_string(p.drag.blockerHideDelay); },
         "0.000000", "0.300000"},
        {"registered blocker", [](const ToolkitProfile& p) { return B(p.drag.blockerFromInstance); }, "off", "on"},
        {"silent late end at release", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndAtRelease); }, "on",
         "off"},
        {"silent late end first", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndFirst); }, "off", "on"},
        {"stage end clears the drag layer", [](const ToolkitProfile& p) { return B(p.pairs.clearZOrder); }, "off", "on"},
        {"queued clip at start", [](const ToolkitProfile& p) { return B(p.helpers.queuedClipAtStart); }, "on", "on"},
        {"attachment line", [](const ToolkitProfile& p) { return B(p.helpers.attachmentLogLine); }, "off", "off"},
        {"attachment finds its skeleton", [](const ToolkitProfile& p) { return B(p.helpers.attachmentFindsSkeleton); },
         "on", "on"},
        {"attachments share their list", [](const ToolkitProfile& p) { return B(p.helpers.attachmentsShareSlotList); },
         "on", "on"},
        {"a 0 ms wait lasts a frame", [](const ToolkitProfile& p) { return B(p.helpers.zeroWaitTakesAFrame); }, "on",
         "on"},
        {"cloud slides and fades", [](const ToolkitProfile& p) { return B(p.helpers.cloudSlidesAndFades); }, "off", "on"},
        {"only true pieces hint",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch13Settings>().onlyTrueObjectsHint); },
         "off", "on"},
    };
    FindAMatch::test::ExpectProfileRows(rows, ModuleProfile(), pointer::ModuleProfile());
    FindAMatch::test::ExpectTheCloudGroupsRows(ModuleProfile());
    FindAMatch::test::ExpectTheCloudGroupsRows(pointer::ModuleProfile());
    // The sort-by-colour settings live with the family on the module's context, not in the profile
    // rows, so they are read from the registered modules. 70afd670 must have both stage-end
    // settings on, and 0fe19709 must have neither.
    const auto& sorting = second->Family<SortByColor::SortByColorFamily>().settings;
    EXPECT_TRUE(sorting.stageEndShowsBlocker && sorting.stageEndClearsZOrder);
    const auto& plain = first->Family<SortByColor::SortByColorFamily>().settings;
    EXPECT_FALSE(plain.stageEndShowsBlocker || plain.stageEndClearsZOrder);
}

TEST_F(ThirdGroupModulesTest, BothPlayInOneRunWithTheirStateApart)
{
    // A fatal failure inside a helper only leaves the helper. The macro stops this test too, so
    // the counts below are not read after a run that broke off halfway.
    ASSERT_NO_FATAL_FAILURE(PlayBothToTheirFinish());
    // One completion from each module. A total of 1 would mean that one game's end was lost, and 3
    // that one was reported twice.
    EXPECT_EQ(log->Count("GameComplete"), 2);

    ExpectOwnTapLockAndHints();
    auto* blocker = engine::SceneObject::Create("Blocker");
    second->Add<BlockerTag>(blocker);
    // A tag registers when it starts, not when it is added, so a frame has to pass before Instance
    // can return it.
    Step(1);
    EXPECT_NE(BlockerTag::Instance(*second), nullptr);
    EXPECT_EQ(BlockerTag::Instance(*first), nullptr) << "and its own registered blocker";
}

// ---- the registered blocker

TEST_F(ThirdGroupModulesTest, TheLastTagToStartIsTheBlockerAndAGoneOneLeavesNoneBehind)
{
    auto* never = engine::SceneObject::Create("NeverStarted");
    // Switched off before the tag is added, so the tag cannot start during the step below. The
    // same object is switched on later to act as the late starter.
    never->SetActive(false);
    second->Add<BlockerTag>(never);
    Step(1);
    EXPECT_EQ(BlockerTag::Instance(*second), nullptr) << "a tag that never started is not registered";
    BlockerTag::SetInstanceActive(*second, true); // nothing registered: nothing happens
    EXPECT_FALSE(never->ActiveSelf());

    auto* a = engine::SceneObject::Create("A");
    auto* tagA = second->Add<BlockerTag>(a);
    Step(1);
    auto* b = engine::SceneObject::Create("B");
    auto* tagB = second->Add<BlockerTag>(b);
    Step(1);
    EXPECT_EQ(BlockerTag::Instance(*second), tagB) << "the last one to start wins";
    // This tag was added before A's and B's but starts after them, which shows that the order of
    // starting decides and not the order of adding.
    never->SetActive(true);
    Step(1);
    EXPECT_EQ(BlockerTag::Instance(*second), never->GetComponent<BlockerTag>()) << "also one started late";
    // The registered tag goes while A's and B's are still alive. The registration keeps one tag
    // and no history, so the result is null and not a return to B.
    engine::Object::Destroy(never);
    Step(1);
    EXPECT_EQ(BlockerTag::Instance(*second), nullptr) << "a destroyed tag leaves none, not its predecessor";
    // With nothing registered this call must do nothing. Had the registration fallen back to A or
    // B, that object would now be switched off and the check below would fail.
    BlockerTag::SetInstanceActive(*second, false);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    (void)tagA;
}

// ---- the two draggers

using Toolkit::test::RecordingHandler;

// One row of the parameterised dragger tests. `profile` is a function and not a finished profile,
// so every test builds a fresh one in SetUp; `name` becomes the suffix of the test's name.
struct Form {
    const char* name;
    ToolkitProfile (*profile)();
    bool pointer; // the 70afd670 form
};

// The order matters: the suites that run only in the pointer form pick kForms[1], so a new form
// belongs at the end.
const Form kForms[] = {{"Collider0fe19709", &ModuleProfile, false}, {"Pointer70afd670", &pointer::ModuleProfile, true}};

// A world-space scene with a piece at (-2, 0), its slot at (3, 0) and a hidden but registered
// blocker. The same tests run over each form's profile, and those whose results differ branch on
// GetParam().pointer.
class DraggerFormsTest : public Toolkit::test::KitTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        UseSquareWorldScreen();
        canvasObj = MakeWorldCanvas({10, 10});
        module = RegisterModule(GetParam().profile(), "Form.");
        RegisterBound<RecordingHandler>(engine->GetRegistry(), module, "Form.RecordingHandler");
        // The list of calls is static and outlives a test, so entries left by the previous one
        // have to go before anything is recorded here.
        RecordingHandler::calls.clear();
        blueprint = module->Add<RecordingHandler>(engine::SceneObject::Create("Blueprint"));
        // The blocker registers when it starts; the scene then hides it.
        blocker = engine::SceneObject::Create("Blocker");
        module->Add<BlockerTag>(blocker);
        Step(1);
        blocker->SetActive(false);
        slot = engine::SceneObject::Create("Slot")->GetTransform();
        slot->SetPosition({3, 0, 0});
    }
    // An interface piece with a collider at (-2, 0) whose slot is `slot`.
    DraggerWithTarget* Piece()
    {
        // The canvas is 10 by 10 world units and the piece 1 by 1, with a collider of the same
        // size. Picture and collider are both present so that either form, pointer or collider,
        // has something to hit.
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Piece", canvasObj->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-2, 0}, {1, 1});
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        obj->GetTransform()->SetPosition({-2, 0, 0});
        AddDistanceDragParts(*module, obj);
        return FindAMatch::test::AddStartedDragger(*module, obj, blueprint, slot);
    }
    // Converts a world point to the screen point the simulator expects, so the tests can state
    // their touches in the same units as the piece and slot positions.
    static engine::Vector2 Screen(engine::Vector3 world) { return FindAMatch::test::WorldScreenPoint(world); }
    void Press(engine::Vector3 at)
    {
        // Press, MoveTo and Lift all drive touch 0 and then step, so the input has been handled by
        // the time they return. A test with a second finger has to call the simulator itself.
        engine::InputSimulator::TouchDown(0, Screen(at));
        Step(2);
    }
    void MoveTo(engine::Vector3 at)
    {
        engine::InputSimulator::TouchMove(0, Screen(at));
        Step(2);
    }
    void Lift()
    {
        engine::InputSimulator::TouchUp(0);
        Step(1);
    }

    engine::SceneObject* canvasObj = nullptr;
    engine::SceneObject* blocker = nullptr;
    engine::Transform* slot = nullptr;
    RecordingHandler* blueprint = nullptr;
    std::shared_ptr<ModuleContext> module;
};

TEST_P(DraggerFormsTest, OnlyItsOwnInputMovesThePiece)
{
    auto* piece = Piece();
    // The collider's callbacks: the kit's form drags by them, the pointer form ignores them.
    piece->OnMouseDown();
    piece->OnMouseUp();
    Step(1);
    // The pointer form records nothing at all. In the kit's form a press and release without
    // movement is a complete drag that ends off the target, so the whole sequence appears, closing
    // with "silent".
    if (GetParam().pointer) EXPECT_TRUE(RecordingHandler::calls.empty());
    else EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "silent"));
    // The collider form may still be busy with the return from the release above, and a blocked
    // piece would not take the next press. The list is cleared only afterwards, so the second drag
    // is checked on its own.
    StepUntil([&] { return !piece->IsBlocked(); }, 30);
    RecordingHandler::calls.clear();
    Step(30);
    // A finger on the screen moves the piece in both forms.
    Press({-2, 0, 0});
    MoveTo({0, 0, 0});
    MoveTo({3, 0, 0});
    Lift();
    Step(5);
    // Both forms must give the same sequence for a real finger and end with the piece exactly on
    // the slot at x = 3, so the forms differ in where input comes from and not in the outcome.
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right"));
    EXPECT_NEAR(piece->GetTransform()->Position().x, 3.0f, 1e-3f);
}

TEST_P(DraggerFormsTest, TheBlockerCoversTheScreenFromTheReleaseUntil03SecondsAfterEachOutcome)
{
    const bool pointerForm = GetParam().pointer;
    auto* piece = Piece();
    // Dropped nowhere: a silent return of about 3.2 units at 10 a second.
    Press({-2, 0, 0});
    MoveTo({-1, -2, 0});
    MoveTo({-2, -3, 0});
    Lift();
    // The blocker is compared with pointerForm instead of a fixed value: the pointer form must
    // have it on here, and the collider form must leave it off throughout.
    EXPECT_EQ(blocker->ActiveSelf(), pointerForm) << "on at the release";
    if (pointerForm) EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end")) << "the late end waits for the return";
    else EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late"));
    ASSERT_TRUE(StepUntil([&] { return RecordingHandler::calls.back() == "silent"; }, 120));
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "silent"));
    EXPECT_EQ(blocker->ActiveSelf(), pointerForm) << "still on as the return ends";
    // At 60 frames a second 16 frames are about 0.27 s, just short of the 0.3 s delay. The 4
    // frames that follow make 20, about 0.33 s, just past it, so the two checks enclose the moment
    // the blocker goes off.
    Step(16);
    EXPECT_EQ(blocker->ActiveSelf(), pointerForm);
    Step(4);
    EXPECT_FALSE(blocker->ActiveSelf()) << "off 0.3 s after the return";
    // A right drop: off 0.3 s after the drop's callback too.
    RecordingHandler::calls.clear();
    // The silent return has brought the piece back to (-2, 0), so it can be pressed at the same
    // point again.
    Press({-2, 0, 0});
    MoveTo({1, 0, 0});
    MoveTo({3, 0, 0});
    Lift();
    ASSERT_TRUE(StepUntil([&] { return RecordingHandler::calls.back() == "right"; }, 10));
    EXPECT_EQ(blocker->ActiveSelf(), pointerForm);
    piece->Retire(); // as an activator takes a placed piece: the dragger goes now
    // The same bracket as after the return: 17 frames are about 0.28 s and 20 about 0.33 s. The
    // dragger has been retired in between, so the wait must not depend on that component;
    // otherwise the blocker would stay up over the screen.
    Step(17);
    EXPECT_EQ(blocker->ActiveSelf(), pointerForm) << "the wait outlives the dragger";
    Step(3);
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_P(DraggerFormsTest, OverItsTargetDuringADragTheSnappingPieceStopsOrDropsAtOnce)
{
    const bool pointerForm = GetParam().pointer;
    auto* piece = Piece();
    // With this on, the piece tests for its target while it is still being dragged. The finger is
    // taken to x = 2.9, only 0.1 from the slot, and is not lifted.
    piece->snapToTargetOnDrag = true;
    Press({-2, 0, 0});
    MoveTo({0, 0, 0});
    MoveTo({2.9f, 0, 0});
    if (!pointerForm) {
        // The finger is still down, yet the full sequence is already there. Nothing is left to
        // test after it in this form, hence the early return.
        EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right")) << "the release runs from the drag";
        return;
    }
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start")) << "the outcome waits for the release";
    const float reached = piece->GetTransform()->Position().x;
    // Moves the finger well away from the slot. The piece must keep the place it had, and the
    // release must still count as a right drop, even though the finger is then about 2.5 units
    // from the slot.
    MoveTo({4.5f, 2, 0});
    EXPECT_NEAR(piece->GetTransform()->Position().x, reached, 1e-4f) << "the piece stays where it met its target";
    EXPECT_NEAR(piece->GetTransform()->Position().y, 0, 1e-4f);
    Lift();
    Step(3);
    EXPECT_THAT(RecordingHandler::calls, ElementsAre("start", "end", "late", "right"));
    EXPECT_NEAR(piece->GetTransform()->Position().x, 3.0f, 1e-3f);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Forms, DraggerFormsTest, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

using PointerDraggerTest = DraggerFormsTest;

TEST_P(PointerDraggerTest, ThePointerFormFollowsTheFirstTouchWhicheverFingerPressedThePiece)
{
    auto* piece = Piece();
    engine::InputSimulator::TouchDown(0, Screen({-4, 4, 0})); // a finger resting elsewhere
    Step(2);
    // Finger 1 presses the piece while finger 0 is already down at (-4, 4). The drag starts from
    // finger 1, but the offset is taken to finger 0: (-2, 0) minus (-4, 4) is (2, -4).
    engine::InputSimulator::TouchDown(1, Screen({-2, 0, 0}));
    Step(2);
    ASSERT_THAT(RecordingHandler::calls, ElementsAre("start"));
    engine::InputSimulator::TouchMove(1, Screen({0, -2, 0}));
    Step(2);
    EXPECT_NEAR(piece->GetTransform()->Position().x, -2, 1e-3f) << "the pressing finger does not lead it";
    EXPECT_NEAR(piece->GetTransform()->Position().y, 0, 1e-3f);
    engine::InputSimulator::TouchMove(0, Screen({-3, 4, 0}));
    // Both fingers move in the same step. Finger 0 at (-3, 4) plus the offset (2, -4) gives (-1,
    // 0), which is the x expected below; following finger 1 would give a different place.
    engine::InputSimulator::TouchMove(1, Screen({0, -2.5f, 0}));
    Step(2);
    EXPECT_NEAR(piece->GetTransform()->Position().x, -1, 1e-3f) << "the first touch does, from the press's offset";
    engine::InputSimulator::TouchUp(1);
    engine::InputSimulator::TouchUp(0);
    Step(2);
}

INSTANTIATE_TEST_SUITE_P(Forms, PointerDraggerTest, ::testing::Values(kForms[1]),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the true-or-false pieces

class TrueFalsePieceTest : public DraggerFormsTest {
protected:
    void SetUp() override
    {
        DraggerFormsTest::SetUp();
        // The base SetUp has registered only the kit and the recording handler. The activator's
        // class comes with the module's games, so these must be registered on the same context
        // before a piece can get one.
        pointer::RegisterGames(engine->GetRegistry(), module, "Form.");
        handler = module->Add<HandlerWithActivator>(engine::SceneObject::Create("HandlerBlueprint"));
    }
    FindAMatch::FindMatch13ElementActivator* Activator(DraggerWithTarget* piece, bool isTrue)
    {
        auto* obj = piece->GetSceneObject();
        piece->handlerBlueprint = handler;
        auto* activationObj = engine::SceneObject::CreateWith<engine::RectTransform>("Activation", obj->GetTransform());
        auto* activation = activationObj->AddComponent<engine::Image>();
        activation->SetColor({1, 1, 1, 0});
        // The piece is off while the activator is added and filled in. It becomes active only with
        // its picture and its true-or-false flag already set, so whatever it does on activation,
        // such as offering a hint, sees the right values.
        obj->SetActive(false);
        auto* activator = module->Add<FindAMatch::FindMatch13ElementActivator>(obj);
        activator->activation = activation;
        activator->_isTrueObject = isTrue;
        obj->SetActive(true);
        return activator;
    }
    HandlerWithActivator* handler = nullptr;
};

TEST_P(TrueFalsePieceTest, OnlyTruePiecesOfferTheHintAndAFalsePiecesRightDropEndsTheStage)
{
    auto* falsePiece = Piece();
    auto* placed = falsePiece->GetTransform(); // the piece's drag leaves it once it lands
    auto* activator = Activator(falsePiece, false);
    EXPECT_TRUE(module->hints.Targets().empty()) << "a stage of false pieces offers no hint";
    // Counts the requests to end the stage. The lambda writes to this local, so events are
    // expected only while the test is running.
    int forced = 0;
    module->pairs.ForceNextPair += [&] { ++forced; };
    activator->EnableElement();
    Press({-2, 0, 0});
    MoveTo({1, 0, 0});
    MoveTo({3, 0, 0});
    Lift();
    // One frame is enough for the stage to be forced on. The piece needs longer to settle: its
    // parent, scale and colours are checked only 40 frames later.
    Step(1);
    EXPECT_EQ(forced, 1) << "the drop ends the stage";
    Step(40);
    EXPECT_EQ(placed->Parent(), slot);
    EXPECT_EQ(slot->GetChild(slot->ChildCount() - 1), placed) << "drawn above the target's other children";
    // The landed piece shrinks to 0.35 and its own picture fades out, while the child picture,
    // which began at alpha 0, fades in to 1. The two swap, so neither check alone would show the
    // change.
    EXPECT_NEAR(placed->LocalScale().x, 0.35f, 1e-3f);
    EXPECT_NEAR(placed->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 0.0f, 1e-3f);
    EXPECT_EQ(placed->GetSceneObject()->GetComponent<DraggerWithTarget>(), nullptr);
    EXPECT_EQ(placed->GetSceneObject()->GetComponent<FindAMatch::FindMatch13ElementActivator>(), nullptr);
    ASSERT_EQ(placed->ChildCount(), 1) << "the drop handler's copy went with the drag component";
    EXPECT_NEAR(placed->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 1.0f, 1e-3f);
    // Gives the blocker's 0.3 s delay time to run out even though the drag component is gone by
    // now.
    Step(20);
    EXPECT_FALSE(blocker->ActiveSelf()) << "the blocker went off after the drop";

    // A true piece in the same context gives exactly one hint, from the piece to its slot. The
    // count also shows that the false piece left none behind.
    auto* truePiece = Piece();
    Activator(truePiece, true);
    ASSERT_EQ(module->hints.Targets().size(), 1u);
    EXPECT_EQ(module->hints.Targets()[0].from.Get(), truePiece->GetTransform());
    EXPECT_EQ(module->hints.Targets()[0].to.Get(), slot);
}

INSTANTIATE_TEST_SUITE_P(Forms, TrueFalsePieceTest, ::testing::Values(kForms[1]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThirdGroupModulesTest, WithoutTheSettingEveryTrueOrFalsePieceOffersItsHint)
{
    // Uses the fixture's plain context instead of the 70afd670 one. The piece is marked false and
    // still gives one hint, so the flag matters only when onlyTrueObjectsHint is on.
    auto* obj = engine::SceneObject::Create("Piece");
    AddDistanceDragParts(*context, obj);
    context->Add<DraggerWithTarget>(obj)->target = engine::SceneObject::Create("Slot")->GetTransform();
    obj->SetActive(false);
    context->Add<FindAMatch::FindMatch13ElementActivator>(obj)->_isTrueObject = false;
    obj->SetActive(true);
    EXPECT_EQ(context->hints.Targets().size(), 1u);
}

// ---- the pointer module's sort-by-colour stage end

class PointerStageEndTest : public SortByColor::test::SortByColorSceneTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it sets up the scene, and the assignments below then
        // overwrite the context and blueprint it left.
        SortByColorSceneTest::SetUp();
        context = RegisterModule(pointer::ModuleProfile(), "Pointer.");
        pointer::RegisterGames(engine->GetRegistry(), context, "Pointer.");
        blueprint = context->Add<SortByColor::SortByColorHandler>(engine::SceneObject::Create("PointerBlueprint"));
    }
};

TEST_F(PointerStageEndTest, DropsAndForcedAdvancesDuringAStageEndAreIgnoredAndTheBlockerStaysForOthersToLower)
{
    auto* blocker = engine::SceneObject::Create("Blocker");
    context->Add<BlockerTag>(blocker);
    auto* layer = engine::SceneObject::CreateWith<engine::RectTransform>("DragLayer");
    context->Add<ZOrderHandler>(layer);
    auto* leftover = engine::SceneObject::CreateWith<engine::RectTransform>("Leftover", layer->GetTransform());
    leftover->AddComponent<engine::Image>();
    // A Ref turns false once its object is destroyed, so the test can ask later whether the
    // leftover is gone. The raw pointer could not tell.
    engine::Ref<engine::SceneObject> leftoverRef(leftover);
    Step(1);
    // Hidden only after the step above has let the tag start and register. From here on, an active
    // blocker can only have been raised by the code under test.
    blocker->SetActive(false);
    auto* pair = context->Add<SortByColor::SortByColorGamePair>(engine::SceneObject::Create("Pair"));
    pair->animationDurationHole = 0.3f;
    pair->animationDurationPuzzle = 0.2f;
    pair->timeBetweenAnimations = 100;
    pair->delayBeforePuzzles = 200;
    Groups(*pair, {{Pair("A", 2), Pair("B", 1)}});
    auto* step = MakeStep<SortByColor::SortByColorController>("SortByColorController");
    step->objectsHolder = objects;
    step->holesHolder = holes;
    step->pair = pair;
    auto* runner = Runner({step});
    Start(runner);
    // Long enough for the opening animations to finish, so that the drops raised next fall into
    // play and are counted.
    Step(60 + 80);
    // Two right drops of two: the stage end starts; a third drop and a forced advance meanwhile
    // are dropped, not queued.
    context->pairs.EventOnInteraction.Raise();
    EXPECT_EQ(pair->RightDrops(), 1);
    context->pairs.EventOnInteraction.Raise();
    EXPECT_TRUE(pair->InInteraction());
    EXPECT_TRUE(blocker->ActiveSelf()) << "the stage end raises the registered blocker";
    // Raised while the stage end is running. The count has to stay at 2, and the forced advance
    // must not skip the next pair: below, CurrentPair is awaited as 1 with no drops counted.
    context->pairs.EventOnInteraction.Raise();
    context->pairs.ForceNextPair.Raise();
    EXPECT_EQ(pair->RightDrops(), 2);
    // The leftover is still there after 25 frames, about 0.42 s, and gone after 35, about 0.58 s.
    // Clearing the layer at once on the second drop would fail the first check.
    Step(25);
    EXPECT_TRUE(bool(leftoverRef)) << "the drag layer is cleared after the stage end's wait";
    Step(10);
    EXPECT_FALSE(bool(leftoverRef));
    ASSERT_TRUE(StepUntil([&] { return pair->CurrentPair() == 1; }, 200));
    EXPECT_EQ(pair->RightDrops(), 0) << "the next pair starts from no drops";
    EXPECT_FALSE(pair->InInteraction());
    EXPECT_TRUE(blocker->ActiveSelf()) << "only the drag pieces and the voice queue lower it";
    // A forced advance during play ends the pair at once, whatever its count.
    Step(60);
    // The second pair has no drops yet, so only the forced advance can end it. It is the last
    // pair, so the whole step finishes and reports it once.
    context->pairs.ForceNextPair.Raise();
    ASSERT_TRUE(StepUntil([&] { return runner->IsFinished(); }, 300));
    EXPECT_EQ(hub->Count("finish"), 1);
    context->pairs.EventOnInteraction.Raise();
    context->pairs.ForceNextPair.Raise();
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1) << "drops after the end change nothing";
}

// ---- the sliding cloud

class SlidingCloudTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        canvas = MakeTapCanvas();
        auto profile = pointer::ModuleProfile();
        profile.sound = sound;
        module = RegisterModule(profile, "Cloud.");
        pointer::RegisterGames(engine->GetRegistry(), module, "Cloud.");
        auto* cloudObj = engine::SceneObject::CreateWith<engine::RectTransform>("Cloud", canvas->GetTransform());
        cloudRect = static_cast<engine::RectTransform*>(cloudObj->GetTransform());
        cloudRect->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-400, -400}, {300, 200});
        cloudRect->SetLocalScale(engine::Vector3::Zero());
        auto* pictureObj = engine::SceneObject::CreateWith<engine::RectTransform>("Picture", cloudObj->GetTransform());
        picture = pictureObj->AddComponent<engine::Image>();
        picture->SetColor({1, 1, 1, 0});
        controller = module->Add<ScaleCloudController>(engine::SceneObject::Create("Controller"));
        // At 60 frames a second 0.4 s is 24 frames, and the parts that take 1.5 times as long need
        // 36. The tests step 24 and then 13 to look at both ends.
        controller->animationTime = 0.4f;
        controller->cloud = cloudRect;
        controller->image = picture;
        // Two pictures, so stages 0 and 1 are valid and a stage such as 7 lies past the end.
        controller->sprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
        controller->bubbleIn = Clip("bubble", 0.1f);
    }
    engine::SceneObject* canvas = nullptr;
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<ModuleContext> module;
    engine::RectTransform* cloudRect = nullptr;
    engine::Image* picture = nullptr;
    ScaleCloudController* controller = nullptr;
};

TEST_F(SlidingCloudTest, ItComesToTheMiddleWithItsSoundAndLeavesToTheLowerLeftClearingOnlyAfterTheShrink)
{
    controller->Show(1);
    EXPECT_EQ(picture->GetSprite(), controller->sprites[1]);
    EXPECT_EQ(sound->Count("bubble"), 1);
    Step(24); // 0.4 s: the scale and the slide are done, the picture still fades in
    EXPECT_NEAR(cloudRect->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(cloudRect->AnchoredPosition().x, 0.0f, 1e-2f);
    EXPECT_NEAR(cloudRect->AnchoredPosition().y, 0.0f, 1e-2f);
    // The bounds are wide because only the order matters here: at frame 24 of 36 the fade must
    // have begun and must not have finished, whatever its easing.
    EXPECT_GT(picture->Color().a, 0.2f);
    EXPECT_LT(picture->Color().a, 0.99f);
    Step(13);
    EXPECT_NEAR(picture->Color().a, 1.0f, 1e-3f) << "the fade takes 1.5 x the time";

    // Leaving is not the arrival played backwards. The slide ends at 24 frames, the shrink at 36,
    // and the picture keeps full alpha until the shrink is over, so the cloud does not empty while
    // it can still be seen.
    controller->Hide(1);
    Step(24);
    EXPECT_NEAR(cloudRect->AnchoredPosition().x, -400.0f, 1e-2f) << "the slide away takes the time";
    EXPECT_NEAR(cloudRect->AnchoredPosition().y, -400.0f, 1e-2f);
    EXPECT_GT(cloudRect->LocalScale().x, 0.01f) << "the shrink takes 1.5 x";
    EXPECT_NEAR(picture->Color().a, 1.0f, 1e-3f) << "the picture stays while the cloud shrinks";
    Step(13);
    EXPECT_NEAR(cloudRect->LocalScale().x, 0.0f, 1e-3f);
    Step(2);
    EXPECT_NEAR(picture->Color().a, 0.0f, 1e-3f) << "then it turns clear";

    // A stage without a picture: a line, and the cloud keeps what it showed.
    controller->Show(7);
    EXPECT_TRUE(log->Contains("no picture for stage 7"));
    EXPECT_EQ(picture->GetSprite(), controller->sprites[1]);
    EXPECT_EQ(sound->Count("bubble"), 2);
    controller->bubbleIn = nullptr;
    controller->Show(0);
    EXPECT_EQ(sound->Count("bubble"), 2) << "no sound without a clip";
}

// ---- the animation table's stale callbacks

TEST_F(SlidingCloudTest, AStartedEntryMakesTheEarlierQueuedClipAndCompletionStale)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rig", canvas->GetTransform());
    obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
        engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
    auto* table = module->Add<DynamicAnimationController>(obj);
    // Entries 0 and 2 play the same animation with different clips, so the sound counts show which
    // entry was started even though the skeleton moves the same way.
    table->animations = {{"tap", 0, false, Clip("a", 0.05f)}, {"idle", 0, false, Clip("b", 0.05f)},
                         {"tap", 0, false, Clip("c", 0.05f)}};
    Step(1);
    int completed = 0;
    // Entry 0 starts at once with its clip and a completion, and entry 1 waits behind it. Clip "b"
    // and the completion both depend on entry 0 running to its end.
    table->SetAnimation(0, [&] { ++completed; }, 0);
    table->AddAnimation(1, 0);
    EXPECT_EQ(sound->Count("a"), 1);
    EXPECT_EQ(sound->Count("b"), 0) << "a queued clip waits for its animation";
    // The table has entries 0 to 2, so 3 is refused. The checks that follow prove the refusal
    // harmless: the queued clip is still heard and the completion still runs once.
    EXPECT_EQ(table->SetAnimation(3, nullptr, 0), nullptr) << "past the table: nothing, and nothing made stale";
    StepUntil([&] { return sound->Count("b") == 1; }, 300);
    EXPECT_EQ(sound->Count("b"), 1) << "heard as it starts";
    EXPECT_EQ(completed, 1);
    // Start, queue, and start another before the first ends.
    table->SetAnimation(0, [&] { ++completed; }, 0);
    table->AddAnimation(1, 0);
    Step(2);
    // Entry 2 replaces entry 0 after two frames, before it can end. The clip queued behind it and
    // its completion now belong to an earlier start and must be dropped, or the child would hear
    // "b" over an animation that never played.
    table->SetAnimation(2, nullptr, 0);
    // Far longer than the animations need, so a stale callback that was merely late would have
    // shown up by now. Both counts stay at the 1 left by the first round.
    Step(200);
    EXPECT_EQ(sound->Count("b"), 1) << "the queued clip went stale";
    EXPECT_EQ(completed, 1) << "and so did the completion";
    EXPECT_EQ(sound->Count("c"), 1);
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_0fe19709::test
