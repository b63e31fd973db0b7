// The lock, clouds and bee pony quest on a scene made in code: the lock's opening height, the
// clouds' top and docks, the bee's flight in and its one press, and the finger at the stations.
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Events.h"
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Profile.h"
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Stations.h"

#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/HelpController.h"
#include "GameContents/kits/quests/tests/StationTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace GameContents::MirrawenCompany_quest_8c068137::test {
namespace {

using Quests::Registration;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds the stations in code and checks the order in which the watched channels fire. Heard()
// returns what was recorded since its last call, so a bare call discards the noise of the setup.
class CloudsQuestTest : public Quests::test::ModuleStationTest<Events> {
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // Channels not named here, such as OnQuestFirstStart, can fire without showing up in the
        // expected lists.
        Watch({{&Events::OnQuestFirstFinish, "first"}, {&Events::OnQuestSecondFinish, "second"},
               {&Events::OnQuestThirdFinish, "third"}, {&Events::OnQuestFourthStart, "fourthStart"},
               {&Events::OnQuestFourthFinish, "fourth"}, {&Events::OnHelpDragUp, "up"},
               {&Events::OnHelpDragDownPink, "pink"}, {&Events::OnHelpDragDownOrange, "orange"},
               {&Events::OnHelpClick, "click"}, {&Events::OnHelpReset, "reset"}, {&Events::OnHelpStop, "stop"},
               {&Events::OnFlyBee, "bee"}, {&Events::OnTaskThirdTwo, "task32"}});
    }
    // The speed is passed to the slide as its duration, so 1 means one second, and the 62 frames
    // stepped in the tests at 60 a second just outlast it.
    template <class T>
    T* Piece(const std::string& name, engine::Vector3 at)
    {
        auto* rect = Rect(name, at);
        auto* piece = GroupedPiece<T>(rect, false);
        piece->rectTransform = rect;
        piece->speed = 1;
        return piece;
    }

    void MakeStations()
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Stations");
        // The root stays off while the scene is put together, so the pieces wake with their
        // references and distances already set.
        root->SetActive(false);
        lock = Piece<LockController>("Lock", {0, 6, 0});
        lock->distance = 0.5f;
        pink = Piece<PinkCloudController>("Pink", {3, 6, 0});
        // The pink cloud slides and docks through _lock but is dragged through rectTransform;
        // pointing both at one rect lets the tests follow a single height.
        pink->_lock = pink->rectTransform;
        pink->distance = 0;
        orange = Piece<OrangeCloudController>("Orange", {6, 6, 0});
        orange->distance = 1;
        hole = Rect("Hole", {3, -3, 0})->GetSceneObject()->AddComponent<HoleController>();
        hole2 = Rect("Hole2", {6, -3, 0})->GetSceneObject()->AddComponent<HoleTwoController>();
        bee = Bee(Rect("Bee", {4, 2, 0}), Profile(), true);
        auto* helpObj = engine::SceneObject::Create("Help", root->GetTransform());
        help = helpObj->AddComponent<Quests::HelpController>(Profile());
        finger = engine::SceneObject::CreateWith<engine::RectTransform>("Finger", root->GetTransform());
        help->sliderFinger = finger;
        help->rigVisual = finger->AddComponent<engine::SkeletonGraphic>();
        // Each mark has its own position, so the finger's place tells which hint was shown.
        help->quest1Transform = Rect("Mark1", {0, -1, 0});
        help->quest2Transform = Rect("Mark2", {3, 1, 0});
        help->quest3BeeTransform = Rect("Mark3Bee", {4, 2, 0});
        help->quest3Transform = Rect("Mark3", {6, 1, 0});
        root->SetActive(true);
        Step();
    }

    engine::SceneObject* finger = nullptr;
    LockController* lock = nullptr;
    PinkCloudController* pink = nullptr;
    OrangeCloudController* orange = nullptr;
    HoleController* hole = nullptr;
    HoleTwoController* hole2 = nullptr;
    Quests::ObstacleBeeController* bee = nullptr;
    Quests::HelpController* help = nullptr;
};

TEST_F(CloudsQuestTest, TheLockOpensOnlyAboveItsHeightComparedWidened)
{
    MakeStations();
    Events::OnQuestFirstStart.Invoke();
    Step(62);
    EXPECT_NEAR(lock->rectTransform->Position().y, 0.5f, 1e-4);
    Events::OnTaskFirst.Invoke();
    EXPECT_TRUE(Takes(lock));
    Heard();
    // Two steps of 0.5 from the resting 0.5 end below 1.6, so letting go asks for the hint and
    // starts the slide back.
    DragRepeated(lock, {0, 0.5f}, 2); // to 1.5: still closed
    EXPECT_FALSE(lock->finish);
    EXPECT_THAT(Heard(), ElementsAre("reset", "up", "reset"));
    Step(62);
    EXPECT_NEAR(lock->rectTransform->Position().y, 0.5f, 1e-4) << "slid back";

    // The single-precision value nearest the opening height lies just above it: open.
    lock->rectTransform->SetPosition({0, 1.6f, 0});
    // A step of zero is enough, because OnDrag compares the height after the move: 1.6f widens to
    // about 1.60000002, which is above 1.6.
    DragRepeated(lock, {0, 0.0f}, 1);
    EXPECT_TRUE(lock->finish);
    EXPECT_THAT(Heard(), ElementsAre("reset", "first", "stop"));
    const float opened = lock->rectTransform->Position().y;
    // The lone reset comes from OnBeginDrag, which does not look at finish; the move and the end
    // of the drag both return early.
    DragRepeated(lock, {0, 1}, 3);
    EXPECT_FLOAT_EQ(lock->rectTransform->Position().y, opened) << "an open lock moves no more";
    EXPECT_THAT(Heard(), ElementsAre("reset"));
}

TEST_F(CloudsQuestTest, ThePinkCloudStopsAtTheTopIgnoresOtherDropsAndDocksOnce)
{
    MakeStations();
    Events::OnQuestSecondStart.Invoke();
    // Touches are off during the slide and come on through Settled.
    EXPECT_FALSE(Takes(pink));
    Step(62);
    EXPECT_TRUE(Takes(pink)) << "it takes touches once it has slid in";
    Heard();
    DragRepeated(pink, {0, 1.5f}, 3); // 0 -> 1.5 -> 3.0, then it stays
    EXPECT_NEAR(pink->rectTransform->Position().y, 3.0f, 1e-4);
    EXPECT_THAT(Heard(), ElementsAre("reset", "pink"));
    Step(62);

    // Something else dropped on the hole: nothing docks.
    auto* stranger = Rect("Stranger", {0, 0, 0})->GetSceneObject();
    // The hole is given an object without a PinkCloudController, so it docks nothing and the
    // cloud's own drag ends unfinished.
    DragRepeated(pink, {0, -1}, 2, hole, stranger);
    EXPECT_FALSE(pink->finish);
    Heard();
    // Lets the cloud slide back to height 0 after the refused drop, so the next drag starts from
    // rest.
    Step(62);
    DragRepeated(pink, {0, -1}, 2, hole);
    // A drop with nothing dragged must be ignored; the single stop and second below show that no
    // other dock began.
    engine::PointerEventData empty(nullptr);
    hole->OnDrop(empty);
    // About 0.2 s, twice the dock time of 0.1 s. No pink hint is heard, since the end of the drag
    // finds the cloud finished.
    Step(int(0.2f * 60));
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop", "second"));
    EXPECT_NEAR(pink->rectTransform->Position().y, -3, 1e-4) << "docked at the hole's height";
}

TEST_F(CloudsQuestTest, TheBeeFliesInAsksForItsHintAndGoesOnOnePress)
{
    MakeStations();
    Events::OnQuestThirdStart.Invoke();
    Step();
    EXPECT_FLOAT_EQ(bee->rigVisual->Color().a, 0) << "unseen until it flies";
    engine::PointerEventData press(nullptr);
    // Half a second into the flight the bee is visible but not yet at its place, x 4.
    Step(30);
    EXPECT_FLOAT_EQ(bee->rigVisual->Color().a, 1);
    EXPECT_LT(bee->GetTransform()->Position().x, 4) << "on its way in from x 0";
    bee->OnPointerClick(press);
    EXPECT_THAT(Heard(), IsEmpty()) << "no press during the flight";
    // Two more seconds see the flight through; on arrival the bee asks for its own hint, heard as
    // click.
    Step(int(2.0f * 60));
    EXPECT_NEAR(bee->GetTransform()->Position().x, 4, 1e-4);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    EXPECT_TRUE(Takes(bee));

    // The cloud's one-second slide to height 1 is over by now, so any change in height would come
    // from the drag.
    const float rest = orange->rectTransform->Position().y;
    DragRepeated(orange, {0, -1}, 2);
    EXPECT_FLOAT_EQ(orange->rectTransform->Position().y, rest) << "the orange cloud waits for the bee";
    // The refused drag still fires the reset and orange hint channels, which must not mix with
    // those of the press.
    Heard();
    bee->OnPointerClick(press);
    // The second press must add nothing. The first fires OnFlyBee, and OutBee then fires the other
    // three in this order.
    bee->OnPointerClick(press);
    EXPECT_THAT(Heard(), ElementsAre("bee", "orange", "fourthStart", "task32"));
    EXPECT_FALSE(Takes(bee));
    // Four steps of -1 from height 1 reach -3, the height of the second hole.
    DragRepeated(orange, {0, -1}, 4, hole2);
    Step(int(0.2f * 60));
    EXPECT_THAT(Heard(), ElementsAre("reset", "stop", "third", "fourth"));
}

TEST_F(CloudsQuestTest, TheFingerShowsAtTheStationsMarksAfterItsPauses)
{
    MakeStations();
    Step();
    EXPECT_FALSE(finger->ActiveSelf()) << "hidden from the start";
    Events::OnHelpDragUp.Invoke();
    // One frame past the eight-second countdown, still inside the extra pause.
    Step(int(8.0f * 60) + 1);
    EXPECT_FALSE(finger->ActiveSelf()) << "it shows 100 ms after the countdown";
    // Eight frames are about 133 ms, enough to pass the 100 ms pause.
    Step(8);
    ASSERT_TRUE(finger->ActiveSelf());
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(0, -1, 0));

    Events::OnHelpDragDownPink.Invoke();
    Step(60);
    EXPECT_TRUE(finger->ActiveSelf()) << "the countdown leaves the finger as it is";
    // With the 60 frames above this makes 482, two past the eight seconds; the fading hint has
    // already moved the finger, without the extra pause of the first one.
    Step(int(7.0f * 60) + 2);
    EXPECT_EQ(finger->GetTransform()->Position(), engine::Vector3(3, 1, 0));
    EXPECT_FLOAT_EQ(help->rigVisual->Color().a, 0) << "see-through at first";
    // About 0.7 s, longer than the half-second fade.
    Step(int(0.7f * 60));
    EXPECT_FLOAT_EQ(help->rigVisual->Color().a, 1) << "faded in after half a second";
}

} // namespace
} // namespace GameContents::MirrawenCompany_quest_8c068137::test
