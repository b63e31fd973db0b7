// The fishing game in the frame loop: the bar sliding in, the intro before any catch, the hand
// riding a fish, each catch filling a twentieth and saying its number, the fish brought in and
// reused, the catch that fills the bar and the one finish, the repeat press, and a scene that
// lacks some of its data.
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Fishing.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Rain.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/tests/GameTest.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"

namespace GameContents::LantorixManagement_tap_baa046fe::test {
namespace {

using TappableKit::Fish;

// Runs the fishing game frame by frame with simulated taps on a pond wired by hand. `Build` makes
// the whole scene under a root that is switched off, a test may then spoil some of its data, and
// `Wake` starts it. From there `fisher->busy` is the shared clock: it holds through the intro and
// through each catch, and both waiting helpers poll it. The usual order is therefore `Build`, a
// `HubCounter`, `Wake`, `ThroughIntro`, a tap, `ThroughCatch`.
class FishingTest : public GameTest {
protected:
    // The cast is unchecked: it relies on `Node` giving its objects a `RectTransform`.
    engine::RectTransform* Rect(const std::string& name, engine::Vector3 at, engine::Vector2 size, engine::Transform* parent)
    {
        auto* rt = static_cast<engine::RectTransform*>(Node(name, at, parent)->GetTransform());
        rt->SetSizeDelta(size);
        return rt;
    }
    // Needs `factory` to exist, since the fish hangs under it. The plain image takes the taps,
    // with the skeleton's own raycasts switched off.
    Fish* MakeFish(const std::string& name, engine::Vector3 at, bool turned)
    {
        auto* obj = Rect(name, at, {120, 80}, factory->GetTransform())->GetSceneObject();
        obj->AddComponent<engine::Image>();
        auto* fish = Make<Fish>("Fish", obj);
        fish->skeleton = Skeleton(obj, {{"idle", 1}, {"to_hook", 0.2f}});
        fish->skeleton->SetRaycastTarget(false);
        // A child of the fish, 40 above it, so the point travels along as the fish swims.
        fish->jump = Rect(name + "Jump", at + engine::Vector3{0, 40, 0}, {1, 1}, obj->GetTransform());
        // Rises from 0 to 1 at half time and returns to 0, so whatever it scales ends where it
        // began.
        fish->curve = TappableKit::EditorCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        if (turned) obj->GetTransform()->SetLocalEulerAngles({0, 180, 0});
        return fish;
    }
    // The pond, asleep until Wake(): the bar starting at `barStart`, `words` number words.
    void Build(float barStart = 0, int words = 20)
    {
        // A fixed seed makes the random picks, such as the fishes' speeds, the same on each run.
        engine::Random::InitState(4);
        // The fish turned about their vertical axis face away and must still be hit.
        raycaster->SetIgnoreReversedGraphics(false);
        root = Node("Pond", {0, 0, 0});
        // Switched off before anything is attached, so the components start only in `Wake`, with
        // all the fields below filled in. It also leaves a gap in which a test can alter the lists
        // that are checked at the start.
        root->SetActive(false);
        auto* water = Rect("Water", {960, 400, 0}, {1920, 700}, root->GetTransform());
        water->GetSceneObject()->AddComponent<engine::Image>();
        checker = Make<TappableKit::HintChecker>("HintChecker", water->GetSceneObject());
        auto* audioObj = Node("Audio", {0, 0, 0}, root->GetTransform());
        audio = Make<TappableKit::AudioMng>("AudioMng", audioObj);
        audio->musicSource = audioObj->AddComponent<engine::AudioSource>();
        audio->soundSource = audioObj->AddComponent<engine::AudioSource>();
        audio->voiceSource = audioObj->AddComponent<engine::AudioSource>();

        auto* fisherObj = Rect("Fisher", {200, 900, 0}, {200, 200}, root->GetTransform())->GetSceneObject();
        Picture(fisherObj);
        fisher = Make<TappableKit::Fisher>("Fisher", fisherObj);
        fisher->skeleton = Skeleton(fisherObj, {{"idle", 1}, {"tap", 0.2f}, {"catch_start", 0.2f}, {"catch_roll", 0.2f},
                                                {"catch_finish", 0.2f}});
        fisher->skeleton->SetRaycastTarget(false);
        fisher->rod = Rect("Rod", {300, 900, 0}, {100, 10}, fisherObj->GetTransform());
        fisher->hook = Rect("Hook", {400, 900, 0}, {20, 20}, fisherObj->GetTransform());
        fisher->catchSound = TestClip("cast", 0.2f);
        fisher->moveDur = 0.5f;

        auto* factoryObj = Rect("Fishes", {960, 400, 0}, {1000, 600}, root->GetTransform())->GetSceneObject();
        factory = Make<TappableKit::FishFactory>("FishFactory", factoryObj);
        factory->rod = fisher;
        factory->bucket = Rect("Bucket", {1700, 900, 0}, {100, 100}, root->GetTransform());
        factory->spawns = {Rect("Spawn", {500, 300, 0}, {100, 0}, root->GetTransform())};
        // The x of these two marks becomes each fish's `maxX` and `minX`: 1500 and 400.
        factory->maxTransform = Node("Max", {1500, 400, 0}, root->GetTransform())->GetTransform();
        factory->minTransform = Node("Min", {400, 400, 0}, root->GetTransform())->GetTransform();
        // The two stand 300 apart in x and 250 in y at a size of 120 by 80, so at the start a tap
        // on one can't land on the other.
        a = MakeFish("FishA", {800, 300, 0}, false);
        b = MakeFish("FishB", {1100, 550, 0}, true);
        factory->fishes = {a, b};

        hand = Hand<Helper>(root->GetTransform());
        // The hand lies over the fish it points at and would otherwise take the tap meant for that
        // fish.
        hand->_helpRigVisual->SetRaycastTarget(false);
        // The factory moves the same hand that the game arms and hides, so both must be given this
        // one object.
        factory->hand = hand;

        auto* gameObj = Node("Game", {0, 0, 0}, root->GetTransform());
        game = Make<GameMng>("GameMng", gameObj);
        game->intro = TestClip("intro", 1.5f);
        game->task = TestClip("task", 0.5f);
        game->fisher = fisher;
        game->hintChecker = checker;
        bar = Node("Bar", {960, 1200, 0}, root->GetTransform())->AddComponent<engine::Slider>();
        // A start of 0.95 leaves room for just one catch of 0.05 before the bar is full.
        bar->SetValue(barStart);
        game->_slider = bar;
        // Down is the place in view and up the one out of it: the bar starts at y 1200, comes to
        // 1000 for the play and goes back at the end.
        game->sliderDown = Node("BarIn", {960, 1000, 0}, root->GetTransform())->GetTransform();
        game->sliderUp = Node("BarOut", {960, 1200, 0}, root->GetTransform())->GetTransform();
        game->_graphicRaycaster = raycaster;
        game->_audioSource = gameObj->AddComponent<engine::AudioSource>();
        for (int i = 0; i < words; ++i) game->numbers.push_back(TestClip("n" + std::to_string(i + 1), 0.3f));
        game->_helper = hand;
        // Fisher and game refer to each other, so this half of the link has to wait until the game
        // exists.
        fisher->_gameMng = game;
    }
    void Wake() { root->SetActive(true); }
    // Reads the position at the moment of the tap, so it hits the fish wherever it has swum to.
    void TapFish(Fish* fish) { Tap(fish->GetTransform()->Position()); }
    // Past the bar's slide and the intro.
    void ThroughIntro() { ASSERT_GE(StepUntil([&] { return !fisher->busy; }, 3), 0); }
    // Returns when the fisher is free, while the bar's step is still running; tests that read the
    // bar or the number step another 0.25 s. A timeout is recorded as a failure but leaves only
    // this helper, so the test itself runs on.
    void ThroughCatch() { ASSERT_GE(StepUntil([&] { return !fisher->busy; }, 4), 0); }

    engine::SceneObject* root = nullptr;
    TappableKit::HintChecker* checker = nullptr;
    TappableKit::AudioMng* audio = nullptr;
    TappableKit::Fisher* fisher = nullptr;
    TappableKit::FishFactory* factory = nullptr;
    Fish* a = nullptr;
    Fish* b = nullptr;
    Helper* hand = nullptr;
    GameMng* game = nullptr;
    engine::Slider* bar = nullptr;
};

TEST_F(FishingTest, TheBarSlidesInAndOnlyAfterTheIntroDoTapsCatchWithTheHandArmed)
{
    Build();
    // Made before `Wake` so that the intro's megaphone signal is counted.
    HubCounter hub;
    Wake();
    // Read before the first frame, so speeds and limits must already be set by the waking itself.
    for (Fish* f : {a, b}) {
        EXPECT_GE(f->speed, 100);
        EXPECT_LE(f->speed, 169);
        EXPECT_FLOAT_EQ(f->maxX, 1500);
        EXPECT_FLOAT_EQ(f->minX, 400);
    }
    Step();
    // `dir` is a point to swim to, not a unit direction: it keeps the fish's own y and lies
    // outside the swimming range, 2500 against a limit of 1500 on the right and -600 against 400
    // on the left.
    EXPECT_EQ(a->dir, (engine::Vector3{2500, 300, 0}));
    EXPECT_EQ(b->dir, (engine::Vector3{-600, 550, 0})) << "turned about its vertical axis: left first";
    EXPECT_EQ(hub.megaphoneShown, 1) << "the intro is spoken";
    TapFish(a);
    EXPECT_TRUE(a->moving) << "the intro is still playing: nothing is caught";
    EXPECT_FALSE(hand->playHelp);
    ThroughIntro();
    EXPECT_EQ(hub.megaphoneHidden, 1);
    EXPECT_NEAR(bar->GetTransform()->Position().y, 1000, 0.5f) << "the bar in view";
    EXPECT_TRUE(hand->needShowHelp);
    EXPECT_TRUE(hand->playHelp);
    // The hand rides the fish it follows.
    Step(10);
    ASSERT_TRUE(factory->currentHelperFish);
    // Where the fish stood when the factory's frame ran: at most one frame's swim behind.
    const auto fishAt = factory->currentHelperFish->GetTransform()->Position();
    EXPECT_NEAR(hand->GetTransform()->Position().x, fishAt.x, 3);
    // No slack is needed in y, because a fish swims level.
    EXPECT_FLOAT_EQ(hand->GetTransform()->Position().y, fishAt.y);
}

TEST_F(FishingTest, ACatchHidesTheHandFillsATwentiethSaysItsNumberAndArmsTheHandAgain)
{
    Build();
    HubCounter hub;
    Wake();
    ThroughIntro();
    // Moved away from 8 so that the check further down can tell a fresh count from one that merely
    // went on.
    hand->timeLeft = 3;
    TapFish(a);
    EXPECT_TRUE(fisher->busy);
    EXPECT_FALSE(hand->needShowHelp) << "a catch hides the hand";
    EXPECT_FALSE(a->moving);
    TapFish(b);
    EXPECT_TRUE(b->moving) << "only the first of two quick taps catches";
    ThroughCatch();
    const auto landed = a->GetTransform()->Position();
    // Measured in x and y only; the depth at which the fish lands doesn't matter.
    EXPECT_LE((engine::Vector2{landed.x, landed.y} - engine::Vector2{1700, 900}).Magnitude(), 0.5f)
        << "in the bucket";
    Step(Frames(0.25f));
    EXPECT_NEAR(bar->Value(), 0.05f, 1e-4f);
    EXPECT_EQ(game->iteration, 1);
    // The word lasts 0.3 s, so 0.25 s after the landing it is still sounding.
    EXPECT_TRUE(game->_audioSource->IsPlaying()) << "the first number";
    EXPECT_TRUE(hand->needShowHelp);
    EXPECT_TRUE(hand->playHelp);
    // The hand is armed when the bar's step ends, about 0.2 s after the landing, so some 0.05 s of
    // the 8 has run by now: about 7.95.
    EXPECT_NEAR(hand->timeLeft, 8 - 0.05f, 0.1f) << "a fresh count";
    // The first catch brought a new fish; the second reuses the first fish caught, which swims on
    // toward the target it had.
    ASSERT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 3u);
    // Kept before the second catch, to show that reuse doesn't choose a new target.
    const auto target = a->dir;
    TapFish(b);
    ThroughCatch();
    Step(2);
    EXPECT_TRUE(a->moving) << "reused";
    EXPECT_EQ(a->dir, target);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 3u);
    // The first fish left the free list to swim again and the second took its place there, so one
    // entry remains and the scene still holds three fish.
    ASSERT_EQ(factory->freefishes.size(), 1u);
    EXPECT_EQ(factory->freefishes[0].Get(), b);
    EXPECT_EQ(game->Caught(), 2);
    EXPECT_EQ(hub.finishes, 0);
}

TEST_F(FishingTest, TheCatchThatFillsTheBarEndsTapsAndFinishesOnceEvenWithACatchLandingAfterIt)
{
    // 0.95 + 0.05 fills the bar with the first catch, and the single word must serve the second
    // one too.
    Build(0.95f, 1);
    HubCounter hub;
    Wake();
    ThroughIntro();
    TapFish(a);
    ThroughCatch();
    // The point is being added: a tap now still catches.
    TapFish(b);
    // The bar is not full until its step ends, so the raycaster still lets this tap through and a
    // second catch is under way when the game finishes.
    EXPECT_TRUE(fisher->busy);
    EXPECT_FALSE(b->moving);
    Step(Frames(0.25f));
    EXPECT_FALSE(raycaster->Enabled()) << "no more taps once the bar is full";
    EXPECT_TRUE(game->isFinish);
    EXPECT_EQ(hub.finishes, 0) << "the bar leaves first";
    Step(Frames(1.1f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_NEAR(bar->GetTransform()->Position().y, 1200, 0.5f) << "the bar out of view";
    EXPECT_FALSE(hand->needShowHelp);
    // Switching off the raycaster stops new taps, not the catch already begun, which lands here
    // after the finish.
    ThroughCatch();
    Step(Frames(0.5f));
    EXPECT_EQ(game->Caught(), 2);
    // The index moves on after a catch that leaves the bar short of full. The filling catch leaves
    // it at 0, so the late catch finds the same word instead of running past the end of the list.
    EXPECT_EQ(game->iteration, 0) << "the last number said again";
    EXPECT_FALSE(log->Contains("no number word")) << "one word serves both";
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(FishingTest, TheRepeatPressSpeaksTheTaskWithoutStoppingACatch)
{
    Build();
    HubCounter hub;
    Wake();
    ThroughIntro();
    // The catch is begun first, so the press falls in the middle of it.
    TapFish(a);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    // The task goes through the audio manager's voice source while the numbers use the game's own
    // source, so neither cuts the other off.
    EXPECT_EQ(audio->voiceSource->Clip(), game->task);
    // One for the intro and one for the repeated task.
    EXPECT_EQ(hub.megaphoneShown, 2);
    EXPECT_TRUE(fisher->busy);
    ThroughCatch();
    EXPECT_EQ(game->Caught(), 1);
}

TEST_F(FishingTest, AScenesMissingFishSpawnsAndNumberWordsAreLoggedAndPlayGoesOn)
{
    Build(0, 0);
    // Each list gets an empty entry while the pond is asleep, after the two good fish and the good
    // spawn area. The word list holds nothing but its empty entry.
    factory->fishes.push_back(engine::Ref<Fish>());
    factory->spawns.push_back(engine::Ref<engine::RectTransform>());
    game->numbers.push_back(nullptr);
    Wake();
    EXPECT_TRUE(log->Contains("[FishFactory] 1 of the scene's fish are missing"));
    EXPECT_TRUE(log->Contains("[FishFactory] 1 spawn areas are missing"));
    ThroughIntro();
    // The word list is reported by the time the intro is over, the fish and spawn areas already on
    // waking.
    EXPECT_TRUE(log->Contains("[GameMng] 1 number words are missing"));
    EXPECT_TRUE(log->Contains("[GameMng] 1 number words for 20 catches"));
    TapFish(a);
    ThroughCatch();
    Step(Frames(0.25f));
    EXPECT_FALSE(game->_audioSource->IsPlaying()) << "the first word is missing";
    EXPECT_NEAR(bar->Value(), 0.05f, 1e-4f);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Fish>().size(), 3u) << "a fish brought in all the same";
    TapFish(b);
    ThroughCatch();
    Step(Frames(0.25f));
    // Two different gaps: catch 1 finds an empty entry in the list, catch 2 finds the list of one
    // already at its end.
    EXPECT_TRUE(log->Contains("[GameMng] no number word for catch 2"));
    EXPECT_NEAR(bar->Value(), 0.1f, 1e-4f);
    // The index counts on past the end of the list, so each catch must check it before taking a
    // word.
    EXPECT_EQ(game->iteration, 2);
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_baa046fe::test
