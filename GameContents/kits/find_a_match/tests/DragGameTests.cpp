// The drag game played through the frame loop: a scene built in code, pieces dragged with the
// engine's input simulator.
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatchElementActivator.h"
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"
#include "GameContents/kits/find_a_match/FindMatchHandler.h"
#include "GameContents/kits/find_a_match/FindMatchLogic.h"
#include "GameContents/kits/find_a_match/testing/DragPieces.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/drag/DragStrategies.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::FindAMatch::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::KitTest;
using ::testing::ElementsAre;

// Records which hole graphics a character shows and hides.
class RecordingAttachments : public BaseAttachmentController {
public:
    // Both kinds of call go into one list in the order they happen, so a test can check order as
    // well as content. "+stage0" is a show and "-stage0" a hide; the slot name is dropped.
    std::vector<std::string> calls;

protected:
    void SetValueShow(const std::string&, const std::string& attachment) override { calls.push_back("+" + attachment); }
    void SetValueHide(const std::string&, const std::string& attachment) override { calls.push_back("-" + attachment); }
};

// Builds one character with three holes and a game pair with no stages yet. A test makes stages
// with Stage(), hands them over with Groups(), and only then starts the runner. The pair, the
// objects holder and the character are scene objects outside the step, so tests read the game's
// state from them directly.
class DragGameTest : public KitTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the lines below use its engine and context.
        KitTest::SetUp();
        UseSquareWorldScreen();
        RegisterFamily(engine->GetRegistry(), context, "");
        blueprint = context->Add<FindMatchHandler>(engine::SceneObject::Create("HandlerBlueprint"));
        objects = engine::SceneObject::Create("Objects")->GetTransform();
        holes = engine::SceneObject::Create("Holes")->GetTransform();
        character = engine::SceneObject::CreateWith<engine::RectTransform>("Character");
        character->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        animations = context->Add<DynamicAnimationController>(character);
        // Entries are used by index, and entries 1 and 2 share the name "tap", so Playing() can't
        // tell these two apart. A right drop is expected to run "tap", "intro", "idle".
        animations->animations = {{"idle", 0, true, nullptr},
                                  {"tap", 0, false, nullptr},
                                  {"tap", 0, false, nullptr},
                                  {"intro", 0, false, nullptr},
                                  {"idle", 0, true, nullptr}};
        attachments = context->Add<RecordingAttachments>(character);
        // Keeps the recorded list starting with the first stage's show; the tests compare the
        // whole list, so an extra hide on enabling would break them.
        attachments->hideOnEnable = false;
        // One graphic per stage index inside a group. Two entries are enough for the tests that
        // check the calls.
        attachments->slotAttachments = {{"item", "stage0"}, {"item", "stage1"}};
        for (int i = 0; i < 3; ++i) {
            auto* hole = engine::SceneObject::Create("Hole" + std::to_string(i), character->GetTransform());
            hole->GetTransform()->SetPosition({HoleX(i), 3, 0});
            holeOf.emplace_back(hole->GetTransform());
        }
        pair = context->Add<FindMatchGamePair>(engine::SceneObject::Create("Pair"));
        // In seconds, while the two pauses below are in milliseconds. At 60 frames a second the
        // slide takes 18 frames and the pauses 6 and 12; the frame counts in the tests rest on
        // these values.
        pair->animationDurationPuzzle = 0.3f;
        pair->timeBetweenAnimationsFirst = 100;
        pair->timeBetweenAnimationsSecond = 200;
        pair->characters = {engine::Ref<BaseAttachmentController>(attachments)};
        step = MakeStep<FindMatchLogic>("FindMatchLogic");
        step->objectsHolder = objects;
        step->holesHolder = holes;
        step->pair = pair;
    }

    // Gives x = -3, 0 and 3 for 0, 1 and 2. Slots use the same spacing as holes, at y -3 instead
    // of 3.
    static float HoleX(int i) { return 3.0f * float(i) - 3.0f; }

    // A stage root (kept inactive until the stage places it) with a piece for each hole asked.
    GamePair Stage(const std::string& name, std::vector<int> holeIndices)
    {
        auto* root = engine::SceneObject::Create(name);
        root->SetActive(false);
        // Dragable has to stay the first child: PieceAt() and the tests that change a piece reach
        // it as child 0 of the root, then the slot, then the slot's child 0.
        auto* dragable = engine::SceneObject::Create("Dragable", root->GetTransform());
        auto* stat = engine::SceneObject::Create("Static", root->GetTransform());
        for (size_t k = 0; k < holeIndices.size(); ++k) {
            // k is the slot the piece starts in and i the hole it belongs to; they need not match.
            // Stage("A", {0, 2}) puts its second piece in slot 1 at x 0, aimed at hole 2 at x 3.
            const int i = holeIndices[k];
            auto* slot = engine::SceneObject::Create("Slot" + std::to_string(k), dragable->GetTransform());
            slot->GetTransform()->SetLocalPosition({HoleX(int(k)), -3, 0});
            auto* piece = engine::SceneObject::Create(name + "Piece" + std::to_string(k), slot->GetTransform());
            // Exists so that a test can see it removed when the piece snaps into its hole.
            engine::SceneObject::Create("Decoration", piece->GetTransform());
            auto* collider = piece->AddComponent<engine::BoxCollider2D>();
            collider->SetSize({1, 1});
            // Collider and dragger both start disabled, so that a piece can be dragged only once
            // the game enables it. The slide-in test takes the dragger's enabling as the end of
            // the slide.
            collider->SetEnabled(false);
            AddDistanceDragParts(*context, piece);
            auto* dragger = context->Add<DraggerWithTarget>(piece);
            dragger->handlerBlueprint = blueprint;
            dragger->target = holeOf[size_t(i)];
            dragger->SetEnabled(false);
            auto* activator = context->Add<FindMatchElementActivator>(piece);
            // One clip keeps the start-up report about missing compliments out of the other tests;
            // the test of that report clears this list.
            activator->compliments = {Clip("compliment", 0.1f)};
            activator->finalSibling = 0;
            engine::SceneObject::Create("Place" + std::to_string(k), stat->GetTransform());
        }
        GamePair made;
        made.parent = root->GetTransform();
        return made;
    }
    void Groups(std::vector<std::vector<GamePair>> groups) { AppendGroups(pair->groups, std::move(groups)); }

    static engine::Vector2 ScreenOf(engine::Vector3 world) { return WorldScreenPoint(world); }
    // Drags the piece in slot `k` of the stage on screen onto hole `i`.
    void DropOn(int k, int i)
    {
        // DropOn(1, 2) drags from (0, -3) to (3, 3). The call only sets the drag up; the 12 frames
        // after it play it, so on return the drop has already been handled for some frames.
        engine::InputSimulator::Drag(ScreenOf({HoleX(k), -3, 0}), ScreenOf({HoleX(i), 3, 0}), 6);
        Step(12);
    }
    engine::Transform* PieceAt(int k) const
    {
        // Null before a stage has been placed. Afterwards the stage on screen is the holder's
        // first child.
        if (objects->ChildCount() == 0) return nullptr;
        auto* slot = objects->GetChild(0)->GetChild(k);
        // A right drop moves the piece under its hole and leaves the slot empty, so this turns
        // null. A test that needs the piece afterwards must take its pointer before the drop.
        return slot->ChildCount() > 0 ? slot->GetChild(0) : nullptr;
    }
    // Runs the game until its first stage has every piece in place.
    GameLogic* StartGame()
    {
        auto* runner = Runner({step});
        Start(runner);
        // 60 frames for the step's first second, then 150 for the pauses and slides, so that the
        // pieces can be dragged on return.
        Step(60 + 150);
        return runner;
    }
    std::string Playing() const
    {
        auto entry = character->GetComponent<engine::SkeletonGraphic>()->GetAnimationState()->GetCurrent(0);
        return entry ? entry->Animation()->Name() : "";
    }

    FindMatchHandler* blueprint = nullptr;
    engine::Transform* objects = nullptr;
    engine::Transform* holes = nullptr;
    engine::SceneObject* character = nullptr;
    DynamicAnimationController* animations = nullptr;
    RecordingAttachments* attachments = nullptr;
    // Indexed like HoleX(): holeOf[2] is the hole at x 3.
    std::vector<engine::Transform*> holeOf;
    FindMatchGamePair* pair = nullptr;
    FindMatchLogic* step = nullptr;
};

TEST_F(DragGameTest, PiecesSlideInAfterTheCharactersAndBecomeDraggableAfterTheirSlide)
{
    Groups({{Stage("A", {0, 1})}});
    pair->delayBeforePuzzles = 500;
    Start(Runner({step}));
    Step(60 + 2); // the step's first second, then the stage is placed
    // Takes back the two extra frames, so start is the frame in which the first second ended and
    // the stage was due.
    const int start = Frame() - 2;
    ASSERT_NE(PieceAt(0), nullptr);
    // The piece waits 500 above its slot; a local position of zero means it has arrived.
    EXPECT_EQ(PieceAt(0)->LocalPosition(), engine::Vector3(0, 500, 0));
    EXPECT_THAT(attachments->calls, ElementsAre("+stage0"));
    EXPECT_EQ(Playing(), "tap") << "the appearance, with the rest queued";
    EXPECT_TRUE(log->Contains("Init FindMatchLogic"));
    // One hint target per piece still to be placed; a right drop takes its piece off the list.
    EXPECT_EQ(context->hints.Targets().size(), 2u);
    auto draggable = [&](int k) { return PieceAt(k)->GetSceneObject()->GetComponent<DraggerWithTarget>()->Enabled(); };
    // Now 32 frames after start, still short of the 6 + 30 = 36 at which the slide may begin, so
    // the piece must not have moved.
    Step(30); // 100 ms after the character, then 500 ms before the pieces
    EXPECT_EQ(PieceAt(0)->LocalPosition(), engine::Vector3(0, 500, 0));
    int first = -1, second = -1;
    for (int i = 0; i < 60; ++i) {
        Step(1);
        if (first < 0 && draggable(0)) {
            first = Frame();
            // Checked in the very frame the dragger is enabled: a piece that could be grabbed
            // while still sliding would fail here.
            EXPECT_NEAR(PieceAt(0)->LocalPosition().y, 0.0f, 1e-3f);
        }
        if (second < 0 && draggable(1)) second = Frame();
    }
    // 54 frames in all: 6 for the 100 ms pause, 30 for the 500 ms delay and 18 for the slide.
    EXPECT_NEAR(first - start, 6 + 30 + 18, 2) << "after the character's pause, the delay and a 0.3 s slide";
    EXPECT_NEAR(second - first, 6, 1) << "the second piece follows 100 ms later";
}

TEST_F(DragGameTest, ARightDropSnapsThePieceIntoItsHoleAndTheGameEndsAfterTheLastStage)
{
    Groups({{Stage("A", {0, 2}), Stage("B", {1})}});
    StartGame();
    // Taken before the drop, because PieceAt(0) finds an empty slot afterwards.
    engine::Transform* first = PieceAt(0);
    DropOn(0, 0);
    EXPECT_EQ(pair->RightDrops(), 1);
    EXPECT_EQ(first->Parent(), holeOf[0]) << "the piece stays in its hole";
    EXPECT_EQ(first->GetSceneObject()->GetComponent<DraggerWithTarget>(), nullptr);
    EXPECT_EQ(first->GetSceneObject()->GetComponent<FindMatchElementActivator>(), nullptr);
    EXPECT_EQ(first->ChildCount(), 0) << "decoration and handler copy are gone";
    // Lets the snap finish before scale and position are compared with their resting values.
    Step(40);
    EXPECT_NEAR(first->LocalScale().x, 0.35f, 1e-3f);
    EXPECT_NEAR(first->LocalPosition().y, -100.0f, 1e-2f);
    EXPECT_EQ(context->hints.Targets().size(), 1u);

    DropOn(1, 2);
    EXPECT_TRUE(pair->InInteraction()) << "the stage end runs";
    // The stage end takes 60 + 12 frames, and 5 more give some slack. The exact list shows that
    // stage 0 was hidden before stage 1 appeared.
    Step(60 + 12 + 5);
    EXPECT_THAT(attachments->calls, ElementsAre("+stage0", "-stage0", "+stage1")) << "the next stage opens at once";
    EXPECT_EQ(pair->CurrentPair(), 1);
    Step(60 + 100);

    // Not DropOn(), whose 12 frames would pass unwatched: the loop below needs the exact frame in
    // which the drop is taken.
    engine::InputSimulator::Drag(ScreenOf({HoleX(0), -3, 0}), ScreenOf({HoleX(1), 3, 0}), 6);
    int dropped = -1;
    for (int i = 0; i < 90; ++i) {
        Step(1);
        // InInteraction() turns true when the stage's last piece lands, so its first true frame
        // marks the drop.
        if (dropped < 0 && pair->InInteraction()) dropped = Frame();
    }
    EXPECT_EQ(hub->Count("finish"), 1);
    // 1 s, the holes close, 0.2 s: the level ends 72 frames after the drop.
    EXPECT_NEAR(hub->FrameOf("finish") - dropped, 72, 1);
    EXPECT_EQ(log->Count("GameComplete"), 1);
}

TEST_F(DragGameTest, TheCharacterReactsWithItsThreeEntriesInTurn)
{
    // The second piece stays out of its hole, so the stage remains open and its end can't disturb
    // the reaction.
    Groups({{Stage("A", {0, 1})}});
    StartGame();
    DropOn(0, 0);
    EXPECT_EQ(Playing(), "tap");
    Step(30);
    EXPECT_EQ(Playing(), "intro");
    Step(120);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(DragGameTest, StageIndicesRestartInEveryGroup)
{
    auto* queue = engine::SceneObject::Create("PlayerHelp");
    context->Add<PlayerHelp>(queue);
    auto task0 = Clip("task0", 0.2f), task1 = Clip("task1", 0.2f);
    pair->tasksStart = {task0, task1};
    // Two groups with one stage each, unlike one group with two stages, where the second would get
    // index 1.
    Groups({{Stage("A", {0})}, {Stage("B", {1})}});
    StartGame();
    DropOn(0, 0);
    Step(150 + 210);
    // The last entry is "+stage0" and not "+stage1": the graphic is chosen by the index inside the
    // group. The task voice below follows the same index, so task0 is heard again.
    EXPECT_THAT(attachments->calls, ElementsAre("+stage0", "-stage0", "+stage0"));
    EXPECT_EQ(pair->CurrentGroup(), 1);
    EXPECT_EQ(context->voice.lastClip.lock(), task0);
}

struct RepeatCase {
    const char* name;
    bool onlyFirstTaskSave;
    // An index into the test's task list.
    int repeated; // the task of this stage is the repeat voice in stage 1
};

class RepeatVoiceTest : public DragGameTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatVoiceTest, LaterTasksAreRememberedUnlessOnlyTheFirstIs)
{
    context->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
    // Kept in a local list because the check at the end compares clip pointers, not names.
    std::vector<engine::AudioClipPtr> tasks = {Clip("task0", 0.2f), Clip("task1", 0.2f)};
    pair->tasksStart = tasks;
    pair->onlyFirstTaskSave = GetParam().onlyFirstTaskSave;
    Groups({{Stage("A", {0}), Stage("B", {1})}});
    StartGame();
    DropOn(0, 0);
    Step(150 + 60);
    EXPECT_EQ(pair->CurrentPair(), 1);
    EXPECT_EQ(context->voice.lastClip.lock(), tasks[size_t(GetParam().repeated)]);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Tasks, RepeatVoiceTest,
                         ::testing::Values(RepeatCase{"EveryTask", false, 1}, RepeatCase{"OnlyTheFirst", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragGameTest, AForcedPieceEndsItsStageAndIsIgnoredWhenItsCountAlreadyDid)
{
    auto first = Stage("A", {0, 1});
    auto second = Stage("B", {2});
    auto third = Stage("C", {0});
    // The chain runs through Dragable, slot 0 and its piece. It has to be used before the game
    // starts, while the stage root still holds its pieces.
    first.parent->GetChild(0)->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<FindMatchElementActivator>()
        ->useForceNext = true;
    second.parent->GetChild(0)->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<FindMatchElementActivator>()
        ->useForceNext = true;
    Groups({{first, second, third}});
    StartGame();
    // One right drop of two would normally leave the stage open; only useForceNext on this piece
    // moves the game on.
    DropOn(0, 0);
    Step(90);
    EXPECT_EQ(pair->CurrentPair(), 1) << "the other piece is still outside its hole";
    Step(150);
    // The stage has one piece, so the count reaches 1 of 1 and the same piece also asks for a
    // forced advance. Were both obeyed, the game would run past stage C; the third stage is there
    // to make that visible.
    DropOn(0, 2); // its own count completes the stage first; the forced advance is ignored
    Step(90);
    EXPECT_EQ(pair->CurrentPair(), 2);
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(DragGameTest, DropsElsewhereLeaveTheCountAndThePiece)
{
    Groups({{Stage("A", {0, 1})}});
    StartGame();
    // The stage's pieces belong to holes 0 and 1, so hole 2 has no owner here.
    DropOn(0, 2); // an empty hole of the character: not this piece's
    Step(60);
    EXPECT_EQ(pair->RightDrops(), 0);
    // A world y of -3 is the slot's own height: the piece has gone back. Its activator is still
    // there too, whereas a right drop removes it.
    EXPECT_NEAR(PieceAt(0)->Position().y, -3.0f, 1e-2f);
    EXPECT_NE(PieceAt(0)->GetSceneObject()->GetComponent<FindMatchElementActivator>(), nullptr);
}

TEST_F(DragGameTest, APieceWithoutComplimentsIsReportedAtTheStartAndSnapsSilently)
{
    auto stage = Stage("A", {0});
    stage.parent->GetChild(0)->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<FindMatchElementActivator>()
        ->compliments.clear();
    Groups({{stage}});
    StartGame();
    EXPECT_TRUE(log->Contains("has no compliments"));
    DropOn(0, 0);
    // More than the 72 frames from the last drop to the finish, so a missing compliment is shown
    // not to hold up the end of the level.
    Step(80);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::FindAMatch::test
