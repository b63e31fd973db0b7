// The three-lane race in the frame loop: lanes by tap and by swipe within the margins, the reach
// of 141 pixels, the crash pause and comeback, the finish line after the bar fills, reached on
// any lane, and obstacle waves on different lanes.
#include "GameContents/games/platformer/Drumhollow_platformer_f03372e9/Race.h"
#include "GameContents/games/platformer/Drumhollow_platformer_f03372e9/Register.h"

#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Mover.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/tests/CatchTest.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::Drumhollow_platformer_f03372e9::test {
namespace {

class RaceTest : public CatchBase::test::CatchTest {
protected:
    void SetUp() override
    {
        CatchTest::SetUp();
        Register(engine->GetRegistry());
        engine::Random::InitState(4);

        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        auto* canvas = canvasObj->GetTransform();
        auto* stageObj = engine::SceneObject::Create("Stage");
        stageObj->SetActive(false);
        stage = stageObj->AddComponent<Stage>();
        for (int lane = 0; lane < 3; ++lane) {
            auto* zone = Rect("Lane" + std::to_string(lane), canvas, {1920, 200});
            zone->SetPosition({960, float(840 - 300 * lane), 0}); // 840, 540, 240
            auto* tap = zone->GetSceneObject()->AddComponent<CatchBase::TapZone>();
            tap->tapsOnly = true;
            tap->pulse = Rect("Pulse", zone)->GetSceneObject()->AddComponent<engine::Image>();
            stage->slotView.emplace_back(tap);
        }
        stage->dragZone = Rect("Swipe", canvas, {1920, 1080})->GetSceneObject()->AddComponent<DragZone>();
        auto* moverRect = Rect("Mover", canvas, {1920, 1080});
        stage->mover = moverRect->GetSceneObject()->AddComponent<CatchBase::Mover>();
        auto* pool = Rect("Pool", moverRect)->GetSceneObject()->AddComponent<CatchBase::Pool>();
        auto* itemTemplate = Rect("Item", canvas)->GetSceneObject();
        itemTemplate->AddComponent<CatchBase::Item>()->imageItem = itemTemplate->AddComponent<engine::Image>();
        itemTemplate->SetActive(false);
        pool->blueprint = itemTemplate;
        stage->itemPool = pool;
        auto* transportObj = Rect("Transport", canvas)->GetSceneObject();
        transportObj->GetTransform()->SetPosition({500, 540, 0});
        stage->transport = transportObj->AddComponent<CatchBase::RigboneProvider>();
        auto* barRect = Rect("Bar", canvas, {600, 40});
        bar = barRect->GetSceneObject()->AddComponent<CatchBase::Progress>();
        bar->filler = barRect->GetSceneObject()->AddComponent<engine::Image>();
        stage->progress = bar;
        stage->finish = Rect("Finish", barRect, {20, 60})->GetSceneObject()->AddComponent<engine::Image>();
        stageObj->SetActive(true);

        settings = std::make_shared<Settings>();
        settings->items = {CatchBase::ItemData{"cone", engine::Color::White(), Picture("cone"), nullptr}};
        settings->item = Picture("coin");
        settings->finish = Picture("flag");
        settings->successAudio = {Clip("coin", 0.2f)};
        settings->turn = Clip("turn", 0.3f);
        settings->task = Clip("task", 0.5f);
        settings->outro = Clip("outro", 1);
        settings->crash_front = Clip("crash", 2);
        settings->count = 3;
    }
    void Start()
    {
        game = stage->StartGame(settings);
        for (int i = 0; i < 120 && !stage->startGame; ++i) Step();
        ASSERT_TRUE(stage->startGame);
    }
    engine::Vector3 TransportAt() const { return stage->transport->GetTransform()->Position(); }
    CatchBase::Item* Put(const std::string& type, engine::Vector3 at)
    {
        auto* pool = stage->itemPool.Get();
        auto* item = pool->SetPool().Spawn<CatchBase::Item>(pool->GetTransform(), false, true);
        CatchBase::ItemData data;
        data.type = type;
        item->Init(data, false);
        item->GetTransform()->SetPosition(at);
        stage->items.emplace_back(item);
        return item;
    }

    Stage* stage = nullptr;
    CatchBase::Progress* bar = nullptr;
    std::shared_ptr<Settings> settings;
    engine::Task<> game;
};

// The bar's finish flag takes its picture at the size the bar gives it, not the picture's own.
TEST_F(RaceTest, TheFinishFlagKeepsTheBarsSize)
{
    settings->finish = engine::Sprite::Create(std::make_shared<engine::Texture2D>(40, 240), engine::Rect(0, 0, 40, 240));
    Start();
    auto* flag = stage->finish.Get();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->GetSprite(), settings->finish);
    const engine::Vector2 size = static_cast<engine::RectTransform*>(flag->GetTransform())->SizeDelta();
    EXPECT_EQ(size, engine::Vector2(20, 60));
}

// The repeat press: the button hides while the task is spoken again and a press meanwhile is not
// heard; once the task is over the button shows and the press is heard again.
TEST_F(RaceTest, ARepeatPressIsNotHeardWhileTheTaskIsSpokenAgain)
{
    Start();
    if (HasFatalFailure()) return;
    Step(Frames(1.0f)); // the opening task voice is over
    const int hidden = hub->Count("hideRepeat");
    const int shown = hub->Count("showRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 1);
    Step(2);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 1) << "not heard while the task is spoken";
    EXPECT_EQ(hub->Count("showRepeat"), shown);
    Step(Frames(0.6f));
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 2) << "heard again";
}

// Swipes move one lane at a time; the top lane's height is kept within the 250-pixel margin.
TEST_F(RaceTest, SwipesChangeOneLaneAndTheTargetStaysInTheMargins)
{
    Start();
    auto* swipe = stage->dragZone.Get();
    struct Case {
        float v;
        int lane;
        float y;
    };
    for (Case c : {Case{-5, 2, 250}, Case{-5, 2, 250}, Case{3, 1, 540}, Case{3, 0, 830}, Case{3, 0, 830}, Case{-1, 1, 540}}) {
        swipe->OnDragEvent.Raise(c.v);
        EXPECT_EQ(stage->currentTrack.Get(), stage->slotView[std::size_t(c.lane)].Get()) << c.v;
        EXPECT_FLOAT_EQ(stage->target.y, c.y);
    }
    EXPECT_TRUE(stage->action);
}

// A collectible 141 pixels away is taken and one at 142 is not; the third fills the bar and makes
// the finish line on the middle lane; it is reached by x alone from the top lane.
TEST_F(RaceTest, CollectiblesFillTheBarAndTheFinishLineEndsOnAnyLane)
{
    Start();
    stage->timerSpawn = 1000;
    stage->timerObstacleSpawn = 1000;
    stage->mover->speed = 0;
    const auto at = TransportAt();
    Put("item", at + engine::Vector3{142, 0, 0});
    Step();
    EXPECT_EQ(stage->Collected(), 0);
    stage->items.clear();
    for (int i = 0; i < 3; ++i) {
        Put("item", TransportAt() + engine::Vector3{0, 141, 0});
        Step();
    }
    EXPECT_EQ(stage->Collected(), 3);
    EXPECT_TRUE(stage->done);
    CatchBase::Item* line = nullptr;
    for (auto& item : stage->items)
        if (item && item->Data().type == "finish") line = item.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->GetTransform()->Position().x, 1.5f * 1920, 5) << "made beyond the right edge (the water moves on)";
    EXPECT_FLOAT_EQ(line->GetTransform()->Position().y, 540);
    stage->target.y = 830;
    Step(60);
    line->GetTransform()->SetPosition({TransportAt().x + 199, 540, 0});
    Step();
    EXPECT_FALSE(stage->startGame);
    Step(70);
    EXPECT_EQ(hub->Count("finish"), 0) << "the stage's own task; the root raises finish";
    EXPECT_TRUE(game.IsCompleted());
}

// An obstacle stops everything for the crash sound's length; the transport then slides back in
// from 400 pixels to its left within a second while the background runs at full speed.
TEST_F(RaceTest, ACrashPausesForTheCrashSoundThenComesBack)
{
    Start();
    stage->timerSpawn = 1000;
    stage->timerObstacleSpawn = 1000;
    Put("obstacle", TransportAt());
    Step();
    EXPECT_EQ(stage->Crashes(), 1);
    EXPECT_FLOAT_EQ(stage->mover->speed, 0);
    const auto at = TransportAt();
    Step(115);
    EXPECT_EQ(TransportAt(), at);
    EXPECT_FLOAT_EQ(stage->mover->speed, 0);
    Step(8);
    EXPECT_GT(stage->mover->speed, 590);
    EXPECT_LT(TransportAt().x, at.x);
    Step(62);
    EXPECT_NEAR(TransportAt().x, at.x, 0.5f);
}

// Waves bring one or two obstacles, never two on one lane, and push the next collectible back.
TEST_F(RaceTest, ObstacleWavesUseDifferentLanes)
{
    Start();
    stage->timerSpawn = 1000;
    for (int wave = 0; wave < 6; ++wave) {
        stage->items.clear();
        stage->timerObstacleSpawn = 0.001f;
        Step();
        std::set<float> lanes;
        int obstacles = 0;
        for (auto& item : stage->items)
            if (item && item->Data().type == "obstacle") {
                ++obstacles;
                lanes.insert(item->GetTransform()->Position().y);
            }
        EXPECT_GE(obstacles, 1);
        EXPECT_LE(obstacles, 2);
        EXPECT_EQ(int(lanes.size()), obstacles);
        EXPECT_FLOAT_EQ(stage->timerObstacleSpawn, 5);
    }
}

} // namespace
} // namespace GameContents::Drumhollow_platformer_f03372e9::test
