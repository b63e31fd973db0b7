// The letters game in a scene made in code: the intro, the letters growing in on their places,
// each step's voices, later letters counting as wrong and shuffling, replays, the hands, the
// scene's lists checked at the start, and one finish.
#include "GameContents/games/tap/LantorixManagement_tap_25e97719/Letters.h"
#include "GameContents/games/tap/LantorixManagement_tap_25e97719/Register.h"

#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <algorithm>

namespace GameContents::LantorixManagement_tap_25e97719::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// The one animation shrinks the root bone from full size to nothing in half a second. Its name has
// to match the cleanAnimation given to the letters in MakeScene.
constexpr const char* kLetterSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "clean": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0, "y": 0}]}}}}})";

// How the scene's lists are made.
struct Shape {
    // The broken-list cases fill these by position, so the order matters: {3, 4, 3, 2} means 3
    // letters, 4 places, 3 step intros and 2 task voices. The default has one place more than
    // letters, so a shuffle leaves one place free.
    int letters = 3;
    int places = 4;
    int intros = 3;
    int tasks = 3;
};

// Builds the whole scene in code and keeps raw pointers to its parts. The tests step frames and
// then read the letters, the voice source and the hub's counters.
class LettersTest : public LantorixKit::test::ModuleTest {
protected:
    LettersTest() : ModuleTest(&Register) {}

    void SetUp() override
    {
        ModuleTest::SetUp();
        // The flag is static, so a true left by an earlier test would let WaitForTaps return
        // before the play has begun.
        LetterGameScenario::canPress = false;
    }

    // Fills the scenario's lists while its object is inactive, lets beforeStart change them, and
    // only then activates it. Activation runs OnEnable, which checks the lists and starts the
    // intro, so a later change would miss that check.
    void MakeScene(Shape shape = {}, const std::function<void()>& beforeStart = {})
    {
        auto* obj = Node("Scenario", {0, 0, 0});
        obj->SetActive(false); // as a scene document does: fields first, then life
        scenario = obj->AddComponent<LetterGameScenario>();
        voice = obj->AddComponent<engine::AudioSource>(); // `_audio` falls back to it
        // Places stand 400 apart at x = 300, 700, 1100 and 1500, far enough for PlacesOfLetters to
        // tell them apart.
        for (int i = 0; i < shape.places; ++i)
            scenario->grid.push_back(Node("Place" + std::to_string(i), {300.0f + 400 * float(i), 540, 0})->GetTransform());
        for (int i = 0; i < shape.letters; ++i) {
            auto* l = Node("Letter" + std::to_string(i), {960, 150, 0});
            l->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
            l->AddComponent<engine::Image>(); // what a tap hits
            auto* picture = Node("Picture", {960, 150, 0}, l->GetTransform());
            auto* graphic = picture->AddComponent<engine::SkeletonGraphic>();
            graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kLetterSkeleton, "letter"));
            graphic->Initialize();
            // Leaves the letter's own Image to take the tap, not the picture on top of it.
            graphic->SetRaycastTarget(false);
            auto* button = l->AddComponent<engine::Button>();
            auto* letter = l->AddComponent<LetterElmnt>();
            // The same call a scene's button makes, so tests can either call TryOpenLetter
            // directly or touch the button.
            button->OnClick().AddListener(letter, &LetterElmnt::TryOpenLetter);
            letter->_skeletonGraphicgraphic = graphic;
            letter->cleanAnimation = "clean";
            letter->_audioSource = l->AddComponent<engine::AudioSource>();
            letter->_audioSource1 = picture->AddComponent<engine::AudioSource>();
            // This source is started with Play, which uses the clip set on it, unlike the one-shot
            // clips below. At 0.4 s it ends before the 0.6 s correct sound.
            letter->_audioSource1->SetClip(TestClip("sparkle" + std::to_string(i), 0.4f));
            letter->correctSound = TestClip("correct" + std::to_string(i), 0.6f);
            letter->wrongSound = TestClip("wrong" + std::to_string(i), 0.3f);
            letter->spawnSound = TestClip("spawn" + std::to_string(i), 0.2f);
            letter->letterId = i;
            auto* hand = Hand<HelperPointer>(l->GetTransform());
            letter->_helperPointer = hand;
            hands.push_back(hand);
            l->GetTransform()->SetLocalScale({0, 0, 0}); // it grows in
            // The scenario's list can be spoiled by a case, while the fixture's own letters list
            // keeps the pointers as made.
            scenario->letterObjects.push_back(letter);
            letters.push_back(letter);
        }
        scenario->intro = TestClip("intro", 1.0f);
        scenario->outro = TestClip("outro", 1.0f);
        for (int i = 0; i < shape.intros; ++i) scenario->_introsAudios.push_back(TestClip("step" + std::to_string(i), 0.5f));
        for (int i = 0; i < shape.tasks; ++i) scenario->_taskAudios.push_back(TestClip("task" + std::to_string(i), 0.8f));
        scenario->spawbDelay = 0.5f;
        if (beforeStart) beforeStart();
        obj->SetActive(true);
    }

    // Returns at once if taps are already on, as they stay after a wrong tap. After a correct tap
    // it runs until the next task voice has ended.
    bool WaitForTaps(int frames = 600) { return StepUntil([] { return LetterGameScenario::canPress; }, frames); }

    static float Now() { return float(engine::Time::TimeSinceStart()); }

    // Names what the scenario's source is playing now. Comparing with a list of one name therefore
    // also shows that no other voice overlaps it.
    std::vector<std::string> Voices() const
    {
        std::vector<std::string> names;
        for (auto& clip : voice->PlayingOneShots()) names.push_back(clip->Name());
        return names;
    }

    // Gives an empty name when track 0 has no animation, so a comparison fails instead of reading
    // through null.
    static std::string Animation(LetterElmnt* letter)
    {
        auto* state = letter->_skeletonGraphicgraphic->GetAnimationState();
        auto entry = state ? state->GetCurrent(0) : nullptr;
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    // The index of the place each letter stands on.
    std::vector<int> PlacesOfLetters() const
    {
        // Places are looked up by object name and not through the grid, because a shuffle reorders
        // the grid but not the objects. A letter within half a unit of no place gets -1, as one
        // still on its way would.
        std::vector<int> at;
        for (auto* letter : letters) {
            int found = -1;
            for (int p = 0; p < 4; ++p) {
                auto* place = engine::SceneObject::Find("Place" + std::to_string(p));
                if (place && (place->GetTransform()->Position() - letter->GetTransform()->Position()).Magnitude() < 0.5f)
                    found = p;
            }
            at.push_back(found);
        }
        return at;
    }

    // The grid's present order by place name, which shows a shuffle at once, before the letters
    // have moved. A missing place gives an empty name.
    std::vector<std::string> GridNames() const
    {
        std::vector<std::string> names;
        for (auto& place : scenario->grid) names.push_back(place ? place->GetSceneObject()->Name() : "");
        return names;
    }

    HubCounter hub;
    LetterGameScenario* scenario = nullptr;
    engine::AudioSource* voice = nullptr;
    std::vector<LetterElmnt*> letters;
    std::vector<HelperPointer*> hands;
};

TEST_F(LettersTest, EachStepAsksForItsLetterInTurnAndTheOutroFinishesOnce)
{
    MakeScene();
    Step();
    EXPECT_FALSE(LetterGameScenario::canPress);
    EXPECT_NEAR(letters[0]->GetTransform()->LocalScale().x, 0, 1e-4f) << "not yet grown in";
    // The intro starts at 0.5 s, so it has just begun here.
    Step(Frames(0.6f));
    EXPECT_EQ(Voices(), std::vector<std::string>{"intro"}) << "the intro after half a second";
    EXPECT_EQ(hub.megaphoneShown, 1);
    // This reaches about 1.6 s. The intro ended at 1.5 s, so the first letter has grown for about
    // 0.1 s, and the second does not start before 2.0 s.
    Step(Frames(1.0f));
    EXPECT_GT(letters[0]->GetTransform()->LocalScale().x, 0.05f) << "the first letter grows in once the intro is over";
    EXPECT_NEAR(letters[1]->GetTransform()->LocalScale().x, 0, 1e-4f) << "the next one half a second later";

    // Counting starts about 1.6 s into the play, which is why 1.63 is taken from the full 4.3 s,
    // leaving 2.67 s.
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(WaitForTaps());
    // 0.5 s, the intro 1 s, three letters 0.5 s apart, the step intro 0.5 s and the task 0.8 s.
    EXPECT_NEAR(engine::Time::FrameCount() - start, Frames(4.3f - 1.63f), 8);
    // The last letter starts growing at 2.5 s and is done at 3.5 s, so all three are full size
    // when taps open at 4.3 s.
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_NEAR(letters[i]->GetTransform()->LocalScale().x, 1, 1e-3f);
        EXPECT_NEAR(letters[i]->GetTransform()->Position().x, scenario->grid[i]->Position().x, 0.01f)
            << "letter " << i << " on its place";
    }
    EXPECT_EQ(hub.megaphoneShown, 3) << "intro, step intro, task";
    EXPECT_EQ(hub.megaphoneHidden, 3);
    EXPECT_EQ(hub.repeatShown, 1) << "after the task voice";
    EXPECT_EQ(letters[0]->needLetterId, 0);
    ASSERT_NE(scenario->lastAudioClip, nullptr);
    EXPECT_EQ(scenario->lastAudioClip->Name(), "task0");

    for (int k = 0; k < 3; ++k) {
        // The first step was already waited for above.
        if (k > 0) { ASSERT_TRUE(WaitForTaps()) << "step " << k; }
        EXPECT_EQ(letters[size_t(k)]->needLetterId, k);
        const int shown = hub.megaphoneShown;
        letters[size_t(k)]->TryOpenLetter();
        EXPECT_FALSE(LetterGameScenario::canPress);
        EXPECT_EQ(scenario->currentStep, k + 1);
        EXPECT_FALSE(letters[size_t(k)]->GetComponent<engine::Button>()->Interactable());
        EXPECT_EQ(Animation(letters[size_t(k)]), "clean");
        EXPECT_TRUE(letters[size_t(k)]->_audioSource1->IsPlaying()) << "its second source sounds";
        EXPECT_EQ(hub.megaphoneShown, shown + 1) << "the megaphone during the correct sound";
        if (k < 2) {
            // Just past the 0.6 s correct sound and well inside the 0.5 s step intro that follows
            // it.
            Step(Frames(0.65f));
            ASSERT_EQ(Voices(), std::vector<std::string>{"step" + std::to_string(k + 1)})
                << "the next step's intro once the correct sound is over";
        }
    }
    const int last = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hub.finishes > 0; }, Frames(5)));
    // The correct sound 0.6 s, half a second, the outro 1 s.
    EXPECT_NEAR(engine::Time::FrameCount() - last, Frames(2.1f), 6);
    EXPECT_EQ(scenario->lastAudioClip, nullptr);
    EXPECT_EQ(hub.megaphoneShown, hub.megaphoneHidden);
    // Long enough for a second finish to show, had another routine been left to raise one.
    Step(Frames(20));
    EXPECT_EQ(hub.finishes, 1);
}

TEST_F(LettersTest, LaterLettersCountAsWrongAndShuffleEveryLetterToTheNewOrderOfThePlaces)
{
    // A fixed seed gives the same shuffle on each run.
    engine::Random::InitState(11);
    MakeScene();
    ASSERT_TRUE(WaitForTaps());
    const int hidden = hub.repeatHidden, shown = hub.repeatShown;
    letters[2]->TryOpenLetter(); // the third step's letter, asked in the first step
    EXPECT_EQ(scenario->currentStep, 0);
    EXPECT_TRUE(scenario->IsMowe());
    ASSERT_FALSE(letters[2]->_audioSource->PlayingOneShots().empty());
    EXPECT_EQ(letters[2]->_audioSource->PlayingOneShots()[0]->Name(), "wrong2");
    // Both the wrong sound and the shuffle hide the button, so one tap may count more than once.
    EXPECT_GE(hub.repeatHidden, hidden + 1);
    EXPECT_TRUE(letters[2]->GetComponent<engine::Button>()->Interactable());
    // This check and the next one, at about 1.05 s and 1.15 s, close in on the 1.1 s wait of the
    // shuffle.
    Step(Frames(1.05f));
    EXPECT_TRUE(scenario->IsMowe());
    Step(Frames(0.1f));
    EXPECT_FALSE(scenario->IsMowe()) << "1.1 s";
    EXPECT_EQ(hub.repeatShown, shown + 1);
    std::vector<int> expected;
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string place = scenario->grid[i]->GetSceneObject()->Name();
        // Place names end in a single digit, so the last character gives the index: "Place2"
        // becomes 2.
        expected.push_back(place.back() - '0');
    }
    EXPECT_EQ(PlacesOfLetters(), expected) << "letter i stands on the i-th place of the shuffled list";
    EXPECT_TRUE(LetterGameScenario::canPress) << "a wrong tap leaves taps on";

    letters[0]->TryOpenLetter();
    ASSERT_TRUE(WaitForTaps());
    // Only the target is handed a new id, so letter 2 compares its id 2 with 0 here and will do so
    // until its own step.
    EXPECT_EQ(letters[2]->needLetterId, 0) << "a later letter still has the first step's id";
    letters[2]->TryOpenLetter();
    EXPECT_EQ(scenario->currentStep, 1) << "still wrong in the second step";
    EXPECT_TRUE(scenario->IsMowe());
}

TEST_F(LettersTest, TapsDuringAShuffleAreLostButTheTargetStillCounts)
{
    MakeScene();
    ASSERT_TRUE(WaitForTaps());
    letters[1]->TryOpenLetter();
    // The shuffle lasts 1.1 s. The lost tap comes at 0.4 s and the target's tap at about 0.9 s, so
    // both fall inside it.
    Step(Frames(0.4f));
    const auto grid = GridNames();
    letters[2]->TryOpenLetter();
    EXPECT_TRUE(letters[2]->_audioSource->PlayingOneShots().empty()) << "no wrong sound during a shuffle";
    Step(Frames(0.5f));
    EXPECT_EQ(GridNames(), grid) << "no second shuffle";
    letters[0]->TryOpenLetter();
    EXPECT_EQ(scenario->currentStep, 1) << "the target counts during a shuffle";
    EXPECT_EQ(Animation(letters[0]), "clean");
}

TEST_F(LettersTest, AWrongTapOnALetterStillSoundingShufflesWithoutAWrongSound)
{
    MakeScene();
    ASSERT_TRUE(WaitForTaps());
    // Two seconds of sound keep the source busy during the tap, so TryOpenLetter leaves out the
    // wrong sound but still calls IsWrong.
    letters[1]->_audioSource->PlayOneShot(TestClip("busy", 2.0f));
    letters[1]->TryOpenLetter();
    EXPECT_TRUE(scenario->IsMowe());
    ASSERT_EQ(letters[1]->_audioSource->PlayingOneShots().size(), 1u);
    EXPECT_EQ(letters[1]->_audioSource->PlayingOneShots()[0]->Name(), "busy");
}

TEST_F(LettersTest, TheRepetitionPressReplaysTheTaskVoiceOnlyWhileNoVoicePlays)
{
    MakeScene();
    // One second in, the intro is playing, from 0.5 s to 1.5 s.
    Step(Frames(1.0f));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Voices(), std::vector<std::string>{"intro"}) << "ignored during the intro";
    StepUntil([&] { return Voices() == std::vector<std::string>{"step0"}; }, Frames(5));
    // Two conditions refuse this press: the source is playing, and lastAudioClip is still null
    // because no task voice has ended.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Voices(), std::vector<std::string>{"step0"}) << "ignored before the first task voice has ended";
    ASSERT_TRUE(WaitForTaps());
    const int shown = hub.megaphoneShown, repeatShown = hub.repeatShown;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Voices(), std::vector<std::string>{"task0"});
    EXPECT_EQ(hub.megaphoneShown, shown + 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Voices().size(), 1u) << "ignored while the replay plays";
    EXPECT_TRUE(LetterGameScenario::canPress) << "taps stay on during a replay";
    // Just past the 0.8 s of the replayed task voice.
    Step(Frames(0.9f));
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(hub.repeatShown, repeatShown + 1) << "the button again after the replay";
    EXPECT_EQ(hub.megaphoneShown, hub.megaphoneHidden);
}

TEST_F(LettersTest, ACorrectTapDuringAReplayIsFollowedByTheNextVoiceWhichStopsTheReplay)
{
    MakeScene();
    ASSERT_TRUE(WaitForTaps());
    // Swapped in after the first task voice has played, so only the replay is long. The replay
    // reads lastAudioClip, so that has to be changed as well.
    scenario->_taskAudios[0] = TestClip("long task", 3.0f);
    scenario->lastAudioClip = scenario->_taskAudios[0];
    GameEventManager::TriggerButtonRepetitionClick();
    letters[0]->TryOpenLetter();
    // The correct sound takes 0.6 s, so the next step's voice has just started. Without the Stop
    // in PlayAudio the 3 s replay would still be heard beside it.
    Step(Frames(0.65f));
    EXPECT_EQ(Voices(), std::vector<std::string>{"step1"}) << "the replay stopped at once";
}

TEST_F(LettersTest, ShufflesDrawFromTheEngineRandomSourceSoASeedReplaysThem)
{
    MakeScene();
    ASSERT_TRUE(WaitForTaps());
    const auto before = GridNames();
    engine::Random::InitState(5);
    letters[1]->TryOpenLetter();
    // Can be read without stepping a frame, because the shuffle routine reorders the grid before
    // its first wait.
    const auto first = GridNames();
    // Past the 1.1 s of the first shuffle; a tap before that would be lost and the grid would stay
    // as it is.
    Step(Frames(1.2f));
    engine::Random::InitState(5);
    letters[2]->TryOpenLetter();
    const auto second = GridNames();
    // The same keys order the places the same way again: the first permutation applied twice.
    std::vector<size_t> perm;
    // If the places 0, 1, 2, 3 became 2, 0, 3, 1, then perm is 2, 0, 3, 1. Applied again, the
    // first entry is first[2], which is place 3, and the whole result is 3, 2, 1, 0.
    for (auto& name : first) perm.push_back(size_t(std::find(before.begin(), before.end(), name) - before.begin()));
    std::vector<std::string> twice;
    for (size_t i = 0; i < perm.size(); ++i) twice.push_back(first[perm[i]]);
    EXPECT_EQ(second, twice);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // No shuffle came before, so the starting order is already sorted by name and can stand as the
    // expected list.
    EXPECT_EQ(sorted, before) << "a permutation of the same places";
}

TEST_F(LettersTest, TheHandsPointAtTheTargetAndTheFirstLetterGetsTwoCounts)
{
    MakeScene();
    const float start = Now();
    // The first letter has grown in at 2.5 s (its first count) and becomes the target at 3.5 s.
    ASSERT_TRUE(StepUntil([&] { return hands[0]->IsShowing(); }, Frames(14)));
    EXPECT_NEAR(Now() - start, 12.5f, 0.2f);
    // Runs from about 12.5 s to 14.5 s, across the 13.5 s at which the second count ends.
    for (int i = 0; i < Frames(2.0f); ++i) {
        Step();
        ASSERT_FALSE(hands[1]->IsShowing()) << "only the target's hand counts";
    }
    EXPECT_TRUE(hands[0]->IsShowing()) << "its second count (13.5 s) keeps it showing";
    letters[0]->TryOpenLetter();
    EXPECT_FALSE(hands[0]->IsShowing()) << "the tapped letter's hand goes";
    // The correct sound takes 0.6 s and the step intro 0.5 s. The second letter becomes the target
    // as its task voice starts, not when that voice ends.
    const float stepTwo = Now() + 0.6f + 0.5f; // its task voice begins then
    bool hand0 = false, hand1 = false;
    float hand1At = 0;
    // The second hand is due 1.1 + 10 = 11.1 s after the tap, so 14 s covers it and leaves time to
    // see whether the first hand comes back.
    for (int i = 0; i < Frames(14); ++i) {
        Step();
        hand0 = hand0 || hands[0]->IsShowing();
        if (!hand1 && hands[1]->IsShowing()) {
            hand1 = true;
            hand1At = Now();
        }
    }
    EXPECT_FALSE(hand0) << "the counts still running end with nothing wanted";
    ASSERT_TRUE(hand1);
    EXPECT_NEAR(hand1At - stepTwo, 10.0f, 0.2f) << "10 s after the second letter became the target";
}

TEST_F(LettersTest, ALetterIsTappedThroughItsButtonAndAnOpenedLetterTakesNoMoreTaps)
{
    MakeScene();
    ASSERT_TRUE(WaitForTaps());
    // Goes through real touch input, with a frame between down and up so the button sees a press
    // and then a release.
    auto tap = [&](LetterElmnt* letter) {
        engine::Vector2 at;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(letter->GetSceneObject(), at));
        engine::InputSimulator::TouchDown(0, at);
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    };
    tap(letters[0]);
    EXPECT_EQ(scenario->currentStep, 1);
    ASSERT_TRUE(WaitForTaps());
    // Letter 0 still has matching ids, 0 and 0, and taps are on, so only its disabled button keeps
    // this touch from counting as a second correct answer.
    tap(letters[0]);
    EXPECT_EQ(scenario->currentStep, 1) << "its button no longer takes taps";
    EXPECT_FALSE(scenario->IsMowe()) << "so it shuffles nothing either";
    tap(letters[1]);
    EXPECT_EQ(scenario->currentStep, 2);
}

// A scene whose lists the play cannot trust: each is logged at the start and played around.
struct BrokenList {
    const char* name;
    Shape shape;
    // Called from MakeScene once the lists are filled and before the scenario is activated.
    std::function<void(LettersTest&)> spoil;
    const char* logged;
    // What StepCount should give for the spoiled lists, and also the value of currentStep after
    // the finish.
    int steps;
};

class BrokenListTest : public LettersTest, public ::testing::WithParamInterface<BrokenList> {
public:
    // The cases' lambdas stand outside the class and cannot reach the protected scenario, so they
    // cast the fixture to this type and go through here.
    LetterGameScenario*& Scenario() { return scenario; }
};

TEST_P(BrokenListTest, IsLoggedAtTheStartAndThePlayStillFinishesOnce)
{
    const auto& c = GetParam();
    MakeScene(c.shape, [&] { c.spoil(*this); });
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.logged)) << c.name;
    EXPECT_EQ(scenario->StepCount(), c.steps);
    // One tap a step, with ten rounds as a limit so that a play that does not advance fails the
    // test instead of looping on.
    for (int guard = 0; guard < 10 && hub.finishes == 0; ++guard) {
        if (!StepUntil([&] { return LetterGameScenario::canPress || hub.finishes > 0; }, Frames(10))) break;
        if (hub.finishes > 0) break;
        // Taps are on only while currentStep is below StepCount, which stops before a missing
        // letter, so this entry is present.
        scenario->letterObjects[size_t(scenario->currentStep)]->TryOpenLetter();
    }
    ASSERT_TRUE(StepUntil([&] { return hub.finishes > 0; }, Frames(5))) << c.name;
    EXPECT_EQ(scenario->currentStep, c.steps);
    Step(Frames(3));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

using ::engine::testing::PrintTo; // cases print by their fields
// Only the voices and the letters limit the steps. Two places for 3 letters still give 3, since
// the third letter stays where it stands, while 2 task voices give 2. Losing letter 1 gives 1,
// because only index 0 comes before the gap. The id 5 is put back to 1 at the start, so that play
// keeps its 3 steps.
INSTANTIATE_TEST_SUITE_P(
    Lists, BrokenListTest,
    ::testing::Values(
        BrokenList{"ShortGrid", {3, 2, 3, 3}, [](LettersTest&) {}, "2 places for 3 letters", 3},
        BrokenList{"ShortTasks", {3, 4, 3, 2}, [](LettersTest&) {}, "3 step intros for 3 letters and 2 task voices", 2},
        BrokenList{"MoreIntrosThanLetters", {2, 4, 3, 3}, [](LettersTest&) {}, "3 step intros for 2 letters", 2},
        BrokenList{"WrongId",
                   {},
                   [](LettersTest& t) { static_cast<BrokenListTest&>(t).Scenario()->letterObjects[1]->letterId = 5; },
                   "letter 1 has the id 5",
                   3},
        BrokenList{"MissingLetter",
                   {},
                   [](LettersTest& t) { static_cast<BrokenListTest&>(t).Scenario()->letterObjects[1] = nullptr; },
                   "letter 1 is missing",
                   1},
        BrokenList{"MissingPlace",
                   {},
                   [](LettersTest& t) { static_cast<BrokenListTest&>(t).Scenario()->grid[0] = nullptr; },
                   "place 0 is missing",
                   3}),
    [](const ::testing::TestParamInfo<BrokenList>& info) { return std::string(info.param.name); });

} // namespace
} // namespace GameContents::LantorixManagement_tap_25e97719::test
