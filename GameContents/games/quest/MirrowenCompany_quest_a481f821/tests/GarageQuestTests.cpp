// The garage, hole and bee pony quest on a scene made in code: each item's slide, bob and drags,
// the drops on the holes (each station finishing once), and the guarded bee.
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Stations.h"

#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/GameController.h"
#include "GameContents/kits/quests/HelpController.h"
#include "GameContents/kits/quests/tests/StationTest.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace GameContents::MirrowenCompany_quest_a481f821::test {
namespace {

using Quests::Registration;
using ::testing::ElementsAre;

// Fixture for the three stations, their holes and the bee. Tests invoke the start channels
// themselves, so one station can be run without the ones before it.
class GarageQuestTest : public Quests::test::ModuleStationTest<Events> {
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // The channels outlive a single test, so the count is taken before Watch adds its own
        // listeners: anything found here was left behind by an earlier test.
        for (auto* channel : Events::Plain()) EXPECT_EQ(channel->ListenerCount(), 0u) << "a clean bus";
        Watch({{&Events::OnQuestFirstFinish, "first"},  {&Events::OnQuestSecondFinish, "second"},
               {&Events::OnQuestThirdFinish, "third"},  {&Events::OnQuestFourthStart, "fourthStart"},
               {&Events::OnQuestFourthFinish, "fourth"}, {&Events::OnHelpDragUp, "up"},
               {&Events::OnHelpDragDownPink, "pink"},    {&Events::OnHelpDragDownOrange, "orange"},
               {&Events::OnHelpReset, "reset"},          {&Events::OnHelpStop, "stop"},
               {&Events::OnFlyBee, "bee"},               {&Events::OnTaskThirdTwo, "task32"}});
    }

    void MakeStations()
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Stations");
        // Inactive until all fields are set, so the components wake with their targets, distances
        // and speeds in place.
        root->SetActive(false);
        auto* t = root->GetTransform();
        auto* car = Rect("Car", t, {6, -2, 0});
        garage = GroupedPiece<FirstQuest>(car, true);
        garage->rectTransform = car;
        garage->_point = Rect("Point", t, {3, -2, 0});
        garage->_hole = Rect("Garage", t, {-2, -2, 0});
        // Passed to the tween as its duration, so each slide here takes one second, or 60 steps,
        // whatever its length.
        garage->speed = 1;

        auto* ball = Rect("Ball", t, {0, -8, 0});
        hole = GroupedPiece<SecondQuest>(ball, false); // as the scene leaves it
        hole->rectTransform = ball;
        hole->distance = -2;
        hole->speed = 1;
        holeTarget = Rect("Hole", t, {0, 1, 0})->GetSceneObject()->AddComponent<HoleController>();

        auto* leaf = Rect("Leaf", t, {3, 8, 0});
        third = GroupedPiece<ThirdQuest>(leaf, true);
        third->rectTransform = leaf;
        third->distance = 1;
        third->speed = 1;
        auto* second = Rect("SecondHole", t, {3, -3, 0});
        // The hole's Start looks for this group on its own object, so it has to exist before the
        // root is activated.
        second->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        secondHole = second->GetSceneObject()->AddComponent<HoleTwoController>();
        auto* beeRect = Rect("Bee", t, {5, 2, 0});
        bee = beeRect->GetSceneObject()->AddComponent<Quests::ObstacleBeeController>(Profile());
        root->SetActive(true);
        Step();
    }

    FirstQuest* garage = nullptr;
    SecondQuest* hole = nullptr;
    HoleController* holeTarget = nullptr;
    ThirdQuest* third = nullptr;
    HoleTwoController* secondHole = nullptr;
    Quests::ObstacleBeeController* bee = nullptr;
};

TEST_F(GarageQuestTest, TheGarageItemSlidesInBobsAndReturnsAfterAShortDrag)
{
    MakeStations();
    EXPECT_FALSE(Takes(garage));
    Events::OnQuestFirstStart.Invoke();
    Step(61);
    EXPECT_NEAR(garage->rectTransform->Position().x, 3, 0.05f) << "slid to the x of its point";
    // Half a second into the bob, which takes one second to reach 3.25.
    Step(30);
    EXPECT_GT(garage->rectTransform->Position().x, 3.05f) << "bobbing towards the point plus a quarter";
    // Sliding in does not open the garage item; this channel does.
    Events::OnTaskFirst.Invoke();
    EXPECT_TRUE(Takes(garage));
    Heard();
    // Two units to the left from just over 3 end a little above 1, well short of the garage at -2.
    DragRepeated(garage, {-0.5f, 0}, 4);
    // The first reset comes from taking hold of the item, the hint and the second reset from
    // letting go.
    EXPECT_THAT(Heard(), ElementsAre("reset", "up", "reset"));
    EXPECT_TRUE(Takes(garage));
    Step(62);
    EXPECT_NEAR(garage->rectTransform->Position().x, 3, 0.05f) << "back at its point";
    EXPECT_FALSE(garage->finish);
}

TEST_F(GarageQuestTest, TheGarageItemParksAtTheFirstStepAtTheGarageAndTheStationFinishesOnce)
{
    MakeStations();
    Events::OnQuestFirstStart.Invoke();
    Step(61);
    Events::OnTaskFirst.Invoke();
    Heard();
    // Left in steps of one unit: from 3 to -2 takes five steps, the sixth parks it.
    DragRepeated(garage, {-1, 0}, 8);
    EXPECT_TRUE(garage->finish);
    // No hint follows the stop, because the release finds the station finished.
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop"));
    Step(int(0.15f * 60));
    EXPECT_THAT(Heard(), ::testing::IsEmpty());
    // Together with the nine frames before, this makes about 0.35 s, just past the end of the
    // parking.
    Step(int(0.2f * 60));
    EXPECT_THAT(Heard(), ElementsAre("first")) << "0.3 s after parking";
    EXPECT_NEAR(garage->rectTransform->Position().x, -2, 1e-4);
    // Taking hold still sends a reset, but the drag steps and the release return early.
    DragRepeated(garage, {-1, 0}, 3);
    Step(30);
    EXPECT_THAT(Heard(), ElementsAre("reset")) << "a parked item moves no more and finishes no more";
}

TEST_F(GarageQuestTest, TheHoleItemStopsAtTheTopAndItsHoleFinishesTheStationOnce)
{
    MakeStations();
    Events::OnQuestSecondStart.Invoke();
    EXPECT_FALSE(Takes(hole)) << "no touches while it slides in";
    Step(61);
    EXPECT_TRUE(Takes(hole));
    Heard();
    // Up in steps of 2 from about -2: the step from about 2 still moves, then it stays, also
    // when the finger goes back down.
    engine::PointerEventData data(nullptr);
    // The drag is spelled out by hand because the steps differ in size and direction.
    hole->OnBeginDrag(data);
    for (float dy : {2.0f, 2.0f, 2.0f, 2.0f, -1.0f, -1.0f}) {
        data.delta = {0, dy};
        hole->OnDrag(data);
        Step();
    }
    EXPECT_NEAR(hole->rectTransform->Position().y, 4, 0.05f);
    EXPECT_NEAR(hole->rectTransform->Position().x, 0, 1e-4) << "only up and down";
    hole->OnEndDrag(data);
    EXPECT_THAT(Heard(), ElementsAre("reset", "pink"));

    engine::PointerEventData drop(nullptr);
    // Lets the released item slide back to -2, so that the next drag starts below the top again.
    Step(70);
    Heard();
    DragRepeated(hole, {0, 1}, 1, holeTarget);
    // An immediate second drop, sent while the item is still docking.
    holeTarget->OnDrop(drop);
    Step(int(0.15f * 60));
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop", "second")) << "one finish 0.1 s after the drop";
    EXPECT_NEAR(hole->rectTransform->Position().y, 1, 1e-4) << "docked at the hole's height";
    EXPECT_FALSE(Takes(hole));
    // The hole refuses a second drop; a second report of its hole reaches the station itself,
    // which has finished and finishes no more (a second finish would walk the pony past the next
    // station).
    holeTarget->OnDrop(drop);
    // Goes past the hole's own guard to test the one in the station.
    Events::OnHoleFirstDone.Invoke(holeTarget->GetTransform());
    Step(90);
    EXPECT_THAT(Heard(), ::testing::IsEmpty()) << "no second stop, no second finish";
}

TEST_F(GarageQuestTest, TheBeeTurnsAwayOnceAndOnlyThenTheItemMovesOntoTheSecondHole)
{
    MakeStations();
    Events::OnQuestThirdStart.Invoke();
    Step(61);
    Heard();
    const float rest = third->rectTransform->Position().y;
    DragRepeated(third, {0, -1}, 3);
    EXPECT_NEAR(third->rectTransform->Position().y, rest, 0.3f) << "nothing moves before the bee has gone";
    // The release asks for the hint although the item never moved.
    EXPECT_THAT(Heard(), ElementsAre("orange"));

    engine::PointerEventData press(nullptr);
    bee->OnPointerClick(press);
    // The second press falls inside the bee's turn and must not send another round of events.
    bee->OnPointerClick(press);
    // With the next wait this brackets the bee's turn: nothing after 0.9 s, everything after 1.1
    // s.
    Step(int(0.9f * 60));
    EXPECT_THAT(Heard(), ::testing::IsEmpty());
    Step(int(0.2f * 60));
    EXPECT_THAT(Heard(), ElementsAre("bee", "orange", "fourthStart", "task32")) << "once, 1 s after the first press";
    EXPECT_TRUE(Takes(secondHole));

    DragRepeated(third, {0, -1}, 4, secondHole);
    secondHole->OnDrop(press);
    Step(int(0.3f * 60));
    // The first fourth comes from the hole at the drop. The other three come from the item 0.2 s
    // later, when it has docked.
    EXPECT_THAT(Heard(), ElementsAre("reset", "fourth", "stop", "third", "fourth"));
    // Four steps of -1 from a bobbing start only land near the hole; the docking is what makes the
    // height exact.
    EXPECT_NEAR(third->rectTransform->Position().y, -3, 1e-4);
}

TEST_F(GarageQuestTest, TheFirstDragHintIsAskedForAsTheFirstVoiceBeginsAndShowsBelowThePoint)
{
    MakeStations();
    auto* game = InactiveVoice(Profile());
    auto* voiceObj = game->GetSceneObject();
    // A voice of three seconds, 3000 samples at 1000 Hz, so a hint heard after one step cannot
    // have waited for its end.
    game->task_1_1 = engine::AudioClip::Create("task11", 3000, 1, 1000);
    auto* helpObj = engine::SceneObject::Create("Help");
    helpObj->SetActive(false);
    auto* help = helpObj->AddComponent<Quests::HelpController>(Profile());
    auto* finger = engine::SceneObject::Create("Finger");
    help->sliderFinger = finger;
    help->point = garage->_point;
    help->up = "up";
    // The finger is left visible on purpose, so that the check after activation shows the hints
    // hiding it.
    EXPECT_TRUE(finger->ActiveSelf());
    helpObj->SetActive(true);
    EXPECT_FALSE(finger->ActiveSelf()) << "hidden as the hints wake";
    Heard();
    voiceObj->SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("up")) << "at once, with the voice";
    EXPECT_TRUE(Takes(garage)) << "and the garage item takes touches";

    // Two waiting hints share the countdown: 4 s.
    Events::OnHelpDragDownOrange.Invoke();
    // Just short of the shared time, and the next wait goes just past it.
    Step(int(3.9f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
    Step(int(0.2f * 60));
    ASSERT_TRUE(finger->ActiveSelf());
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(0, 0, 0)) << "the later hint's place";

    // Stopped help pauses a new countdown; started again it runs the full time.
    Events::OnHelpDragUp.Invoke();
    Events::OnHelpStop.Invoke();
    // Longer than any countdown here, so a hint that ignored the stop would have shown by now.
    Step(int(9.0f * 60));
    EXPECT_FALSE(finger->ActiveSelf());
    // The finger is put in its place while still hidden: the x is that of the point, 3, and the y
    // is the profile's -1.8.
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(3, -1.8f, 0)) << "under the point's x";
    Events::OnHelpStart.Invoke();
    // One waiting hint needs 8 s where the two above needed 4, and the wait is counted from the
    // start of help.
    Step(int(8.1f * 60));
    EXPECT_TRUE(finger->ActiveSelf());
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_a481f821::test
