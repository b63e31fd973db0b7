// The four-station pony quest on a scene made in code: its eight task voices and their help steps,
// the pony's four arrivals, and the first station's two items.
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Stations.h"

#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/GameController.h"
#include "GameContents/kits/quests/HelpController.h"
#include "GameContents/kits/quests/Megafon.h"
#include "GameContents/kits/quests/PonyController.h"
#include "GameContents/kits/quests/tests/StationTest.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <gmock/gmock.h>

#include <memory>

namespace GameContents::MirrowenCompany_quest_3610ba89::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the tests below a log of the quest's static events and small builders for pieces and
// holes. A test builds a few objects, steps once so they can start, raises the event that opens a
// station, then drags, drops or presses and compares both the positions and the order of labels
// from Heard. Time passes only through stepped frames, 60 to a second, so waits are written as
// frame counts slightly above the duration under test.
class FourQuestsTest : public Quests::test::ModuleStationTest<Events> {
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // Ties each event to a short label. Heard hands over the labels in the order they were
        // raised since its last call and empties the log, which is why a bare Heard() in a test
        // throws away the noise of the setup. An event without a label here can fire without any
        // expectation seeing it.
        Watch({{&Events::OnHelpReset, "reset"}, {&Events::OnHelpStart, "start"}, {&Events::OnHelpStop, "stop"},
               {&Events::OnHelpQuest1_1, "h11"}, {&Events::OnHelpQuest1_2, "h12"}, {&Events::OnHelpQuest2_1, "h21"},
               {&Events::OnHelpQuest3_1, "h31"}, {&Events::OnHelpQuest3_2, "h32"}, {&Events::OnHelpQuest4_1, "h41"},
               {&Events::OnHelpQuest4_2, "h42"}, {&Events::OnHelpQuest4_3, "h43"},
               {&Events::OnItem_1_Quest_1_Done, "item1"}, {&Events::OnQuest_1_Finish, "quest1"},
               {&Events::OnQuest_2_Start, "q2"}, {&Events::OnTask_2, "t2"}, {&Events::OnQuest_3_Start, "q3"},
               {&Events::OnTask_3_1, "t31"}, {&Events::OnQuest_4_Start, "q4"}, {&Events::OnTask_4_1, "t41"},
               {&Events::OnTaskFinish, "end"}, {&Events::OnScrollMove, "scroll"}, {&Events::OnHelpQuest2_2, "h22"},
               {&Events::OnHelpQuest2_3, "h23"}, {&Events::OnHole_1_Quest_2_Done, "hole12"},
               {&Events::OnHole_2_Quest_2_Start, "ready22"}, {&Events::OnQuest_2_Finish, "quest2"},
               {&Events::OnTask_3_2, "t32"}, {&Events::OnTask_3_3, "t33"}, {&Events::OnQuest_3_Finish, "quest3"},
               {&Events::OnHole_1_Quest_3_Done, "hole13"}, {&Events::OnBlock_2_Finish, "block2"},
               {&Events::OnBlock_1_Finish, "block1"}, {&Events::OnBlock_0_Finish, "block0"},
               {&Events::OnTask_4_2, "t42"}, {&Events::OnTask_4_3, "t43"}, {&Events::OnHole_4_Done, "hole4"}});
    }
    void TearDown() override
    {
        // The base teardown has to come first, since the counts below are about what is left after
        // it. The events are static and outlive a test, so a piece that kept its listener would be
        // called again during the next one. These six events have no label in Watch, so a listener
        // count is the only check on them here.
        ModuleStationTest::TearDown();
        EXPECT_EQ(Events::OnHole_1_FirstQuestDone.ListenerCount(), 0u);
        EXPECT_EQ(Events::OnHole_2_FirstQuestDone.ListenerCount(), 0u);
        EXPECT_EQ(Events::OnHole_1_Quest_2_Fin.ListenerCount(), 0u);
        EXPECT_EQ(Events::OnHole_2_Quest_2_Done.ListenerCount(), 0u);
        EXPECT_EQ(Events::OnTask_3_2_Home.ListenerCount(), 0u);
        EXPECT_EQ(Events::OnHole_4_Done_Hole.ListenerCount(), 0u);
    }

    template <class T>
    T* Piece(const std::string& name, engine::Vector3 at)
    {
        // The piece's own rect is handed over by hand because no scene data fills it in. Its
        // touches start on; a test whose piece must start shut and has an empty Start, such as the
        // second station's bridges, calls TakesNot as well.
        auto* rect = Rect(name, nullptr, at);
        auto* piece = GroupedPiece<T>(rect, true);
        piece->rectTransform = rect;
        return piece;
    }
    template <class H>
    H* Hole(const std::string& name, engine::Vector3 at, bool open)
    {
        // `open` is the starting state of the hole's touches. It matters because a hole derived
        // from `Hole` with a group ignores drops while they are off, so a test that passes false
        // also checks that the station opens the hole in time.
        return OverGroup<H>(Rect(name, nullptr, at), open);
    }
    static void TakesNot(engine::Component* c) { c->GetSceneObject()->GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }
    static float Y(engine::Component* c) { return c->GetTransform()->Position().y; }
    static float X(engine::Component* c) { return c->GetTransform()->Position().x; }
    // Calls the handler directly, with no pointer and no hit test, so it reaches a hole whose
    // touches are already off. That is what a check for a second drop needs.
    static void Drop(engine::IDropHandler* hole)
    {
        engine::PointerEventData data(nullptr);
        hole->OnDrop(data);
    }
    static void PointerDown(engine::IPointerDownHandler* h)
    {
        engine::PointerEventData data(nullptr);
        h->OnPointerDown(data);
    }
};

TEST_F(FourQuestsTest, EightVoicesEachCutTheSourceFromTheThirdAndRunTheirHelpStepAfterTheirLength)
{
    // The voice object stays inactive until its clips are set, because switching it on starts the
    // first voice.
    auto* game = InactiveVoice(Profile());
    auto* voiceObj = game->GetSceneObject();
    // 1000 samples at 1000 a second make each voice one second long, so the 62 frames stepped
    // below are just enough to outlast it and reach its help step.
    for (auto* clip : {&game->task_1_1, &game->task_2_1, &game->task_3_1, &game->task_3_2, &game->task_3_3,
                       &game->task_4_1, &game->task_4_2, &game->task_4_3})
        *clip = engine::AudioClip::Create("voice", 1000, 1, 1000);
    voiceObj->SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "h11")) << "the first help step comes with the first voice";
    EXPECT_EQ(game->check, 0);

    struct Case {
        Registration<>* task;
        int track;
        std::vector<std::string> help;
    };
    // Tracks follow the order of the clips above, counted from 0, with the first voice as track 0.
    // Track 4 resets and starts help but has no hint step of its own.
    const Case cases[] = {{&Events::OnTask_2, 1, {"reset", "start", "h21"}},
                          {&Events::OnTask_3_1, 2, {"reset", "start", "h31"}},
                          {&Events::OnTask_3_2, 3, {"reset", "start", "h32"}},
                          {&Events::OnTask_3_3, 4, {"reset", "start"}},
                          {&Events::OnTask_4_1, 5, {"reset", "start", "h41"}},
                          {&Events::OnTask_4_2, 6, {"reset", "start", "h42"}},
                          {&Events::OnTask_4_3, 7, {"reset", "start", "h43"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        // A switched-off source: the first two voices stay silent, the later ones switch it on.
        game->StopSound();
        c.task->Invoke();
        // Drops the labels raised at the moment of the task itself, so that the later comparison
        // holds only what comes once the voice has run out.
        Heard();
        EXPECT_EQ(game->check, c.track);
        EXPECT_EQ(game->audioSource->IsActiveAndEnabled(), c.track >= 2);
        Step(62);
        EXPECT_EQ(Heard(), c.help);
    }
    // The repeat press replays the last voice.
    Events::OnRepitButton.Invoke();
    // The press stops help at once and leaves the track at 7; the same help step as before follows
    // only after the replayed second.
    EXPECT_THAT(Heard(), ElementsAre("stop"));
    EXPECT_EQ(game->check, 7);
    Step(62);
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "h43"));
}

TEST_F(FourQuestsTest, TheFourArrivalsOpenTheStationsInTurnAndTheFourthEndsTheGame)
{
    auto* ponyObj = engine::SceneObject::Create("Pony");
    ponyObj->AddComponent<engine::AudioSource>();
    engine::SceneObject::Create("Steps", ponyObj->GetTransform())->AddComponent<engine::AudioSource>();
    auto* walkerObj = engine::SceneObject::Create("Walker");
    // Kept inactive while the pony and its start position are assigned, so the controller does not
    // wake without them.
    walkerObj->SetActive(false);
    auto* pony = walkerObj->AddComponent<Quests::PonyController>(Profile());
    pony->pony = ponyObj->GetTransform();
    pony->startPos = walkerObj->GetTransform();
    walkerObj->SetActive(true);
    Step();
    // Each CheckQuest call stands for one arrival and moves the counter on by one. The fifth call
    // finds no station left: it still starts help and still counts, which is why the counter ends
    // at 5 and not at 4.
    const std::vector<std::vector<std::string>> arrivals = {
        {"start", "q2", "t2"}, {"start", "q3", "t31"}, {"start", "stop", "q4", "t41"}, {"start", "end"}, {"start"}};
    for (const auto& expected : arrivals) {
        pony->CheckQuest();
        EXPECT_EQ(Heard(), expected);
    }
    EXPECT_EQ(pony->check, 5);
    // The last bridge in its hole walks the pony on, as the quests' ends do.
    Events::OnHole_4_Done.Invoke();
    // The scroll label comes within the first walk's time, so the wait is taken from the
    // controller's own firstSpeed, in seconds, plus a tenth to spare.
    Step(int((pony->firstSpeed + 0.1f) * 60));
    EXPECT_THAT(Heard(), ElementsAre("hole4", "scroll"));
}

TEST_F(FourQuestsTest, TheFirstItemBobsReturnsWhenUnplacedAndFreesTheSecondOnce)
{
    // `distance` is the height the item comes to rest at, not the length of its way: from 6 with
    // distance 1 it stops at 1. At a speed of 0.5 the way takes half a second, 30 frames, hence
    // the 31 stepped below.
    auto* item1 = Piece<Item_1_Quest_1>("Item1", {0, 6, 0});
    item1->distance = 1;
    item1->speed = 0.5f;
    auto* item2 = Piece<Item_2_Quest_1>("Item2", {3, 6, 0});
    item2->distance = 2;
    item2->speed = 0.5f;
    auto* hole1 = Rect("Hole1", nullptr, {0, -3, 0})->GetSceneObject()->AddComponent<HoleQuest_11>();
    auto* hole2 = Rect("Hole2", nullptr, {3, -3, 0})->GetSceneObject()->AddComponent<HoleQuest_12>();
    Step();
    EXPECT_FALSE(Takes(item1));
    EXPECT_FALSE(Takes(item2));
    Events::OnQuest_1_Start.Invoke();
    Step(31);
    // The tolerance is wider than the second item's because the first one starts to bob as soon as
    // it is down, while the second stands still.
    EXPECT_NEAR(Y(item1), 1, 0.02f);
    EXPECT_NEAR(Y(item2), 2, 1e-4);
    Step(15);
    EXPECT_GT(Y(item1), 1.02f) << "bobbing above its rest height";
    Events::OnTask_1.Invoke();
    EXPECT_TRUE(Takes(item1));
    EXPECT_FALSE(Takes(item2));
    Heard();

    Drag(item1, {{0, -1}, {0, -1}});
    // The reset comes from the start of the drag and the hint from its end, as the item was not
    // placed.
    EXPECT_THAT(Heard(), ElementsAre("reset", "h11"));
    EXPECT_TRUE(Takes(item1));
    Step(31);
    EXPECT_NEAR(Y(item1), 1, 0.02f) << "down again";
    Step(15);
    EXPECT_GT(Y(item1), 1.02f) << "and bobbing again";

    // Let go over the other hole, the first item slides back and the second stays where it is.
    Drag(item1, {{0, -1}}, hole2);
    EXPECT_THAT(Heard(), ElementsAre("reset", "h11"));
    EXPECT_NE(item1->GetTransform()->Parent(), hole2->GetTransform());
    Step(31);
    EXPECT_NEAR(Y(item1), 1, 0.02f) << "back at its rest height";
    EXPECT_NEAR(Y(item2), 2, 1e-4) << "the second item is not placed for it";
    Step(15);

    Drag(item1, {{0, -2}}, hole1);
    // The drop reaches the hole before the drag's end reaches the item. By then the item is
    // already finished, so its end of drag does not ask for h11 again; both h12 labels belong to
    // the second item's turn.
    EXPECT_THAT(Heard(), ElementsAre("reset", "item1", "h12", "stop", "start", "h12")) << "no hint after the drop";
    hole1->OnDrop(*std::make_unique<engine::PointerEventData>(nullptr));
    EXPECT_THAT(Heard(), IsEmpty()) << "placed once";
    // 20 frames cover the docking time of 0.3 seconds, which is 18 frames.
    Step(20);
    EXPECT_NEAR(Y(item1), -3, 1e-4);
    EXPECT_FALSE(Takes(item1));
    EXPECT_TRUE(Takes(item2));

    Drag(item2, {{0, -1}}, hole2);
    EXPECT_THAT(Heard(), ElementsAre("reset", "quest1", "stop"));
    EXPECT_EQ(item2->GetTransform()->Parent(), hole2->GetTransform()) << "the second hole keeps what it took";
    Step(20);
    EXPECT_NEAR(Y(item2), -3, 1e-4);
    EXPECT_FALSE(Takes(item2));
}

TEST_F(FourQuestsTest, TheSecondStationsBridgesLandInTurnAndTheSecondOnlyMovesOnceTurned)
{
    auto* pairObj = engine::SceneObject::Create("Pair");
    auto* pair = pairObj->AddComponent<SecondQuest>();
    auto* b1 = Piece<Bridge_1_Quest_2>("Bridge1", {0, 6, 0});
    b1->_lock1 = b1->rectTransform;
    TakesNot(b1);
    auto* b2 = Piece<Bridge_2_Quest_2>("Bridge2", {3, 6, 0});
    b2->_lock2 = b2->rectTransform;
    TakesNot(b2);
    // The first bridge docks at the parent of its hole, so parent and hole get different
    // positions; landing at -2 proves which of them was used.
    auto* holeParent = Rect("Gap1", nullptr, {0, -2, 0});
    auto* hole1 = Rect("Hole1", holeParent, {0, -1, 0})->GetSceneObject()->AddComponent<Hole_1_Quest_2>();
    auto* hole2 = Hole<Hole_2_Quest_2>("Hole2", {3, -3, 0}, false);
    b2->hole_2 = hole2;
    pair->_lock1 = b1->rectTransform;
    pair->_lock2 = b2->rectTransform;
    // The two heights are crossed: the first bridge, `_lock1`, comes to rest at `distance2`, here
    // 1, and the second at `distance`, here 2. They come down one after the other, half a second
    // each, so the first checks are made after 31 frames and the rest after 62.
    pair->distance = 2;
    pair->distance2 = 1;
    pair->speed = 0.5f;
    Step();
    EXPECT_EQ(SecondQuest::instance, pair);

    Events::OnQuest_2_Start.Invoke();
    Step(31);
    EXPECT_NEAR(Y(b1), 1, 0.02f);
    EXPECT_FALSE(Takes(b1)) << "free once the second bridge is down too";
    Step(31);
    EXPECT_NEAR(Y(b2), 2, 1e-4);
    EXPECT_TRUE(Takes(b1));
    Heard();

    // Up to world height 2.05 and no further; the release brings both down again.
    DragRepeated(b1, {0, 0.5f}, 6);
    EXPECT_NEAR(Y(b1), 2.5f, 0.3f);
    EXPECT_LT(Y(b1), 2.6f) << "frozen above the top";
    EXPECT_THAT(Heard(), ElementsAre("stop", "h21"));
    Step(31);
    EXPECT_NEAR(Y(b1), 1, 0.02f);

    Drag(b1, {{0, -1}}, hole1);
    EXPECT_THAT(Heard(), ElementsAre("stop", "hole12", "ready22", "h22", "reset"));
    EXPECT_NEAR(Y(b1), -2, 1e-4) << "at the hole's parent";
    EXPECT_TRUE(Takes(b2));

    // Not yet turned: no move, but the release still asks for its hint.
    const float before = Y(b2);
    // Drag raises no press on the piece, so the bridge has not begun its turn and the movement is
    // ignored.
    Drag(b2, {{0, -1}});
    EXPECT_NEAR(Y(b2), before, 1e-4);
    EXPECT_THAT(Heard(), ElementsAre("h23"));
    PointerDown(b2);
    EXPECT_THAT(Heard(), ElementsAre("reset", "h23"));
    // Touches are off during the turn. The second press is sent straight to the handler, past that
    // guard, so it checks that the bridge itself refuses to turn twice.
    EXPECT_FALSE(Takes(b2));
    PointerDown(b2);
    EXPECT_THAT(Heard(), IsEmpty()) << "turned once";
    // The turn takes one second; only then are the bridge draggable and its hole open.
    Step(62);
    EXPECT_TRUE(b2->rotate);
    EXPECT_TRUE(Takes(b2));
    EXPECT_TRUE(Takes(hole2));
    Drag(b2, {{0, -1}}, hole2);
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop", "quest2"));
    EXPECT_TRUE(b2->finish);
    EXPECT_FALSE(Takes(b2));
}

TEST_F(FourQuestsTest, TheThirdStationsPiecesOpenTheCarWhoseKeyTurnsThreeTimesAfterEachClip)
{
    auto* first = Piece<BridgeQuest_3>("Piece3", {0, 0, 0});
    first->_lock1 = first->rectTransform;
    auto* hole = Hole<HoleQuest_3>("Hole3", {0, 3, 0}, false);
    auto* second = Piece<Bridge_1_Quest_3>("Piece13", {3, 0, 0});
    second->_lock1 = second->rectTransform;
    TakesNot(second);
    auto* hole13 = Hole<Hole_1_Quest_3>("Hole13", {3, 3, 0}, false);
    auto* carObj = engine::SceneObject::Create("Car");
    auto* car = carObj->AddComponent<Car_Quest_3>();
    car->key = engine::SceneObject::Create("Key")->AddComponent<engine::Button>();
    car->keyCar = engine::SceneObject::Create("KeyCar")->AddComponent<engine::Button>();
    Step();
    EXPECT_FALSE(car->key->Interactable());
    EXPECT_FALSE(car->keyCar->Interactable());

    Events::OnTask_3_1.Invoke();
    EXPECT_TRUE(Takes(first));
    EXPECT_TRUE(Takes(hole));
    Heard();
    // The limit is the rest height plus 0.25. Steps of 0.1 from 0 reach 0.1, 0.2 and 0.3, where
    // the piece freezes, since 0.2 was still under the limit.
    DragRepeated(first, {0, 0.1f}, 5);
    EXPECT_LT(Y(first), 0.36f) << "no more than a little above its rest";
    EXPECT_THAT(Heard(), ElementsAre("reset", "h31"));
    Step(62);
    EXPECT_NEAR(Y(first), 0, 1e-4);
    EXPECT_TRUE(Takes(second)) << "the first piece's hint lets the second be dragged";

    Drag(first, {{0, 0.1f}}, hole);
    // One drop raises the next task, shuts the first hole and makes the cloud's key pressable, so
    // the car can be reached before the second piece is placed.
    EXPECT_THAT(Heard(), ElementsAre("reset", "t32", "reset"));
    EXPECT_FALSE(Takes(hole));
    EXPECT_TRUE(car->key->Interactable());
    Step(15);
    EXPECT_NEAR(Y(first), 3, 1e-4);

    // No voice runs in this scene, so the help step that would follow the task's voice is raised
    // by hand before the second piece is dropped.
    Events::OnHelpQuest3_2.Invoke();
    Heard();
    Drag(second, {{0, 0.1f}}, hole13);
    EXPECT_THAT(Heard(), ElementsAre("reset", "hole13", "stop", "h32"));
    EXPECT_EQ(second->GetTransform()->Parent(), hole13->GetTransform());
    // Landed: a touch still sounds and asks for the hint, but does not move it.
    Drag(second, {{0, 1}});
    EXPECT_THAT(Heard(), ElementsAre("reset", "h32"));
    EXPECT_NEAR(second->GetTransform()->LocalPosition().y, 0, 1e-4);

    car->KeyClickCloud();
    EXPECT_THAT(Heard(), ElementsAre("t33"));
    EXPECT_FALSE(car->key->Interactable());
    // No rig is assigned and no frame is stepped inside the loop, so the key has to be ready again
    // straight after each of the first two turns.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(car->keyCar->Interactable()) << i;
        car->KeyClickCar();
    }
    EXPECT_EQ(car->turn, 0);
    EXPECT_FALSE(car->keyCar->Interactable()) << "never again after the third";
    EXPECT_THAT(Heard(), ElementsAre("stop"));
    // The car leaves 0.7 seconds after the last turn, which is 42 frames, with two to spare. It
    // then covers 70 units in 10 seconds, so one more second is plenty to pass 1.
    Step(int(0.7f * 60) + 2);
    EXPECT_THAT(Heard(), ElementsAre("quest3", "stop"));
    Step(60);
    EXPECT_GT(X(car), 1.0f) << "driving away";
}

TEST_F(FourQuestsTest, TheFourthStationsBlocksGoHomeInTurnThenTheBeeAndTheLastBridge)
{
    auto* b2 = Piece<Block_2>("Block2", {0, 1, 0});
    auto* b1 = Piece<Block_1>("Block1", {0, 0, 0});
    auto* b0 = Piece<Block>("Block0", {0, -1, 0});
    for (BlockBase* b : {static_cast<BlockBase*>(b2), static_cast<BlockBase*>(b1), static_cast<BlockBase*>(b0)}) {
        // With these values a block may go about 0.5 to the left before it freezes and has to go
        // about 2 to the right to be home.
        b->stop = 0.5f;
        b->finishPoint = 2;
    }
    auto* bridge = Piece<Bridge_Quest_4>("Bridge4", {4, 5, 0});
    bridge->_lock1 = bridge->rectTransform;
    // This bridge has an empty Start and reads its rest height as a field, unlike the third
    // station's pieces, so the test must set it. The bridge comes down from 5 to this height.
    bridge->pos = 1;
    auto* hole = Hole<Hole_Quest_4>("Hole4", {4, -2, 0}, false);
    Step();
    Events::OnQuest_4_Start.Invoke();
    Events::OnTask_4_1.Invoke();
    EXPECT_TRUE(Takes(b2));
    EXPECT_FALSE(Takes(b1));
    Heard();

    // Left only a little, then back to just left of where it was let go.
    DragRepeated(b2, {-0.3f, 0}, 4);
    EXPECT_NEAR(X(b2), -0.6f, 1e-4) << "frozen once past its stop";
    EXPECT_THAT(Heard(), ElementsAre("reset", "h41"));
    Step(62);
    EXPECT_NEAR(X(b2), -0.25f, 1e-4);

    DragRepeated(b2, {0.5f, 0}, 6);
    // Each block's role decides what it raises on getting home and which event frees it: the first
    // to go frees the middle one, and the last raises the bee's task.
    EXPECT_THAT(Heard(), ElementsAre("reset", "block2", "h41"));
    EXPECT_TRUE(b2->finish);
    EXPECT_TRUE(Takes(b1));
    DragRepeated(b1, {0.5f, 0}, 5);
    EXPECT_THAT(Heard(), ElementsAre("reset", "block1"));
    // Two steps add up to 0.6, well short of 2, so the release sends the block back over one
    // second.
    DragRepeated(b0, {0.3f, 0}, 2);
    Step(62);
    EXPECT_NEAR(X(b0), 0, 1e-4) << "the last block goes back to where it was let go";
    Heard();
    DragRepeated(b0, {0.5f, 0}, 5);
    EXPECT_THAT(Heard(), ElementsAre("reset", "block0", "t42"));
    Step(5);
    EXPECT_GT(X(b0), 2.0f) << "on its way off";
    EXPECT_NEAR(Y(bridge), 1, 0.02f) << "the last bridge came down with the station's start";

    Events::OnTask_4_3.Invoke();
    EXPECT_TRUE(Takes(bridge));
    EXPECT_TRUE(Takes(hole));
    Heard();
    Drag(bridge, {{0, -1}}, hole);
    EXPECT_THAT(Heard(), ElementsAre("reset", "hole4", "stop", "stop"));
    // Calls the hole directly, so the bridge's own state cannot hide a second round of events; the
    // hole has to remember that it was used.
    Drop(hole);
    EXPECT_THAT(Heard(), IsEmpty()) << "one drop ends the station";
    Step(15);
    EXPECT_NEAR(Y(bridge), -2, 1e-4);
}

TEST_F(FourQuestsTest, TheBeeFliesToItsPlaceAndTakesOneTapOnceTheLastBlockIsHome)
{
    auto* bee = Bee(Rect("Bee", nullptr, {6, 4, 0}), Profile(), false);
    Step();
    Events::OnQuest_4_Start.Invoke();
    // The flight takes two seconds, and its end point comes from the profile, not from where the
    // bee starts. Arriving does not make the bee pressable; that waits for the last block.
    Step(int(2.0f * 60) + 2);
    EXPECT_NEAR(X(bee), -1.5f, 1e-4);
    EXPECT_NEAR(Y(bee), -1.8f, 1e-4);
    EXPECT_FALSE(Takes(bee));
    Events::OnBlock_0_Finish.Invoke();
    EXPECT_TRUE(Takes(bee));
    Heard();
    PointerDown(bee);
    EXPECT_THAT(Heard(), ElementsAre("t43", "stop"));
    EXPECT_FALSE(Takes(bee));
    PointerDown(bee);
    EXPECT_THAT(Heard(), IsEmpty()) << "out once";
}

// The bee goes out as the finger comes down on it, before any release.
TEST_F(FourQuestsTest, TheBeeGoesOutAtTheFingersPress)
{
    // Uses a real canvas and simulated touches where the test above calls the handler directly, so
    // the path from the screen to the bee is covered too.
    auto* canvas = engine::test::OverlayCanvasWithEvents();
    auto* rect = engine::test::UiRect("Bee", canvas, {0, 0});
    rect->GetSceneObject()->AddComponent<engine::Image>();
    auto* bee = Bee(rect, Profile(), false);
    Step();
    Events::OnBlock_0_Finish.Invoke();
    Heard();
    engine::InputSimulator::TouchDown(0, engine::test::ScreenPointOf(bee));
    // The simulated touch is handled in the next frame, so the labels are read after a step and
    // before the finger is lifted.
    Step();
    EXPECT_THAT(Heard(), ElementsAre("t43", "stop"));
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_THAT(Heard(), IsEmpty()) << "the release adds nothing";
}

class FourQuestsHelpTest : public FourQuestsTest {
protected:
    void MakeHelp()
    {
        // The controller stays inactive until it has its finger, and the finger starts hidden so
        // that its being active means a hint is showing.
        auto* obj = engine::SceneObject::Create("Help");
        obj->SetActive(false);
        help = obj->AddComponent<Quests::HelpController>(Profile());
        finger = engine::SceneObject::Create("Finger");
        finger->SetActive(false);
        help->sliderFinger = finger;
        obj->SetActive(true);
        Step();
    }
    engine::Vector3 At() const { return finger->GetTransform()->Position(); }

    Quests::HelpController* help = nullptr;
    engine::SceneObject* finger = nullptr;
};

TEST_F(FourQuestsHelpTest, AHintShowsAtItsPlaceAfterEightIdleSecondsAndTwoWaitingHalveTheWait)
{
    MakeHelp();
    // The finger is moved to its place as soon as the hint is asked for, while still hidden, so
    // its position can be checked before the wait is over.
    Events::OnHelpQuest1_1.Invoke();
    EXPECT_NEAR(At().x, -1.5f, 1e-4);
    EXPECT_NEAR(At().y, -2, 1e-4);
    // 7.9 seconds are 474 frames, just short of the 480 that make eight seconds; the 8 frames
    // after them cross the mark.
    Step(int(7.9f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
    Step(8);
    EXPECT_TRUE(finger->ActiveSelf());
    Events::OnHelpReset.Invoke();
    EXPECT_FALSE(finger->ActiveSelf()) << "a drag begin hides it";

    // A failed drag while the hint still waits: its begin restarts the wait, its end adds a routine.
    Events::OnHelpQuest1_1.Invoke();
    Step(60);
    Events::OnHelpReset.Invoke();
    Events::OnHelpQuest1_1.Invoke();
    // Two routines take the eight seconds down in four, so the finger is out after 4.1.
    Step(int(4.1f * 60));
    EXPECT_TRUE(finger->ActiveSelf()) << "two routines count the one countdown down twice as fast";
}

TEST_F(FourQuestsHelpTest, AStopEndsTheWaitUnlessIsReturnHoldsItUntilHelpStartsAgain)
{
    MakeHelp();
    // Help21 leaves isReturn clear: a stop ends its wait for good.
    Events::OnHelpQuest2_1.Invoke();
    Events::OnHelpStop.Invoke();
    // Gives the waiting routine frames in which to notice the stop before help starts again; the
    // nine seconds after that are longer than a whole wait.
    Step(2);
    Events::OnHelpStart.Invoke();
    Step(int(9.0f * 60));
    EXPECT_FALSE(finger->ActiveSelf());

    // Help22 sets isReturn (and starts help): a stop pauses the wait, the next start resumes it.
    Events::OnHelpQuest2_2.Invoke();
    EXPECT_TRUE(help->isReturn);
    Step(int(4.0f * 60));
    Events::OnHelpStop.Invoke();
    Step(int(20.0f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
    Events::OnHelpStart.Invoke();
    // The four seconds before the stop still count: 4 and 3.9 make 7.9, so the finger stays
    // hidden, and 0.3 more passes eight. The 20 seconds in between add nothing.
    Step(int(3.9f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
    Step(int(0.3f * 60));
    EXPECT_TRUE(finger->ActiveSelf()) << "the countdown went on where it stopped";
    EXPECT_NEAR(At().x, 3, 1e-4);

    // Help23 clears it again.
    Events::OnHelpQuest2_3.Invoke();
    EXPECT_FALSE(help->isReturn);
}

TEST_F(FourQuestsHelpTest, ADoneTaskShowsNothingAndTheThirdStationsTapHintsHideAShownFinger)
{
    MakeHelp();
    // Marks the first item's task as done, so the hint asked for next runs out without showing the
    // finger.
    Events::OnItem_1_Quest_1_Done.Invoke();
    Events::OnHelpQuest1_1.Invoke();
    Step(int(8.5f * 60));
    EXPECT_FALSE(finger->ActiveSelf());

    Events::OnHelpQuest3_1.Invoke();
    Step(int(8.2f * 60));
    ASSERT_TRUE(finger->ActiveSelf());
    // With the cloud's key already tapped (its flag set), the first piece's drop starts a hint that
    // ends at once and hides the shown finger.
    Events::OnTask_3_3.Invoke();
    Events::OnTask_3_2.Invoke();
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_TRUE(help->isReturn);
    EXPECT_TRUE(help->TaskDone(kTask3_1));
    // The last bridge's hint has no flag: it shows even after the station is done.
    Events::OnHole_4_Done.Invoke();
    Events::OnHelpQuest4_3.Invoke();
    Step(int(8.2f * 60));
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_NEAR(At().y, 1.5f, 1e-4);
}

TEST_F(FourQuestsHelpTest, TheRepeatPressHidesTheFingerReplaysTheVoiceAndItsHintComesBackAfterIt)
{
    MakeHelp();
    auto* game = InactiveVoice(Profile());
    auto* voiceObj = game->GetSceneObject();
    game->task_1_1 = engine::AudioClip::Create("voice", 1000, 1, 1000);
    voiceObj->AddComponent<Quests::Megafon>(Profile());
    voiceObj->SetActive(true);
    Step();
    // The first help step comes together with the first voice, not after it, so 8.2 seconds are
    // enough without adding the voice's own second.
    Step(int(8.2f * 60));
    ASSERT_TRUE(finger->ActiveSelf()) << "the first task's hint";
    Heard();

    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_THAT(Heard(), ElementsAre("stop", "stop")) << "the press, then the replayed voice";
    EXPECT_EQ(game->check, 0);
    // On a replay the help step does wait for the voice, so the eight seconds start about 60
    // frames after the press. The finger must still be hidden after 7.8 more seconds and be out
    // 0.4 later.
    Step(62);
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "h11")) << "the help step after the voice";
    Step(int(7.8f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
    Step(int(0.4f * 60));
    EXPECT_TRUE(finger->ActiveSelf());

    // After the hub's finish the press reaches nothing here.
    GameEventManager::TriggerFinish();
    Heard();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_3610ba89::test
