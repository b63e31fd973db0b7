// The items-holes-machine quest's three stations, made in code and stepped in the frame loop.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest236.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/tests/DragonBusTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Base of the second game's fixtures. The watched events get short names, because the tests
// compare long sequences in which the order of the hint events is the point.
class Quest236Test : public DragonBusTest {
protected:
    void SetUp() override
    {
        DragonBusTest::SetUp();
        Watch({
            {"Stop", &Events236::OnHelp236Stop},
            {"Start", &Events236::OnHelp236Start},
            {"Restart", &Events236::OnHelp236Restart},
            {"T1f", &Events236::OnHelp236Task_1_finish},
            {"T11", &Events236::OnHelp236Task_11},
            {"T11f", &Events236::OnHelp236Task_11_finish},
            {"T12", &Events236::OnHelp236Task_12},
            {"T12f", &Events236::OnHelp236Task_12_finish},
            {"T13", &Events236::OnHelp236Task_13},
            {"T13f", &Events236::OnHelp236Task_13_finish},
            {"T14", &Events236::OnHelp236Task_14},
            {"T14f", &Events236::OnHelp236Task_14_finish},
            {"T15", &Events236::OnHelp236Task_15},
            {"T15f", &Events236::OnHelp236Task_15_finish},
            {"T2", &Events236::OnHelp236Task_2},
            {"Home1", &Events236::OnQuest_1_Home},
            {"Home2", &Events236::OnQuest_2_Home},
            {"StopSound", &Events236::OnStopSound236},
            {"Finish1", &Events236::OnTask_1_Finish236},
            {"Finish2", &Events236::OnTask_2_Finish236},
            {"Finish3", &Events236::OnTask_3_Finish236},
            {"Over", &Events236::OnGameOver236}});
        // This event carries a number, so it is recorded in a list of its own and does not appear
        // in raised.
        Watch(&Events236::OnHelp236Task_3_Breack, breaks);
    }

    engine::PointerEventData Event(engine::SceneObject* dragged = nullptr)
    {
        // Handlers find the dragged object through pointerDrag. Left null, the event stands for a
        // plain tap.
        engine::PointerEventData data(nullptr);
        data.pointerDrag = dragged;
        return data;
    }

    std::vector<int> breaks;
};

// --- items into holes

class SizesTest : public Quest236Test {
protected:
    // Builds three tilted items above three holes, with item i fitting hole i. The rest and drag
    // objects are the two parents an item moves between.
    void SetUp() override
    {
        Quest236Test::SetUp();
        auto* station = engine::SceneObject::Create("Station");
        quest = station->AddComponent<Quest_1_Controller236>();
        rest = engine::SceneObject::Create("Rest", station->GetTransform());
        drag = engine::SceneObject::Create("Drag", station->GetTransform());
        for (int i = 0; i < 3; ++i) {
            auto* hole = engine::SceneObject::Create("Hole" + std::to_string(i), station->GetTransform());
            hole->GetTransform()->SetPosition({float(-3 + 3 * i), -2, 0});
            holes.push_back(hole->AddComponent<Hole_Quest_1>());
            holes.back()->type = TypeHohe(i);
            auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Item" + std::to_string(i),
                                                                               rest->GetTransform());
            obj->GetTransform()->SetPosition({float(-3 + 3 * i), 2, 0});
            // The tilt of 40 degrees gives the first tap something to turn back to zero.
            obj->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 40));
            obj->AddComponent<engine::CanvasGroup>();
            auto* item = obj->AddComponent<Item_Quest_1>();
            item->num = i;
            // Here papa is the resting parent and mama the drag layer. The fruits of the first
            // game use the two names the other way round.
            item->papa = rest->GetTransform();
            item->mama = drag->GetTransform();
            items.push_back(item);
            quest->items.emplace_back(item);
        }
        Step();
    }

    void Tap(int i)
    {
        auto e = Event();
        items[size_t(i)]->OnPointerClick(e);
    }
    // A drag that ends over `hole` (or nowhere), with the drop before the drag end.
    void DragTo(int i, int hole)
    {
        auto* item = items[size_t(i)];
        auto e = Event(item->GetSceneObject());
        item->OnBeginDrag(e);
        item->OnDrag(e);
        // A negative hole means a release over nothing, so no drop is sent and the drag end alone
        // decides what happens to the item.
        if (hole >= 0) holes[size_t(hole)]->OnDrop(e);
        item->OnEndDrag(e);
    }

    Quest_1_Controller236* quest = nullptr;
    engine::SceneObject* rest = nullptr;
    engine::SceneObject* drag = nullptr;
    std::vector<Hole_Quest_1*> holes;
    std::vector<Item_Quest_1*> items;
};

TEST_F(SizesTest, ItemsTakeTouchesOnlyFromTheStationsStart)
{
    EXPECT_FALSE(items[0]->canvasGroup->BlocksRaycasts());
    Events236::OnTask_1_Start236.Invoke();
    for (auto* item : items) EXPECT_TRUE(item->canvasGroup->BlocksRaycasts());
    Events236::OnTask_1_Finish236.Invoke();
    EXPECT_TRUE(items[2]->finish);
}

// The hints form a chain over the three items. A first tap ends the hint for tapping and starts
// the one for dragging, and reaching home leads on to tapping the next item. The last item ends
// the chain with the stop events.
TEST_F(SizesTest, AFirstTapLiftsAndTurnsTheItemAndLeadsTheHintOn)
{
    // Each row: the hint events of a first tap, of reaching home.
    const std::vector<std::vector<std::string>> taps = {{"Stop", "T1f", "Start", "Restart", "T11"},
                                                        {"Stop", "T12f", "Start", "Restart", "T13"},
                                                        {"Stop", "T14f", "Start", "Restart", "T15"}};
    const std::vector<std::vector<std::string>> homes = {{"T11f", "T12", "Home1"}, {"T13f", "T14", "Home1"},
                                                         {"T15f", "Home1", "StopSound", "Stop"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        raised.clear();
        Tap(i);
        EXPECT_EQ(raised, taps[size_t(i)]);
        EXPECT_TRUE(items[size_t(i)]->up);
        EXPECT_EQ(items[size_t(i)]->GetTransform()->Parent(), drag->GetTransform());
        Step(Frames(0.6f));
        EXPECT_TRUE(items[size_t(i)]->isRotate);
        EXPECT_NEAR(items[size_t(i)]->GetTransform()->EulerAngles().z, 0, 0.5f);
        raised.clear();
        DragTo(i, i);
        std::vector<std::string> home;
        // Dragging raises restarts as well, and their number is not what is tested here, so they
        // are filtered out before the comparison.
        for (auto& r : raised)
            if (r != "Restart") home.push_back(r);
        EXPECT_EQ(home, homes[size_t(i)]);
        EXPECT_TRUE(items[size_t(i)]->isHome);
    }
}

TEST_F(SizesTest, ALaterTapNeitherTurnsNorRaisesHints)
{
    Tap(0);
    Step(Frames(0.6f));
    raised.clear();
    Tap(0);
    EXPECT_THAT(raised, IsEmpty());
}

// The hole is the right one, but the item was not tapped first. Lifting is a condition for being
// seated, so the item goes back and the hint is asked for again.
TEST_F(SizesTest, AnUntappedItemStaysWhereItIsAndIsSentBackWithItsHints)
{
    const auto at = items[1]->GetTransform()->Position();
    DragTo(1, 1);
    EXPECT_FALSE(items[1]->isHome) << "an item never lifted is left alone by its hole";
    EXPECT_THAT(raised, ElementsAre("Restart", "Stop", "T13", "Start"));
    Step(Frames(0.6f));
    EXPECT_NEAR((items[1]->GetTransform()->Position() - at).Magnitude(), 0, 0.01f);
}

TEST_F(SizesTest, AWrongHoleShakesTheItemAndSendsItBack)
{
    Tap(0);
    Step(Frames(0.6f));
    const auto at = items[0]->GetTransform()->Position();
    raised.clear();
    // Carried over the wrong hole: it goes back to where the drag started.
    auto e = Event(items[0]->GetSceneObject());
    items[0]->OnBeginDrag(e);
    // Moving the item away from where the drag began gives the return a real distance, so the
    // final position check means something.
    items[0]->GetTransform()->SetPosition(holes[2]->GetTransform()->Position());
    holes[2]->OnDrop(e);
    items[0]->OnEndDrag(e);
    EXPECT_TRUE(items[0]->fixNope) << "shaking";
    EXPECT_EQ(Count("T11"), 0) << "no return while it shakes";
    // The return may begin only when the shake is over, as both move the same item. The hint
    // request marks that moment.
    Step(Frames(0.35f));
    EXPECT_FALSE(items[0]->fixNope);
    EXPECT_EQ(Count("T11"), 1);
    Step(Frames(0.6f));
    EXPECT_NEAR((items[0]->GetTransform()->Position() - at).Magnitude(), 0, 0.05f);
    EXPECT_FALSE(items[0]->isHome);
}

TEST_F(SizesTest, TheStationEndsTwoSecondsAfterItsLastItemOnce)
{
    for (int i = 0; i < 3; ++i) {
        Tap(i);
        DragTo(i, i);
    }
    EXPECT_EQ(Count("StopSound"), 1);
    EXPECT_EQ(Count("Finish1"), 0);
    Step(Frames(2.1f));
    EXPECT_EQ(Count("Finish1"), 1);
    // All items are still home, so one more home event meets the end condition again. The station
    // must have noted that it has finished, or Finish1 would come twice.
    Events236::OnQuest_1_Home.Invoke();
    Step(Frames(2.1f));
    EXPECT_EQ(Count("Finish1"), 1);
}

// --- colour holes

class ColoursTest : public Quest236Test {
protected:
    // Builds two blue holes and a yellow one half a unit apart, and two blue items. Each hole sits
    // in a slot of its own, because a seated item is attached to the hole's parent.
    void SetUp() override
    {
        Quest236Test::SetUp();
        // The catch distance depends on the screen size, so a fixed square screen is needed for
        // the distances in these tests to hold.
        engine::Screen::SetResolution(1000, 1000);
        auto* station = engine::SceneObject::Create("Station");
        quest = station->AddComponent<Quest2_Controller236>();
        rest = engine::SceneObject::Create("Rest", station->GetTransform());
        const float xs[] = {0, 0.5f, 1.0f};
        const TypeHohe2 types[] = {TypeHohe2::blue, TypeHohe2::blue, TypeHohe2::yellow};
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::SceneObject::Create("Slot" + std::to_string(i), station->GetTransform());
            slot->GetTransform()->SetPosition({xs[i], 0, 0});
            auto* hole = engine::SceneObject::Create("Hole" + std::to_string(i), slot->GetTransform());
            hole->GetTransform()->SetPosition({xs[i], 0, 0});
            holes.push_back(hole->AddComponent<Hole_Quest2>());
            holes.back()->type = types[i];
            quest->_holeQuest2s.emplace_back(holes.back());
        }
        for (int i = 0; i < 2; ++i) {
            auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Ball" + std::to_string(i),
                                                                               rest->GetTransform());
            obj->GetTransform()->SetPosition({float(i), 3, 0});
            obj->AddComponent<engine::CanvasGroup>();
            auto* item = obj->AddComponent<Item_Quest2>();
            item->type = TypeHohe2::blue;
            item->papa = rest->GetTransform();
            item->_quest2Controller236 = quest;
            items.push_back(item);
            quest->items.emplace_back(item);
        }
        Step();
        Events236::OnTask_2_Start236.Invoke();
    }
    void TearDown() override
    {
        // The resolution is shared by all tests in the process, so it has to be put back or later
        // fixtures would measure on the small screen.
        engine::Screen::SetResolution(1920, 1080);
        Quest236Test::TearDown();
    }

    void ReleaseAt(int i, engine::Vector3 at)
    {
        auto* item = items[size_t(i)];
        auto e = Event(item->GetSceneObject());
        item->OnPointerDown(e);
        item->OnBeginDrag(e);
        item->GetTransform()->SetPosition(at);
        // The release itself looks for the nearest hole. No drop is sent, so the item does not
        // have to be exactly over one.
        item->OnPointerUp(e);
    }

    Quest2_Controller236* quest = nullptr;
    engine::SceneObject* rest = nullptr;
    std::vector<Hole_Quest2*> holes;
    std::vector<Item_Quest2*> items;
};

TEST_F(ColoursTest, TheNearestFreeHoleOfTheColourWithinTheThresholdIsChosen)
{
    struct Case {
        float x;
        int hole; // -1: none
    };
    // On a 1000-pixel screen 0.0008 is 0.8 world units; the yellow hole is never a blue item's.
    const Case cases[] = {{0.1f, 0}, {0.4f, 1}, {0.25f, 0}, {1.2f, 1}, {1.4f, -1}, {-0.9f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        items[0]->GetTransform()->SetPosition({c.x, 0, 0});
        Hole_Quest2* found = quest->CheckHoleForDistance(*items[0]);
        EXPECT_EQ(found, c.hole < 0 ? nullptr : holes[size_t(c.hole)]);
    }
    holes[0]->IsHome = true;
    items[0]->GetTransform()->SetPosition({0.1f, 0, 0});
    EXPECT_EQ(quest->CheckHoleForDistance(*items[0]), holes[1]) << "a filled hole is passed over";
}

// The item is 1.1 units from the nearest blue hole. That is too far at 0.8 units for 1000 pixels,
// but well within the 3.2 units that 4000 pixels give.
TEST_F(ColoursTest, TheThresholdIsInScreenPixelsSoAWiderScreenTakesFartherItems)
{
    items[0]->GetTransform()->SetPosition({1.6f, 0, 0});
    EXPECT_EQ(quest->CheckHoleForDistance(*items[0]), nullptr);
    engine::Screen::SetResolution(4000, 4000);
    EXPECT_EQ(quest->CheckHoleForDistance(*items[0]), holes[1]);
}

TEST_F(ColoursTest, AReleaseNearAHoleSeatsTheItemAtTheSlotAndAFarOneGlidesBackWithoutAShake)
{
    const auto start = items[0]->GetTransform()->Position();
    ReleaseAt(0, {5, 5, 0});
    // A release with no hole in reach is not a wrong answer. The item glides back without a shake
    // and the hint is asked for once more.
    EXPECT_FALSE(items[0]->fixNope) << "no shake for no answer";
    EXPECT_EQ(Count("T2"), 1);
    Step(Frames(0.6f));
    EXPECT_NEAR((items[0]->GetTransform()->Position() - start).Magnitude(), 0, 0.01f);
    raised.clear();
    ReleaseAt(0, {0.05f, 0, 0});
    EXPECT_TRUE(items[0]->isHome);
    EXPECT_TRUE(holes[0]->IsHome);
    EXPECT_EQ(items[0]->GetTransform()->Parent(), holes[0]->GetTransform()->Parent());
    // One item is still left, so the hint is asked for again after the home event. After the last
    // item this request must stay away.
    EXPECT_THAT(raised, ElementsAre("Restart", "Restart", "Restart", "Stop", "Start", "Home2", "T2"));
    Step(Frames(0.3f));
    EXPECT_NEAR(items[0]->GetTransform()->Position().x, 0, 0.01f);
}

TEST_F(ColoursTest, ALastItemHomeEndsTheStationTwoSecondsLaterAndNoHintFollowsTheEnd)
{
    ReleaseAt(0, {0.0f, 0, 0});
    // The yellow hole stays empty, so the end depends on all items being home and not on all holes
    // being filled.
    ReleaseAt(1, {0.5f, 0, 0});
    EXPECT_EQ(Count("StopSound"), 1);
    Step(Frames(2.1f));
    EXPECT_EQ(Count("Finish2"), 1);
    EXPECT_TRUE(items[1]->finish);
    raised.clear();
    auto e = Event();
    items[1]->OnPointerUp(e);
    EXPECT_EQ(Count("T2"), 0);
}

TEST_F(ColoursTest, AHoleOfAnotherColourOrFilledShakesTheItemBack)
{
    auto& item = *items[0];
    const auto start = item.GetTransform()->Position();
    // SetItem is called directly because the search for the nearest hole would not offer one of
    // another colour. The hole has to refuse by itself.
    holes[2]->SetItem(item);
    EXPECT_TRUE(item.fixNope);
    EXPECT_FALSE(holes[2]->IsHome);
    Step(Frames(0.35f));
    EXPECT_FALSE(item.fixNope);
    Step(Frames(0.6f));
    EXPECT_NEAR((item.GetTransform()->Position() - start).Magnitude(), 0, 0.05f);
    // Now the colour fits but the hole is taken, which must be refused just the same.
    holes[0]->IsHome = true;
    holes[0]->SetItem(*items[1]);
    EXPECT_FALSE(items[1]->isHome);
}

// --- the machine

class MachineTest : public Quest236Test {
protected:
    void SetUp() override
    {
        Quest236Test::SetUp();
        auto* obj = engine::SceneObject::Create("Machine");
        machine = obj->AddComponent<Quest3_Controller>();
        // Fills the three button members through their addresses, before the first frame, so the
        // controller finds them when it starts.
        for (auto* part : {&machine->valve, &machine->wing, &machine->sail})
            *part = engine::SceneObject::Create("Part")->AddComponent<engine::Button>();
        Step();
    }
    Quest3_Controller* machine = nullptr;
};

// The clicks are invoked directly, which passes by the buttons' own lock. The controller itself
// therefore has to ignore a press before the start and a second press on the same part.
TEST_F(MachineTest, PartsArePressedOnceAfterTheStationStartsAndTheHintNamesTheNextOne)
{
    machine->valve->OnClick().Invoke();
    EXPECT_FALSE(machine->valve->Interactable()) << "locked until the station starts";
    Events236::OnTask_3_Start236.Invoke();
    machine->sail->OnClick().Invoke();
    machine->sail->OnClick().Invoke();
    machine->valve->OnClick().Invoke();
    // Sail and valve each raise one hint, while the early valve press and the repeated sail press
    // raise none. The wing as the last part adds nothing, as no part is left to point at.
    EXPECT_THAT(breaks, ElementsAre(0, 0)) << "after the sail and the valve the wing is left";
    machine->wing->OnClick().Invoke();
    EXPECT_THAT(breaks, ElementsAre(0, 0)) << "no target after the last press";
    EXPECT_EQ(machine->check, 2);
}

TEST_F(MachineTest, TheMachineFliesTwoSecondsAfterTheThirdPressAndTheGameEndsOnce)
{
    int finishes = 0;
    // The delegate refers to a local counter while the finish event outlives the test, so it must
    // be removed again before the test returns.
    engine::Delegate<> count([&finishes] { ++finishes; });
    GameEventManager::OnFinish().Add(count);
    Events236::OnTask_3_Start236.Invoke();
    machine->wing->OnClick().Invoke();
    machine->valve->OnClick().Invoke();
    machine->sail->OnClick().Invoke();
    // The checks follow the closing steps: silence at 1.9 s, the sound stopped by 2.1 s, the
    // finish and game over events by 5.1 s, and the game's own finish by 7.7 s. Five more seconds
    // show that it comes once.
    Step(Frames(1.9f));
    EXPECT_EQ(Count("StopSound"), 0);
    Step(Frames(0.2f));
    EXPECT_EQ(Count("StopSound"), 1);
    Step(Frames(3.0f));
    EXPECT_EQ(Count("Finish3"), 1);
    EXPECT_EQ(Count("Over"), 1);
    EXPECT_EQ(finishes, 0);
    Step(Frames(2.6f));
    EXPECT_EQ(finishes, 1);
    Step(Frames(5));
    EXPECT_EQ(finishes, 1);
    GameEventManager::OnFinish().Remove(count);
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
