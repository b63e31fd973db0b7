// The catch stage in the frame loop: steering within its band, the catch radius, the end with its
// praise and finish, two catches in one frame, items lost on the left, the idle hand, the repeat
// press, and the second module's gliding form with and without its bar.
#include "GameContents/kits/catch_base/tests/CatchTest.h"

#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Mover.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/Root.h"
#include "GameContents/kits/catch_base/Stage.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"

namespace GameContents::CatchBase::test {
namespace {

class StageTest : public CatchTest {
protected:
    // A catch scene: a tap zone over the screen, the mover carrying the pool, the transport at the
    // centre, a bar (unless told), a hint controller, and settings with two items and short clips.
    void Build(StageForm form = {}, bool withBar = true)
    {
        module->form = form;
        engine::Random::InitState(3);
        canvas = MakeCanvas();
        auto* zoneRect = Rect("TapZone", canvas, {1920, 1080});
        zoneRect->GetSceneObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        auto* zone = zoneRect->GetSceneObject()->AddComponent<TapZone>();

        auto* moverRect = Rect("Mover", canvas, {1920, 1080});
        mover = moverRect->GetSceneObject()->AddComponent<Mover>();
        auto* poolObj = Rect("Pool", moverRect)->GetSceneObject();
        auto* pool = poolObj->AddComponent<Pool>();
        auto* itemTemplate = Rect("Item", canvas)->GetSceneObject();
        auto* item = itemTemplate->AddComponent<Item>();
        item->imageItem = itemTemplate->AddComponent<engine::Image>();
        auto* burst = Rect("Burst", canvas)->GetSceneObject();
        item->particleController = burst->AddComponent<ParticleController>();
        burst->SetActive(false);
        itemTemplate->SetActive(false);
        pool->blueprint = itemTemplate;

        auto* transportObj = Rect("Transport", canvas)->GetSceneObject();
        transportObj->AddComponent<engine::SkeletonGraphic>();
        auto* transport = transportObj->AddComponent<RigboneProvider>();
        transport->rigVisual = transportObj->GetComponent<engine::SkeletonGraphic>();

        auto* hints = Rect("Hints", canvas)->GetSceneObject()->AddComponent<HintController>();
        auto* hand = Rect("Hand", canvas)->GetSceneObject();
        hand->AddComponent<engine::SkeletonGraphic>();
        hand->AddComponent<CountingKit::HintTap>()->rigVisual = hand->GetComponent<engine::SkeletonGraphic>();
        hand->SetActive(false);
        hints->hintBlueprints = hand;

        auto* stageObj = engine::SceneObject::Create("Stage");
        stageObj->SetActive(false);
        stage = stageObj->AddComponent<Stage>();
        stage->module = module;
        stage->offsetBoard = form.offsetBoard;
        stage->slotView = zone;
        stage->mover = mover;
        stage->itemPool = pool;
        stage->transport = transport;
        stage->hint = hints;
        if (withBar) {
            auto* barRect = Rect("Bar", canvas, {600, 40});
            bar = barRect->GetSceneObject()->AddComponent<Progress>();
            bar->filler = barRect->GetSceneObject()->AddComponent<engine::Image>();
            stage->progress = bar;
        }
        stageObj->SetActive(true);

        settings = std::make_shared<Settings>();
        settings->items = {ItemData{"apple", {1, 0, 0, 1}, Picture("apple"), Clip("word-apple", 0.3f)},
                           ItemData{"pear", {0, 1, 0, 1}, Picture("pear"), Clip("word-pear", 0.3f)}};
        settings->successAudio = Clip("success", 0.2f);
        settings->start = Clip("start", 0.2f);
        settings->task = Clip("task", 1);
        settings->outro = Clip("outro", 2);
        settings->count = 3;

        auto* rootObj = engine::SceneObject::Create("Root");
        rootObj->SetActive(false);
        root = rootObj->AddComponent<Root>();
        root->module = module;
        root->settings = settings;
        root->stage = stage;
        root->transport = transport;
        rootObj->SetActive(true);
    }

    // Steps past the task voice into play.
    void IntoPlay()
    {
        for (int i = 0; i < 200 && !stage->startGame; ++i) Step();
        ASSERT_TRUE(stage->startGame);
    }

    // An item handed out by the pool at screen point `at`, on the stage's list.
    Item* Put(engine::Vector3 at, int entry = 0)
    {
        auto* pool = stage->itemPool.Get();
        Item* item = pool->SetPool().Spawn<Item>(pool->GetTransform(), false, true);
        item->Init(settings->items[std::size_t(entry)]);
        item->GetTransform()->SetPosition(at);
        stage->items.emplace_back(item);
        return item;
    }
    // Everything made so far goes, and a new recorder listens.
    void Clear()
    {
        for (const char* name : {"Canvas", "EventSystem", "Stage", "Root"})
            while (auto* object = engine::SceneObject::Find(name)) engine::Object::DestroyImmediate(object);
        Step();
        engine::SoundManager::StopAll();
        module->id = CatchModule::kNoVoice;
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    engine::Vector3 TransportAt() const { return stage->transport->GetTransform()->Position(); }
    void TapAt(engine::Vector2 p)
    {
        engine::InputSimulator::TouchDown(0, p);
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    engine::Transform* canvas = nullptr;
    Mover* mover = nullptr;
    Stage* stage = nullptr;
    Progress* bar = nullptr;
    Root* root = nullptr;
    std::shared_ptr<Settings> settings;
};

// The first frame starts the music and the stage; the task voice plays before the bar shows,
// then the repeat button comes and the bar slides in with Max = count.
TEST_F(StageTest, OpensWithTheTaskVoiceThenShowsTheBar)
{
    Build();
    Step();
    EXPECT_TRUE(stage->_settings);
    EXPECT_FALSE(stage->startGame);
    EXPECT_FALSE(bar->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    IntoPlay();
    EXPECT_TRUE(bar->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Max, 3);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    EXPECT_FLOAT_EQ(mover->speed, 200);
}

// Taps steer within the band: the top of a 1920 x 1080 screen gives 756, the bottom 324 (the
// second module: 880 and 200); x is kept.
TEST_F(StageTest, TapsSteerWithinTheBand)
{
    struct Case {
        bool secondForm;
        engine::Vector2 tap;
        engine::Vector3 target;
    };
    StageForm second{.offsetBoard = 200, .middleBand = false, .spawnMinMs = 750, .spawnMaxMs = 2249,
                     .catchRadiusSquared = 40000, .glidingEnd = true};
    for (Case c : {Case{false, {960, 1079}, {960, 756, 0}}, Case{false, {100, 1}, {100, 324, 0}},
                   Case{false, {1500, 600}, {1500, 600, 0}}, Case{true, {960, 1079}, {960, 880, 0}},
                   Case{true, {960, 1}, {960, 200, 0}}}) {
        SCOPED_TRACE(std::to_string(c.tap.x) + "," + std::to_string(c.tap.y));
        Build(c.secondForm ? second : StageForm{});
        IntoPlay();
        TapAt(c.tap);
        EXPECT_NEAR(stage->target.x, c.target.x, 0.01f);
        EXPECT_NEAR(stage->target.y, c.target.y, 0.01f);
        EXPECT_TRUE(stage->action);
        Clear();
    }
}

// The transport glides at 1.5 × speed: 300 pixels a second on a 1920-wide screen.
TEST_F(StageTest, TheTransportGlidesAtOneAndAHalfTimesTheSpeed)
{
    Build();
    IntoPlay();
    const engine::Vector3 start = TransportAt();
    TapAt({start.x + 900, start.y});
    const float before = TransportAt().x;
    Step(60);
    EXPECT_NEAR(TransportAt().x - before, 300, 1);
    Step(600);
    EXPECT_NEAR(TransportAt().x, start.x + 900, 0.01f);
}

// An item 148 reference pixels away is caught; one at 149 is not.
TEST_F(StageTest, CatchesWithinAbout148Pixels)
{
    Build();
    IntoPlay();
    mover->speed = 0;
    const engine::Vector3 at = TransportAt();
    Item* far = Put(at + engine::Vector3{149, 0, 0});
    Step();
    EXPECT_EQ(stage->Caught(), 0);
    EXPECT_TRUE(far->GetSceneObject()->ActiveSelf());
    engine::Object::DestroyImmediate(far->GetSceneObject());
    Item* near = Put(at + engine::Vector3{0, 148, 0});
    Step();
    EXPECT_EQ(stage->Caught(), 1);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FALSE(near->GetSceneObject()->ActiveSelf());
}

// Two items in reach in one frame both count; only the later leaves, and the earlier counts
// again the next frame.
TEST_F(StageTest, TwoCatchesInOneFrameLetOnlyTheLaterLeave)
{
    Build();
    settings->count = 10;
    IntoPlay();
    mover->speed = 0;
    const engine::Vector3 at = TransportAt();
    Item* first = Put(at + engine::Vector3{10, 0, 0});
    Item* second = Put(at + engine::Vector3{-10, 0, 0});
    Step();
    EXPECT_EQ(stage->Caught(), 2);
    EXPECT_TRUE(first->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(second->GetSceneObject()->ActiveSelf());
    Step();
    EXPECT_EQ(stage->Caught(), 3);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
}

// An item beyond the left edge leaves with its burst, without counting.
TEST_F(StageTest, ItemsLostOnTheLeftLeaveWithoutCounting)
{
    Build();
    IntoPlay();
    Item* lost = Put({-961, 540, 0});
    Step();
    EXPECT_EQ(stage->Caught(), 0);
    EXPECT_FALSE(lost->GetSceneObject()->ActiveSelf());
    EXPECT_NE(engine::SceneObject::Find("Burst(Clone)"), nullptr);
    Step(Frames(1) + 2);
    EXPECT_EQ(engine::SceneObject::Find("Burst(Clone)"), nullptr);
}

// The third catch ends the stage: items vanish at once, the repeat button goes, the outro plays
// and finish comes once its length has passed.
TEST_F(StageTest, TheLastCatchEndsAndTheRootRaisesFinishAfterThePraise)
{
    Build();
    IntoPlay();
    mover->speed = 0;
    const engine::Vector3 at = TransportAt();
    Put(at);
    Step();
    Put(at);
    Step();
    Item* waiting = Put({1500, 800, 0});
    Put(at);
    Step();
    EXPECT_EQ(stage->Caught(), 3);
    EXPECT_FALSE(stage->startGame);
    EXPECT_FALSE(waiting->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(Frames(2) - 5);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(10);
    EXPECT_EQ(hub->Count("finish"), 1);
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Without an outro the praise is a compliment; without either the game still ends, logged.
TEST_F(StageTest, PraiseFallsBackToComplimentsThenToNone)
{
    for (bool compliments : {true, false}) {
        SCOPED_TRACE(compliments);
        Build();
        settings->outro = nullptr;
        if (compliments) settings->compliments = {Clip("bravo", 1)};
        settings->count = 1;
        IntoPlay();
        Put(TransportAt());
        Step(Frames(1) + 3);
        EXPECT_EQ(hub->Count("finish"), 1);
        EXPECT_EQ(log->Contains("no outro and no compliments"), !compliments);
        Clear();
    }
}

// No touch for eight seconds: a hand comes up on an item and follows it; a tap in each window
// keeps the next hand away.
TEST_F(StageTest, IdleHandComesAfterEightSecondsUnlessTouched)
{
    Build();
    settings->count = 100;
    IntoPlay();
    auto* hints = stage->hint.Get();
    Step(Frames(8) - 5);
    EXPECT_EQ(hints->GetTransform()->ChildCount(), 0);
    Step(10);
    ASSERT_EQ(hints->GetTransform()->ChildCount(), 1);
    Step(Frames(1));
    for (int window = 0; window < 2; ++window) {
        Step(Frames(4));
        TapAt({960, 540});
        Step(Frames(4) - 2);
    }
    EXPECT_EQ(hints->GetTransform()->ChildCount(), 0);
}

// The idle hand's eight-second windows of scaled time from the start of play: with no touch a hand
// comes on an item at the end of every window; a touch in the first window (at 6 s) keeps its
// hand away, so the first one comes at the end of the second.
TEST_F(StageTest, TheIdleHandTapsAnItemAtTheEndOfEachQuietEightSecondWindow)
{
    struct Case {
        float touchAt; // below 0: no touch
        std::vector<float> handsAt;
    };
    const Case cases[] = {{-1, {8, 16}}, {6, {16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touchAt);
        Build();
        settings->count = 100;
        IntoPlay();
        auto* hints = stage->hint.Get();
        std::vector<float> shown;
        for (int frame = 1; frame <= Frames(16.5f); ++frame) {
            if (c.touchAt >= 0 && frame == Frames(c.touchAt)) {
                TapAt({960, 1060}); // above the items' band, on the zone itself
                EXPECT_TRUE(stage->action);
                frame += 1; // the tap took two frames
                continue;
            }
            const bool before = hints->GetTransform()->ChildCount() > 0;
            Step();
            if (before || hints->GetTransform()->ChildCount() == 0) continue;
            shown.push_back(float(frame) / 60.0f);
            const auto at = hints->GetTransform()->GetChild(0)->Position();
            bool onItem = false;
            for (const auto& item : stage->items)
                if (item && (item->GetTransform()->Position() - at).Magnitude() < 0.01f) onItem = true;
            EXPECT_TRUE(onItem) << "the hand taps on an item at " << shown.back() << " s";
        }
        ASSERT_EQ(shown.size(), c.handsAt.size()) << ::testing::PrintToString(shown);
        for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], c.handsAt[i], 0.1f) << i;
        Clear();
    }
}

// A repeat press while a voice plays hides the button and shows it again at once.
TEST_F(StageTest, RepeatPressDuringAVoiceStartsNoSecondVoice)
{
    Build();
    settings->count = 100;
    IntoPlay();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    Step(2);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    EXPECT_EQ(hub->Count("hideRepeat"), 2);
    EXPECT_EQ(hub->Count("showRepeat"), 2);
    Step(Frames(1) + 2);
    EXPECT_EQ(hub->Count("showRepeat"), 3);
}

// Items come in from beyond the right edge every 1 to 2.5 s (0.75 to 2.25 s in the second form),
// within the margins; with no items to pick, spawns are skipped and logged.
TEST_F(StageTest, ItemsComeInFromTheRightWithinTheMargins)
{
    Build();
    settings->count = 100;
    IntoPlay();
    Step(Frames(10));
    EXPECT_GE(stage->items.size(), 4u);
    EXPECT_LE(stage->items.size(), 11u);
    for (auto& item : stage->items) {
        const auto p = item->GetTransform()->Position();
        EXPECT_GE(p.y, 250);
        EXPECT_LE(p.y, 830);
    }
    settings->items.clear();
    stage->items.clear();
    Step(Frames(3));
    EXPECT_TRUE(stage->items.empty());
    EXPECT_TRUE(log->Contains("no items to spawn"));
}

// The second module's form: at the end the background glides to a halt and the items stay until
// the praise is over; without a bar catches count and the game never ends.
TEST_F(StageTest, SecondFormGlidesToAHaltAndWithoutABarNeverEnds)
{
    StageForm second{.offsetBoard = 200, .middleBand = false, .spawnMinMs = 750, .spawnMaxMs = 2249,
                     .catchRadiusSquared = 40000, .glidingEnd = true};
    Build(second);
    settings->count = 1;
    IntoPlay();
    Item* waiting = Put({1500, 800, 0});
    Item* caught = Put(TransportAt() + engine::Vector3{199, 0, 0});
    Step();
    EXPECT_FALSE(stage->startGame);
    EXPECT_FALSE(caught->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(waiting->GetSceneObject()->ActiveSelf());
    Step(Frames(0.5f) + 2);
    EXPECT_FLOAT_EQ(mover->speed, 0);
    Step(Frames(2));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(waiting->GetSceneObject()->ActiveSelf());

    Clear();
    Build(second, false);
    settings->count = 1;
    IntoPlay();
    for (int i = 0; i < 3; ++i) {
        Put(TransportAt());
        Step();
    }
    EXPECT_EQ(stage->Caught(), 3);
    EXPECT_TRUE(stage->startGame);
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 0);
}

} // namespace
} // namespace GameContents::CatchBase::test
