// The tap-and-brick pony quest on a scene made in code: each station's presses, the brick's
// drag, a station finished twice, and the whole quest from the walk-in to one finish.
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Stations.h"

#include "GameContents/kits/quests/tests/PonyKitTest.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrowenCompany_quest_1f923d58::test {
namespace {

using ::testing::ElementsAre;

// Builds the stations, brick and hole in code and calls their pointer handlers directly, then
// steps frames to let delays and tweens run.
class TapsQuestTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        hub = std::make_unique<HubTesting::HubRecorder>();
        // The channels are static and outlive each test, so a listener left by an earlier one
        // would show up here.
        for (auto* channel : Events::All()) EXPECT_EQ(channel->ListenerCount(), 0u) << "a clean bus";
    }
    void TearDown() override
    {
        hub.reset();
        EngineTest::TearDown();
        // Counted only after the engine's own teardown, by which time the scene's components must
        // have removed their listeners.
        for (auto* channel : Events::All()) EXPECT_EQ(channel->ListenerCount(), 0u) << "every listener removed";
    }

    template <class T>
    T* Station(const std::string& name, engine::Transform* parent)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        obj->AddComponent<engine::CanvasGroup>();
        auto* station = obj->AddComponent<T>();
        // The obstacle is a sibling of the station, not its child, so moving it leaves the station
        // in place.
        auto* lock = engine::SceneObject::CreateWith<engine::RectTransform>(name + "Lock", parent);
        station->_lock = static_cast<engine::RectTransform*>(lock->GetTransform());
        return station;
    }

    void MakeStations()
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Stations");
        // The root stays inactive while the fields are filled in, so the components start with
        // their groups, distances and canvas already set.
        root->SetActive(false);
        auto* canvas = root->AddComponent<engine::Canvas>();
        auto* t = root->GetTransform();
        first = Station<FirstQuest>("First", t);
        first->canvasGroup = first->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        first->distance = 20;
        // Unlike the other two stations, this one gets no canvasGroup here; its Start has to find
        // the one on its own object.
        second = Station<SecondQuest>("Second", t);
        second->distance = 30;
        third = Station<ThirdQuest>("Third", t);
        third->canvasGroup = third->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        third->distance = 8;
        auto* brickObj = engine::SceneObject::CreateWith<engine::RectTransform>("Brick", t);
        brick = brickObj->AddComponent<BrickController>();
        brick->canvasGroup = brickObj->AddComponent<engine::CanvasGroup>();
        brick->canvas = canvas;
        // With the brick at x 2, these values freeze it at x 1 or less and finish it at x 5 or
        // more.
        brick->stop = 1;
        brick->finishPoint = 3;
        auto* holeObj = engine::SceneObject::CreateWith<engine::RectTransform>("Hole", t);
        hole = holeObj->AddComponent<HoleTwoController>();
        root->SetActive(true);
        Step();
    }

    // Calls the handler without any raycast, so a closed station would react as well; whether
    // touches get through is what Takes tells.
    void Press(engine::IPointerClickHandler* station)
    {
        engine::PointerEventData data(nullptr);
        station->OnPointerClick(data);
    }
    bool Takes(engine::Behaviour* b)
    {
        auto* group = b->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        return group && group->BlocksRaycasts();
    }
    // Moves by dx once per frame. The drag is ended without a further step, so a check right after
    // it sees the brick before its return slide has advanced.
    void Drag(float dx, int steps)
    {
        engine::PointerEventData data(nullptr);
        brick->OnBeginDrag(data);
        for (int i = 0; i < steps; ++i) {
            data.delta = {dx, 0};
            brick->OnDrag(data);
            Step();
        }
        brick->OnEndDrag(data);
    }
    // Counts only what is raised while act runs. Calls can be nested to watch two channels at
    // once, as the brick test does.
    int Count(Registration<>& channel, const std::function<void()>& act)
    {
        int n = 0;
        engine::Delegate<> counter([&n] { ++n; });
        channel.AddListener(counter);
        act();
        channel.RemoveListener(counter);
        return n;
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::SceneObject* root = nullptr;
    FirstQuest* first = nullptr;
    SecondQuest* second = nullptr;
    ThirdQuest* third = nullptr;
    BrickController* brick = nullptr;
    HoleTwoController* hole = nullptr;
};

TEST_F(TapsQuestTest, StationOneTakesThreePressesThenRidesOffAndDrops)
{
    MakeStations();
    EXPECT_FALSE(Takes(first)) << "closed until its task";
    Events::OnTaskFirst.Invoke();
    ASSERT_TRUE(Takes(first));
    int finishes = 0;
    engine::Delegate<> counter([&finishes] { ++finishes; });
    Events::OnQuestFirstFinish.AddListener(counter);
    const int hints = Count(Events::OnHelpDragUp, [&] {
        Press(first);
        EXPECT_TRUE(Takes(first)) << "no key animation to wait for";
        Press(first);
    });
    EXPECT_EQ(hints, 2) << "each early press restarts the hint";
    // Two early presses take tap from 3 to 1, so the next one starts the ride.
    EXPECT_EQ(first->tap, 1);
    Press(first);
    // The two waits, 0.7 s and 0.2 s at 60 frames a second, lie on either side of the 0.8 s ride
    // delay.
    Step(int(0.7f * 60));
    EXPECT_EQ(finishes, 0);
    Step(int(0.2f * 60));
    EXPECT_EQ(finishes, 1) << "0.8 s after the third press";
    // The ride lasts 1 s, the default speed, and the drop another 0.1 s, so 1.2 s covers both.
    Step(int(1.2f * 60));
    EXPECT_FLOAT_EQ(first->_lock->Position().x, 20);
    EXPECT_NEAR(first->_lock->Position().y, FirstQuest::kGoneY, 1e-4);
    Events::OnQuestFirstFinish.RemoveListener(counter);
}

TEST_F(TapsQuestTest, StationTwoTakesOnePressAndFinishesTwoSecondsLater)
{
    MakeStations();
    Events::OnTaskSecond.Invoke();
    ASSERT_TRUE(Takes(second));
    const int finishes = Count(Events::OnQuestSecondFinish, [&] {
        Press(second);
        EXPECT_FALSE(Takes(second));
        // Stops just short of the two 1 s steps; the 0.2 s below carries the time past them.
        Step(int(1.9f * 60));
    });
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(Count(Events::OnQuestSecondFinish, [&] { Step(int(0.2f * 60)); }), 1);
}

TEST_F(TapsQuestTest, StationThreeLiftsAfterThreePressesAndFreesTheBrick)
{
    MakeStations();
    Events::OnQuestThirdStart.Invoke();
    Press(third);
    Press(third);
    // After two presses the obstacle has not been lifted, so the brick must still refuse touches.
    EXPECT_FALSE(brick->GetSceneObject()->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    const int bees = Count(Events::OnFlyBee, [&] { Press(third); });
    EXPECT_EQ(bees, 1) << "the last press cuts the voice like the bee";
    // The lift takes 1 s, the default speed, and its end raises OnTaskThirdTwo, which frees the
    // brick.
    const int freed = Count(Events::OnTaskThirdTwo, [&] { Step(int(1.1f * 60)); });
    EXPECT_EQ(freed, 1);
    EXPECT_FLOAT_EQ(third->_lock->Position().y, 8);
    EXPECT_TRUE(brick->GetSceneObject()->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(TapsQuestTest, TheBrickMovesOnlySidewaysReturnsWhenShortAndIsDoneAtItsPoint)
{
    MakeStations();
    brick->GetTransform()->SetPosition({2, 1, 0});
    Events::OnTaskThirdTwo.Invoke();
    EXPECT_FLOAT_EQ(brick->startPos, 2);
    // Four steps of 0.5 bring the brick from x 2 to 4, short of 5, so letting go sends it back and
    // raises the hint.
    const int restarts = Count(Events::OnHelpDragDownOrange, [&] { Drag(0.5f, 4); });
    EXPECT_EQ(restarts, 1) << "short of the point: the drag hint starts over";
    EXPECT_FLOAT_EQ(brick->GetTransform()->Position().y, 1);
    // One frame more than the 1 s of kBackTime.
    Step(61);
    EXPECT_FLOAT_EQ(brick->GetTransform()->Position().x, 2) << "back at rest in 1 s";

    // Left past the stop it freezes for the rest of that drag.
    Drag(-0.6f, 5);
    // The steps go from 2 to 1.4 and then 0.8, where the brick freezes; without the stop, five
    // steps would reach -1.
    EXPECT_LE(brick->GetTransform()->Position().x, 1.0f);
    EXPECT_GE(brick->GetTransform()->Position().x, 0.7f);
    Step(61);

    int frees = 0;
    const int finishes = Count(Events::OnQuestThirdFinish, [&] {
        // The third step takes the brick from 2 to 5 and raises the channel; the other three find
        // finish set and return.
        frees = Count(Events::OnBrickFree, [&] { Drag(1.0f, 6); });
        // Finish follows the brick's release by 0.5 s, so the outer count has to wait for it.
        Step(int(0.6f * 60));
    });
    EXPECT_EQ(frees, 1) << "once, the rest of the drag changes nothing";
    EXPECT_TRUE(brick->finish);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TapsQuestTest, AStationFinishedByTheBrickAndByTheHoleWalksOnce)
{
    MakeStations();
    auto* piece = engine::SceneObject::CreateWith<engine::RectTransform>("Piece", root->GetTransform());
    engine::PointerEventData drop(nullptr);
    drop.pointerDrag = piece;
    const int walks = Count(Events::OnQuestThirdFinish, [&] {
        // Raised directly, with no drag, to run the brick's route to Finish on its own.
        Events::OnBrickFree.Invoke();
        Step(int(0.6f * 60));
        // By now the station is done, so the hole's report reaches Finish a second time and must
        // not raise the channel again. The repeated drop below tests the hole's own once-only
        // rule.
        hole->OnDrop(drop);
        hole->OnDrop(drop);
        Step();
    });
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(piece->GetTransform()->Parent(), hole->GetTransform()) << "the dropped piece snaps into the hole";
    EXPECT_EQ(piece->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_1f923d58::test
