// The apples and apple-count games in a scene made in code on an overlay canvas (world units
// are screen pixels): where and when apples come, taps, expiry, the bar, the finish and the
// repeat button.
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/AppleCountGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/ApplesGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Register.h"

#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/input/InputSimulator.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace GameContents::Mirelune_tap_0d7ef856::test {
namespace {

using TapType12_6::Apple;
using TapType12_6::AppleFactory;

// An apple whose "pop" lasts 0.3 s.
constexpr const char* kAppleSkeleton = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "animations": {"pop": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 2, "y": 2}]}}}}
})";

// Builds the shared scene for each test. A test calls MakeApplesGame or MakeCountGame for a whole
// game, or MakeScene alone to drive the factory by hand, and then usually PassIntro to reach the
// first apples.
class AppleGameTest : public TappableKit::test::ModuleKitTest {
protected:
    AppleGameTest() : ModuleKitTest(&Register, 7) {}

    // The scene: sound manager, hint cursor, a 1200 x 700 play area in the middle with its
    // apple template and two skins, and a save zone off the screen.
    void MakeScene()
    {
        MakeStage(TappableKit::HintTravel::None);
        auto* area = engine::SceneObject::CreateWith<engine::RectTransform>("Factory", canvas);
        // Apple positions are checked in this area's local space, so 1200 x 700 gives limits of
        // 600 and 350 either side of the centre.
        static_cast<engine::RectTransform*>(area->GetTransform())->SetSizeDelta({1200, 700});
        area->GetTransform()->SetPosition({800, 500, 0});
        area->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.1f});
        factory = area->AddComponent<AppleFactory>();
        factory->cursor = cursor;
        auto* zone = engine::SceneObject::Create("SaveZone")->GetTransform();
        // Far outside the play area, so a parked apple cannot be mistaken for one in play.
        zone->SetPosition({-1000, -1000, 0});
        factory->saveZone = zone;
        // Static, so one texture serves the sprites of every test.
        static auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (const char* name : {"red", "green"}) {
            auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
            sprite->SetName(name);
            // The animation name must match "pop" in kAppleSkeleton, whose 0.3 s length the tap
            // test waits out; the word clip is named after the skin.
            factory->skins.push_back({sprite, "pop", Clip(std::string("word_") + name, 0.5f)});
        }
        auto* blueprint = engine::SceneObject::CreateWith<engine::RectTransform>("Apple", canvas);
        // The overlap check in the first test relies on this size of 120 units a side.
        static_cast<engine::RectTransform*>(blueprint->GetTransform())->SetSizeDelta({120, 120});
        auto* apple = blueprint->AddComponent<Apple>();
        apple->image = blueprint->AddComponent<engine::Image>();
        auto* rig = blueprint->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kAppleSkeleton, "apple"));
        // The rig sits on the same object as the picture; with raycasts off it takes no taps of
        // its own.
        rig->SetRaycastTarget(false);
        apple->skeletonAnimation = rig;
        apple->anim = blueprint->AddComponent<engine::Animation>();
        apple->showClip = AnimClip("show", 0.25f);
        apple->hideClip = AnimClip("hide", 0.25f);
        apple->popSounds = {Clip("pop", 0.1f)};
        // The template stays inactive so that it is not itself an apple on the field; the factory
        // reaches it through appleBlueprint.
        blueprint->SetActive(false);
        factory->appleBlueprint = blueprint;
    }
    TapType12_6::GameMng* MakeApplesGame()
    {
        MakeScene();
        return MakeAwake<TapType12_6::GameMng>("GameMng", [&](TapType12_6::GameMng& game) {
            // PassIntro waits for this one-second voice to end, with two seconds as its limit.
            game.intro = Clip("intro", 1);
            game.factory = factory;
        });
    }
    TapType12_223::GameMng* MakeCountGame(bool withBar = true)
    {
        MakeScene();
        return MakeAwake<TapType12_223::GameMng>("GameMng", [&](TapType12_223::GameMng& game) {
            game.intro = Clip("intro", 1);
            game.compliment = Clip("compliment", 1.5f);
            game.factory = factory;
            // Without the bar, progress and sliderAnim stay unset, which is the case the test of a
            // game that never finishes needs.
            if (withBar) {
                auto* bar = engine::SceneObject::CreateWith<engine::RectTransform>("Bar", canvas);
                game.progress = bar->AddComponent<engine::Slider>();
                game.sliderAnim = bar->AddComponent<engine::Animation>();
                game.sliderAppear = AnimClip("appear", 0.5f);
                game.sliderDisappear = AnimClip("disappear", 0.5f);
            }
            auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Blocking", canvas);
            panel->SetActive(true);
            game.blockingPanel = panel;
        });
    }

    // Active apples waiting for a tap.
    std::vector<Apple*> Waiting() const
    {
        // Null references and apples already tapped or hiding are left out, since a tap on those
        // would do nothing.
        std::vector<Apple*> out;
        for (auto& a : factory->activeApples)
            if (a && a->isActive) out.push_back(a.Get());
        return out;
    }
    void TapApple(Apple* apple) { TapOn(apple); }
    // Steps until the intro voice has ended and the first apples are out.
    void PassIntro() { ASSERT_TRUE(StepUntil([&] { return !factory->activeApples.empty(); }, Frames(2))); }

    AppleFactory* factory = nullptr;
};

TEST_F(AppleGameTest, ThreeApartApplesComeInTheFrameSpawningStartsAndTheFourthASecondLater)
{
    MakeApplesGame();
    // One step is well inside the one-second intro, so the field must still be empty.
    Step();
    EXPECT_TRUE(factory->activeApples.empty()) << "not during the task voice";
    PassIntro();
    ASSERT_EQ(factory->activeApples.size(), 3u);
    // Each pair is looked at once. Two 120-unit squares overlap only when both axes differ by less
    // than 120: offsets of 130 and 0 are apart, 100 and 50 are not.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = i + 1; j < 3; ++j) {
            const auto a = factory->activeApples[i]->GetTransform()->LocalPosition();
            const auto b = factory->activeApples[j]->GetTransform()->LocalPosition();
            EXPECT_FALSE(std::abs(a.x - b.x) < 120 && std::abs(a.y - b.y) < 120) << i << " and " << j << " overlap";
        }
    for (auto& a : factory->activeApples) {
        const auto p = a->GetTransform()->LocalPosition();
        EXPECT_LE(std::abs(p.x), 600.0f);
        EXPECT_LE(std::abs(p.y), 350.0f);
        EXPECT_FLOAT_EQ(a->lifeTimer, factory->tappableLifetime);
    }
    EXPECT_EQ(cursor->startPos, factory->activeApples.back()->GetTransform()->Position()) << "the hint on the newest";
    EXPECT_TRUE(cursor->IsActive());
    // Brackets the second: two frames short of it there are still three apples, and three steps
    // later, one frame past it, the fourth is out.
    Step(Frames(1) - 2);
    EXPECT_EQ(factory->activeApples.size(), 3u);
    Step(3);
    EXPECT_EQ(factory->activeApples.size(), 4u);
}

TEST_F(AppleGameTest, ATappedApplePopsSpeaksAfterItsPopIsParkedAndReused)
{
    MakeApplesGame();
    PassIntro();
    auto* apple = Waiting().front();
    // Kept from before the tap, so the later checks compare with the word this apple had when it
    // was tapped.
    const auto voice = apple->voice;
    TapApple(apple);
    EXPECT_FALSE(apple->isActive);
    EXPECT_FALSE(apple->image->Enabled()) << "the picture gives way to the pop";
    EXPECT_NE(audio->voiceSource->Clip(), voice) << "the word waits for the pop's end";
    // Half a second leaves room for the 0.3 s pop.
    ASSERT_TRUE(StepUntil([&] { return audio->voiceSource->Clip() == voice; }, Frames(0.5f)));
    EXPECT_EQ(apple->GetTransform()->Position(), (engine::Vector3{-1000, -1000, 0}));
    ASSERT_EQ(factory->freeApples.size(), 1u);
    const size_t made = factory->Made().size();
    // Apples come a second apart, so within 1.1 s the next one is due and must use the parked
    // apple.
    ASSERT_TRUE(StepUntil([&] { return factory->freeApples.empty(); }, Frames(1.1f)));
    EXPECT_EQ(factory->Made().size(), made) << "the free apple came back instead of a new one";
    EXPECT_TRUE(apple->isActive);
    EXPECT_TRUE(apple->image->Enabled());
}

TEST_F(AppleGameTest, AnUntappedAppleHidesWhenItsLifeRunsOutAndATapWhileHidingIsIgnored)
{
    // The count game is used here so that currentApple can show that neither the expiry nor the
    // late tap counted.
    auto* game = MakeCountGame();
    PassIntro();
    auto* apple = factory->activeApples.front().Get();
    ASSERT_TRUE(StepUntil([&] { return !apple->isActive; }, Frames(3.2f)));
    EXPECT_TRUE(apple->anim->IsPlaying("hide"));
    // The hide clip is still playing, so this tap is aimed at an apple that is no longer active.
    TapApple(apple);
    // The limit of 0.6 s covers the 0.25 s hide clip with room to spare.
    ASSERT_TRUE(StepUntil([&] { return !factory->freeApples.empty(); }, Frames(0.6f)));
    EXPECT_EQ(game->currentApple, 0) << "expired apples do not count";
}

TEST_F(AppleGameTest, TheTwentiethPopStopsApplesBlocksInputAndFinishesInTheFramePraiseStarts)
{
    auto* game = MakeCountGame();
    EXPECT_TRUE(game->blockingPanel->ActiveSelf()) << "blocked during the task";
    PassIntro();
    EXPECT_FALSE(game->blockingPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(game->progress->MaxValue(), 20.0f);
    EXPECT_TRUE(game->sliderAnim->IsPlaying("appear"));
    int taps = 0;
    // The guard caps the loop at 4000 rounds, so a game that never finishes fails the check below
    // instead of hanging.
    for (int guard = 0; guard < 4000 && hub->Count("finish") == 0; ++guard) {
        auto waiting = Waiting();
        if (!waiting.empty()) {
            TapApple(waiting.front());
            ++taps;
        } else {
            // Nothing to tap yet, so time is moved on until an apple comes.
            Step();
        }
    }
    ASSERT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(game->currentApple, 20);
    EXPECT_FLOAT_EQ(game->progress->Value(), 20.0f);
    EXPECT_FALSE(factory->spawn);
    EXPECT_TRUE(game->blockingPanel->ActiveSelf());
    EXPECT_EQ(audio->voiceSource->Clip(), game->compliment);
    EXPECT_TRUE(game->sliderAnim->IsPlaying("disappear"));
    const int finish = hub->FrameOf("finish");
    // Events are indexed from zero, so the last one is the count less one: with two megaphone
    // events, the praise is number 1.
    EXPECT_EQ(hub->FrameOf("showMegafone", hub->Count("showMegafone") - 1), finish) << "the praise starts in the finish frame";
    // Taken as an upper limit and not an exact figure, because apples left on the field may still
    // expire during the three seconds.
    const size_t onField = factory->activeApples.size();
    Step(Frames(3));
    EXPECT_LE(factory->activeApples.size(), onField) << "no new apples";
    EXPECT_FALSE(cursor->IsActive()) << "the hint is off from the factory's next step";
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(AppleGameTest, WithoutABarTheCountGameNeverCountsAndNeverFinishes)
{
    auto* game = MakeCountGame(false);
    PassIntro();
    // 25 rounds give more chances than the 20 pops that end a game with a bar, so a count that did
    // run would show.
    for (int i = 0; i < 25; ++i) {
        auto waiting = Waiting();
        if (!waiting.empty()) TapApple(waiting.front());
        Step(20);
    }
    EXPECT_EQ(game->currentApple, 0);
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(AppleGameTest, TwoQuickRepeatPressesReplayTheCountTaskOnceButRestartTheApplesTaskEachTime)
{
    auto* count = MakeCountGame();
    PassIntro();
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    GameEventManager::TriggerButtonRepetitionClick();
    // Long enough for the one-second task clip to end, so a second queued replay would have begun
    // and been counted.
    Step(Frames(1.2f));
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "the intro and one replay";
    EXPECT_TRUE(count->Repeat().Joined());
}

TEST_F(AppleGameTest, EachRepeatPressInTheApplesGameRestartsTheTask)
{
    MakeApplesGame();
    PassIntro();
    GameEventManager::TriggerButtonRepetitionClick();
    // The gap lets the first replay get under way, so a playback time near zero points to a new
    // start.
    Step(10);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(2);
    EXPECT_LT(audio->voiceSource->Time(), 0.1f) << "restarted by the second press";
    // The intro and one for each press; here, unlike in the count game, the second press is not
    // swallowed.
    EXPECT_EQ(hub->Count("showMegafone"), 3);
}

TEST_F(AppleGameTest, AfterEightySecondsNewApplesLiveOnePointFourAndOlderKeepTheirSpan)
{
    MakeApplesGame();
    PassIntro();
    Step(Frames(80));
    EXPECT_NEAR(factory->tappableLifetime, 1.4f, 1e-4f);
    // An apple takes its span when it appears, so the newest one may still carry an older, longer
    // span; two seconds is enough for a fresh one to come.
    ASSERT_TRUE(StepUntil([&] { return !factory->activeApples.empty() && factory->activeApples.back()->lifeTimer < 1.45f; }, Frames(2)));
    EXPECT_NEAR(factory->activeApples.back()->lifeTimer, 1.4f, 1e-4f);
}

TEST_F(AppleGameTest, GetRandPosReturnsItsLastPointWhenTheAreaIsFull)
{
    MakeScene();
    // Two points in a 100-unit square differ by at most 100 on each axis, less than the apple's
    // 120, so every placement after the first must overlap.
    static_cast<engine::RectTransform*>(factory->GetTransform())->SetSizeDelta({100, 100});
    factory->startAmount = 4;
    auto* caller = engine::SceneObject::Create("Caller")->AddComponent<TapType12_6::GameMng>();
    caller->SetEnabled(false);
    // Spawning is started directly, with no intro to wait for. No step follows before the count,
    // so the apples must be placed in the routine's first run.
    factory->StartRoutine(factory->StartSpawn());
    EXPECT_EQ(factory->activeApples.size(), 4u) << "placed although they overlap";
    for (auto& a : factory->activeApples) {
        const auto p = a->GetTransform()->LocalPosition();
        EXPECT_LE(std::abs(p.x), 50.0f);
        EXPECT_LE(std::abs(p.y), 50.0f);
    }
}

} // namespace
} // namespace GameContents::Mirelune_tap_0d7ef856::test
