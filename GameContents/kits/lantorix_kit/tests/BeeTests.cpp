// The bee scene in the frame loop: the bee's turn and trail, a falling flower caught near the
// bee, the bar that twenty catches fill from its current value, the paced counting voices and
// the one finish after the end voice.
#include "GameContents/kits/lantorix_kit/Bees.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"

namespace GameContents::LantorixKit::test {
namespace {

// Shared stage for the bee tests: the bee at (960, 300), a bar, a flower template and a hand. No
// spawner exists until a test calls Spawner or Endless, so each test can pick its intro length and
// subscribe its counters first.
class BeeTest : public KitTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since Node parents everything below to the canvas it
        // creates.
        KitTest::SetUp();
        auto* area = Node("PlayArea", {960, 540, 0});
        spawnerObject = area;
        auto* sliderObj = Node("Bar", {960, 1200, 0});
        slider = sliderObj->AddComponent<engine::Slider>();
        slider->SetValue(0);
        up = Node("BarUp", {960, 1200, 0})->GetTransform();
        down = Node("BarDown", {960, 1000, 0})->GetTransform();
        flowers = Node("Flowers", {0, 0, 0})->GetTransform();
        beeObj = Node("Bee", {960, 300, 0});
        bee = beeObj->AddComponent<BeeController>();
        auto* blueprintObj = Node("Flower", {0, 0, 0});
        blueprintObj->AddComponent<engine::CanvasGroup>();
        blueprintObj->AddComponent<engine::AudioSource>();
        blueprint = blueprintObj->AddComponent<FlowerController>();
        blueprint->_canvasGroup = blueprintObj->GetComponent<engine::CanvasGroup>();
        blueprint->_audioSource = blueprintObj->GetComponent<engine::AudioSource>();
        blueprint->_audioClips = {TestClip("pop", 0.8f)};
        // The distances and waits in the tests are worked out from these two numbers: a fall of
        // 300 px a second and a catch within 60 px.
        blueprint->speed = 300;
        blueprint->distance = 60;
        // The template stays inactive so that it does not act as a flower itself; tests that
        // instantiate it switch their copy on.
        blueprintObj->SetActive(false);
        hand = Hand<Helper7>();
    }

    // Adds a fully wired spawner to the play area. Passing 0 leaves the intro clip null, for tests
    // that do not need the task voice.
    FlowerSpawner* Spawner(float introSeconds)
    {
        auto* s = spawnerObject->AddComponent<FlowerSpawner>();
        for (int i = 0; i < 3; ++i) spawnerObject->AddComponent<engine::AudioSource>();
        auto sources = spawnerObject->GetComponents<engine::AudioSource>();
        s->_audioSource = sources[0];
        s->_audioSource1 = sources[1];
        s->_audioSource2 = sources[2];
        s->_introAudio = introSeconds > 0 ? TestClip("intro", introSeconds) : nullptr;
        s->_outroAudio = TestClip("outro", 1.0f);
        s->repAudio = TestClip("rep", 0.5f);
        // Nineteen numbers for twenty catches: the last catch leads to the end voice and is not
        // counted.
        for (int i = 0; i < 19; ++i) s->numbers.push_back(TestClip("n" + std::to_string(i + 1), 0.3f));
        s->flowerBlueprint = blueprint;
        s->_beeController = bee;
        s->flowersParent = flowers;
        s->_slider = slider;
        s->sliderUpTransform = up;
        s->sliderDownTransform = down;
        s->_graphicRaycaster = raycaster;
        s->helper7 = hand;
        s->delay = 100; // one flower in the test's span unless a test places its own
        return s;
    }

    engine::SceneObject* spawnerObject = nullptr;
    engine::SceneObject* beeObj = nullptr;
    engine::Slider* slider = nullptr;
    engine::Transform *up = nullptr, *down = nullptr, *flowers = nullptr;
    BeeController* bee = nullptr;
    FlowerController* blueprint = nullptr;
    Helper7* hand = nullptr;
};

TEST_F(BeeTest, TheBeeFacesThePointAndTrailsIt)
{
    Step();
    bee->Click({960, 800});
    EXPECT_NEAR(bee->GetTransform()->Rotation().EulerAngles().y, 0, 0.01f) << "the same x turns to 0";
    bee->Click({1200, 800});
    EXPECT_NEAR(bee->GetTransform()->Rotation().EulerAngles().y, 180, 0.01f);
    bee->DelayedMove({1200, 500});
    // Stops one frame short of the 0.1 s delay, so the bee must still be at its starting x.
    Step(Frames(0.1f) - 1);
    EXPECT_NEAR(bee->GetTransform()->Position().x, 960, 0.5f) << "still for 0.1 s";
    Step(Frames(0.55f));
    EXPECT_NEAR(bee->GetTransform()->Position().x, 1200, 0.5f);
    EXPECT_NEAR(bee->GetTransform()->Position().y, 500, 0.5f);
}

TEST_F(BeeTest, AfterTheTaskVoiceAFlowerFallsAndIsCaughtNearTheBee)
{
    HubCounter hub;
    auto* spawn = Node("Spawn", {960, 700, 0})->GetTransform();
    auto* bottom = Node("Bottom", {960, 0, 0})->GetTransform();
    // Created after the counter, so that the megaphone signal of the task voice is already being
    // counted.
    auto* s = Spawner(1.0f);
    s->spawnPositions = {spawn};
    s->downPositions = {bottom};
    Step();
    EXPECT_EQ(hub.megaphoneShown, 1);
    Step(Frames(0.5f));
    EXPECT_EQ(flowers->ChildCount(), 0) << "no flower during the task voice";
    // 0.5 s and 0.6 s together pass the end of the 1 s voice, and the spawner's delay of 100 keeps
    // a second flower from joining the first.
    Step(Frames(0.6f));
    ASSERT_EQ(flowers->ChildCount(), 1);
    EXPECT_EQ(hub.repeatShown, 1);
    EXPECT_TRUE(hand->needShowHelp) << "the hand counts toward the flowers";
    EXPECT_EQ(hand->parentTransform.Get(), flowers);
    // 400 px above the bee at 300 px/s, caught once within 60 px.
    ASSERT_TRUE(StepUntil([&] { return s->Caught() == 1; }, Frames(2)));
    // The bee is at y 300 and the reach is 60, so the catch happens near y 360; the slack covers
    // the distance fallen within a frame.
    EXPECT_NEAR(flowers->GetChild(0)->Position().y, 360, 8);
    Step(Frames(0.2f));
    EXPECT_NEAR(slider->Value(), 0.051f, 0.001f);
    Step(Frames(0.5f));
    EXPECT_EQ(flowers->ChildCount(), 0) << "the caught flower leaves after its sound";
}

TEST_F(BeeTest, TwentyCatchesFillTheBarAndTheEndVoiceEndsTheSceneOnce)
{
    HubCounter hub;
    auto* s = Spawner(0);
    Step(2);
    for (int i = 0; i < 19; ++i) {
        s->AddIteration();
        // 0.7 s outlasts a 0.3 s number clip, so each catch is counted aloud before the next one
        // arrives.
        Step(Frames(0.7f));
    }
    // Nineteen steps of 0.051 make 0.969, just short of a full bar.
    EXPECT_NEAR(slider->Value(), 0.969f, 0.002f);
    EXPECT_EQ(s->iterationSound, 19) << "every catch so far counted aloud";
    s->AddIteration();
    // Long enough for the closing state to be set but well inside the 1 s end voice, so no finish
    // may have been sent yet.
    Step(Frames(0.15f));
    EXPECT_FALSE(flowers->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_TRUE(bee->cantCatch);
    EXPECT_EQ(s->iteration, 19) << "the last catch is not counted";
    EXPECT_EQ(hub.finishes, 0);
    Step(Frames(1.1f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_TRUE(s->IsFiniShGame);
    // A press after the end must not bring a second finish, even with a further second to play
    // out.
    engine::PointerEventData press(nullptr);
    press.position = {100, 100};
    s->OnPointerDown(press);
    Step(Frames(1));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(BeeTest, QuickCatchesAddFromTheCurrentValueAndAreCountedAloudOneAfterAnother)
{
    auto* s = Spawner(0);
    Step(2);
    s->AddIteration();
    // Two frames leave the first step of the bar under way when the next two catches come in.
    Step(2);
    s->AddIteration();
    s->AddIteration();
    Step(Frames(0.2f));
    // Three complete steps would reach 0.153; overlapping ones lose part of their travel, so the
    // value has to stay below 0.152.
    EXPECT_LT(slider->Value(), 3 * 0.051f - 0.001f) << "steps that overlap start from the value at that moment";
    EXPECT_EQ(s->iteration, 3);
    // `iteration` rises with the catch itself, while `iterationSound` follows the voices: still 0
    // here, then 1, 2 and 3 at the 0.6 s checks below.
    EXPECT_EQ(s->iterationSound, 0);
    Step(Frames(0.6f));
    EXPECT_EQ(s->iterationSound, 1);
    Step(Frames(0.6f));
    EXPECT_EQ(s->iterationSound, 2);
    Step(Frames(0.6f));
    EXPECT_EQ(s->iterationSound, 3);
    EXPECT_FALSE(s->CountingVoiceRunning());
}

TEST_F(BeeTest, ARepeatPressWhileTheRepeatVoicePlaysDoesNothing)
{
    HubCounter hub;
    Spawner(0);
    Step(2);
    // Read after the start-up frames, so signals sent while the scene starts do not count toward
    // the presses.
    const int before = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, before + 1);
    // The repeat clip lasts 0.5 s, so after 0.6 s the next press must be answered again.
    Step(Frames(0.6f));
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, before + 2);
}

// The endless form: no bar and no end; the hand re-armed every 9 s and riding a falling flower.
class EndlessBeeTest : public BeeTest {
protected:
    // Wires the endless spawner with two audio sources and without slider, end voice or number
    // clips. The hand is also kept as its own type, because the tests read its `isShow` and
    // `timeLeft`.
    EndlessFlowerSpawner* Endless(float introSeconds)
    {
        auto* s = spawnerObject->AddComponent<EndlessFlowerSpawner>();
        for (int i = 0; i < 2; ++i) spawnerObject->AddComponent<engine::AudioSource>();
        auto sources = spawnerObject->GetComponents<engine::AudioSource>();
        s->_audioSource = sources[0];
        s->_audioSource1 = sources[1];
        s->_introAudio = introSeconds > 0 ? TestClip("intro", introSeconds) : nullptr;
        s->repAudio = TestClip("rep", 0.5f);
        s->flowerBlueprint = blueprint;
        s->_beeController = bee;
        s->flowersParent = flowers;
        s->_graphicRaycaster = raycaster;
        endlessHand = Hand<BeeEndlessHelper>();
        s->helper7 = endlessHand;
        s->delay = 100;
        return s;
    }
    BeeEndlessHelper* endlessHand = nullptr;
};

TEST_F(EndlessBeeTest, UntouchedTheHandShowsAtEightSeventeenAndTwentySixSeconds)
{
    auto* s = Endless(0.5f);
    std::vector<int> shows;
    bool was = false;
    for (int f = 0; f < Frames(27.0f); ++f) {
        // Records only the frame on which the hand changes from hidden to shown; a hand that stays
        // up for many frames counts once.
        Step();
        if (endlessHand->isShow && !was) shows.push_back(f);
        was = endlessHand->isShow;
    }
    ASSERT_EQ(shows.size(), 3u);
    // The first show comes after 8 s and the others 9 s apart: 8, 17, 26. Three frames of slack
    // allow for start-up and rounding.
    EXPECT_NEAR(shows[0], Frames(8.0f), 3);
    EXPECT_NEAR(shows[1], Frames(17.0f), 3);
    EXPECT_NEAR(shows[2], Frames(26.0f), 3);
    EXPECT_TRUE(s->canSpawn);
    EXPECT_FALSE(s->_slider) << "no bar";
}

TEST_F(EndlessBeeTest, ACatchAndATouchRestartTheCountWithoutHidingAShowingHand)
{
    auto* s = Endless(0.2f);
    // Uses up 5 of the 8 seconds, so that a restarted count can be told from one that simply ran
    // on.
    Step(Frames(5.0f));
    auto* flower = engine::Instantiate(blueprint, flowers);
    flower->GetSceneObject()->SetActive(true);
    // 20 px above the bee is within the 60 px reach, so the next frame catches the flower without
    // any fall.
    flower->GetTransform()->SetPosition(beeObj->GetTransform()->Position() + engine::Vector3(0, 20, 0));
    flower->Init(raycaster, nullptr, s, 0, false);
    Step();
    EXPECT_EQ(s->Catches(), 1);
    EXPECT_NEAR(s->time, 0, 0.05f);
    EXPECT_NEAR(endlessHand->timeLeft, 8, 0.05f);
    EXPECT_TRUE(flower->isBusy);
    // Just over the full 8 s counted from the catch, so the hand is up when the press comes.
    Step(Frames(8.1f));
    ASSERT_TRUE(endlessHand->isShow);
    engine::PointerEventData data(nullptr);
    data.position = {700, 300};
    s->OnPointerDown(data);
    EXPECT_TRUE(endlessHand->isShow) << "a press does not hide a showing hand";
    EXPECT_NEAR(s->time, 0, 0.01f);
    // An exact comparison works because no frame runs between the press and this check, so nothing
    // has been counted down yet.
    EXPECT_EQ(endlessHand->timeLeft, 8.0f);
}

TEST_F(EndlessBeeTest, TheHandRidesTheSecondNewestFlower)
{
    auto* s = Endless(0);
    std::vector<FlowerController*> falling;
    for (int i = 0; i < 3; ++i) {
        auto* flower = engine::Instantiate(blueprint, flowers);
        flower->GetSceneObject()->SetActive(true);
        flower->GetTransform()->SetPosition({300.0f + 200 * i, 1000, 0});
        // Slow enough that all three flowers are still well above the bee after the 8.5 s wait; a
        // catch would change which one the hand follows.
        flower->speed = 10;
        flower->Init(raycaster, nullptr, s, 0, false);
        falling.push_back(flower);
    }
    Step();
    // Of three flowers started in order, the second newest is index 1, the one at x 500.
    EXPECT_EQ(s->trHelper.Get(), falling[1]->GetTransform());
    Step(Frames(8.5f));
    ASSERT_TRUE(endlessHand->isShow);
    EXPECT_NEAR(endlessHand->GetTransform()->Position().x, falling[1]->GetTransform()->Position().x, 0.5f);
    EXPECT_NEAR(endlessHand->GetTransform()->Position().y, falling[1]->GetTransform()->Position().y, 0.5f);
}

TEST_F(EndlessBeeTest, TheRepetitionPressIsOffUntilItsVoiceHasEnded)
{
    HubCounter hub;
    auto* s = Endless(0.3f);
    Step();
    EXPECT_EQ(hub.megaphoneShown, 1);
    EXPECT_EQ(hub.repeatHidden, 0) << "the intro leaves the button alone";
    Step(Frames(0.4f));
    EXPECT_EQ(hub.repeatShown, 1);
    EXPECT_EQ(hub.megaphoneHidden, 1);
    EXPECT_TRUE(s->Listening());
    GameEventManager::TriggerButtonRepetitionClick();
    // Checked without a frame in between: the press itself must switch listening off, or the
    // second press would be answered too.
    EXPECT_FALSE(s->Listening());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.repeatHidden, 1) << "a second press in the meantime does nothing";
    Step(Frames(0.6f));
    EXPECT_TRUE(s->Listening());
    EXPECT_EQ(hub.repeatShown, 2);
    // Disabling the object has to end the listening at once, again with no frame in between.
    spawnerObject->SetActive(false);
    EXPECT_FALSE(s->Listening()) << "off when disabled";
    EXPECT_EQ(hub.finishes, 0);
}

} // namespace
} // namespace GameContents::LantorixKit::test
