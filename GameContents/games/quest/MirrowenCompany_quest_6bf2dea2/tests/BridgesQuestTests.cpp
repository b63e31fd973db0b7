// The gap-bridging pony quest on a scene made in code: the first piece, the platform pair and its
// top, the third station's bee of two touches and its pieces, the holes that open when asked, the
// pony's stops inside the stations, and the hints whose countdown a stop ends.
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Stations.h"

#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/GameController.h"
#include "GameContents/kits/quests/HelpController.h"
#include "GameContents/kits/quests/PonyController.h"
#include "GameContents/kits/quests/tests/StationTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace GameContents::MirrowenCompany_quest_6bf2dea2::test {
namespace {

using Quests::Registration;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the module's stations. Each test calls MakeStations first, then plays the part of
// the unseen sender by invoking channels, and compares the labels that Heard returns. The bare
// Heard() calls only drop what was recorded so far, so that the next comparison starts empty.
class BridgesQuestTest : public Quests::test::ModuleStationTest<Events> {
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // The expectation lists below quote these labels, and their order is the order in which
        // the channels were invoked. A channel that is not in this table can fire without any list
        // showing it.
        Watch({{&Events::OnQuestFirstFinish, "first"}, {&Events::OnQuestSecondFinish, "second"},
               {&Events::OnHelpQuest2, "hint2"}, {&Events::OnHelpQuest2_2brige, "brige"},
               {&Events::OnHelpRepit_2_2, "repit22"}, {&Events::OnHelpQuest3_2, "hint32"},
               {&Events::OnHelpQuest3_4, "hint34"}, {&Events::OnHelpReset, "reset"}, {&Events::OnHelpStart, "start"},
               {&Events::OnHelpStop, "stop"}, {&Events::OnClickBee_1, "bee1"}, {&Events::OnClickBee_2, "bee2"},
               {&Events::OnHelpQuest3_1, "hint31"}, {&Events::OnPonyStay22, "stay22"}, {&Events::OnPonyStay33, "stay33"},
               {&Events::OnHole_2_Quest_2_Start, "ready22"}, {&Events::OnHelpDragUp, "up"}, {&Events::OnScrollMove, "scroll"}});
    }
    template <class T>
    T* Piece(const std::string& name, engine::Vector3 at)
    {
        return GroupedPiece<T>(Rect(name, at), false);
    }
    template <class H>
    H* Hole(const std::string& name, engine::Vector3 at, bool opens)
    {
        auto* rect = Rect(name, at);
        // Holes made with opens begin shut, and the tests ask Takes only of those: hole22, hole13
        // and hole23. The other two, hole1 and hole12, accept a drop from the start.
        return opens ? OverGroup<H>(rect, false) : rect->GetSceneObject()->AddComponent<H>();
    }

    void MakeStations()
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Stations");
        // The root stays inactive while components are added and their fields filled in, so that
        // they wake with their references already set. Activating it earlier would wake them on
        // null locks and zero distances.
        root->SetActive(false);
        first = Piece<FirstQuest>("First", {0, 6, 0});
        first->rectTransform = first->GetTransform()->GetSceneObject()->GetComponent<engine::RectTransform>();
        first->rectTransform = static_cast<engine::RectTransform*>(first->GetTransform());
        // The height the first piece comes down to: it starts at y 6 and rests at 1.
        first->distance = 1;
        hole1 = Hole<HoleQuest_1>("Hole1", {0, -3, 0}, false);

        pairObj = engine::SceneObject::Create("Pair", root->GetTransform());
        pair = pairObj->AddComponent<SecondQuest>();
        b12 = Piece<Bridge_1_Quest_2>("Platform1", {3, 6, 0});
        b22 = Piece<Bridge_2_Quest_2>("Platform2", {5, -6, 0});
        // Both platforms get the same two transforms in the same order, whichever of them holds
        // the fields. That lets a drag on either one move the other.
        for (BridgeQuest2* b : {static_cast<BridgeQuest2*>(b12), static_cast<BridgeQuest2*>(b22)}) {
            b->_lock1 = static_cast<engine::RectTransform*>(b12->GetTransform());
            b->_lock2 = static_cast<engine::RectTransform*>(b22->GetTransform());
        }
        pair->_lock1 = b12->_lock1;
        pair->_lock2 = b12->_lock2;
        // The pair brings platform 1 from 6 down to 3 and platform 2 from -6 up to 1, so the two
        // distances must not be swapped.
        pair->distance = 3;
        pair->distance2 = 1;
        hole12 = Hole<Hole_1_Quest_2>("Hole12", {3, 0, 0}, false);
        hole22 = Hole<Hole_2_Quest_2>("Hole22", {5, 2, 0}, true);

        b13 = Piece<Bridge_1_Quest_3>("Piece13", {7, -1, 0});
        b13->_lock1 = static_cast<engine::RectTransform*>(b13->GetTransform());
        b23 = Piece<Bridge_2_Quest_3>("Piece23", {9, -1, 0});
        b23->_lock1 = static_cast<engine::RectTransform*>(b23->GetTransform());
        hole13 = Hole<Hole_1_Quest_3>("Hole13", {7, 2, 0}, true);
        hole23 = Hole<Hole_2_Quest_3>("Hole23", {9, -4, 0}, true);

        bee = Bee(Rect("Bee", {2, 2, 0}), Profile(), true);

        help = engine::SceneObject::Create("Help", root->GetTransform())->AddComponent<Quests::HelpController>(Profile());
        finger = engine::SceneObject::Create("Finger", root->GetTransform());
        help->sliderFinger = finger;
        // The finger starts hidden, so an active finger later on means that a hint has shown it.
        finger->SetActive(false);
        root->SetActive(true);
        Step();
    }

    static float Y(engine::Component* c) { return c->GetTransform()->Position().y; }

    engine::SceneObject* pairObj = nullptr;
    engine::SceneObject* finger = nullptr;
    FirstQuest* first = nullptr;
    HoleQuest_1* hole1 = nullptr;
    SecondQuest* pair = nullptr;
    Bridge_1_Quest_2* b12 = nullptr;
    Bridge_2_Quest_2* b22 = nullptr;
    Hole_1_Quest_2* hole12 = nullptr;
    Hole_2_Quest_2* hole22 = nullptr;
    Bridge_1_Quest_3* b13 = nullptr;
    Bridge_2_Quest_3* b23 = nullptr;
    Hole_1_Quest_3* hole13 = nullptr;
    Hole_2_Quest_3* hole23 = nullptr;
    Quests::ObstacleBeeController* bee = nullptr;
    Quests::HelpController* help = nullptr;
};

// Compares a release over nothing with a drop on the hole. Both begin with a stop; the plain
// release then adds start and up, while the drop adds the finish and a second stop in their place.
TEST_F(BridgesQuestTest, TheFirstPieceReturnsWhenUnplacedAndIsPlacedOnce)
{
    MakeStations();
    Events::OnQuestFirstStart.Invoke();
    // Sixty steps make one second, so 62 leave two frames to spare for a slide of that length.
    Step(62);
    EXPECT_NEAR(Y(first), 1, 1e-4);
    Events::OnTaskFirst.Invoke();
    EXPECT_TRUE(Takes(first));
    Heard();
    // Two units down from 1 leave the piece at -1, and with no drop target the release sends it
    // back.
    Drag(first, {{0, -1}, {0, -1}});
    EXPECT_THAT(Heard(), ElementsAre("stop", "start", "up"));
    EXPECT_TRUE(Takes(first));
    Step(62);
    EXPECT_NEAR(Y(first), 1, 1e-4) << "back at its height";
    Drag(first, {{0, -2}, {0, -2}}, hole1);
    // A second drop on the same hole, straight after the first. If the hole passed it on, the list
    // below would hold another first.
    hole1->OnDrop(*std::make_unique<engine::PointerEventData>(nullptr));
    EXPECT_THAT(Heard(), ElementsAre("stop", "first", "stop")) << "placed once";
    Step(20);
    EXPECT_NEAR(Y(first), -3, 1e-4);
    EXPECT_FALSE(Takes(first));
}

// Follows the second station from the pair's entry to its finish: the platforms move against each
// other, the first one docks, and the second becomes usable in two separate stages, its hole at
// the drop and the piece itself on a later channel.
TEST_F(BridgesQuestTest, ThePlatformsMoveAsAPairUpToTheTopAndTheFirstPlacedOpensTheSecond)
{
    MakeStations();
    Events::OnQuestSecondStart.Invoke();
    // Still sliding in, so the platform cannot be caught halfway.
    EXPECT_FALSE(Takes(b12));
    Step(62);
    EXPECT_NEAR(Y(b12), 3, 1e-4);
    EXPECT_NEAR(Y(b22), 1, 1e-4);
    ASSERT_TRUE(Takes(b12)) << "touchable once the pair has come down";
    Heard();
    // Up by 1.5 a step: 3 -> 4.5 -> 6, then the pair stays, also when the finger goes down.
    Drag(b12, {{0, 1.5f}, {0, 1.5f}, {0, 1.5f}, {0, -1}});
    EXPECT_NEAR(Y(b12), 6, 1e-4);
    // Platform 2 mirrors the three units that platform 1 rose: 1 - 3 = -2.
    EXPECT_NEAR(Y(b22), -2, 1e-4) << "the other way";
    // An unplaced release asks for the station's drag hint again.
    EXPECT_THAT(Heard(), ElementsAre("reset", "hint2"));
    Step(62);
    EXPECT_NEAR(Y(b12), 3, 1e-4) << "the pair back at its heights";
    EXPECT_FALSE(Takes(hole22));

    // Three steps of -1 bring platform 1 from 3 to 0, the height of its hole, and the drop there
    // docks it.
    Drag(b12, {{0, -1}, {0, -1}, {0, -1}}, hole12);
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop", "stop", "brige"));
    EXPECT_TRUE(Takes(hole22)) << "the second hole opens with the first piece placed";
    EXPECT_FALSE(Takes(b22)) << "the second piece waits for the pony";
    // No pony stands in this scene, so the test itself sends the channel that a pony sends after
    // walking to its first stop.
    Events::OnHole_2_Quest_2_Start.Invoke();
    EXPECT_TRUE(Takes(b22));
    Heard();
    Drag(b22, {{0, 1}, {0, 1}, {0, 1}}, hole22);
    Step(40);
    // The second drop ends in the station's finish, where the first one ended in the bridge hint.
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop", "stop", "second"));
    EXPECT_NEAR(Y(b22), 2, 1e-4) << "slid to the second hole";
}

// Once the first platform lies on its hole, the second's drags and its slide back leave it there,
// and the second alone is lifted onto its hole.
TEST_F(BridgesQuestTest, ADockedPlatformStaysOnItsHoleWhileTheOtherIsDraggedAndSlidesBack)
{
    MakeStations();
    Events::OnQuestSecondStart.Invoke();
    Step(62);
    ASSERT_TRUE(Takes(b12));
    Drag(b12, {{0, -1}, {0, -1}, {0, -1}}, hole12);
    Step(40);
    ASSERT_NEAR(Y(b12), 0, 1e-4) << "docked on the first hole";
    // The height is kept as measured, so that later checks compare against the docked place itself
    // and show up even a small drift.
    const float docked = Y(b12);
    Events::OnHole_2_Quest_2_Start.Invoke();
    ASSERT_TRUE(Takes(b22));

    struct Case {
        const char* what;
        std::vector<engine::Vector2> steps;
        // True when the drag ends over hole22, false when it is let go over nothing.
        bool placed;
        float second; // the second platform's height once it has come to rest
    };
    // The cases run in order on one platform, each starting where the last one came to rest. The
    // placed case has to stay last, because it finishes the platform. As an example, the second
    // case starts at 3, is pushed by -4 to -1, and then slides back to 3.
    const Case cases[] = {
        {"lifted and let go", {{0, 1}, {0, 1}, {0, 1}}, false, 3},
        {"pushed down and let go", {{0, -2}, {0, -2}}, false, 3},
        {"lifted onto its hole", {{0, 0.5f}, {0, -0.5f}}, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float from = Y(b22);
        engine::Vector2 sum{};
        for (auto step : c.steps) sum = sum + step;
        DragAlong(b22, c.steps, c.placed ? static_cast<engine::IDropHandler*>(hole22) : nullptr, nullptr);
        EXPECT_NEAR(Y(b12), docked, 1e-4) << "the docked platform did not follow the drag";
        // A placed platform heads for its hole and not for the spot where the finger left it, so
        // the sum of the steps says nothing about its height.
        if (!c.placed) {
            EXPECT_NEAR(Y(b22), from + sum.y, 1e-4) << "the dragged one followed the finger";
        }
        // Time for the slide back to end. The docked platform is checked again afterwards, since
        // the slide could move it even where the drag did not.
        Step(62);
        EXPECT_NEAR(Y(b12), docked, 1e-4) << "nor the slide after it";
        EXPECT_NEAR(Y(b22), c.second, 1e-4);
    }
    EXPECT_TRUE(b22->finish);
}

// Walks the third station in its fixed order: the bee's first touch opens the first piece, placing
// that piece gives the bee its second touch, and the hint after the second voice opens the second
// piece with its hole.
TEST_F(BridgesQuestTest, TheBeeOfTwoTouchesOpensTheThirdStationsPiecesInTurn)
{
    MakeStations();
    Events::OnQuestThirdStart.Invoke();
    Step();
    // The bee is fully transparent at first, and can be tapped only after its entry.
    EXPECT_FLOAT_EQ(bee->rigVisual->Color().a, 0);
    Step(int(2.5f * 60));
    EXPECT_THAT(Heard(), ElementsAre("hint31")) << "the bee asks for its tap once it is in";
    ASSERT_TRUE(Takes(bee));
    engine::PointerEventData press(nullptr);
    bee->OnPointerClick(press);
    EXPECT_THAT(Heard(), ElementsAre("bee1", "stop"));
    EXPECT_FALSE(Takes(bee)) << "untouchable until the first piece is placed";
    // The tap opens the piece at once, though not yet the hole it belongs to.
    EXPECT_TRUE(Takes(b13));
    Step(62);
    EXPECT_NEAR(bee->GetTransform()->Position().x, Quests::ObstacleBeeController::kAsideX, 1e-4);

    // The first piece follows only up to a quarter above where it began.
    EXPECT_FALSE(Takes(hole13)) << "its hole opens with the hint after the voice";
    // The ceiling is -1 + 0.25 = -0.75. The first step gives -0.8, still below it, so the second
    // one moves too and gives -0.6. From there both the third step and the step down are ignored.
    Drag(b13, {{0, 0.2f}, {0, 0.2f}, {0, 0.2f}, {0, -1}});
    EXPECT_NEAR(Y(b13), -0.6f, 1e-4);
    EXPECT_THAT(Heard(), ElementsAre("reset", "hint32"));
    // The release above asked for the hint, and that same channel opens the hole. No voice had to
    // play for it.
    EXPECT_TRUE(Takes(hole13));
    Step(62);
    // The ceiling holds the piece well below the hole at y 2, so it is the drop that places it and
    // not the height it reached.
    Drag(b13, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}, hole13);
    EXPECT_TRUE(b13->finish);
    EXPECT_TRUE(Takes(bee)) << "the bee takes its second touch";
    Heard();
    // The same call as the first tap now reports on the second channel, so the bee remembers which
    // touch it is at.
    bee->OnPointerClick(press);
    EXPECT_THAT(Heard(), ElementsAre("bee2", "stop"));
    EXPECT_FALSE(Takes(bee));
    EXPECT_FALSE(Takes(b23)) << "the second piece waits for the hint after its voice";
    // One channel opens both the second piece and its hole, unlike the first piece, whose hole
    // opened later than the piece.
    Events::OnHelpQuest3_4.Invoke();
    EXPECT_TRUE(Takes(b23));
    EXPECT_TRUE(Takes(hole23));
}

// Covers three ways a hint can go: it runs out and shows the finger, it is stopped while counting,
// or it is the bridge hint, which has its own flag and runs a single time.
TEST_F(BridgesQuestTest, AStopEndsTheHintCountdownAndTheBridgeHintRunsOnlyOnce)
{
    MakeStations();
    Events::OnHelpQuest2.Invoke();
    // The countdown has run out within 8.1 seconds, and the finger stands at the place of this
    // hint.
    Step(int(8.1f * 60));
    EXPECT_TRUE(finger->ActiveSelf());
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(-1.5f, 3, 0));

    Events::OnHelpReset.Invoke();
    // The pony's stay in the third station begins a new countdown, which is one second old when
    // the stop arrives.
    Events::OnPonyStay33.Invoke();
    Step(60);
    Events::OnHelpStop.Invoke();
    // One frame between stop and start, in which the countdown can meet the stopped state before
    // help is on again.
    Step();
    Events::OnHelpStart.Invoke();
    // Nine seconds is longer than a full countdown, so a revived or restarted hint would have
    // shown the finger by now.
    Step(int(9.0f * 60));
    EXPECT_FALSE(finger->ActiveSelf()) << "a stopped countdown failed; help started again does not revive it";

    // The bridge hint just after a stop fails at once, then lets help run and never starts again.
    Events::OnHelpStop.Invoke();
    Events::OnHelpQuest2_2brige.Invoke();
    Step(2);
    // The flag stays set even though the hint failed, which is what keeps the second request below
    // from starting it.
    EXPECT_TRUE(help->task2_2);
    EXPECT_TRUE(help->start);
    Events::OnHelpQuest2_2brige.Invoke();
    Step(int(8.5f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
}

TEST_F(BridgesQuestTest, TheTaskVoicesStopTheHintsAndTheirStepsStartThemAgain)
{
    MakeStations();
    auto* game = InactiveVoice(Profile());
    auto* voiceObj = game->GetSceneObject();
    // Each clip has 1000 samples at 1000 Hz, so every voice lasts one second. The loop goes over
    // the addresses of the fields in order to assign the fields themselves.
    for (auto* clip : {&game->task_1_1, &game->task_2_1, &game->task_3_1, &game->task_3_2, &game->task_3_3, &game->task_3_4})
        *clip = engine::AudioClip::Create("voice", 1000, 1, 1000);
    voiceObj->SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "up")) << "the first hint step at once";
    // The bee's first tap moves the voice on to its next task, and the stop comes along with the
    // tap.
    Events::OnClickBee_1.Invoke();
    EXPECT_THAT(Heard(), ElementsAre("bee1", "stop")) << "the voice stops the hints";
    EXPECT_EQ(game->check, 3);
    EXPECT_TRUE(game->audioSource->IsPlaying()) << "the voice source was cut and switched on";
    // The one-second voice is over after 62 steps, and only then does its hint follow.
    Step(62);
    EXPECT_THAT(Heard(), ElementsAre("reset", "start", "hint32"));
    Events::OnPonyStay33.Invoke();
    EXPECT_EQ(game->check, 4);
}

// Leads the pony to the first stop of the second station, on to the second stop and the scroll,
// and then into the third station. The hole and finish channels are invoked directly, so no
// platform needs to be dragged.
TEST_F(BridgesQuestTest, ThePonyStopsInsideTheStationsAndScrollsOnAfterTheSecondPiece)
{
    MakeStations();
    auto* ponyObj = engine::SceneObject::Create("Pony", root->GetTransform());
    ponyObj->AddComponent<engine::AudioSource>();
    engine::SceneObject::Create("Steps", ponyObj->GetTransform())->AddComponent<engine::AudioSource>();
    auto* walkerObj = engine::SceneObject::Create("Walker");
    // Held inactive until the pony, the start and both stops are set, since the controller wakes
    // on activation.
    walkerObj->SetActive(false);
    auto* pony = walkerObj->AddComponent<Quests::PonyController>(Profile());
    pony->pony = ponyObj->GetTransform();
    pony->startPos = walkerObj->GetTransform();
    // The two stops inside the second station, as x positions: the pony waits at -1 until the
    // station's second piece is placed, then goes to 2.
    pony->quest2Hole1Pos = -1;
    pony->quest2Hole2Pos = 2;
    walkerObj->SetActive(true);
    Step();
    Heard();
    Events::OnHole_1_Quest_2_Done.Invoke(hole12->GetTransform());
    // Three seconds of walking, with two frames of slack for the arrival.
    Step(int(3.0f * 60) + 2);
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, -1, 1e-4);
    // The first piece and the platforms hear the hole too.
    EXPECT_THAT(Heard(), ElementsAre("stop", "stop", "ready22", "stay22", "start"));
    Events::OnQuestSecondFinish.Invoke();
    Heard();
    // Checked shortly before the walk ends, hence the wide tolerance. Four frames later the scroll
    // has been sent.
    Step(int(1.3f * 60) - 2);
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, 2, 0.1f) << "at the second stop";
    Step(4);
    EXPECT_THAT(Heard(), ElementsAre("scroll")) << "on to the third station";
    Step(int(1.1f * 60));
    Heard();
    Events::OnHole_1_Quest_3_Done.Invoke(hole13->GetTransform());
    Step(int(3.0f * 60) + 2);
    EXPECT_NEAR(ponyObj->GetTransform()->Position().x, -1, 1e-4);
    // Here help starts before the stay is reported, whereas in the second station the stay came
    // first.
    EXPECT_THAT(Heard(), ElementsAre("stop", "start", "stay33")) << "idle, then the stay";
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_6bf2dea2::test
