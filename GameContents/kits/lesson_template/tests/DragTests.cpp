/*
 * Drags pieces with simulated touches and checks how InteractorMovable, ShapeMover and
 * SnapMatchChecker follow the finger, choose and judge a target, snap, refuse and go home.
 * DragTest sets up the stage, a judge that accepts listed pairs and the shared settings; Piece
 * ties a draggable piece to them and records its events as strings. A test then presses, steps
 * frames and compares the order of those strings, with frame counts that follow from distances,
 * speeds and clip lengths. Tests that loop over variants destroy their objects at the end of a
 * round, because the stage, the judge and the event list live on.
 */
#include "GameContents/kits/lesson_template/tests/DragSupport.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include <set>

namespace GameContents::LessonTemplate::test {
namespace {

using namespace GameContents::LessonTemplate::testing;
using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::Not;

// The wrong and correct clips end in the events that hand control back to the piece.
constexpr const char* kPieceController = R"({"name": "piece",
  "clips": [{"name": "idle", "length": 1},
            {"name": "shapeCorrect", "length": 0.2, "events": [{"time": 0.2, "function": "PlayCorrectAnimFinished"}]},
            {"name": "shapeIncorrect", "length": 0.3, "events": [{"time": 0.3, "function": "IncorrectAnimFinished"}]}],
  "layers": [{"states": [{"name": "idle", "clip": "idle"}, {"name": "shapeCorrect", "clip": "shapeCorrect"},
                         {"name": "shapeIncorrect", "clip": "shapeIncorrect"}]}]})";

using TestPiece = PlainPiece;

// A target the test controls by hand: `done` is a plain flag, the snap position is its own pivot,
// and CheckRt gives null unless a test sets `checkRt`.
class TestTarget : public engine::Behaviour, public ICheckableAgainst {
public:
    bool done = false;
    engine::Ref<engine::RectTransform> checkRt;
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::RectTransform* CheckRt() const override { return checkRt.Get(); }
    engine::Vector2 SnapPosition() const override
    {
        auto p = GetTransform()->Position();
        return {p.x, p.y};
    }
    bool IsDone() const override { return done; }
    void SetIsDone(bool value) override { done = value; }
};

// A target whose snap position lies half a unit above it.
class OffsetTarget : public TestTarget {
public:
    // Half a unit is 40 canvas units, far above the 1e-3 tolerance of the test, so the snap
    // position and the object's own place cannot be mistaken for each other.
    engine::Vector2 SnapPosition() const override
    {
        auto p = GetTransform()->Position();
        return {p.x, p.y + 0.5f};
    }
};

// Accepts the pairs it was given, by the objects' ids: a piece made after a destroyed one may
// take its address.
class TestJudge : public engine::Behaviour, public ISnapMatchComparer {
public:
    // Pairs are target first, piece second; Accept and CheckMatch must keep to that order.
    std::set<std::pair<int, int>> accepted;
    int asked = 0;
    template <class T>
    static int IdOf(const T* checkable)
    {
        // The checkable interfaces are not engine objects themselves, so this is a cast across to
        // the object's other base. A null pointer or something that is no engine object gives 0.
        const auto* object = dynamic_cast<const engine::Object*>(checkable);
        return object ? object->GetInstanceID() : 0;
    }
    bool CheckMatch(ICheckableAgainst* ca, ICheckable* c) override
    {
        ++asked;
        // A pair that was not listed is refused, so a test that leaves out Accept gets a wrong
        // drop.
        return accepted.count({IdOf(ca), IdOf(c)}) > 0;
    }
};

// One stage, judge and settings object for the whole test. The settings are shared with the
// pieces, so a value changed after Piece was called still takes effect, as the speed in the first
// test does.
class DragTest : public LessonTest {
protected:
    void SetUp() override
    {
        // Must run first, since the stage is built around the camera the base fixture makes.
        LessonTest::SetUp();
        canvas = MakeDragStage(camera);
        judge = Make<TestJudge>("GameMain");
        settings = std::make_shared<InteractableMovableSettings>();
        // World units a second: the 3.75 units from canvas x -300 to the centre take about 0.06 s,
        // so most returns are over within a few frames.
        settings->_moveToPosSpeed = 60;
        // 30 frames at 60 a second; the waits around a snap below are built on this number.
        settings->_snapTime = 0.5f;
        settings->_incorrectAnimContr = engine::RuntimeAnimatorController::FromJson(kPieceController);
        ASSERT_TRUE(settings->_incorrectAnimContr);
    }
    TestPiece* Piece(engine::Vector2 at)
    {
        auto* piece = MakePiece<TestPiece>("Piece", canvas, at);
        // Starts disabled and without a controller of its own. The wrong-drop test reads this flag
        // to see that the clip is playing and that it has ended.
        piece->GetSceneObject()->AddComponent<engine::Animator>()->SetEnabled(false);
        piece->InMo->Initialize(piece, judge, settings);
        Record(piece->InMo);
        return piece;
    }
    // The handlers write to the fixture's list and do not say which piece spoke, so pieces of
    // successive rounds share it. The sign after a snap event is the verdict: + for a match, - for
    // a refusal.
    void Record(InteractorMovable* m)
    {
        m->OnSelect.Add([this] { events.push_back("select"); });
        m->OnDeselect.Add([this] { events.push_back("deselect"); });
        m->OnMovedToPosition.Add([this] { events.push_back("movedToPosition"); });
        m->OnMovedToInitialPosition.Add([this] { events.push_back("movedToInitial"); });
        m->OnBeginMoveToInitialPosition.Add([this] { events.push_back("beginMoveToInitial"); });
        m->OnBeginSnap.Add([this](ICheckableAgainst*, bool ok) { events.push_back(ok ? "beginSnap+" : "beginSnap-"); });
        m->OnEndSnap.Add([this](ICheckableAgainst*, bool ok) { events.push_back(ok ? "endSnap+" : "endSnap-"); });
    }
    void Accept(TestTarget* t, TestPiece* p) { judge->accepted.insert({t->GetInstanceID(), p->GetInstanceID()}); }
    static engine::Vector2 XY(const engine::Component* c)
    {
        auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Canvas units to world: 80 pixels a world unit.
    static engine::Vector2 World(engine::Vector2 canvasPoint) { return canvasPoint * (1.0f / 80); }

    engine::SceneObject* canvas = nullptr;
    TestJudge* judge = nullptr;
    std::shared_ptr<InteractableMovableSettings> settings;
    std::vector<std::string> events;
};

TEST_F(DragTest, AMissOverACollidingTargetReturnsHomeAtItsSpeed)
{
    auto* piece = Piece({-300, 0});
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0}, {100, 100});
    Accept(target, piece);
    // The collider (80 wide) overlaps the target but the pivot stays 90 units off its centre.
    settings->_moveToPosSpeed = 6;
    // From canvas x -300 by 210 pixels to -90, where the piece's right edge, 40 further, meets the
    // target's left edge at -50.
    PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{210, 0});
    Step(30);
    auto from = XY(piece);
    // Read before the release: about 210 pixels, or 2.6 units, at speed 6 make some 0.44 s, long
    // enough to be told apart from a fixed or instant return within three frames.
    float expected = (World({-300, 0}) - from).Magnitude() / 6;
    Release();
    Step(3);
    // No deselect yet: it comes on arrival, just before movedToPosition, and until then the piece
    // cannot be picked up.
    EXPECT_THAT(events, ElementsAre("select", "beginMoveToInitial"));
    EXPECT_FALSE(piece->InMo->SelectionAllowed());
    int frames = 2; // the release came in the frame after the break
    // The comma expression counts the frames while it waits for the fourth event.
    ASSERT_TRUE(StepUntil([&] { return ++frames, events.size() == 4; }, 120));
    EXPECT_NEAR(frames * kFrame, expected, 3 * kFrame);
    EXPECT_THAT(events, ElementsAre("select", "beginMoveToInitial", "deselect", "movedToPosition"));
    EXPECT_TRUE(piece->InMo->SelectionAllowed());
    EXPECT_NEAR(XY(piece).x, World({-300, 0}).x, 1e-3);
    EXPECT_GT(expected, 0.3f);
}

TEST_F(DragTest, OnlyTheNearestTouchingTargetIsTested)
{
    auto* piece = Piece({-300, 0});
    auto* near = MakeTarget<TestTarget>("Near", canvas, {0, 0}, {60, 60});
    auto* far = MakeTarget<TestTarget>("Far", canvas, {100, 0}, {160, 160});
    Accept(far, piece); // Near refuses, so passing over it on the way snaps nothing
    (void)near;
    // The pivot at x 45 lies inside Far only (20..180), yet Near (centre 0) is nearer.
    PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{345, 0});
    Step(30);
    EXPECT_NEAR(XY(piece).x, World({45, 0}).x, 0.05f);
    EXPECT_EQ(piece->InMo->Snapped(), false);
    Release();
    Step(3);
    // The pivot is outside Near, whose half width is 30, so the piece goes home without a refusal.
    // Had Far been tried next, it would have snapped, since the judge accepts it and the pivot
    // lies inside it.
    EXPECT_THAT(events, ElementsAre("select", "beginMoveToInitial"));
}

TEST_F(DragTest, AMatchSnapsWhileHeldAndTheReleaseChangesNothing)
{
    auto* piece = Piece({-300, 0});
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0});
    Accept(target, piece);
    PressAndMove(ScreenOf(piece), ScreenOf(target));
    ASSERT_TRUE(StepUntil([&] { return piece->InMo->Snapped(); }, 30));
    EXPECT_THAT(events, ElementsAre("select", "beginSnap+"));
    EXPECT_TRUE(piece->InMo->IsBeingHold());
    // The snap takes 30 frames: after 27 its end must still be missing, and four more bring it.
    Step(27);
    EXPECT_THAT(events, ElementsAre("select", "beginSnap+"));
    Step(4);
    EXPECT_THAT(events, ElementsAre("select", "beginSnap+", "endSnap+"));
    EXPECT_NEAR(XY(piece).x, 0, 1e-3);
    // The finger lifts after the snap is over. That must raise no deselect and no second snap, and
    // must not send the piece home.
    Release();
    Step(30);
    EXPECT_THAT(events, ElementsAre("select", "beginSnap+", "endSnap+"));
    EXPECT_NEAR(XY(piece).x, 0, 1e-3);
}

TEST_F(DragTest, AWrongDropPlaysItsClipAndGoesHomeOnlyAfterItsEndEvent)
{
    auto* piece = Piece({-300, 0});
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0});
    PressAndMove(ScreenOf(piece), ScreenOf(target));
    Step(30);
    Release();
    // A refusal has no slide onto the target, so both snap events come right after the release and
    // the clip follows them.
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 3; }, 30));
    EXPECT_THAT(events, ElementsAre("select", "beginSnap-", "endSnap-"));
    auto* animator = piece->GetSceneObject()->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->Enabled());
    Step(15); // the clip lasts 0.3 s
    EXPECT_THAT(events, ElementsAre("select", "beginSnap-", "endSnap-"));
    EXPECT_NEAR(XY(piece).x, 0, 0.05f);
    // The clip's event at 0.3 s, IncorrectAnimFinished, is what starts the way home; by then the
    // animator is off again.
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 4; }, 30));
    EXPECT_EQ(events[3], "beginMoveToInitial");
    EXPECT_FALSE(animator->Enabled());
    // The last two of the six are deselect and movedToPosition.
    ASSERT_TRUE(StepUntil([&] { return events.size() == 6; }, 60));
    EXPECT_NEAR(XY(piece).x, World({-300, 0}).x, 1e-3);
}

// A wrong drop with no clip to play (no controller on the animator nor in the settings) would
// wait for ever for the clip's end event: the piece goes home at once, with a line saying why.
TEST_F(DragTest, AWrongDropWithoutAClipGoesHomeAtOnceWithALine)
{
    settings->_incorrectAnimContr = nullptr;
    auto* piece = Piece({-300, 0});
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0});
    PressAndMove(ScreenOf(piece), ScreenOf(target));
    Step(30);
    Release();
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 4; }, 30));
    EXPECT_THAT(events, ElementsAre("select", "beginSnap-", "endSnap-", "beginMoveToInitial"));
    // The events are the same as after a played clip, so this line is what proves that the clip
    // was missing.
    EXPECT_TRUE(log->Contains("InteractorMovable: Piece has no wrong-drop clip; returning home"));
    ASSERT_TRUE(StepUntil([&] { return events.size() == 6; }, 60));
    EXPECT_NEAR(XY(piece).x, World({-300, 0}).x, 1e-3);
    EXPECT_TRUE(piece->InMo->SelectionAllowed());
}

TEST_F(DragTest, ReturnTimeIsDistanceOverSpeed)
{
    InteractableMovableSettings s;
    s._moveToPosSpeed = 60;
    // 30 units at 60 a second. No distance takes no time, and a fixed return time ignores the
    // distance altogether.
    EXPECT_FLOAT_EQ(s.GetMoveToPosTime({0, 0}, {30, 0}), 0.5f);
    EXPECT_FLOAT_EQ(s.GetMoveToPosTime({4, 4}, {4, 4}), 0.f);
    s._fixedReturnTime = true;
    s._moveToPosTime = 0.7f;
    EXPECT_FLOAT_EQ(s.GetMoveToPosTime({0, 0}, {30, 0}), 0.7f);
    s._fixedReturnTime = false;
    s._moveToPosSpeed = 0;
    // A speed of 0 is replaced by 0.5, so one unit takes 2 s and nothing is divided by zero.
    EXPECT_FLOAT_EQ(s.GetMoveToPosTime({0, 0}, {1, 0}), 2.f);
    EXPECT_TRUE(log->Contains("MoveToPosSpeed must be above 0; using 0.5"));

    // 30 world units from home at speed 60: home in 0.5 s of frames.
    auto* piece = Piece({0, 0});
    piece->GetTransform()->SetPosition({30, 0, 0});
    piece->InMo->MoveOnMyPosition();
    // 0.5 s is 30 frames: after 29 the piece is still short of home, after 31 it is there.
    Step(29);
    EXPECT_GT(XY(piece).x, 0.01f);
    Step(2);
    EXPECT_NEAR(XY(piece).x, 0, 1e-3);
}

// The finger grabs 30 pixels right of the pivot and moves 80. With the offset kept the pivot moves
// 80 pixels, exactly 1 unit; without it the pivot heads for the finger itself, 110 pixels out, and
// needs some frames to get there.
TEST_F(DragTest, APieceCatchesUpWithTheFingerOrKeepsItsGrabOffset)
{
    for (bool useOffset : {false, true}) {
        auto* piece = Piece({0, 0});
        piece->GetSceneObject()->GetComponent<ShapeMover>()->UseOffset = useOffset;
        auto grab = ScreenOf(piece) + engine::Vector2{30, 0}; // grabbed off its pivot
        PressAndMove(grab, grab + engine::Vector2{80, 0}, 2);
        Step(4);
        float x = XY(piece).x;
        if (useOffset) EXPECT_NEAR(x, 1.0f, 1e-3) << "kept offset";
        else EXPECT_LT(x, World({110, 0}).x) << "still catching up";
        Step(30);
        EXPECT_NEAR(XY(piece).x, useOffset ? 1.0f : World({110, 0}).x, useOffset ? 1e-3 : 0.1) << useOffset;
        Release();
        Step(60);
        engine::Object::Destroy(piece->GetSceneObject());
        Step();
    }
}

TEST_F(DragTest, TheGrabOffsetFormTakesItsOffsetAsTheTouchGoesDownAndKeepsIt)
{
    // A mover with no drag component around it, so the test has to allow the movement itself.
    auto* rt = MakeRect("Mover", canvas, {0, 0}, {40, 40});
    auto* mover = rt->GetSceneObject()->AddComponent<ShapeMover>();
    mover->_grabOffsetOnTouchDown = true;
    // Allowed before the press: without a touch going down no offset is taken, nothing moves.
    mover->SetAllowMovement(true);
    Step(2);
    EXPECT_NEAR(rt->Position().x, 0.0f, 1e-4f);
    auto grab = ScreenOf(mover) + engine::Vector2{30, 0};
    PressAndMove(grab, grab + engine::Vector2{80, 0}, 2);
    Step(4);
    EXPECT_NEAR(rt->Position().x, 1.0f, 1e-3) << "at once at the finger plus the offset, no catching up";
    Release();
    Step(3);
    // A new press takes a new offset.
    grab = ScreenOf(mover) - engine::Vector2{10, 0};
    PressAndMove(grab, grab + engine::Vector2{0, 80}, 2);
    Step(3);
    EXPECT_NEAR(rt->Position().x, 1.0f, 1e-3);
    EXPECT_NEAR(rt->Position().y, 1.0f, 1e-3);
    Release();
    Step();
}

TEST_F(DragTest, TheLockedEveryFrameTestSnapsHeldOrNotButNeverOnTheWayHome)
{
    // The same match reached in two ways, by a finger and by a plain position change: this test
    // runs on frames, not on holding.
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        auto* piece = Piece({-300, 0});
        piece->InMo->_snapCheck = SnapCheck::EveryFrame;
        piece->InMo->_locksAutoMatchTest = true;
        piece->InMo->_returnEnd = ReturnEnd::InitialFirst;
        auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0}, {100, 100});
        Accept(target, piece);
        events.clear();
        if (held) {
            PressAndMove(ScreenOf(piece), ScreenOf(target), 4);
        } else {
            // Moved by the game, no finger on it.
            piece->GetTransform()->SetPosition(target->GetTransform()->Position());
        }
        ASSERT_TRUE(StepUntil([&] { return piece->InMo->Snapped(); }, 20));
        // The snap itself has set the lock.
        EXPECT_TRUE(piece->InMo->AutoMatchTestLocked());
        // Snapped under the finger it is still held until the lift; without one it is not held
        // and not to be picked up again.
        EXPECT_EQ(piece->InMo->IsBeingHold(), held);
        EXPECT_EQ(piece->InMo->SelectionAllowed(), held);
        if (held) {
            Step(5);
            EXPECT_TRUE(piece->InMo->IsBeingHold());
            Release();
            Step(2);
            EXPECT_FALSE(piece->InMo->IsBeingHold());
            EXPECT_FALSE(piece->InMo->SelectionAllowed());
        }
        // Longer than the 30 frames of the snap, so a return that followed its end would show up
        // in the events.
        Step(60);
        EXPECT_TRUE(piece->InMo->Snapped());
        EXPECT_FALSE(piece->InMo->SelectionAllowed());
        EXPECT_THAT(events, Not(Contains("beginMoveToInitial"))) << "stays on its target";
        engine::Object::Destroy(piece->GetSceneObject());
        engine::Object::Destroy(target->GetSceneObject());
        Step();
    }

    // Released short of the target, its way home crosses the target: the lock keeps it going,
    // and home again the lock is off.
    auto* piece = Piece({300, 0});
    piece->InMo->_snapCheck = SnapCheck::EveryFrame;
    piece->InMo->_locksAutoMatchTest = true;
    piece->InMo->_returnEnd = ReturnEnd::InitialFirst;
    // Home is moved to the far side, so the straight way from x 240 back to -300 passes over the
    // target at 0, which the judge would accept.
    piece->InMo->MyBasePosRt = MakeRect("Home", canvas, {-300, 0}, {10, 10});
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0}, {100, 100});
    Accept(target, piece);
    PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{-60, 0}, 2);
    Step(5);
    events.clear();
    Release();
    Step(2);
    // Already locked two frames after the release, before the piece has reached the target.
    EXPECT_TRUE(piece->InMo->AutoMatchTestLocked());
    ASSERT_TRUE(StepUntil([&] { return piece->InMo->SelectionAllowed(); }, 240));
    EXPECT_FALSE(piece->InMo->Snapped()) << "not caught by the target it crossed";
    EXPECT_FALSE(piece->InMo->AutoMatchTestLocked());
    // InitialFirst puts movedToInitial ahead of deselect. The returns in the earlier tests raise
    // deselect and movedToPosition without it.
    EXPECT_THAT(events, ElementsAre("beginMoveToInitial", "movedToInitial", "deselect", "movedToPosition"));
}

// A piece that is not interactable stays put under a finger moving 200 pixels. By default the
// press alone still counts as holding it; with `_holdOnlyWhenDragStarts` it does not, since no
// drag begins.
TEST_F(DragTest, APressOnALockedPieceOnlyHolds)
{
    for (bool holdOnlyOnDrag : {false, true}) {
        auto* piece = Piece({0, 0});
        piece->InMo->SetInteractable(false);
        piece->InMo->_holdOnlyWhenDragStarts = holdOnlyOnDrag;
        PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{200, 0});
        Step(10);
        EXPECT_EQ(piece->InMo->IsBeingHold(), !holdOnlyOnDrag);
        EXPECT_NEAR(XY(piece).x, 0, 1e-3);
        Release();
        Step(60);
        engine::Object::Destroy(piece->GetSceneObject());
        Step();
    }
}

TEST_F(DragTest, APickUpForbidsHintShowingOnlyInTheCopyThatSaysSo)
{
    auto* hints = MakeAsleep<HintsManager>("HintsManager");
    // Set before waking. The test reads the permission flag alone and waits for no hint to appear.
    hints->_paused = true;
    Wake(hints);
    for (bool forbids : {false, true}) {
        // Set again in each round, so that its value after the press is the work of this round's
        // pick-up.
        hints->SetShowAllowedIfReady(true);
        auto* piece = Piece({0, 0});
        piece->InMo->_selectForbidsHints = forbids;
        PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{50, 0});
        Step(3);
        ASSERT_TRUE(piece->InMo->IsBeingHold());
        EXPECT_EQ(hints->_hintShowingAllowed, !forbids);
        Release();
        Step(60);
        engine::Object::Destroy(piece->GetSceneObject());
        Step();
    }
}

TEST_F(DragTest, ReleaseRulesOfTheCopies)
{
    // One drag onto a target at the centre. `accepted` is the judge's answer and `targetDone` the
    // target's state before the drag; `expected` starts with the select and ends with the event
    // that shows the outcome.
    struct Case {
        const char* name;
        SnapCheck check;
        ReleaseRule rule;
        bool accepted, targetDone;
        std::vector<std::string> expected; // after release
    };
    // How the rules differ on release: JudgeDecides snaps or refuses by the judge's answer, and
    // SkipDoneTargets sends a piece home from a finished target with no refusal. WrongOnly and
    // HomeUnlessRight leave matching to the test made while held, so a match first met on release
    // goes home.
    std::vector<Case> cases{
        {"release only, match", SnapCheck::Never, ReleaseRule::JudgeDecides, true, false,
         {"select", "beginSnap+", "endSnap+"}},
        {"release only, refused", SnapCheck::Never, ReleaseRule::JudgeDecides, false, false,
         {"select", "beginSnap-", "endSnap-"}},
        {"skip done targets", SnapCheck::WhileHeld, ReleaseRule::SkipDoneTargets, false, true,
         {"select", "beginMoveToInitial"}},
        {"every frame, match", SnapCheck::EveryFrame, ReleaseRule::JudgeDecides, true, false,
         {"select", "beginSnap+", "endSnap+"}},
        {"wrong only, snapped while held", SnapCheck::WhileHeld, ReleaseRule::WrongOnly, true, false,
         {"select", "beginSnap+", "endSnap+"}},
        {"wrong only, refused", SnapCheck::WhileHeld, ReleaseRule::WrongOnly, false, false,
         {"select", "beginSnap-", "endSnap-"}},
        // A match the held test never saw (let go in the frame it was reached) goes home.
        {"wrong only, match unseen while held", SnapCheck::Never, ReleaseRule::WrongOnly, true, false,
         {"select", "beginMoveToInitial"}},
        {"any target while held, refused", SnapCheck::WhileHeldAnyTarget, ReleaseRule::HomeUnlessRight, false, false,
         {"select", "beginSnap-", "endSnap-"}},
        {"any target while held, match", SnapCheck::WhileHeldAnyTarget, ReleaseRule::HomeUnlessRight, true, false,
         {"select", "beginSnap+", "endSnap+"}},
        {"home unless right, match unseen while held", SnapCheck::Never, ReleaseRule::HomeUnlessRight, true, false,
         {"select", "beginMoveToInitial"}},
    };
    for (const auto& c : cases) {
        events.clear();
        auto* piece = Piece({-300, 0});
        piece->InMo->_snapCheck = c.check;
        piece->InMo->_releaseRule = c.rule;
        auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0});
        target->done = c.targetDone;
        if (c.accepted) Accept(target, piece);
        PressAndMove(ScreenOf(piece), ScreenOf(target));
        Step(10);
        // With no test while held, resting on the target must raise nothing.
        if (c.check == SnapCheck::Never) {
            EXPECT_THAT(events, ElementsAre("select")) << c.name;
        }
        Release();
        Step(3);
        // Compares just the first events, because a refused piece may already be on its way home
        // and have raised more; min guards against a list that is too short.
        std::vector<std::string> first(events.begin(), events.begin() + std::min(events.size(), c.expected.size()));
        if (c.expected.back() == "endSnap+") {
            // With the three frames before, this outlasts the 30-frame snap even if it began on
            // release. The whole list is compared then, so one event too many fails as well.
            Step(30);
            first.assign(events.begin(), events.end());
        }
        EXPECT_EQ(first, c.expected) << c.name;
        engine::Object::Destroy(piece->GetSceneObject());
        engine::Object::Destroy(target->GetSceneObject());
        Step(60);
    }
}

// The word-family copy: held over a refused target the piece is refused at once, still held;
// it goes home and, having snapped once, is never tested again, not even over a match.
TEST_F(DragTest, APieceRefusedWhileHeldIsNeverTestedAgain)
{
    auto* piece = Piece({-300, 0});
    piece->InMo->_snapCheck = SnapCheck::WhileHeldAnyTarget;
    piece->InMo->_releaseRule = ReleaseRule::HomeUnlessRight;
    auto* wrong = MakeTarget<TestTarget>("Wrong", canvas, {0, 0});
    auto* right = MakeTarget<TestTarget>("Right", canvas, {0, 200});
    Accept(right, piece);
    PressAndMove(ScreenOf(piece), ScreenOf(wrong));
    Step(10);
    EXPECT_THAT(events, ElementsAre("select", "beginSnap-", "endSnap-")) << "refused while still held";
    Release();
    // Let go during its wrong-drop clip it starts home at once; the clip's end sends it once more.
    ASSERT_TRUE(StepUntil([&] { return piece->InMo->SelectionAllowed(); }, 120));
    // SelectionAllowed may turn true after the first return, with the second one still to come.
    // This wait lets it pass, so its events do not fall into the list cleared below.
    Step(120);
    ASSERT_TRUE(piece->InMo->SelectionAllowed());
    events.clear();
    PressAndMove(ScreenOf(piece), ScreenOf(right));
    Step(10);
    // The judge would accept this target and the piece rests on it, yet nothing but the pick-up is
    // raised.
    EXPECT_THAT(events, ElementsAre("select"));
    Release();
    Step(3);
    EXPECT_THAT(events, ElementsAre("select", "beginMoveToInitial"));
}

// The spelling copy snaps onto the target object itself, wherever its snap position lies.
TEST_F(DragTest, ASnapGoesToTheSnapPositionOrToTheTargetObject)
{
    for (bool onObject : {false, true}) {
        auto* piece = Piece({-300, 0});
        piece->InMo->_snapToTargetObject = onObject;
        auto* target = MakeTarget<OffsetTarget>("Target", canvas, {0, 0});
        Accept(target, piece);
        PressAndMove(ScreenOf(piece), ScreenOf(target));
        // Outlasts the 30 frames of the snap, so the final place is read and not a point on the
        // way.
        Step(40);
        const auto p = XY(piece);
        const auto expected = onObject ? XY(target) : target->SnapPosition();
        EXPECT_NEAR(p.x, expected.x, 1e-3) << onObject;
        EXPECT_NEAR(p.y, expected.y, 1e-3) << onObject;
        Release();
        Step(2);
        engine::Object::Destroy(piece->GetSceneObject());
        engine::Object::Destroy(target->GetSceneObject());
        Step(2);
    }
}

TEST_F(DragTest, CheckRectsAndCheckPoints)
{
    auto* piece = Piece({0, 0});
    auto* checker = piece->GetSceneObject()->GetComponent<SnapMatchChecker>();
    auto* target = MakeTarget<TestTarget>("Podium", canvas, {0, 0}, {400, 400});
    // The top covers y 100 to 200, while the piece's pivot at 0 lies inside the podium (-200 to
    // 200) but outside the top. The two rectangle tests must therefore disagree.
    target->checkRt = MakeRect("Podium top", canvas, {0, 150}, {100, 100});
    checker->_targetTest = TargetTest::PivotInRect;
    EXPECT_TRUE(checker->AreDistanceConstraintsMet(target));
    checker->_targetTest = TargetTest::CheckRt;
    EXPECT_FALSE(checker->AreDistanceConstraintsMet(target));
    checker->_targetTest = TargetTest::CheckPoints;
    EXPECT_FALSE(checker->AreDistanceConstraintsMet(target)); // no points
    auto* low = MakeRect("low", canvas, {0, -100}, {1, 1});
    auto* high = MakeRect("high", canvas, {0, 160}, {1, 1});
    // At y -100 this point is within the podium but not within its top, so the points are measured
    // against the check rectangle.
    checker->_alternativeCheckPointList = {low};
    EXPECT_FALSE(checker->AreDistanceConstraintsMet(target));
    // One point inside is enough: `high`, at 160, lies within 100 to 200.
    checker->_alternativeCheckPointList = {low, high};
    EXPECT_TRUE(checker->AreDistanceConstraintsMet(target));

    // Copies that take a touching trigger as lying on the target.
    auto* away = MakeTarget<TestTarget>("Away", canvas, {300, 0}, {100, 100});
    checker->_targetTest = TargetTest::Collider;
    EXPECT_TRUE(checker->AreDistanceConstraintsMet(away));
    EXPECT_FALSE(checker->AreDistanceConstraintsMet(nullptr));
}

TEST_F(DragTest, ACollidingTargetIsEnoughForTheColliderTest)
{
    auto* piece = Piece({-300, 0});
    // In the miss test above, a similar touch with the pivot outside the rectangle ends in a
    // return home. This setting is what turns it into a snap.
    piece->GetSceneObject()->GetComponent<SnapMatchChecker>()->_targetTest = TargetTest::Collider;
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0}, {100, 100});
    Accept(target, piece);
    // The pivot stays 80 units off the target's centre, outside its rectangle; the triggers touch.
    PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{220, 0});
    Step(30);
    // Raised with the finger still down.
    EXPECT_THAT(events, ElementsAre("select", "beginSnap+"));
}

// The Carried events pass the piece as their first argument, so one handler can serve many pieces.
// The plain events are raised alongside them, and both lists are checked after the same drag.
TEST_F(DragTest, EventsCarryThePieceForCopiesThatTellPiecesApart)
{
    auto* piece = Piece({-300, 0});
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0});
    std::vector<std::string> carried;
    auto* inMo = piece->InMo.Get();
    // Compares addresses: the sender has to be this very component.
    auto name = [inMo](InteractorMovable* p) { return p == inMo ? "piece" : "other"; };
    inMo->Carried.OnSelect.Add([&](InteractorMovable* p) { carried.push_back(std::string("select ") + name(p)); });
    inMo->Carried.OnBeginSnap.Add([&](InteractorMovable* p, ICheckableAgainst* t, bool ok) {
        carried.push_back(std::string("beginSnap ") + name(p) + (t == target ? " target" : " ?") + (ok ? "+" : "-"));
    });
    inMo->Carried.OnEndSnap.Add([&](InteractorMovable* p, ICheckableAgainst*, bool ok) {
        carried.push_back(std::string("endSnap ") + name(p) + (ok ? "+" : "-"));
    });
    inMo->Carried.OnMovedToPosition.Add([&](InteractorMovable* p) { carried.push_back(std::string("home ") + name(p)); });
    PressAndMove(ScreenOf(piece), ScreenOf(target));
    Step(30);
    Release();
    ASSERT_TRUE(StepUntil([&] { return carried.size() == 4; }, 200));
    EXPECT_THAT(carried, ElementsAre("select piece", "beginSnap piece target-", "endSnap piece-", "home piece"));
    EXPECT_THAT(events, ElementsAre("select", "beginSnap-", "endSnap-", "beginMoveToInitial", "deselect", "movedToPosition"));
}

TEST_F(DragTest, AClampedPieceStaysInsideItsClampersAndCanBeHeldByItsCentre)
{
    auto* piece = Piece({0, 0});
    auto* mover = piece->GetSceneObject()->GetComponent<ShapeMover>();
    auto* right = engine::SceneObject::Create("Right")->GetTransform();
    right->SetPosition({1, 0, 0});
    auto* bottom = engine::SceneObject::Create("Bottom")->GetTransform();
    bottom->SetPosition({0, -0.5f, 0});
    // Two sides are bounded, the right at x 1 and the bottom at y -0.5. The finger's 400 and -300
    // pixels would otherwise carry the piece to (5, -3.75).
    mover->ClamperRight = right;
    mover->ClamperBottom = bottom;
    mover->UseOffset = true;
    PressAndMove(ScreenOf(piece), ScreenOf(piece) + engine::Vector2{400, -300}, 4);
    Step(10);
    EXPECT_NEAR(XY(piece).x, 1.0f, 1e-3f);
    EXPECT_NEAR(XY(piece).y, -0.5f, 1e-3f);
    Release();
    Step(60);

    // A pivot at the left edge: centring puts the rectangle's middle under the point.
    auto* rt = static_cast<engine::RectTransform*>(piece->GetTransform());
    rt->SetPivot({0, 0.5f});
    // The result is where the pivot has to stand for the rectangle's middle to be on the point:
    // half the width to the left of it, with no shift in height because the pivot is at
    // mid-height.
    auto centred = mover->Centralize({0, 0});
    EXPECT_NEAR(centred.x, -0.5f * rt->GetRect().width * rt->LossyScale().x, 1e-4f);
    EXPECT_NEAR(centred.y, 0.0f, 1e-4f);
}

TEST_F(DragTest, AReleaseMakesTheNextPressCatchUpWithTheFingerAgain)
{
    auto* rt = MakeRect("Mover", canvas, {0, 0}, {40, 40});
    auto* mover = rt->GetSceneObject()->AddComponent<ShapeMover>();
    mover->SetAllowMovement(true);
    PressAndMove(ScreenOf(mover), ScreenOf(mover) + engine::Vector2{40, 0}, 2);
    // ReachedHand marks the end of the catch-up. If it outlived the release, the next press would
    // put the mover at the finger in one jump.
    ASSERT_TRUE(StepUntil([&] { return mover->ReachedHand(); }, 120));
    Release();
    Step(3);
    EXPECT_FALSE(mover->ReachedHand()) << "forgotten on the release frame, movement still allowed";
    EXPECT_TRUE(mover->MovementAllowed());
}

// The catch-up keeps the piece's depth; the washing tools' form brings the tool onto depth 0 as it
// catches up, as following does once it has.
TEST_F(DragTest, TheCatchUpKeepsTheDepthOrInTheToolsFormPutsItOnThePlane)
{
    for (bool onPlane : {false, true}) {
        SCOPED_TRACE(onPlane);
        auto* rt = MakeRect(onPlane ? "Tool" : "Piece", canvas, {0, 0}, {40, 40});
        auto p = rt->Position();
        // Depth 5 is off the canvas plane at 0, so a depth that was kept and one that was set read
        // differently.
        rt->SetPosition({p.x, p.y, 5});
        auto* mover = rt->GetSceneObject()->AddComponent<ShapeMover>();
        mover->_reachesOnPlane = onPlane;
        mover->SetAllowMovement(true);
        // Held away from the piece from the first frame: it catches up over several frames.
        const auto away = ScreenOf(mover) + engine::Vector2{200, 0};
        // Both ends are the same point: the finger rests 200 pixels away, and the movement seen is
        // purely the catch-up.
        PressAndMove(away, away, 1);
        Step();
        ASSERT_FALSE(mover->ReachedHand()) << "still catching up";
        EXPECT_GT(rt->Position().x, 0.1f) << "on its way";
        EXPECT_EQ(rt->Position().z, onPlane ? 0.0f : 5.0f);
        Release();
        Step(3);
        engine::Object::Destroy(rt->GetSceneObject());
        Step();
    }
}

// A piece that snaps on release only and has no auto snap stays where it was let go on a right
// target; its owner moves it, and no end of the snap is raised.
TEST_F(DragTest, NoAutoSnapLeavesARightDropWhereItWasReleased)
{
    auto* piece = Piece({-300, 0});
    piece->InMo->_snapCheck = SnapCheck::Never;
    piece->InMo->HasNoAutoSnap = true;
    auto* target = MakeTarget<TestTarget>("Target", canvas, {0, 0});
    Accept(target, piece);
    // 20 pixels off the centre, a quarter of a unit, so a piece left alone can be told from one
    // pulled onto the target.
    const auto drop = ScreenOf(target) + engine::Vector2{20, 0};
    PressAndMove(ScreenOf(piece), drop, 6);
    Step(40);
    EXPECT_THAT(events, ElementsAre("select"));
    const auto released = XY(piece);
    Release();
    // Twice the snap time: the begin event with its verdict still comes, but no slide and no
    // endSnap+ follow.
    Step(60);
    EXPECT_THAT(events, ElementsAre("select", "beginSnap+"));
    EXPECT_NEAR(XY(piece).x, released.x, 1e-3);
    EXPECT_GT(XY(piece).x, XY(target).x + 0.1f);
}

// The press-pointer form follows the finger that pressed the piece, a second finger here, and
// stops with its release.
TEST_F(DragTest, ThePressPointerFormFollowsThePressingFinger)
{
    auto* piece = Piece({0, 0});
    auto* mover = piece->GetSceneObject()->GetComponent<ShapeMover>();
    mover->_followsPressPointer = true;
    mover->UseOffset = true;
    // The first finger rests in a corner, away from the piece, so the touch that presses the piece
    // is number 1. The drag helpers move touch 0, which is why the touches are driven by hand
    // here.
    engine::InputSimulator::TouchDown(0, {20, 20});
    Step();
    const auto from = ScreenOf(piece);
    engine::InputSimulator::TouchDown(1, from);
    Step(2);
    EXPECT_TRUE(mover->IsHold());
    // Eight moves of 10 pixels make 80, one world unit.
    for (int i = 1; i <= 8; ++i) {
        engine::InputSimulator::TouchMove(1, from + engine::Vector2{10.0f * float(i), 0});
        Step();
    }
    Step(2);
    EXPECT_NEAR(XY(piece).x, World({80, 0}).x, 1e-3);
    // Touch 0 is still down at this point: the hold ends with the finger that pressed, not with
    // the last one on the screen.
    engine::InputSimulator::TouchUp(1);
    Step();
    EXPECT_FALSE(mover->IsHold());
    engine::InputSimulator::TouchUp(0);
    Step();
}

} // namespace
} // namespace GameContents::LessonTemplate::test
