// The pointing hand in its forms, stepped in the frame loop: countdown, start point, the glide,
// the side-to-side wave, the tap in place, the middle child, stops and what follows a showing.
#include "GameContents/kits/lantorix_kit/Pipes.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"
#include "engine/testing/CaseNames.h"

#include <algorithm>
#include <functional>

namespace GameContents::LantorixKit::test {
namespace {

class PointingHandTest : public KitTest {};

TEST_F(PointingHandTest, TheDragHintWaitsEightSecondsThenGlidesFromItsStartToItsTargetAndCountsAgain)
{
    auto* start = Node("Start", {300, 400, 0});
    auto* target = Node("Target", {900, 400, 0});
    auto* hand = Hand<MixType1Helper>();
    Step();
    EXPECT_FLOAT_EQ(hand->_helpRigVisual->Color().a, 0.0f) << "the graphic starts clear";
    hand->StartCount(start->GetTransform(), target->GetTransform());
    Step(Frames(7.9f));
    EXPECT_FALSE(hand->IsShowing()) << "not before eight seconds";
    Step(Frames(0.2f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_FALSE(hand->playHelp);
    EXPECT_NEAR(hand->GetTransform()->Position().x, 300, 1) << "jumps to the start point";
    Step(Frames(0.8f) + Frames(1.05f));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 900, 1) << "glides to the target in 1 s after the fade";
    EXPECT_EQ(CurrentAnimation(hand), "release");
    Step(Frames(0.3f) + Frames(0.8f));
    EXPECT_TRUE(hand->playHelp) << "the countdown starts again after the fade-out";
    EXPECT_NEAR(hand->GetTransform()->LocalPosition().x, 0, 0.01f) << "back at its resting place";
    EXPECT_GT(hand->timeLeft, 7.3f);
}

TEST_F(PointingHandTest, TheSideToSideWaveGoesAFifteenthOfTheScreenRightThenTwiceThatLeft)
{
    engine::Screen::SetResolution(1000, 600);
    auto* start = Node("Start", {500, 300, 0});
    auto* hand = Hand<MixType1Helper>();
    hand->leftRight = true;
    Step();
    const float x = start->GetTransform()->Position().x;
    hand->StartCount(start->GetTransform(), nullptr);
    hand->timeLeft = 0.01f;
    float most = x, least = x;
    for (int i = 0; i < Frames(2.4f); ++i) {
        Step();
        if (hand->playHelp) break; // the wave is over
        if (!hand->IsShowing()) continue;
        most = std::max(most, hand->GetTransform()->Position().x);
        least = std::min(least, hand->GetTransform()->Position().x);
    }
    EXPECT_NEAR(most, x + 66, 0.5f) << "66 units right (1000 / 15 in whole numbers)";
    EXPECT_NEAR(least, x - 132, 0.5f) << "132 units left of the start";
    EXPECT_TRUE(hand->playHelp) << "counting again after the wave";
    EXPECT_NEAR(hand->GetTransform()->LocalPosition().x, 0, 0.01f);
}

TEST_F(PointingHandTest, TheCountdownPausesWhileTheHandIsInactive)
{
    auto* hand = Hand<MixType1Helper>();
    Step();
    hand->StartCount(nullptr, nullptr);
    Step(Frames(4));
    hand->GetSceneObject()->SetActive(false);
    Step(Frames(10));
    hand->GetSceneObject()->SetActive(true);
    EXPECT_NEAR(hand->timeLeft, 4.0f, 0.1f);
    Step(Frames(4.2f));
    EXPECT_TRUE(hand->IsShowing());
}

TEST_F(PointingHandTest, AStopInTheMiddleOfTheGlideLeavesTheHandIdle)
{
    auto* target = Node("Target", {900, 400, 0});
    auto* hand = Hand<MixType1Helper>();
    Step();
    hand->StartCount(hand->GetTransform(), target->GetTransform());
    hand->timeLeft = 0.01f;
    Step(Frames(1.2f));
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(12));
    EXPECT_FALSE(hand->IsShowing()) << "no countdown until the next StartCount";
    EXPECT_FALSE(hand->playHelp);
}

TEST_F(PointingHandTest, ThePieceHintStartsWhereItStandsAndItsStopLeavesTheGlideRunning)
{
    auto* target = Node("Target", {900, 400, 0});
    auto* piece = Node("Piece", {200, 200, 0});
    auto* hand = Hand<MixType2Helper>(piece->GetTransform());
    hand->helperPos = target->GetTransform();
    Step();
    hand->StartCount();
    hand->timeLeft = 0.01f;
    Step(2);
    EXPECT_NEAR(hand->GetTransform()->Position().x, piece->GetTransform()->Position().x, 1) << "no jump to a start point";
    Step(Frames(0.7f) + Frames(0.5f));
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(0.6f));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 900, 1) << "the glide goes on";
    Step(Frames(2));
    EXPECT_FALSE(hand->playHelp) << "and no countdown follows";
}

struct MiddleCase {
    int children;
    int expected;
};

class MiddleChildTest : public PointingHandTest, public ::testing::WithParamInterface<MiddleCase> {};

TEST_P(MiddleChildTest, TheTapHintPointsAtTheMiddleChildAndFollowsIt)
{
    auto* parent = Node("Flowers", {0, 0, 0});
    for (int i = 0; i < GetParam().children; ++i) Node("F" + std::to_string(i), {100.0f * float(i + 1), 300, 0}, parent->GetTransform());
    auto* hand = Hand<Helper7>();
    Step();
    hand->parentTransform = parent->GetTransform();
    hand->StartCount();
    hand->timeLeft = 0.01f;
    Step(2);
    ASSERT_TRUE(hand->IsShowing());
    auto* chosen = parent->GetTransform()->GetChild(GetParam().expected);
    EXPECT_EQ(hand->currentTransform.Get(), chosen);
    chosen->SetPosition({777, 555, 0});
    Step();
    EXPECT_NEAR(hand->GetTransform()->Position().x, 777, 0.5f) << "follows its moving target";
    Step(Frames(0.7f) + 2);
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    Step(Frames(0.3f));
    EXPECT_EQ(CurrentAnimation(hand), "release");
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Children, MiddleChildTest, ::testing::Values(MiddleCase{5, 2}, MiddleCase{4, 2}, MiddleCase{1, 0}), engine::testing::NamedByValue());

TEST_F(PointingHandTest, WithNoChildTheTapHintWaitsUntilOneExists)
{
    auto* parent = Node("Flowers", {0, 0, 0});
    auto* hand = Hand<Helper7>();
    Step();
    hand->parentTransform = parent->GetTransform();
    hand->StartCount();
    Step(Frames(9));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_TRUE(hand->playHelp) << "the count stays run out";
    Node("F", {300, 300, 0}, parent->GetTransform());
    Step();
    EXPECT_TRUE(hand->IsShowing());
}

TEST_F(PointingHandTest, TheNoteHintStopsOnANewTouchAndDontNeedShowKeepsEveryHandAway)
{
    auto* hand = Hand<Helper9>();
    Step();
    hand->StartCount();
    hand->timeLeft = 0.01f;
    Step(2);
    ASSERT_TRUE(hand->IsShowing());
    engine::InputSimulator::MouseMove({100, 100});
    engine::InputSimulator::MouseDown(0);
    Step();
    engine::InputSimulator::MouseUp(0);
    Step();
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(hand->needShowHelp);

    auto* quiet = Hand<Helper7>();
    quiet->dontNeedShow = true;
    Step();
    quiet->needShowHelp = true;
    quiet->playHelp = true;
    quiet->timeLeft = 0.01f;
    quiet->dontNeedShow = true;
    Step(Frames(12));
    EXPECT_FALSE(quiet->IsShowing());
}

TEST_F(PointingHandTest, ThePipeHintStartsAtItsPositionAndAsksForTheNextPipeAfterAShowing)
{
    auto* hand = Hand<PipeHelpers>();
    int asked = 0;
    Step();
    hand->onShowingEnded = [&] { ++asked; };
    hand->StartCount(engine::Vector3(640, 320, 0));
    EXPECT_NEAR(hand->GetTransform()->Position().x, 640, 0.5f);
    Step(Frames(8.1f));
    ASSERT_TRUE(hand->IsShowing());
    Step(Frames(2.1f));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(hand->playHelp) << "the pipes place it and count again";
}

// The pipes game's hand: switching it off ends its routines, not a fade-in under way, whose tap
// then runs unseen; at its end a hand wanted again asks the chain for the next pipe.
TEST_F(PointingHandTest, TheHelper22SwitchedOffWhileFadingInTapsUnseenAndThenAsksForTheNextPipe)
{
    auto* hand = Hand<Helper22>();
    int asked = 0;
    Step();
    hand->onShowingEnded = [&] { ++asked; };
    hand->StartCount(engine::Vector3(640, 320, 0));
    hand->timeLeft = 0.01f;
    Step(Frames(0.3f));
    ASSERT_TRUE(hand->IsShowing());
    hand->DontNeedShowHelp();
    hand->StartCount(engine::Vector3(200, 320, 0));
    for (int i = 0; i < Frames(2.0f); ++i) {
        Step();
        ASSERT_FALSE(hand->IsShowing()) << "frame " << i;
    }
    EXPECT_EQ(CurrentAnimation(hand), "release") << "the tap ran on the hidden graphic";
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 0.0f, 0.01f);
    EXPECT_EQ(asked, 1) << "its end asks the chain for the next pipe";
}

} // namespace
} // namespace GameContents::LantorixKit::test

namespace GameContents::LantorixKit::test {
namespace {

// The planets' hand: hidden at first; counted 10 s, faded in over 0.7 s, "tap" 1 s, "release"
// 0.3 s, and the next count begins as it fades out, so hints begin 12 s apart for as long as it
// is wanted.
TEST_F(PointingHandTest, ThePlanetsHandShowsEveryTwelveSeconds)
{
    auto* hand = Hand<HelperPlanets>();
    Step();
    EXPECT_FALSE(hand->IsShowing()) << "hidden at first";
    hand->StartCount();
    std::vector<int> shown;
    bool was = false;
    for (int i = 0; i < Frames(37); ++i) {
        Step();
        const bool is = hand->IsShowing();
        if (is && !was) shown.push_back(i);
        was = is;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], Frames(10), 2);
    EXPECT_NEAR(shown[1] - shown[0], Frames(12), 2);
    EXPECT_NEAR(shown[2] - shown[1], Frames(12), 2);
}

TEST_F(PointingHandTest, ThePlanetsHandTapsThenReleasesAndStopsAsItIsTold)
{
    auto* hand = Hand<HelperPlanets>();
    Step();
    hand->StartCount();
    Step(Frames(10.8f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    Step(Frames(1.0f));
    EXPECT_EQ(CurrentAnimation(hand), "release");

    // Told while it shows: gone at once, and no count after it.
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(25));
    EXPECT_FALSE(hand->IsShowing());

    // Told during the count: it never shows.
    hand->StartCount();
    Step(Frames(5));
    hand->DontNeedShowHelp();
    Step(Frames(20));
    EXPECT_FALSE(hand->IsShowing());

    // A new start while it shows stops the tap and counts 10 s afresh.
    hand->StartCount();
    Step(Frames(11.2f));
    ASSERT_TRUE(hand->IsShowing());
    hand->StartCount();
    EXPECT_NEAR(hand->timeLeft, 10.0f, 1e-3f);
    Step(Frames(3));
    EXPECT_EQ(CurrentAnimation(hand), "tap") << "the stopped routine sets no release";
}

// The factory hand's count is ten waits of a second each, so on a slow frame loop every second
// ends with its own late frame: at 0.3 s a frame each second takes 1.2 s and the hint comes at 12 s.
TEST_F(PointingHandTest, TheFactoryHandCountsTenWholeSeconds)
{
    auto* hand = Hand<HelperController>();
    Step(34, 0.3f);
    EXPECT_FALSE(hand->IsShowing()) << "10.2 s in: four of the ten seconds still to wait";
    Step(7, 0.3f);
    EXPECT_TRUE(hand->IsShowing()) << "shown once the tenth second has ended";
}

// The cake factory's hand needs no arming: it counts from its enabling, shows 10 s later and
// every 12 s after, stays enabled at alpha 0 between taps, and logs its counts and its stop.
TEST_F(PointingHandTest, TheFactoryHandCountsFromItsEnablingAndTapsEveryTwelveSeconds)
{
    auto* hand = Hand<HelperController>();
    hand->_helpRigVisual->SetColor({1, 1, 1, 0}); // as its scene gives it
    EXPECT_EQ(log->Count("Stop helper"), 1) << "hidden at creation";
    EXPECT_EQ(log->Count("Start helper"), 1) << "enabling began the count";
    std::vector<int> shown;
    float last = 0;
    for (int i = 0; i < Frames(35); ++i) {
        Step();
        const float a = hand->_helpRigVisual->Color().a;
        if (hand->IsShowing() && a > 0.05f && last <= 0.05f) shown.push_back(i);
        last = a;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], Frames(10), 3);
    EXPECT_NEAR(shown[1] - shown[0], Frames(12), 3);
    EXPECT_NEAR(shown[2] - shown[1], Frames(12), 3);
    EXPECT_EQ(log->Count("Start helper"), 3);
    EXPECT_TRUE(hand->IsShowing()) << "left enabled between taps";

    // Told to stop: hidden, logged, and no count follows.
    hand->DontNeedShowHelp();
    EXPECT_EQ(log->Count("Stop helper"), 2);
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(25));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(log->Count("Start helper"), 3);
}

// Stopped during its fade-in, the factory's hand still plays its tap once on the hidden graphic
// and then counts no more.
TEST_F(PointingHandTest, TheFactoryHandStoppedWhileFadingInStaysHidden)
{
    auto* hand = Hand<HelperController>();
    Step(Frames(10.3f));
    ASSERT_TRUE(hand->IsShowing());
    hand->DontNeedShowHelp();
    Step(Frames(1.0f));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(CurrentAnimation(hand), "tap") << "the fade's end still ran the tap";
    Step(Frames(20));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(log->Count("Start helper"), 1);
}

// The farm lesson's hand taps in place every 10 s (8 s count, 0.7 s in, 0.3 s tap and release,
// 0.7 s out) and is back at its resting place after each; one the scene marks `dontNeedShow`
// stays away however often it is started.
TEST_F(PointingHandTest, TheFarmHandTapsEveryTenSecondsUnlessTheSceneMarksItNeverToShow)
{
    auto* hand = Hand<HelperPointerq>();
    Step();
    hand->StartCount();
    std::vector<int> shown;
    bool was = false;
    for (int i = 0; i < Frames(31); ++i) {
        Step();
        const bool is = hand->IsShowing() && hand->_helpRigVisual->Color().a > 0.01f;
        if (is && !was) shown.push_back(i);
        was = is;
        if (i == Frames(8.8f)) { EXPECT_EQ(CurrentAnimation(hand), "tap"); }
        if (i == Frames(9.1f)) { EXPECT_EQ(CurrentAnimation(hand), "release"); }
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], Frames(8), 2);
    EXPECT_NEAR(shown[1] - shown[0], Frames(10), 2);
    EXPECT_NEAR(shown[2] - shown[1], Frames(10), 2);

    hand->GetTransform()->SetLocalPosition({40, 0, 0});
    Step(Frames(10));
    EXPECT_EQ(hand->GetTransform()->LocalPosition().x, 0.0f) << "a showing ends at the resting place";

    auto* never = Hand<HelperPointerq>();
    never->dontNeedShow = true;
    Step();
    for (int i = 0; i < 3; ++i) {
        never->StartCount();
        Step(Frames(10));
        EXPECT_FALSE(never->IsShowing());
    }
    EXPECT_TRUE(never->dontNeedShow);
}

// The numbers lesson's hand counts only while its object is active when it is started.
TEST_F(PointingHandTest, TheNumbersHandStartsOnlyWhenActive)
{
    auto* hand = Hand<HelperPointerw>();
    Step();
    hand->GetSceneObject()->SetActive(false);
    hand->StartCount();
    hand->GetSceneObject()->SetActive(true);
    Step(Frames(12));
    EXPECT_FALSE(hand->IsShowing());
    hand->StartCount();
    Step(Frames(10.2f));
    EXPECT_TRUE(hand->IsShowing());
}

// The transport lesson's hand is the planets' hand as it is; the fruit lesson's starts invisible
// at full group opacity and takes no call at all while its object is inactive: a count already
// running goes on.
TEST_F(PointingHandTest, TheTransportHandIsThePlanetsHandAndTheFruitHandIgnoresCallsWhileInactive)
{
    auto* transport = Hand<Intro9Helper>();
    auto* fruit = Hand<HelperPointer>();
    fruit->_canvasGroup->SetAlpha(0.3f);
    Step();
    EXPECT_FALSE(transport->IsShowing());
    EXPECT_FALSE(fruit->IsShowing());
    EXPECT_EQ(fruit->_canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(fruit->_helpRigVisual->Color().a, 0.0f);
    transport->StartCount();
    fruit->StartCount();
    Step(Frames(6));
    fruit->GetSceneObject()->SetActive(false);
    fruit->StartCount(); // not a restart: ignored
    fruit->GetSceneObject()->SetActive(true);
    Step(Frames(4.3f));
    EXPECT_TRUE(transport->IsShowing()) << "10 s after its start";
    EXPECT_TRUE(fruit->IsShowing()) << "the count begun before went on";
    Step(Frames(1.0f));
    EXPECT_EQ(CurrentAnimation(transport), "tap");
    Step(Frames(0.6f));
    EXPECT_EQ(CurrentAnimation(transport), "release");
}

// The onsets of the hand's showings within `seconds`, in frames from now.
template <class Test>
std::vector<int> Showings(Test& test, PointingHand* hand, float seconds)
{
    std::vector<int> shown;
    bool was = hand->IsShowing();
    for (int i = 0; i < test.FramesOf(seconds); ++i) {
        test.StepOnce();
        const bool is = hand->IsShowing();
        if (is && !was) shown.push_back(i);
        was = is;
    }
    return shown;
}

class LessonHandTest : public KitTest {
public:
    int FramesOf(float seconds) const { return Frames(seconds); }
    void StepOnce() { Step(); }
};

// The transport and fruit hands are the planets' hand: 10 s, then every 12 s; the fruit hand
// starts with its group opaque and its graphic clear, and a start while inactive does nothing.
TEST_F(LessonHandTest, TheTransportAndFruitHandsShowEveryTwelveSeconds)
{
    PointingHand* hands[] = {Hand<Intro9Helper>(), Hand<HelperPointer>()};
    for (auto* hand : hands) hand->_canvasGroup->SetAlpha(0.3f);
    Step();
    for (auto* hand : hands) {
        hand->StartCount();
        const auto shown = Showings(*this, hand, 37);
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_NEAR(shown[0], Frames(10), 2);
        EXPECT_NEAR(shown[1] - shown[0], Frames(12), 2);
        EXPECT_NEAR(shown[2] - shown[1], Frames(12), 2);
        hand->DontNeedShowHelp();
    }
    auto* fruit = hands[1];
    EXPECT_FLOAT_EQ(fruit->_canvasGroup->Alpha(), 1.0f);

    fruit->GetSceneObject()->SetActive(false);
    fruit->StartCount();
    fruit->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(fruit->needShowHelp) << "no count begun while inactive";
    EXPECT_TRUE(Showings(*this, fruit, 14).empty());
}

// The picture rounds' hand: 8 s, a 0.5 s fade-in, "tap" 1 s, "release" 0.3 s, and the next
// count with the fade-out: 9.8 s apart. That next count is not remembered: Activate starts a
// second one beside it, and a stop leaves it running, though it shows nothing unwanted.
TEST_F(LessonHandTest, ThePictureHandShowsEveryNinePointEightSecondsAndItsLaterCountIsNotRemembered)
{
    auto* hand = Hand<LiftGameHelper>();
    hand->GetTransform()->SetPosition({500, 300, 0});
    Step();
    EXPECT_FALSE(hand->IsShowing());
    hand->Activate();
    const auto shown = Showings(*this, hand, 30);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], Frames(8), 2);
    EXPECT_NEAR(shown[1] - shown[0], Frames(9.8f), 2);
    EXPECT_NEAR(shown[2] - shown[1], Frames(9.8f), 2);
    EXPECT_NEAR(hand->GetTransform()->Position().x, 500, 0.01f) << "it taps where it was put";

    // Stopped while it shows: hidden at once, and the unremembered count shows nothing.
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_TRUE(Showings(*this, hand, 20).empty());

    // Activate during a count: the new count runs its full 8 s.
    hand->Activate();
    Step(Frames(5));
    hand->Activate();
    const auto again = Showings(*this, hand, 9);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NEAR(again[0], Frames(8), 2);
}

// The drag tasks' hand: put at its point, after 8 s it fades in over 0.5 s, glides to its target
// in 1.3 s while it taps and releases, fades out and is back at its point: 9.8 s apart. A stop
// aims it where it stands and ends both its count and its hint.
TEST_F(LessonHandTest, TheDragHandGlidesToItsTargetEveryNinePointEightSeconds)
{
    auto* hand = Hand<DirectionsGameHelper>();
    Step();
    hand->Activate({200, 300, 0}, {800, 300, 0});
    EXPECT_NEAR(hand->GetTransform()->Position().x, 200, 0.01f);
    std::vector<int> shown;
    float furthest = 0;
    bool was = false;
    for (int i = 0; i < Frames(30); ++i) {
        Step();
        const bool is = hand->IsShowing();
        if (is && !was) shown.push_back(i);
        if (is) furthest = std::max(furthest, hand->GetTransform()->Position().x);
        if (i == Frames(8.5f) + Frames(0.6f)) { EXPECT_EQ(CurrentAnimation(hand), "tap"); }
        if (i == Frames(8.5f) + Frames(1.15f)) { EXPECT_EQ(CurrentAnimation(hand), "release"); }
        if (!is && was) { EXPECT_NEAR(hand->GetTransform()->Position().x, 200, 0.01f) << "hidden back at its point"; }
        was = is;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], Frames(8), 2);
    EXPECT_NEAR(shown[1] - shown[0], Frames(9.8f), 2);
    EXPECT_NEAR(shown[2] - shown[1], Frames(9.8f), 2);
    EXPECT_NEAR(furthest, 800, 1) << "the glide reaches the target";

    // Stopped in the middle of a glide: hidden, home, aimed where it stood, and no more hints.
    hand->Activate({200, 300, 0}, {800, 300, 0});
    Step(Frames(8.5f) + Frames(0.65f));
    ASSERT_TRUE(hand->IsShowing());
    const float x = hand->GetTransform()->Position().x;
    EXPECT_GT(x, 300);
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_NEAR(hand->target.x, x, 0.01f);
    EXPECT_NEAR(hand->GetTransform()->Position().x, 200, 0.01f);
    EXPECT_TRUE(Showings(*this, hand, 25).empty());
    EXPECT_NEAR(hand->GetTransform()->Position().x, 200, 0.01f) << "the stopped glide does not carry it off";
}

// What a hand looks like at a moment after StartCount at 0.
struct Look {
    float at;
    bool shown;
    const char* animation; // "" when the tracks are clear or not checked
};

// The timeline of the hands that count again once faded out and stay enabled at alpha 0.
const std::vector<Look> kEndlessLooks = {{7.9f, false, ""},
                                         {8.1f, true, ""},
                                         {8.8f, true, "tap"},
                                         {9.1f, true, "release"},
                                         {10.2f, true, "release"},
                                         {18.1f, true, ""},
                                         {18.8f, true, "tap"}};
// `looks` with one more look put in its place in time.
std::vector<Look> WithLook(std::vector<Look> looks, Look more)
{
    auto at = std::find_if(looks.begin(), looks.end(), [&](const Look& l) { return l.at > more.at; });
    looks.insert(at, more);
    return looks;
}
// The same, looked at once more just before the second showing, still in its release pose.
const std::vector<Look> kCountdownLooks = WithLook(kEndlessLooks, {17.9f, true, "release"});

struct HandTimeline {
    const char* form;
    std::function<PointingHand*(KitTest&)> make;
    std::vector<Look> looks;
};

// A spawner whose last picture is `last` (null: none left).
class LastPicture : public engine::Behaviour, public ILastSpawned {
public:
    engine::Ref<engine::Transform> last;
    engine::Transform* LastSpawned() const override { return last.Get(); }
};

// The present balloons' form on the one hand.
class PresentHand : public PointingHand {
public:
    PresentHand() : PointingHand(PointingHandForm::PresentHint()) {}
};

class HandTimelineTest : public KitTest, public ::testing::WithParamInterface<HandTimeline> {
public:
    template <class T>
    PointingHand* Make() { return Hand<T>(); }

    // A present balloons' hand put on a balloon.
    PointingHand* OnTarget()
    {
        auto* hand = Hand<PresentHand>();
        hand->lastTarget = Node("Balloon", {700, 500, 0});
        return hand;
    }

    // A falling-sort hand whose two spawners both made the same picture.
    PointingHand* Riding()
    {
        auto* home = Node("Home", {100, 100, 0});
        auto* hand = Hand<HelperTap6>(home->GetTransform());
        hand->parent = home->GetTransform();
        auto* spawner = Node("Spawner", {0, 0, 0})->AddComponent<LastPicture>();
        spawner->last = Node("Picture", {600, 300, 0})->GetTransform();
        hand->_sortSpawner = spawner;
        hand->_sortSpawner1 = spawner;
        return hand;
    }
};

TEST_P(HandTimelineTest, FollowsItsFormsTimelineAfterOneStartCount)
{
    auto* hand = GetParam().make(*this);
    Step();
    hand->StartCount();
    float now = 0;
    for (const auto& look : GetParam().looks) {
        Step(Frames(look.at - now));
        now = look.at;
        EXPECT_EQ(hand->IsShowing(), look.shown) << GetParam().form << " at " << look.at << " s";
        if (look.animation[0] != '\0' || !look.shown) {
            EXPECT_EQ(CurrentAnimation(hand), look.animation) << GetParam().form << " at " << look.at << " s";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HandTimelineTest,
    ::testing::Values(
        // The cup shuffle's hand: 8 s, fade-in 0.7 s, "tap" 1 s, "release" 0.3 s, fade-out 0.7 s
        // with the next count begun at its start; hidden with clear tracks in between.
        HandTimeline{"IdleHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<Helper>(); },
                     {{7.9f, false, ""},
                      {8.1f, true, ""},
                      {8.8f, true, "tap"},
                      {9.8f, true, "release"},
                      {10.5f, true, "release"},
                      {10.8f, false, ""},
                      {17.9f, false, ""},
                      {18.1f, true, ""},
                      {18.8f, true, "tap"},
                      {20.8f, false, ""}}},
        // The bee scenes' hand: a frame count of 8 s, tap and release 0.3 s each, the next count
        // once the fade-out is over; it stays enabled at alpha 0.
        HandTimeline{"TapHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<Helper9>(); },
                     {{7.9f, false, ""}, {8.1f, true, ""}, {8.8f, true, "tap"}, {9.1f, true, "release"}}},
        // The endless cup shuffle's hand: as the bee scenes' but it stays where it was put,
        // enabled at alpha 0, and counts again once faded out.
        HandTimeline{"EndlessHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<EndlessHelper>(); },
                     kEndlessLooks},
        // The countdown hand of the rain and star games: the endless hand's timeline.
        HandTimeline{"CountdownHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<CountdownHelper>(); },
                     kCountdownLooks},
        // The sun game's hand over a cloud: the countdown hand's timeline.
        HandTimeline{"CloudHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<CloudHelper>(); },
                     kCountdownLooks},
        // The falling-sort hand, asked at 8 s and riding the last picture made: the same
        // timeline, and home again at its resting place after each showing.
        HandTimeline{"SortFallHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Riding(); },
                     kEndlessLooks},
        // The single pipes game's hand: the pipes' hand; after a showing it asks for a piece.
        HandTimeline{"PipeHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<Helper22>(); },
                     {{7.9f, false, ""}, {8.1f, true, ""}, {8.8f, true, "tap"}, {9.1f, true, "release"}}},
        // The rain scene's spare hand: 11 s, fades of 0.5 s, "tap" 1 s, "release" 0.3 s, the next
        // wait begun as it fades out; hidden with clear tracks in between.
        HandTimeline{"RainHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<RainHelper>(); },
                     {{10.9f, false, ""},
                      {11.1f, true, ""},
                      {11.6f, true, "tap"},
                      {12.6f, true, "release"},
                      {13.4f, false, ""},
                      {23.7f, false, ""},
                      {23.9f, true, ""},
                      {24.4f, true, "tap"}}},
        // The food game's hand: the cup shuffle's with 0.5 s fades: 8 s, "tap" 1 s, "release"
        // 0.3 s, the next wait begun as it fades out, so the next showing is 9.8 s later.
        HandTimeline{"FoodHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<FoodHelper>(); },
                     {{7.9f, false, ""},
                      {8.1f, true, ""},
                      {8.7f, true, "tap"},
                      {9.6f, true, "release"},
                      {10.2f, true, "release"},
                      {10.4f, false, ""},
                      {17.7f, false, ""},
                      {17.9f, true, ""},
                      {18.5f, true, "tap"}}},
        // The find-the-letter hand: 10 s, fade-in 0.7 s, "tap" 1 s, "release" 0.3 s, fade-out
        // 0.7 s with the next count begun at its start: hints 12 s apart, hidden in between.
        HandTimeline{"FindLetterHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<FindLetterHelper>(); },
                     {{9.9f, false, ""},
                      {10.1f, true, ""},
                      {10.8f, true, "tap"},
                      {11.8f, true, "release"},
                      {12.5f, true, "release"},
                      {12.8f, false, ""},
                      {21.9f, false, ""},
                      {22.1f, true, ""},
                      {22.8f, true, "tap"}}},
        // The bird tree's hands: the endless hand whose "tap" holds 1 s, so showings begin
        // 10.7 s apart; enabled at alpha 0 in between, its pose kept.
        HandTimeline{"BirdHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).Make<BirdHelper>(); },
                     {{7.9f, false, ""},
                      {8.1f, true, ""},
                      {8.8f, true, "tap"},
                      {9.6f, true, "tap"},
                      {9.8f, true, "release"},
                      {10.6f, true, "release"},
                      {18.6f, true, "release"},
                      {19.5f, true, "tap"},
                      {20.3f, true, "tap"},
                      {20.5f, true, "release"}}},
        // The present balloons' hand, put on a balloon: 8 s, fade-in 0.7 s, "tap" 1 s, "release"
        // 0.3 s, fade-out 0.7 s; then only its owner aims it again, so without one it rests.
        HandTimeline{"PresentHint",
                     [](KitTest& t) { return static_cast<HandTimelineTest&>(t).OnTarget(); },
                     {{7.9f, false, ""},
                      {8.1f, true, ""},
                      {8.8f, true, "tap"},
                      {9.8f, true, "release"},
                      {10.8f, true, "release"},
                      {19.0f, true, "release"}}}),
    [](const ::testing::TestParamInfo<HandTimeline>& info) { return std::string(info.param.form); });

class IdleHintTest : public KitTest {};

TEST_F(IdleHintTest, StartsHiddenAndAStopThenACountShowsItAgainEightSecondsLater)
{
    auto* hand = Hand<Helper>();
    hand->_helpRigVisual->SetEnabled(true);
    Step();
    EXPECT_FALSE(hand->IsShowing()) << "hidden from its creation";
    hand->ShowHelpAnimation();
    Step(Frames(1.0f));
    EXPECT_FALSE(hand->IsShowing()) << "no show while no hint is wanted";
    hand->StartCount();
    Step(Frames(8.3f));
    ASSERT_TRUE(hand->IsShowing()) << "fading in";
    hand->DontNeedShowHelp();
    hand->StartCount();
    EXPECT_FALSE(hand->IsShowing()) << "a wrong tap hides it at once";
    Step(Frames(7.8f));
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(0.4f));
    EXPECT_TRUE(hand->IsShowing()) << "shown again 8 s after the tap";
}

TEST_F(IdleHintTest, RepeatedCountsPostponeTheHintAndACountWhileTappingKeepsTheLook)
{
    auto* hand = Hand<Helper>();
    Step();
    for (int i = 0; i < 3; ++i) {
        hand->StartCount();
        Step(Frames(5.0f));
    }
    EXPECT_FALSE(hand->IsShowing()) << "only the last count runs";
    Step(Frames(3.1f) + Frames(0.8f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    hand->StartCount();
    Step(Frames(3.0f));
    EXPECT_TRUE(hand->IsShowing()) << "left as it was";
    EXPECT_EQ(CurrentAnimation(hand), "tap") << "the gesture under way stopped";
    Step(Frames(5.3f) + Frames(0.8f));
    EXPECT_EQ(CurrentAnimation(hand), "tap") << "tapping again at the next show";
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 1.0f, 0.01f);
}

// The coin balloons' hand counts its nine seconds one at a time (each ends on its own frame: at
// 0.3 s a frame each takes 1.2 s), and a new count ends only the count before, not a tap under way.
TEST_F(IdleHintTest, TheBalloonHandCountsWholeSecondsAndANewCountLetsItsTapEnd)
{
    auto* hand = Hand<HelperPointers>();
    Step();
    hand->GetSceneObject()->SetActive(true);
    hand->StartCount();
    Step(31, 0.3f);
    EXPECT_FALSE(hand->IsShowing()) << "9.3 s in: two of the nine seconds still to wait";
    Step(6, 0.3f);
    ASSERT_TRUE(hand->IsShowing()) << "shown once the ninth second has ended";
    Step(Frames(0.8f));
    ASSERT_EQ(CurrentAnimation(hand), "tap");
    hand->StartCount();
    Step(Frames(1.0f));
    EXPECT_EQ(CurrentAnimation(hand), "release") << "the tap under way goes on to its release";
}

// The coin balloons' hand: off until the game activates it, then 9 s of count, a 0.7 s fade-in,
// "tap" 1 s, "release" 0.3 s, and the next count begins as it fades out: hints 11 s apart.
TEST_F(IdleHintTest, TheBalloonHandStartsDeactivatedTapsElevenSecondsApartAndLeavesByDeactivating)
{
    auto* hand = Hand<HelperPointers>();
    Step();
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf()) << "deactivated from its creation";
    hand->GetSceneObject()->SetActive(true);
    hand->StartCount();
    Step(Frames(8.9f));
    EXPECT_FALSE(hand->IsShowing());
    Step(Frames(0.2f));
    EXPECT_TRUE(hand->IsShowing()) << "fading in 9 s after the count began";
    Step(Frames(0.7f));
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    Step(Frames(1.0f));
    EXPECT_EQ(CurrentAnimation(hand), "release");
    Step(Frames(1.2f));
    EXPECT_TRUE(hand->IsShowing()) << "enabled at alpha 0 between showings";
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 0.0f, 0.01f);
    EXPECT_EQ(CurrentAnimation(hand), "release") << "its tracks stay as they were";
    Step(Frames(20.6f - 12.0f));
    EXPECT_GT(hand->_helpRigVisual->Color().a, 0.5f) << "the next showing 11 s after the first began";
    Step(Frames(0.4f));
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(hand), "") << "tracks cleared";
    hand->GetSceneObject()->SetActive(true);
    Step(Frames(12.0f));
    EXPECT_EQ(CurrentAnimation(hand), "") << "no count runs until the next StartCount";
}

// The leaf's hand: wanted from its first frame but never counting by itself; a showing taps and
// releases 0.3 s each, fades out back to the leaf's middle, and nothing follows until told.
TEST_F(IdleHintTest, TheLeafHandShowsOnlyWhenToldAndGoesBackToItsLeafsMiddle)
{
    auto* hand = Hand<TapType2Helper>();
    Step();
    EXPECT_TRUE(hand->needShowHelp) << "wanted from its first frame";
    EXPECT_NEAR(hand->_canvasGroup->Alpha(), 1.0f, 0.01f);
    Step(Frames(20.0f));
    EXPECT_FALSE(hand->IsShowing()) << "no count of its own";
    hand->GetTransform()->SetLocalPosition({30, 40, 0});
    hand->ShowHelpAnimation();
    Step(Frames(0.8f));
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    Step(Frames(0.3f));
    EXPECT_EQ(CurrentAnimation(hand), "release");
    Step(Frames(1.2f));
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 0.0f, 0.01f);
    EXPECT_NEAR(hand->GetTransform()->LocalPosition().x, 0.0f, 0.01f) << "back in the leaf's middle";
    Step(Frames(20.0f));
    EXPECT_EQ(CurrentAnimation(hand), "release") << "no second showing by itself";
    hand->GetSceneObject()->SetActive(false);
    hand->ShowHelpAnimation();
    hand->GetSceneObject()->SetActive(true);
    Step(Frames(1.0f));
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 0.0f, 0.01f) << "a hand out of the scene does not show";
}

} // namespace
} // namespace GameContents::LantorixKit::test

namespace GameContents::LantorixKit::test {
namespace {

class CountdownHandTest : public KitTest {
protected:
    // Arms a frame-counted hand, lets it fade in for 0.3 s, stops it and steps `seconds` more,
    // checking that it is never seen meanwhile.
    void StopWhileFadingIn(PointingHand* hand, float seconds)
    {
        Step();
        hand->StartCount();
        hand->timeLeft = 0.01f;
        Step(Frames(0.3f));
        ASSERT_TRUE(hand->IsShowing());
        hand->DontNeedShowHelp();
        for (int i = 0; i < Frames(seconds); ++i) {
            Step();
            ASSERT_FALSE(hand->IsShowing()) << "frame " << i;
        }
    }
};

// The sweep runs beside "tap" and "release": out to the hand's own x + 350, across to its x - 350,
// and back where the graphic stood, 1.2 s after the fade-in, 0.1 s before the fade-out ends.
TEST_F(CountdownHandTest, TheSweepGoesThreeHundredFiftyEachWayAndIsBackBeforeTheFadeOutEnds)
{
    auto* home = Node("Home", {700, 300, 0});
    auto* hand = Hand<CountdownHelper>(home->GetTransform());
    auto* rig = hand->_helpRigVisual->GetTransform();
    rig->SetLocalPosition({0, 0, 0});
    Step();
    hand->StartCount(true);
    hand->timeLeft = 0.01f;
    Step(2);
    ASSERT_TRUE(hand->IsShowing());
    Step(Frames(0.7f));
    float most = 0, least = 0;
    std::vector<float> xs;
    for (int i = 0; i < Frames(1.5f); ++i) {
        Step();
        xs.push_back(rig->LocalPosition().x);
        most = std::max(most, xs.back());
        least = std::min(least, xs.back());
    }
    EXPECT_NEAR(most, 350, 0.5f);
    EXPECT_NEAR(least, -350, 0.5f);
    EXPECT_LT(xs[std::size_t(Frames(1.1f))], -1.0f) << "still on its way back";
    EXPECT_NEAR(xs[std::size_t(Frames(1.2f) + 1)], 0, 0.01f) << "back at its x 1.2 s after the fade-in";
    EXPECT_TRUE(hand->playHelp) << "counting again once the fade-out ended";

    // Armed without the sweep: the graphic stays put.
    hand->StartCount(false);
    hand->timeLeft = 0.01f;
    Step(Frames(1.6f));
    EXPECT_NEAR(rig->LocalPosition().x, 0, 0.01f);
}

TEST_F(CountdownHandTest, AStopDuringTheFadeInShowsNothingAndLeavesTheHandOffWithItsTracks)
{
    auto* hand = Hand<CountdownHelper>();
    StopWhileFadingIn(hand, 12);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurrentAnimation(hand), "release") << "the tap ran unseen; a stop clears no tracks";
    EXPECT_FALSE(hand->playHelp);
    EXPECT_FALSE(hand->needShowHelp);
    // Writing the count while it shows changes nothing that is seen.
    hand->StartCount();
    hand->timeLeft = 0.01f;
    Step(Frames(0.9f));
    hand->ResetTime();
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_FALSE(hand->playHelp);
}

// The endless hand's stop ends its routines only: a fade-in under way still ends and its tap
// runs on the hidden graphic, which so fades back to clear before the next showing.
TEST_F(CountdownHandTest, TheEndlessHandStoppedWhileFadingInRunsItsTapUnseenAndEndsClear)
{
    auto* hand = Hand<EndlessHelper>();
    StopWhileFadingIn(hand, 3);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurrentAnimation(hand), "release") << "the tap ran unseen";
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 0.0f, 0.01f) << "faded out, not left half in";
    EXPECT_FALSE(hand->playHelp) << "no hint wanted, no count after it";
}

class SortFallHandTest : public KitTest {
protected:
    HelperTap6* MakeHand(LastPicture*& first, LastPicture*& second)
    {
        home = Node("Home", {100, 100, 0});
        auto* hand = Hand<HelperTap6>(home->GetTransform());
        hand->parent = home->GetTransform();
        first = Node("Spawner0", {0, 0, 0})->AddComponent<LastPicture>();
        second = Node("Spawner1", {0, 0, 0})->AddComponent<LastPicture>();
        hand->_sortSpawner = first;
        hand->_sortSpawner1 = second;
        return hand;
    }
    engine::SceneObject* home = nullptr;
};

// The count runs out with no picture left: home, and another try every half second until a
// picture is there (the count is cleared before the try, so the try's own count stands).
TEST_F(SortFallHandTest, WithNoPictureItTriesAgainEveryHalfSecondThenRidesThePicture)
{
    LastPicture *first = nullptr, *second = nullptr;
    auto* hand = MakeHand(first, second);
    Step();
    hand->StartCount();
    Step(Frames(8.1f));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_TRUE(hand->playHelp) << "trying again";
    EXPECT_LE(hand->timeLeft, 0.5f);
    Step(Frames(1.0f));
    EXPECT_TRUE(hand->playHelp);
    EXPECT_EQ(hand->GetTransform()->Parent(), home->GetTransform());
    auto* picture = Node("Picture", {800, 400, 0});
    first->last = picture->GetTransform();
    second->last = picture->GetTransform();
    Step(Frames(0.6f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->GetTransform()->Parent(), picture->GetTransform()) << "it rides the picture";
    picture->GetTransform()->SetPosition({900, 200, 0});
    EXPECT_NEAR(hand->GetTransform()->Position().x, 900, 0.5f);
}

TEST_F(SortFallHandTest, AStopBringsItHomeAndATapOnItsPictureCarriesItUntilThen)
{
    LastPicture *first = nullptr, *second = nullptr;
    auto* hand = MakeHand(first, second);
    auto* picture = Node("Picture", {800, 400, 0});
    first->last = picture->GetTransform();
    second->last = picture->GetTransform();
    Step();
    hand->StartCount();
    Step(Frames(8.3f));
    ASSERT_EQ(hand->GetTransform()->Parent(), picture->GetTransform());
    hand->DontNeedShowHelp();
    EXPECT_EQ(hand->GetTransform()->Parent(), home->GetTransform()) << "home at once";
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(hand->playHelp);
    Step(Frames(12));
    EXPECT_FALSE(hand->IsShowing()) << "off until armed again";
    // A picture whose fall ends hands it back: home and counting from the start.
    hand->ChangeParent();
    EXPECT_TRUE(hand->playHelp);
    EXPECT_NEAR(hand->timeLeft, 8.0f, 1e-4f);
}

class RainHandTest : public KitTest {};

TEST_F(RainHandTest, EveryActivateRunsAWaitOfItsOwnAndAStopEndsTheWaitsWithoutAShowing)
{
    auto* hand = Hand<RainHelper>();
    Step();
    hand->Activate();
    Step(Frames(5));
    hand->Activate();
    std::vector<int> shown;
    bool was = false;
    for (int i = 0; i < Frames(12); ++i) {
        Step();
        const bool is = hand->IsShowing();
        if (is && !was) shown.push_back(i);
        was = is;
    }
    ASSERT_EQ(shown.size(), 2u) << "both waits show";
    EXPECT_NEAR(shown[0], Frames(6), 2) << "the first wait was not stopped by the second";
    EXPECT_NEAR(shown[1], Frames(11), 2);

    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    for (int i = 0; i < Frames(25); ++i) {
        Step();
        ASSERT_FALSE(hand->IsShowing()) << "frame " << i;
    }
}

TEST_F(RainHandTest, TheFadesFollowTheScenesFadeDuration)
{
    auto* hand = Hand<RainHelper>();
    hand->form.fadeDuration = 1.0f;
    auto clear = hand->_helpRigVisual->Color();
    clear.a = 0;
    hand->_helpRigVisual->SetColor(clear);
    Step();
    hand->Activate();
    Step(Frames(11.5f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_NEAR(hand->_helpRigVisual->Color().a, 0.75f, 0.05f) << "half way through a 1 s fade (out-quad)";
    EXPECT_EQ(CurrentAnimation(hand), "");
    Step(Frames(0.6f));
    EXPECT_EQ(CurrentAnimation(hand), "tap");
}

class FindLetterHandTest : public KitTest {};

TEST_F(FindLetterHandTest, NothingHappensAtCreationAndEveryCountRunsBesideTheOthers)
{
    auto* hand = Hand<FindLetterHelper>();
    hand->_helpRigVisual->SetEnabled(true);
    Step();
    EXPECT_TRUE(hand->IsShowing()) << "left as the scene made it";
    hand->StopHelpAnimation();
    hand->StartCount();
    Step(Frames(3));
    hand->StartCount(); // the letter's second count, as the first letter gets
    std::vector<int> starts;
    bool was = false;
    for (int i = 0; i < Frames(10.5f); ++i) {
        Step();
        const bool is = hand->IsShowing();
        if (is && !was) starts.push_back(i);
        was = is;
    }
    ASSERT_EQ(starts.size(), 2u) << "the first count was not stopped by the second";
    EXPECT_NEAR(starts[0], Frames(7), 2);
    EXPECT_NEAR(starts[1], Frames(10), 2) << "shown again by the second count (the first showing's end hid it)";
}

TEST_F(FindLetterHandTest, AStopOnlyHidesItAndACountOfAnInactiveHandIsIgnored)
{
    auto* hand = Hand<FindLetterHelper>();
    Step();
    hand->StartCount();
    Step(Frames(10.3f));
    ASSERT_TRUE(hand->IsShowing()) << "fading in";
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(hand->needShowHelp);
    Step(Frames(0.6f));
    EXPECT_EQ(CurrentAnimation(hand), "tap") << "the fade-in still ends and taps on the hidden graphic";
    EXPECT_FALSE(hand->IsShowing());
    for (int i = 0; i < Frames(14); ++i) {
        Step();
        ASSERT_FALSE(hand->IsShowing()) << "no count follows: frame " << i;
    }
    // A count that runs out after a stop shows nothing unless a later count wanted it again.
    hand->StartCount();
    Step(Frames(5));
    hand->DontNeedShowHelp();
    Step(Frames(6));
    EXPECT_FALSE(hand->IsShowing());

    hand->GetSceneObject()->SetActive(false);
    hand->StartCount();
    EXPECT_FALSE(hand->needShowHelp) << "ignored while inactive";
    hand->GetSceneObject()->SetActive(true);
    Step(Frames(12));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << "no routine was asked of an inactive object";
}

} // namespace
} // namespace GameContents::LantorixKit::test

namespace GameContents::LantorixKit::test {
namespace {

class FoodHandTest : public KitTest {};

// The dish moves the hand under each ingredient it points at: Activate gives it back its own size
// and counts 8 s afresh, and the hand stays upright under a turning parent.
TEST_F(FoodHandTest, ActivateCountsAfreshAtScaleOneAndTheHandStaysUprightUnderItsIngredient)
{
    auto* ingredient = Node("Ingredient", {400, 300, 0});
    ingredient->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* hand = Hand<FoodHelper>();
    Step();
    EXPECT_FALSE(hand->IsShowing()) << "hidden from its creation";
    hand->GetTransform()->SetParent(ingredient->GetTransform(), false);
    hand->GetTransform()->SetLocalScale({2, 2, 2});
    hand->Activate();
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(hand->needShowHelp);
    ingredient->GetTransform()->SetEulerAngles({0, 0, 40});
    Step();
    const auto up = hand->GetTransform()->Rotation();
    EXPECT_NEAR(up.w, 1.0f, 1e-4f) << "no world rotation";
    EXPECT_NEAR(up.z, 0.0f, 1e-4f);

    Step(Frames(5));
    hand->Activate();
    Step(Frames(7.8f));
    EXPECT_FALSE(hand->IsShowing()) << "a second Activate postpones the hint";
    Step(Frames(0.4f));
    ASSERT_TRUE(hand->IsShowing());
    Step(Frames(0.5f));
    EXPECT_EQ(CurrentAnimation(hand), "tap") << "after a 0.5 s fade-in";

    // An ingredient that arrives hides it; the next Activate shows it 8 s later.
    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(hand->needShowHelp);
    Step(Frames(12));
    EXPECT_FALSE(hand->IsShowing());
    hand->Activate();
    Step(Frames(8.2f));
    EXPECT_TRUE(hand->IsShowing());
}

} // namespace
} // namespace GameContents::LantorixKit::test

namespace GameContents::LantorixKit::test {
namespace {

class PresentHandTest : public KitTest {};

// The hand shows only on the target it was put on; once that has left the scene it points where
// the owner says, or not at all; after a showing it goes home and asks the owner for the next.
TEST_F(PresentHandTest, ShowsOnItsTargetOrTheOwnersReplacementAndAsksForTheNextAfterAShowing)
{
    auto* home = Node("Home", {100, 100, 0});
    auto* hand = Hand<PresentHand>(home->GetTransform());
    auto* first = Node("First", {700, 500, 0});
    auto* second = Node("Second", {1200, 300, 0});
    engine::Transform* replacement = nullptr;
    int asked = 0;
    hand->onTargetGone = [&] { return replacement; };
    hand->onShowingEnded = [&] { ++asked; };
    Step();

    hand->StartCount(static_cast<engine::Transform*>(nullptr));
    Step(Frames(9.0f));
    EXPECT_FALSE(hand->IsShowing()) << "no target, no showing";

    hand->StartCount(first->GetTransform());
    EXPECT_EQ(hand->lastTarget.Get(), first);
    EXPECT_NEAR(hand->GetTransform()->Position().x, 700, 0.01f) << "on its target at once";
    first->SetActive(false);
    Step(Frames(8.2f));
    EXPECT_FALSE(hand->IsShowing()) << "its target is gone and the owner has none";

    replacement = second->GetTransform();
    hand->StartCount(first->GetTransform());
    Step(Frames(8.2f));
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_NEAR(hand->GetTransform()->Position().x, 1200, 0.01f) << "on the owner's replacement";
    Step(Frames(0.7f));
    EXPECT_EQ(CurrentAnimation(hand), "tap");
    Step(Frames(1.0f));
    EXPECT_EQ(CurrentAnimation(hand), "release");
    Step(Frames(1.1f));
    EXPECT_EQ(asked, 1) << "asked once for the next balloon";
    EXPECT_NEAR(hand->GetTransform()->LocalPosition().x, 0, 0.01f) << "home again";

    hand->DontNeedShowHelp();
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(CurrentAnimation(hand), "release") << "a stop leaves the tracks";
    EXPECT_FALSE(hand->playHelp);
}

// Idle on a balloon: 8 s of count, a 0.7 s fade-in, "tap" held 1 s, "release" 0.3 s and a
// 0.7 s fade-out; then the owner puts it on a freshly chosen balloon, so the next showing
// begins 10.7 s after the first, there.
TEST_F(PresentHandTest, HoldsItsTapOneSecondAndShowsAgainTenPointSevenSecondsLaterOnTheNextBalloon)
{
    auto* home = Node("Home", {100, 100, 0});
    auto* hand = Hand<PresentHand>(home->GetTransform());
    auto* first = Node("First", {700, 500, 0});
    auto* second = Node("Second", {1200, 300, 0});
    int asked = 0;
    hand->onShowingEnded = [&] {
        ++asked;
        hand->StartCount(second->GetTransform());
    };
    Step();
    hand->StartCount(first->GetTransform());
    std::vector<float> shows, taps, releases;
    std::vector<engine::Vector3> shownAt;
    bool wasShown = false;
    std::string last = CurrentAnimation(hand);
    for (int frame = 1; frame <= Frames(19.0f); ++frame) {
        Step();
        const float now = float(frame) * kFrame;
        if (hand->isShow && !wasShown) {
            shows.push_back(now);
            shownAt.push_back(hand->GetTransform()->Position());
        }
        wasShown = hand->isShow;
        const std::string animation = CurrentAnimation(hand);
        if (animation != last) {
            if (animation == "tap") taps.push_back(now);
            if (animation == "release") releases.push_back(now);
            last = animation;
        }
    }
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_NEAR(shows[0], 8.0f, 0.05f);
    EXPECT_NEAR(shownAt[0].x, 700, 0.01f);
    ASSERT_GE(taps.size(), 1u);
    ASSERT_EQ(releases.size(), 1u) << "one release in the first showing; the second has not reached it";
    EXPECT_NEAR(taps[0] - shows[0], 0.7f, 0.04f) << "the tap follows the fade-in";
    EXPECT_NEAR(releases[0] - taps[0], 1.0f, 0.04f) << "the tap is held 1 s";
    EXPECT_EQ(asked, 1);
    EXPECT_NEAR(shows[1] - shows[0], 10.7f, 0.05f);
    EXPECT_NEAR(shownAt[1].x, 1200, 0.01f) << "on the balloon chosen afresh";
    EXPECT_NEAR(shownAt[1].y, 300, 0.01f);
}

} // namespace
} // namespace GameContents::LantorixKit::test
