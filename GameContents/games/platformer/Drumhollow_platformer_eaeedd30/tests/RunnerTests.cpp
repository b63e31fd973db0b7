// The endless runner built in code: its counters, lives and restart, the scrolling world and
// its spawns, the boost and the jump, each stepped in the frame loop.
#include "GameContents/games/platformer/Drumhollow_platformer_eaeedd30/Register.h"
#include "GameContents/games/platformer/Drumhollow_platformer_eaeedd30/Runner.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::Drumhollow_platformer_eaeedd30::test {
namespace {

using Toolkit::DynamicAnimationController;

// Records what the relay tells it.
class Recorder : public engine::Behaviour,
                 public IProgressListener,
                 public IListenLifeWaste,
                 public IListenLifeAdded,
                 public IListenLivesOver,
                 public IListenStartGame,
                 public IListenRestart {
public:
    // One list for all kinds of call, so a single comparison checks the values and the order
    // between different interfaces.
    std::vector<std::string> heard;
    void UpdateProgress(int v) override { heard.push_back("progress " + std::to_string(v)); }
    void LifeWasted(int v) override { heard.push_back("wasted " + std::to_string(v)); }
    void LifeAdded(int v) override { heard.push_back("added " + std::to_string(v)); }
    void LivesAreOver() override { heard.push_back("over"); }
    void GameStarted() override { heard.push_back("started"); }
    void GameRestarted() override { heard.push_back("restarted"); }
};

// Builds a small game by hand for each test. Time is counted in frames, 60 to the second, so
// Step(60) lets one second pass.
class RunnerTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Register(engine->GetRegistry());
        // Follows Register, since it works from the types registered under this module's prefix.
        runnerContext = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), kTypePrefix + ".");
        ASSERT_TRUE(runnerContext);
        canvas = MakeTapCanvas();
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Game");
        root->GetTransform()->SetParent(canvas->GetTransform(), false);

        auto* characterObj = Child("Character");
        characterObj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        character = runnerContext->Add<DynamicAnimationController>(characterObj);
        // The order matters: the controller's indices below point into this list, and the tests
        // recognise an animation by the name found here, 0 for "idle", 1 for "tap" and 2 for
        // "intro".
        character->animations = {{"idle", 0, true, nullptr}, {"tap", 0, false, nullptr}, {"intro", 0, false, nullptr}};

        auto* worldObj = Child("World");
        mover = worldObj->AddComponent<WorldMover>();
        // With the end at -1000 the range is 2000 units, so a full turn at 14 units a frame takes
        // about 143 frames.
        mover->startPosition = 1000;
        mover->endPosition = -1000;
        mover->duration = 0.5f;
        // Half the range apart, so the two slots do not reach the end in the same frame.
        for (float x : {0.0f, 1000.0f}) {
            auto* slot = Child("Slot" + std::to_string(int(x)), worldObj);
            static_cast<engine::RectTransform*>(slot->GetTransform())->SetAnchoredPosition({x, 0});
            mover->items.emplace_back(static_cast<engine::RectTransform*>(slot->GetTransform()));
        }
        auto* bg = Child("Background", worldObj);
        mover->backgrounds.emplace_back(static_cast<engine::RectTransform*>(bg->GetTransform()));

        recorder = Child("Recorder")->AddComponent<Recorder>();

        auto* stepObj = engine::SceneObject::Create("Runner");
        controller = runnerContext->Add<PlatformerController>(stepObj);
        controller->gameRoot = root->GetTransform();
        controller->worldMover = mover;
        controller->character = character;
        // Several indices share an entry: clash and shieldStart are both 1, unhappy and shieldEnd
        // both 2. A name alone therefore does not tell which was played; the situation in the test
        // does.
        controller->run = 0;
        controller->idle = 0;
        controller->clash = 1;
        controller->unhappy = 2;
        controller->shieldStart = 1;
        controller->shieldIdle = 0;
        controller->shieldEnd = 2;
        for (int k = 0; k < 3; ++k) {
            auto* group = engine::SceneObject::CreateWith<engine::RectTransform>("Group" + std::to_string(k));
            // Switched off so that the template itself takes no part in the scene; only its copies
            // should be touched.
            group->SetActive(false);
            group->AddComponent<CollectablesHolder>();
            auto* item = engine::SceneObject::CreateWith<engine::RectTransform>("Item");
            item->GetTransform()->SetParent(group->GetTransform(), false);
            item->AddComponent<engine::Image>();
            item->AddComponent<ItemCollectable>();
            controller->itemsCreator.blueprints.emplace_back(group->GetComponent<CollectablesHolder>());
        }
    }

    engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent = nullptr)
    {
        // Always created with a RectTransform, which the static casts in SetUp rely on.
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->GetTransform()->SetParent((parent ? parent : root)->GetTransform(), false);
        return obj;
    }

    void Begin()
    {
        // Init never completes, so it is started and left running, and one frame is stepped for
        // the start to be relayed.
        controller->StartRoutine(controller->Init());
        Step(1);
    }

    std::string LastTrackAnimation() const
    {
        // Track 0 carries the character's animation. With nothing playing the result is an empty
        // string, which fails a comparison instead of crashing.
        auto entry = character->GetSceneObject()->GetComponent<engine::SkeletonGraphic>()->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    }

    std::shared_ptr<Toolkit::ModuleContext> runnerContext;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* root = nullptr;
    DynamicAnimationController* character = nullptr;
    WorldMover* mover = nullptr;
    Recorder* recorder = nullptr;
    PlatformerController* controller = nullptr;
};

TEST_F(RunnerTest, TheRunnerAndItsKitComeByTheModulesNames)
{
    auto& registry = engine->GetRegistry();
    // Includes the shared kit's types, such as GameLogic, because they too must be found under
    // this module's own prefix.
    for (const char* name : {"PlatformerController", "WorldMover", "CollectablesHolder", "ItemCollectable",
                             "ObstacleCollectable", "SpeedCollectable", "ProgressBar", "Score", "TapHandler", "Loader",
                             "PlayerTag", "KernTester", "GameLogic", "PlayerHelp", "DynamicAnimationController",
                             "DynamicAnimationElement", "DynamicAnimationHelper", "SoundHandlerForRigboneAnimation"})
        EXPECT_NE(registry.FindComponent(kTypePrefix + "." + name), nullptr) << name;
}

TEST_F(RunnerTest, TheStartRelaysOnlyTheStartAndTheRunBegins)
{
    Begin();
    // Compares the whole list, so a progress or life call at the first start would fail here;
    // those come only with a restart.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"started"}));
    EXPECT_EQ(LastTrackAnimation(), "idle") << "entry 0, the run";
    // The speed rises to its full value over some frames, so it is read only after a second.
    Step(60);
    EXPECT_NEAR(mover->currentSpeed, 14, 1e-3) << "840 / 60 units a frame";
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

// Every 30th item adds a life; the bar counts the items towards it.
TEST_F(RunnerTest, ItemsFillTheBarAndEveryThirtiethAddsALife)
{
    // The bar and the score have to exist before Begin, because listeners are looked up once, at
    // the start.
    auto* bar = Child("Bar")->AddComponent<ProgressBar>();
    auto* fill = Child("Fill")->AddComponent<engine::Image>();
    auto* icon = Child("Icon")->AddComponent<engine::Image>();
    auto* counter = Child("Lives")->AddComponent<engine::Text>();
    auto* score = Child("Score")->AddComponent<Score>();
    score->scoreCounter = Child("ScoreText")->AddComponent<engine::Text>();
    bar->progressImage = fill;
    bar->lifeImage = icon;
    bar->lifeCounter = counter;
    // Shorter than the 20 frames stepped below, a third of a second, so the fill has settled when
    // it is read.
    bar->duration = 0.1f;
    Begin();
    struct Case {
        int items;
        int lives;
        float fill;
    };
    int done = 0;
    // Item counts are totals, not additions: the case of 45 collects only 15 more after 30. Lives
    // follow as 5 plus one per full 30, so 60 items give 7.
    for (const Case& c : {Case{1, 5, 1 / 30.0f}, Case{29, 5, 29 / 30.0f}, Case{30, 6, 0}, Case{45, 6, 0.5f},
                          Case{60, 7, 0}}) {
        SCOPED_TRACE(c.items);
        for (; done < c.items; ++done) controller->CollideWithItem();
        Step(20);
        EXPECT_EQ(controller->lifeCount, c.lives);
        EXPECT_NEAR(fill->FillAmount(), c.fill, 1e-3);
        EXPECT_EQ(score->scoreCounter->GetText(), std::to_string(c.items));
    }
    EXPECT_EQ(counter->GetText(), "7");
}

TEST_F(RunnerTest, AShieldedObstacleOnlySoundsAndAnUnshieldedOneCostsALife)
{
    Begin();
    recorder->heard.clear();
    controller->hasShield = true;
    controller->CollideWithObstacle();
    EXPECT_EQ(controller->lifeCount, 5);
    EXPECT_TRUE(recorder->heard.empty());
    controller->hasShield = false;
    // One item first, so that the progress sent after the hit is 1 and not 0, which shows that
    // losing a life keeps the items.
    controller->CollideWithItem();
    controller->CollideWithObstacle();
    EXPECT_EQ(controller->lifeCount, 4);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"progress 1", "wasted 4", "progress 1"}));
    EXPECT_EQ(LastTrackAnimation(), "tap") << "the clash, the run queued after it";
}

// The last life: the world slows to a stop, 5 s later the slots empty and the counters reset,
// 1 s later the run begins again from the first start's places.
TEST_F(RunnerTest, TheLastLifeStopsTheWorldAndTheGameRestartsSixSecondsLater)
{
    Begin();
    // Long enough for the distance to pass 1000, which is checked at the end, yet short enough
    // that the first slot has not reached the end: at most 120 * 14 = 1680 of its 2000 units.
    Step(120);
    // Fills the slot by hand, so that there is surely a child for the restart to remove.
    controller->OnItemAtEnd(mover->items[0].Get());
    ASSERT_EQ(mover->items[0]->ChildCount(), 1);
    recorder->heard.clear();
    for (int k = 0; k < 5; ++k) controller->CollideWithObstacle();
    EXPECT_EQ(controller->lifeCount, 0);
    EXPECT_EQ(LastTrackAnimation(), "intro") << "unhappy";
    EXPECT_EQ(recorder->heard.back(), "over");
    Step(60);
    EXPECT_FLOAT_EQ(mover->currentSpeed, 0);
    EXPECT_EQ(mover->RunningScrolls(), 0) << "the scroll ends with the slow-down";
    const float stoppedAt = mover->currentX;
    // Brings the count to 260 frames after the last life, still short of the 300 that make five
    // seconds, so nothing may have moved or restarted yet.
    Step(200);
    EXPECT_FLOAT_EQ(mover->currentX, stoppedAt);
    recorder->heard.clear();
    // Now 310 frames, just past the reset but before the start, so "started" must not be in the
    // list yet.
    Step(50); // 5 s after the last life
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"restarted", "progress 0", "added 5"}));
    EXPECT_EQ(controller->lifeCount, 5);
    EXPECT_EQ(controller->progress, 0);
    EXPECT_EQ(mover->items[0]->ChildCount(), 0) << "the slots are emptied";
    // At 370 frames the new run, due at 360, is about ten frames old.
    Step(60);
    EXPECT_EQ(recorder->heard.back(), "started");
    EXPECT_EQ(mover->RunningScrolls(), 1);
    EXPECT_LT(mover->currentX, 10 * 14) << "scrolled again from the first start, ten frames ago";
    // Shows that the old distance was well above the limit just checked, so the small value can
    // only come from beginning anew.
    EXPECT_GT(stoppedAt, 1000);
    auto* slot = mover->items[0].Get();
    // No wrap is needed in the expected place, since the distance is still far below the range.
    EXPECT_NEAR(slot->AnchoredPosition().x, mover->startPosition - mover->currentX, 1e-3);
}

// An obstacle during the slow-down schedules a second restart; the second start stops the
// scroll the first one began, so the world never moves twice a frame.
TEST_F(RunnerTest, OverlappingRestartsKeepOneScroll)
{
    Begin();
    for (int k = 0; k < 5; ++k) controller->CollideWithObstacle();
    // Ten frames into the slow-down, so the second restart trails the first by ten frames.
    Step(10);
    controller->CollideWithObstacle();
    EXPECT_EQ(controller->lifeCount, -1);
    // With the ten frames before it this makes 390, past both starts, which fall near frames 360
    // and 370.
    Step(6 * 60 + 20);
    EXPECT_EQ(mover->RunningScrolls(), 1);
    Step(30);
    EXPECT_EQ(mover->RunningScrolls(), 1);
    // Waits until the speed is steady, so that one frame's distance can be compared with it.
    Step(120);
    const float before = mover->currentX;
    Step(1);
    // Two scrolls would move the world by 28 here instead of 14, even if the counter of running
    // scrolls were right.
    EXPECT_NEAR(mover->currentX - before, mover->currentSpeed, 1e-3);
}

TEST_F(RunnerTest, SlotsWrapAroundTheRangeAndGetAGroupAtTheEnd)
{
    Begin();
    auto* slot = mover->items[0].Get();
    const float range = mover->startPosition - mover->endPosition;
    // The slot laid out at x 0 begins the run at the start position. After 300 units it stands at
    // 700; after 2100 the remainder is 100, so it stands at 900.
    EXPECT_NEAR(slot->AnchoredPosition().x, mover->startPosition - std::fmod(mover->currentX, range), 1e-3);
    EXPECT_TRUE(StepUntil([&] { return slot->ChildCount() == 1; }, 600));
    // Allows one frame's step above the end, as the position moves in steps and seldom lands on
    // -1000 exactly.
    EXPECT_LE(slot->AnchoredPosition().x, mover->endPosition + mover->currentSpeed);
    Step(2);
    // Two frames at 14 take it at most 28 units from 1000, so anything above 900 means that it has
    // wrapped.
    EXPECT_GT(slot->AnchoredPosition().x, 900) << "back at the start position";
    // Still one group: wrapping around must not fill the slot a second time.
    EXPECT_EQ(slot->ChildCount(), 1);
    auto* item = slot->GetChild(0)->GetSceneObject();
    EXPECT_TRUE(item->ActiveInHierarchy());
    EXPECT_EQ(item->GetComponent<CollectablesHolder>()->collectables[0]->_controller.Get(), controller);
}

TEST_F(RunnerTest, EveryTemplateSpawnsOnceAPass)
{
    auto& creator = controller->itemsCreator;
    // Called directly because this test does not begin a run.
    creator.Init(controller);
    for (int pass = 0; pass < 4; ++pass) {
        // A set drops repeats, so three draws give three names only if no template came twice in
        // the pass.
        std::set<std::string> names;
        for (int k = 0; k < 3; ++k) {
            auto* copy = creator.Instantiate(nullptr);
            ASSERT_NE(copy, nullptr);
            names.insert(copy->Name());
            engine::SceneObject::Destroy(copy);
        }
        EXPECT_EQ(names.size(), 3u) << "pass " << pass;
    }
    // Has no templates, and must answer with null instead of failing.
    ItemsCreator empty;
    EXPECT_EQ(empty.Instantiate(nullptr), nullptr);
}

// A boost lifts the speed by half and shields; a second one restarts the period and only the
// newest ends the shield.
TEST_F(RunnerTest, TheNewestBoostEndsTheShield)
{
    // Cut from the default 5 seconds to 1, so that a boost runs out within a few dozen frames.
    mover->speedupTime = 1;
    Begin();
    Step(60);
    controller->CollideWithSpeedup();
    Step(1);
    EXPECT_TRUE(controller->hasShield);
    Step(40);
    // Half as much again as the usual 14.
    EXPECT_NEAR(mover->currentSpeed, 21, 1e-3);
    controller->CollideWithSpeedup();
    // This is 81 frames after the first boost but only 40 after the second, so a shield ended by
    // the first one's timer would show here.
    Step(40); // past the first boost's second
    EXPECT_TRUE(controller->hasShield);
    EXPECT_NEAR(mover->currentSpeed, 21, 1e-3);
    // The second boost is now 80 frames old, past its own second.
    Step(40);
    EXPECT_FALSE(controller->hasShield);
    EXPECT_EQ(LastTrackAnimation(), "intro") << "the shield goes away";
    Step(60);
    EXPECT_NEAR(mover->currentSpeed, 14, 1e-3);
}

TEST_F(RunnerTest, TheCharacterTouchCollectsAndFadesTheItemAway)
{
    Begin();
    // Spawned straight into a slot, which saves scrolling until one reaches the end.
    auto* group = controller->itemsCreator.Instantiate(mover->items[0].Get());
    auto* item = group->GetComponentInChildren<ItemCollectable>();
    ASSERT_NE(item, nullptr);
    // A collider on an object without the tag, which must leave the item uncollected.
    auto* stranger = engine::SceneObject::Create("Stranger")->AddComponent<engine::BoxCollider2D>();
    item->OnTriggerEnter2D(stranger);
    EXPECT_EQ(controller->progress, 0);
    auto* body = engine::SceneObject::Create("Body");
    body->AddComponent<PlayerTag>();
    item->OnTriggerEnter2D(body->AddComponent<engine::BoxCollider2D>());
    EXPECT_EQ(controller->progress, 1);
    // Taken before stepping, because the plain pointer says nothing once the object is destroyed,
    // while the Ref turns false.
    engine::Ref<engine::SceneObject> itemObj(item->GetSceneObject());
    Step(30);
    EXPECT_FALSE(itemObj) << "gone once collected";
    EXPECT_EQ(controller->progress, 1);
}

TEST_F(RunnerTest, AJumpWaitsForItsLandingAndTheMoverGivesTheFrameRateBack)
{
    // The frame rate belongs to the whole application, so it is kept here and put back at the end
    // for the tests that follow.
    const int appRate = engine::Application::TargetFrameRate();
    auto* tap = Child("Tap")->AddComponent<TapHandler>();
    tap->character = character;
    tap->jumpIndex = 1;
    tap->runIndex = 0;
    tap->duration = 0.5f;
    tap->height = 100;
    // The mover has been enabled since SetUp and holds its pin. Turning it off first releases
    // that, so that 30 is the rate it finds and keeps when it is turned on again.
    mover->GetSceneObject()->SetActive(false);
    engine::Application::SetTargetFrameRate(30);
    mover->GetSceneObject()->SetActive(true);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    tap->Tap();
    EXPECT_FALSE(tap->canTap) << "no taps before the game starts";
    Begin();
    const auto ground = character->GetTransform()->LocalPosition();
    tap->Tap();
    // 15 frames are a quarter of a second, the middle of the half-second jump, so the character
    // should be near its height of 100.
    Step(15);
    EXPECT_GT(character->GetTransform()->LocalPosition().y, ground.y + 50);
    EXPECT_FALSE(tap->canTap);
    // 35 frames in all, past the 30 that the jump lasts.
    Step(20);
    EXPECT_TRUE(tap->canTap);
    EXPECT_NEAR(character->GetTransform()->LocalPosition().y, ground.y, 1e-3);
    mover->GetSceneObject()->SetActive(false);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    engine::Application::SetTargetFrameRate(appRate);
}

} // namespace
} // namespace GameContents::Drumhollow_platformer_eaeedd30::test
