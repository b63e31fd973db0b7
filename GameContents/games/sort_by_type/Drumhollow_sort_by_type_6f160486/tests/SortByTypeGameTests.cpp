// The sort-by-type game played through the frame loop on a scene built in code: the stage
// driver, its voices, the pieces' arrival and exit, and the handler's pick-up sound. Drops are
// handed to the drop handler as the drag component hands them.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/ModuleProfile.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7Controller.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7ElementActivator.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7GamePair.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7Handler.h"

#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"
#include "GameContents/kits/toolkit/drag/DragStrategies.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>
#include <set>

namespace GameContents::Drumhollow_sort_by_type_6f160486::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::RecordingSound;
using ::testing::ElementsAre;

// Scene and helpers that the tests share. SetUp builds everything but the content; a test then
// fills the driver through Groups and Voices, calls Play and steps frames until a condition holds.
// Times are checked in frames at 60 per second, so a 0.3 s clip counts as 18 frames.
class SortByTypeGameTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        sound = std::make_shared<RecordingSound>();
        // The module's own profile is kept but for its sound, which goes to the recorder, so that
        // Played can count clips by name.
        ToolkitProfile profile = ModuleProfile();
        profile.sound = sound;
        kit = RegisterModule(profile, "SortByType.");
        RegisterGames(engine->GetRegistry(), kit, "SortByType.");
        blocker = engine::SceneObject::Create("Blocker");
        kit->Add<BlockerTag>(blocker);
        blocker->SetActive(false);
        auto* voiceObj = engine::SceneObject::Create("PlayerHelp");
        // Inactive while the component is added and its blocker assigned, so that the field is
        // already set when the object is switched on.
        voiceObj->SetActive(false);
        voice = kit->Add<PlayerHelp>(voiceObj);
        voice->blocker = blocker;
        voiceObj->SetActive(true);
        // One handler serves as the blueprint for the pieces that Stage makes. The pieces work on
        // copies of it, so state such as the sound id must not turn up here.
        blueprint = kit->Add<SortByType7Handler>(engine::SceneObject::Create("HandlerBlueprint"));
        blueprint->startDragClip = Clip("pick", 0.05f);
        objects = engine::SceneObject::Create("Objects")->GetTransform();
        holes = engine::SceneObject::Create("Holes")->GetTransform();
        pair = kit->Add<SortByType7GamePair>(engine::SceneObject::Create("Pair"));
        // The two waits of the driver are in milliseconds while the animation's length is in
        // seconds: 200 is 12 frames, 300 is 18 frames and 0.4f is 24 frames.
        pair->delayBeforePuzzles = 200;
        pair->animationDurationPuzzle = 0.4f;
        pair->timeBetweenAnimations = 300;
        step = MakeStep<SortByType7Controller>("SortByType7Controller", kit.get());
        step->objectsHolder = objects;
        step->holesHolder = holes;
        step->pair = pair;
    }

    // A stage root (inactive until the driver places it): two slots, and one piece per entry of
    // `slotOf` that belongs to that slot.
    GamePair Stage(const std::string& name, std::vector<int> slotOf)
    {
        auto* root = engine::SceneObject::Create(name);
        root->SetActive(false);
        // The order of these two children matters: tests reach the piece holders through
        // GetChild(0) of the root and the slots through GetChild(1).
        auto* dragable = engine::SceneObject::Create("Dragable", root->GetTransform());
        auto* stat = engine::SceneObject::Create("Static", root->GetTransform());
        std::vector<engine::Transform*> slots;
        for (int s = 0; s < 2; ++s) {
            auto* slot = engine::SceneObject::Create(name + "Slot" + std::to_string(s), stat->GetTransform());
            slot->GetTransform()->SetLocalPosition({s == 0 ? -3.0f : 3.0f, 3, 0});
            slots.push_back(slot->GetTransform());
        }
        for (size_t k = 0; k < slotOf.size(); ++k) {
            auto* holder = engine::SceneObject::Create(name + "Holder" + std::to_string(k), dragable->GetTransform());
            // Holders stand at x = -2, 0, 2 and so on. The piece sits at its holder's origin, so a
            // local y of 0 means it is in place, whichever holder it has.
            holder->GetTransform()->SetLocalPosition({float(k) * 2 - 2, -3, 0});
            auto* piece = engine::SceneObject::Create(name + "Piece" + std::to_string(k), holder->GetTransform());
            piece->AddComponent<engine::Image>();
            AddDistanceDragParts(*kit, piece);
            auto* dragger = kit->Add<DraggerWithTarget>(piece);
            dragger->handlerBlueprint = blueprint;
            // With `slotOf` {0, 1, 0}, pieces 0 and 2 belong to slot 0 and piece 1 to slot 1. An
            // entry must be 0 or 1, since it indexes the two slots unchecked.
            dragger->target = slots[size_t(slotOf[k])];
            dragger->SetEnabled(false);
            auto* activator = kit->Add<SortByType7ElementActivator>(piece);
            // The clip's name carries stage and index, so "ASound1" is the voice of piece 1 of
            // stage A. At 0.5 s it outlasts the 0.3 s between arrivals.
            activator->clip = Clip(name + "Sound" + std::to_string(k), 0.5f);
            activator->finalSibling = 0;
        }
        GamePair made;
        made.parent = root->GetTransform();
        return made;
    }
    // The outer list holds groups and the inner one the stages of a group: {{A, B}} is one group
    // of two stages, {{A}, {B}} two groups of one.
    void Groups(std::vector<std::vector<GamePair>> groups) { AppendGroups(pair->groups, std::move(groups)); }
    void Voices(int stages)
    {
        // Clips are matched to stages by their index within the group, which restarts with each
        // group. Two groups of one stage each therefore need only Voices(1).
        for (int i = 0; i < stages; ++i) {
            pair->tasksStart.push_back(Clip("start" + std::to_string(i), 0.3f));
            pair->silentTasks.push_back(Clip("task" + std::to_string(i), 0.3f));
            pair->tasksEnd.push_back(Clip("end" + std::to_string(i), 0.2f));
        }
    }
    void Play() { Start(Runner({step}, 0, 1, kit.get())); }

    // The piece of the current stage whose name ends in `k`, wherever it has gone.
    engine::SceneObject* Piece(const std::string& stage, int k)
    {
        // Looked up by name in the whole scene, not under the stage root, because pieces are moved
        // to other parents during play. The stage prefix keeps pieces of different stages apart.
        return engine::SceneObject::Find(stage + "Piece" + std::to_string(k));
    }
    // Hands the drop of a piece on its own slot to its handler, as its drag component does.
    bool DropRight(engine::SceneObject* piece)
    {
        // A piece that has lost its dragger, or has no handler yet, gives false, so the caller's
        // ASSERT_TRUE stops the test instead of a null being followed. Passing the dragger's own
        // target is what makes the drop a right one.
        auto* dragger = piece->GetComponent<DraggerWithTarget>();
        if (!dragger || !dragger->Handler()) return false;
        return dragger->Handler()->Interaction(piece->GetTransform(), dragger->GetTarget());
    }
    void PickUp(engine::SceneObject* piece)
    {
        // Unlike DropRight this checks nothing: the piece must exist and still have its dragger
        // and handler, so call it only after PiecesArrived.
        piece->GetComponent<DraggerWithTarget>()->Handler()->OnStartDrag(piece->GetTransform());
    }
    // Both halves are needed. The blocker is also off before the game starts, when nothing is laid
    // out, and the pieces are already children of `objects` while they still wait above the screen
    // with the blocker on.
    bool PiecesArrived() const { return !blocker->ActiveSelf() && objects->ChildCount() > 0; }
    int Played(const std::string& name) const { return sound->Count(name); }

    // Shared with the module's profile, so the clips played by the game are counted here.
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<ModuleContext> kit;
    engine::SceneObject* blocker = nullptr;
    PlayerHelp* voice = nullptr;
    SortByType7Handler* blueprint = nullptr;
    engine::Transform* objects = nullptr;
    engine::Transform* holes = nullptr;
    SortByType7GamePair* pair = nullptr;
    SortByType7Controller* step = nullptr;
};

// Follows the first stage along one time line. Counted from the start voice, the task begins at
// frame 18 and the pieces are laid out at 36; counted from the layout, they arrive at 12, 30 and
// 48, and touches open at 66.
TEST_F(SortByTypeGameTest, TheFirstStageVoicesStartAndTaskThenThePiecesDropInOneByOne)
{
    Groups({{Stage("A", {0, 1, 0}), Stage("B", {1, 0})}});
    Voices(2);
    Play();
    ASSERT_TRUE(StepUntil([&] { return Played("start0") == 1; }, 120));
    EXPECT_TRUE(log->Contains("Init SortByType7Controller"));
    EXPECT_TRUE(blocker->ActiveSelf()) << "touches are blocked from the driver's start";
    EXPECT_EQ(objects->ChildCount(), 0) << "the pieces come after the task voice";
    // The wait above ends on the frame in which the voice is first seen as played, so the later
    // counts start there; the tolerances of 2 and 3 frames absorb such rounding.
    const int startFrame = Frame();
    ASSERT_TRUE(StepUntil([&] { return Played("task0") == 1; }, 60));
    EXPECT_NEAR(Frame() - startFrame, 18, 2) << "the task waits for the start voice's end";
    ASSERT_TRUE(StepUntil([&] { return objects->ChildCount() > 0; }, 60));
    const int laid = Frame();
    EXPECT_NEAR(laid - startFrame, 36, 2) << "laid out when the task voice has ended";
    // The task clip must be the one remembered as last, since that is what a repeat would say.
    EXPECT_EQ(kit->voice.lastClip.lock(), pair->silentTasks[0]);
    // Pieces are laid out 500 above their places and drop to 0 from there.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Piece("A", k)->GetTransform()->LocalPosition().y, 500, 1e-3f);

    // After delayBeforePuzzles the pieces come one each 0.3 s, each saying its sound.
    ASSERT_TRUE(StepUntil([&] { return Played("ASound0") + Played("ASound1") + Played("ASound2") == 1; }, 60));
    // 200 ms of delayBeforePuzzles are 12 frames. The three counts are summed above because the
    // arrival order is random and any piece may be first.
    EXPECT_NEAR(Frame() - laid, 12, 2);
    ASSERT_TRUE(StepUntil([&] { return Played("ASound0") + Played("ASound1") + Played("ASound2") == 3; }, 120));
    // The first arrival at 12 and two gaps of 300 ms, 18 frames each, give 12 + 36 = 48.
    EXPECT_NEAR(Frame() - laid, 48, 3);
    EXPECT_TRUE(blocker->ActiveSelf()) << "until the last piece's wait has passed";
    ASSERT_TRUE(StepUntil([&] { return !blocker->ActiveSelf(); }, 60));
    // The last piece is followed by the same 18-frame wait as the others: 48 + 18 = 66. Its own
    // 24-frame drop ends only at 72, so the blocker goes off a little before it has landed.
    EXPECT_NEAR(Frame() - laid, 66, 3);
    Step(10); // the last arrival's 0.4 s are over
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Piece("A", k)->GetTransform()->LocalPosition().y, 0, 1e-2f) << k;
}

// Two right drops fall in the same frame. The first starts the stage's end; the second must still
// seat its piece without starting another end.
TEST_F(SortByTypeGameTest, TheFirstRightDropEndsTheStageOnceAndASecondStillSettles)
{
    Groups({{Stage("A", {0, 1, 0}), Stage("B", {1, 0})}});
    Voices(2);
    int taken = 0;
    // Counts the announcements of a finished stage, so a doubled end would show as 2.
    kit->pairs.OnTakeNewPair.Add([&] { ++taken; });
    Play();
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    // Held as references, which turn false when their object is destroyed; the check after the
    // fade relies on this to prove that the pieces are still alive.
    engine::Ref<engine::SceneObject> first(Piece("A", 0)), second(Piece("A", 1)), left(Piece("A", 2));
    ASSERT_TRUE(DropRight(first.Get()));
    ASSERT_TRUE(DropRight(second.Get()));
    EXPECT_TRUE(pair->InInteraction());
    // No frame has been stepped yet, so the drop itself must move the piece under its slot.
    EXPECT_EQ(first->GetTransform()->Parent()->GetSceneObject()->Name(), "ASlot0");
    EXPECT_EQ(second->GetTransform()->Parent()->GetSceneObject()->Name(), "ASlot1");
    EXPECT_TRUE(blocker->ActiveSelf()) << "the end sequence blocks touches";
    Step(1);
    EXPECT_EQ(Played("end0"), 1) << "the end voice";
    EXPECT_EQ(first->GetComponent<SortByType7ElementActivator>(), nullptr) << "the activator is gone";
    // Both settle and fade over half a second, before the next stage replaces them.
    Step(30);
    ASSERT_TRUE(first && second && left);
    EXPECT_NEAR(first->GetComponent<engine::Image>()->Color().a, 0, 0.05f);
    EXPECT_NEAR(second->GetComponent<engine::Image>()->Color().a, 0, 0.05f);
    EXPECT_NEAR(first->GetTransform()->LocalPosition().y, 0, 1e-2f);
    EXPECT_NEAR(left->GetTransform()->LocalPosition().y, 500, 1e-2f) << "the piece left flew back up";
    ASSERT_TRUE(StepUntil([&] { return taken == 1; }, 200));
    // More than three seconds in which a second stage end could still show up. They also leave the
    // next stage time to speak its start voice.
    Step(200);
    EXPECT_EQ(taken, 1) << "one stage end for two drops";
    EXPECT_EQ(pair->CurrentPair(), 1);
    EXPECT_EQ(Played("start1"), 1);
    EXPECT_EQ(Played("task1"), 0) << "a later stage voices only its start";
    EXPECT_EQ(kit->voice.lastClip.lock(), pair->silentTasks[1]) << "its task is the repeat clip";
}

// Each stage has a single piece, so its first right drop is also its last. Both conditions point
// to the end of the stage, which must still run only once, and the last group must finish the game
// only once.
TEST_F(SortByTypeGameTest, AOnePieceStageEndsOnceAndTheLastStageEndsTheGameOnce)
{
    Groups({{Stage("A", {0})}, {Stage("B", {1})}});
    Voices(1);
    Play();
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    ASSERT_TRUE(DropRight(Piece("A", 0)));
    ASSERT_TRUE(StepUntil([&] { return pair->CurrentGroup() == 1; }, 300));
    // Every group starts again at voice index 0: start and task both, before the pieces.
    ASSERT_TRUE(StepUntil([&] { return Played("task0") == 2; }, 120));
    EXPECT_EQ(Played("start0"), 2);
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    ASSERT_TRUE(DropRight(Piece("B", 0)));
    ASSERT_TRUE(StepUntil([&] { return log->Contains("GameComplete"); }, 300));
    // The last stage's end ran whole: its end voice played before the step ended.
    EXPECT_EQ(Played("end0"), 2);
    // Two further seconds, so that a second finish arriving late would be counted.
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("GameComplete"), 1);
}

// The piece's sound lasts 30 frames. A pick-up 5 frames after the last one stays silent, and one
// 45 frames after it speaks again.
TEST_F(SortByTypeGameTest, APickUpSaysThePiecesSoundUnlessItsLastOneStillPlays)
{
    Groups({{Stage("A", {0, 1})}});
    Voices(1);
    Play();
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    auto* piece = Piece("A", 0);
    // The arrival's sound may still be running here, as touches open about 18 frames after the
    // last arrival and the clip lasts 30. It does not hold back the first pick-up, because only
    // the handler's own pick-up sound counts.
    PickUp(piece);
    EXPECT_EQ(Played("ASound0"), 2) << "once on arrival, once on the pick-up";
    Step(5);
    PickUp(piece);
    EXPECT_EQ(Played("ASound0"), 2) << "not again while its pick-up sound plays";
    EXPECT_EQ(Played("pick"), 2) << "the start-drag sound every time";
    Step(40);
    PickUp(piece);
    EXPECT_EQ(Played("ASound0"), 3);
    EXPECT_EQ(Played("pick"), 3);
    // Had the pieces shared the blueprint, the pick-ups would have written their sound's id into
    // it and one piece's voice would have muted another's.
    EXPECT_EQ(blueprint->id, SortByType7Handler::kNoSound) << "each piece's handler copy keeps its own id";
}

// A piece that lies in the drag layer when the stage ends is removed with the layer, but only
// after the delay; pieces still in their holders are left to fly up.
TEST_F(SortByTypeGameTest, AStageEndClearsTheDragLayerAfterItsDelay)
{
    Groups({{Stage("A", {0, 1, 1})}, {Stage("B", {1})}});
    Voices(1);
    auto* layer = kit->Add<ZOrderHandler>(engine::SceneObject::Create("ZOrder"));
    Play();
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    // Puts the piece where a drag in progress would have it, without simulating a touch.
    Piece("A", 2)->GetTransform()->SetParent(layer->GetTransform(), true);
    ASSERT_TRUE(DropRight(Piece("A", 0)));
    const int dropped = Frame();
    // 6 frames are half of the 200 ms delay, so the piece must still be there.
    Step(6);
    EXPECT_NE(Piece("A", 2), nullptr) << "kept through the end's delay";
    ASSERT_TRUE(StepUntil([&] { return Piece("A", 2) == nullptr; }, 60)) << "the layer's pieces are gone";
    // 12 frames of delay and about one more until the removal is seen.
    EXPECT_NEAR(Frame() - dropped, 13, 2) << "cleared after delayBeforePuzzles";
    EXPECT_NE(Piece("A", 1), nullptr) << "pieces outside the layer fly up instead";
}

// A stage whose voices are missing would never come in with the blocker on: it comes without them.
class MissingVoiceTest : public SortByTypeGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingVoiceTest, AStageWithoutItsStartVoiceStillBringsItsPiecesIn)
{
    // The parameter is the index of the stage that lacks its start voice.
    const int stage = GetParam();
    Groups({{Stage("A", {0}), Stage("B", {0, 1})}});
    // One start clip for two stages leaves stage 1 without one; for parameter 0 the list is then
    // emptied, so that the very first stage lacks it. No end clips are set either, so with
    // parameter 1 the first stage also has to end without its voice.
    pair->tasksStart = {Clip("start0", 0.2f)};
    if (stage == 0) pair->tasksStart = {};
    pair->silentTasks = {Clip("task0", 0.2f), Clip("task1", 0.2f)};
    Play();
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    if (stage == 1) {
        ASSERT_TRUE(DropRight(Piece("A", 0)));
        ASSERT_TRUE(StepUntil([&] { return pair->CurrentPair() == 1; }, 300));
        ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400)) << "the second stage comes in too";
        EXPECT_EQ(kit->voice.lastClip.lock(), pair->silentTasks[1]);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no start voice"));
    // The number of pieces tells which stage is laid out: A has one, B has two.
    EXPECT_EQ(objects->GetChild(0)->ChildCount(), stage == 0 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Stages, MissingVoiceTest, ::testing::Values(0, 1), engine::testing::NamedByValue());

TEST_F(SortByTypeGameTest, AFirstStageWithoutItsTaskVoiceComesAfterItsStartVoice)
{
    Groups({{Stage("A", {0, 1})}});
    // The task list stays empty. The pieces then come 18 frames after the start voice begins,
    // instead of the 36 they take when a task voice follows.
    pair->tasksStart = {Clip("start", 0.3f)};
    Play();
    ASSERT_TRUE(StepUntil([&] { return Played("start") == 1; }, 120));
    const int started = Frame();
    ASSERT_TRUE(StepUntil([&] { return objects->ChildCount() > 0; }, 120));
    EXPECT_NEAR(Frame() - started, 18, 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no task voice"));
    EXPECT_TRUE(StepUntil([&] { return PiecesArrived(); }, 200));
}

TEST_F(SortByTypeGameTest, TheArrivalOrderIsDrawnOnceAtTheStartAndDiffersBetweenGames)
{
    std::set<std::vector<std::string>> orders;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Seeded before the stage and its driver are made, so each round draws from a known state
        // and the test gives the same result on every run.
        engine::Random::InitState(seed);
        auto made = Stage("S" + std::to_string(seed), {0, 1, 0, 1});
        // A driver of its own for each seed, run without the controller or Play, because only the
        // draw made in Init is of interest.
        SortByType7GamePair* driver = kit->Add<SortByType7GamePair>(engine::SceneObject::Create("Driver"));
        Group group;
        group.gamePairs = {made};
        driver->groups = {group};
        driver->tasksStart = {Clip("s", 0.1f)};
        driver->silentTasks = {Clip("t", 0.1f)};
        driver->Init(holes, objects, [] {});
        std::vector<std::string> order;
        // Read straight after Init with no frame in between: the drawn order is the order of the
        // holders under the stage's first child.
        for (auto* slot : made.parent->GetChild(0)->Children()) order.push_back(slot->GetSceneObject()->Name());
        EXPECT_EQ(order.size(), 4u);
        orders.insert(order);
        // The driver started its stage in Init, so it is destroyed before the next seed; the step
        // lets the removal take effect.
        engine::Object::Destroy(driver->GetSceneObject());
        Step(1);
    }
    EXPECT_GT(orders.size(), 1u) << "six games drew more than one order";
}

// The drag-piece variant: the first right drop ends the stage with pieces left, and the piece
// shrinks into its target on top of the target's pictures, turning into its activation picture.
TEST_F(SortByTypeGameTest, AnActivationPieceEndsItsStageAndTurnsIntoItsActivationPicture)
{
    GamePair made = Stage("A", {0, 1, 0});
    for (auto* slot : made.parent->GetChild(0)->Children()) {
        auto* piece = slot->GetChild(0)->GetSceneObject();
        // Removed at once rather than at the end of the frame, so that the piece has just the one
        // activator when the new one is added.
        engine::Object::DestroyImmediate(piece->GetComponent<SortByType7ElementActivator>());
        auto* activator = kit->Add<FindAMatch::FindMatch13ElementActivator>(piece);
        auto* shown = engine::SceneObject::Create("Activation", piece->GetTransform());
        activator->activation = shown->AddComponent<engine::Image>();
        // Fully transparent at first, so the alpha of 1 checked at the end can only come from the
        // drop.
        activator->activation->SetColor({1, 1, 1, 0});
    }
    // Gives slot 0 a picture of its own. In an empty slot the dropped piece would be the last
    // child in any case, and the check of its sibling index would prove nothing.
    engine::SceneObject::Create("Picture", made.parent->GetChild(1)->GetChild(0));
    Groups({{made, Stage("B", {1})}});
    Voices(2);
    int taken = 0;
    kit->pairs.OnTakeNewPair.Add([&] { ++taken; });
    Play();
    ASSERT_TRUE(StepUntil([&] { return PiecesArrived(); }, 400));
    engine::Ref<engine::SceneObject> piece(Piece("A", 0));
    ASSERT_TRUE(DropRight(piece.Get()));
    EXPECT_TRUE(pair->InInteraction()) << "one drop of three ends the stage";
    auto* slot = piece->GetTransform()->Parent();
    EXPECT_EQ(slot->GetSceneObject()->Name(), "ASlot0");
    EXPECT_EQ(piece->GetTransform()->GetSiblingIndex(), slot->ChildCount() - 1) << "drawn above the slot's pictures";
    // 31 frames are just over half a second, enough for the shrinking and the cross-fade to
    // finish.
    Step(31);
    ASSERT_TRUE(piece);
    EXPECT_NEAR(piece->GetTransform()->LocalScale().x, 0.35f, 1e-3f);
    EXPECT_NEAR(piece->GetComponent<engine::Image>()->Color().a, 0, 1e-3f);
    EXPECT_NEAR(piece->GetTransform()->Find("Activation")->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 1,
                1e-3f);
    // Activator and dragger are both gone, so the settled piece can be neither dragged nor
    // activated again.
    EXPECT_EQ(piece->GetComponent<FindAMatch::FindMatch13ElementActivator>(), nullptr);
    EXPECT_EQ(piece->GetComponent<DraggerWithTarget>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return taken == 1; }, 200));
}

// This module's pieces follow the finger that pressed them, through the event system: a second
// finger elsewhere does not move them, and their pick-up says the piece's sound.
TEST_F(SortByTypeGameTest, APieceFollowsTheFingerThatPressedItWhateverOtherFingersDo)
{
    // Touches go through the event system here, so the piece needs a canvas and a camera; the
    // stage driver is not used at all.
    UseSquareWorldScreen();
    auto* canvasObj = MakeWorldCanvas({10, 10});
    auto* slot = engine::SceneObject::Create("Slot");
    slot->GetTransform()->SetPosition({3, 0, 0});
    auto* piece = engine::SceneObject::CreateWith<engine::RectTransform>("Piece", canvasObj->GetTransform());
    static_cast<engine::RectTransform*>(piece->GetTransform())->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-2, 0}, {1, 1});
    piece->AddComponent<engine::Image>();
    piece->GetTransform()->SetPosition({-2, 0, 0});
    AddDistanceDragParts(*kit, piece);
    auto* dragger = kit->Add<DraggerWithTarget>(piece);
    dragger->handlerBlueprint = blueprint;
    dragger->target = slot->GetTransform();
    kit->Add<SortByType7ElementActivator>(piece)->clip = Clip("say", 0.5f);
    // No driver prepares this piece, so the test initialises the dragger itself.
    dragger->Init();
    // The simulator takes screen points, while the test thinks in world units.
    auto screen = [](engine::Vector3 world) {
        auto p = engine::Camera::Main()->WorldToScreenPoint(world);
        return engine::Vector2{p.x, p.y};
    };
    engine::InputSimulator::TouchDown(1, screen({-2, 0, 0}));
    Step(2);
    EXPECT_EQ(Played("say"), 1) << "the pick-up says the piece's sound";
    engine::InputSimulator::TouchDown(2, screen({0, -3, 0}));
    Step(2);
    // Finger 2 moves first in each frame, so a piece that followed the latest or any touch would
    // be drawn off. After five steps finger 1 is at (-1, 1) and finger 2 at (0, -4).
    for (int i = 1; i <= 5; ++i) {
        engine::InputSimulator::TouchMove(2, screen({0, -3.0f - 0.2f * float(i), 0}));
        engine::InputSimulator::TouchMove(1, screen({-2.0f + float(i) * 0.2f, 1, 0}));
        Step(1);
    }
    EXPECT_NEAR(piece->GetTransform()->Position().x, -1, 0.05f) << "it follows its own finger";
    EXPECT_NEAR(piece->GetTransform()->Position().y, 1, 0.05f);
    engine::InputSimulator::TouchUp(2);
    Step(2);
    EXPECT_NEAR(piece->GetTransform()->Position().y, 1, 0.05f) << "the other finger's lifting does not drop it";
    // Released at (-1, 1), about four units from the slot at (3, 0), so it does not count as a
    // drop on the target and the piece returns to x = -2.
    engine::InputSimulator::TouchUp(1);
    Step(60);
    EXPECT_NEAR(piece->GetTransform()->Position().x, -2, 0.05f) << "dropped nowhere, it went back";
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_6f160486::test
