// The cup shuffle stepped in the frame loop: the round's timeline, the shuffle moves, presses,
// the outro index, the transition and the finish, and the short scene lists.
#include "GameContents/kits/cup_shuffle/CupShuffle.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <set>


namespace GameContents::CupShuffle::test {
namespace {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

// One static pair serves both round classes below, so cups of either hear the same signals. It
// outlives every test's scene, which makes it matter that a cup lets go of it when it is
// destroyed.
CupEvents& TestEvents()
{
    static CupEvents events;
    return events;
}

// RoundController's constructor is protected, so a test round has to be a subclass that hands in
// its signal pair. Leaving the form out gives the default, rounds played in order.
class TestRound : public RoundController {
public:
    TestRound() : RoundController(TestEvents()) {}
};

// Uses the same signals as TestRound and differs only in the form. The form is fixed at
// construction, so the choice between the two ways of playing lies in the class.
class EndlessRound : public RoundController {
public:
    EndlessRound() : RoundController(TestEvents(), CupShuffleForm::Endless()) {}
};

// Naming itself as the template argument gives this class its own instantiation of ModuleRound,
// and with it a static signal pair of its own.
class FirstModuleRound : public ModuleRound<FirstModuleRound> {
public:
    FirstModuleRound() = default;
};

class SecondModuleRound : public ModuleRound<SecondModuleRound> {
public:
    SecondModuleRound() : ModuleRound(CupShuffleForm::Endless()) {}
};

class CupShuffleTest : public LantorixKit::test::KitTest {
protected:
    // A round of three cups in slots 200, 600, 1000; cup 1 covers the thing; `steps` swap cups
    // 0 and 2 (upward and downward) and leave cup 1.
    TestRound* MakeRound(int index, int steps, LantorixKit::Helper* hand)
    {
        // The desk, thing and cups all become children of this node, so switching it on or off
        // shows or hides the whole round.
        auto* obj = Node("Round" + std::to_string(index), {0, 0, 0});
        obj->AddComponent<engine::CanvasGroup>();
        auto* round = obj->AddComponent<TestRound>();
        round->id = index;
        auto* desk = obj->AddComponent<TransformsWays>();
        for (int s = 0; s < 3; ++s) {
            // The formula gives x = 200, 600 and 1000 for s = 0, 1 and 2. The lifted point has the
            // same x and lies 200 higher, at y 500 instead of 300.
            desk->paths.push_back(Node("Slot" + std::to_string(s), {200.0f + 400 * s, 300, 0}, obj->GetTransform())->GetTransform());
            desk->pathsUp.push_back(Node("Up" + std::to_string(s), {200.0f + 400 * s, 500, 0}, obj->GetTransform())->GetTransform());
        }
        // One row per step in both tables, with component c belonging to cup c. Row {2, 1, 0}
        // sends cup 0 to slot 2 and cup 2 to slot 0; the next row {0, 1, 2} sends them home. An
        // even number of steps therefore ends where it began, an odd number ends swapped.
        for (int k = 0; k < steps; ++k) {
            const bool swapped = k % 2 == 0;
            desk->powersTbl.push_back({1, 0, -1});
            desk->poses.push_back(swapped ? engine::Vector3{2, 1, 0} : engine::Vector3{0, 1, 2});
        }
        round->desk = desk;
        auto* thing = Node("Thing" + std::to_string(index), {600, 300, 0}, obj->GetTransform());
        round->finderObject = thing->AddComponent<engine::CanvasGroup>();
        // The thing and the cups start transparent, so any alpha a test reads later was produced
        // by the round's own fade.
        round->finderObject->SetAlpha(0);
        round->openFinderObjectParent = obj->GetTransform();
        round->shuffleSound = TestClip("shuffle", 0.2f);
        round->audioSource = obj->AddComponent<engine::AudioSource>();
        round->_graphicRaycaster = raycaster;
        for (int c = 0; c < 3; ++c) {
            auto* cupObj = Node("Cup" + std::to_string(index) + std::to_string(c), {200.0f + 400 * c, 300, 0}, obj->GetTransform());
            auto* cup = cupObj->AddComponent<CupScript>();
            cup->id = c;
            // Exactly one cup covers the thing, and it is the one the tables keep in the middle
            // slot, so its x stays 600 through every step.
            cup->isMainCup = c == 1;
            cup->parent = round;
            cup->canvasGroup = cupObj->AddComponent<engine::CanvasGroup>();
            cup->canvasGroup->SetAlpha(0);
            // Cups start locked. Pressable can turn true only once the round itself has unlocked
            // them.
            cup->canvasGroup->SetInteractable(false);
            cup->audioSource = cupObj->AddComponent<engine::AudioSource>();
            cup->rightAudio = TestClip("right", 0.3f);
            cup->wrongAudio = TestClip("wrong", 0.3f);
            cup->targetPos = desk->pathsUp[std::size_t(c)];
            cup->_helper = hand;
            round->cups.push_back(cup);
        }
        // Switched off last, when everything is wired, so that the scenario's start is what shows
        // the round.
        obj->SetActive(false);
        return round;
    }

    CupShuffleScenario* MakeGame(int rounds, int steps)
    {
        // The hand must exist before the rounds are built, because every cup receives a pointer to
        // it.
        hand = Hand<LantorixKit::Helper>();
        auto* obj = Node("Game", {0, 0, 0});
        auto* game = obj->AddComponent<CupShuffleScenario>();
        game->_audioSource = obj->AddComponent<engine::AudioSource>();
        // Each voice list gets one clip per round. Tests about short lists cut them down
        // afterwards, before the first frame.
        for (int r = 0; r < rounds; ++r) {
            game->_introsAudio.push_back(TestClip("intro", 1.0f));
            game->_tasksAudio.push_back(TestClip("task", 1.0f));
            game->_outrosAudio.push_back(TestClip("outro" + std::to_string(r), 0.5f));
            game->rounds.push_back(MakeRound(r, steps, hand));
        }
        game->blackScreen = Node("Black", {0, 0, 0})->AddComponent<engine::CanvasGroup>();
        game->blackScreen->SetAlpha(0);
        return game;
    }

    bool Pressable(RoundController* round)
    {
        // A single locked cup makes the answer false, so a false result means that not all cups
        // are open, not that all are locked. A round without cups would count as pressable.
        for (auto& cup : round->cups)
            if (!cup->canvasGroup->Interactable()) return false;
        return true;
    }

    LantorixKit::Helper* hand = nullptr;
};

// Each module's rounds share their signals, and no other module's rounds hear them.
TEST_F(CupShuffleTest, AModulesRoundsShareSignalsOfTheirOwn)
{
    auto* first = Node("First", {0, 0, 0})->AddComponent<FirstModuleRound>();
    auto* again = Node("Again", {0, 0, 0})->AddComponent<FirstModuleRound>();
    auto* second = Node("Second", {0, 0, 0})->AddComponent<SecondModuleRound>();
    // Addresses are compared, not contents: two empty signal pairs would look alike, and what
    // counts is whether the rounds hold the same object.
    EXPECT_EQ(&first->Events(), &again->Events());
    EXPECT_NE(&first->Events(), &second->Events());
    EXPECT_NE(&first->Events(), &TestEvents());
    EXPECT_FALSE(first->Form().endless);
    EXPECT_TRUE(second->Form().endless);
}

// The steps add up to readings at about 2.0, 3.0, 5.2, 6.2, 7.3 and 14.3 seconds after the start.
// Each lies inside a phase rather than on its edge, so a frame of rounding does not change the
// outcome. Changing one wait shifts all the later readings.
TEST_F(CupShuffleTest, ARoundShowsCoversShufflesAndTakesPressesFromTheLastStepsStart)
{
    HubCounter hub;
    auto* game = MakeGame(1, 2);
    auto* round = game->rounds[0].Get();
    Step();
    EXPECT_TRUE(round->GetSceneObject()->ActiveSelf()) << "the round's object shows at once";
    EXPECT_EQ(hub.megaphoneShown, 1) << "the intro voice shows the megaphone";
    EXPECT_TRUE(game->Listening());
    Step(Frames(1.4f));
    // The last cup in the row is read, as it is the latest to fade in. The wide tolerance allows
    // for a fade that has not quite ended.
    EXPECT_NEAR(round->cups[2]->canvasGroup->Alpha(), 1.0f, 0.2f) << "cups fade in one after another";
    Step(Frames(0.6f));
    // A cup rests at y 300, so any greater height shows that the jump is under way.
    EXPECT_GT(round->cups[1]->GetTransform()->Position().y, 300) << "1.5 s: the main cup jumps onto the thing";
    EXPECT_FALSE(Pressable(round));
    Step(Frames(1.0f));
    EXPECT_FALSE(round->finderObject->GetSceneObject()->ActiveSelf()) << "2.5 s: the thing hides under the cup";
    // As a child of the main cup the hidden thing travels with it, so it is in the right place
    // whichever slot the cup ends in.
    EXPECT_EQ(round->finderObject->GetTransform()->Parent(), round->cups[1]->GetTransform());
    Step(Frames(2.2f));
    // The reading at about 5.2 seconds falls between the first step at 4.5 and the second at 5.5.
    EXPECT_EQ(round->iteration, 1) << "4.5 s: the first shuffle step";
    EXPECT_FALSE(Pressable(round)) << "locked while shuffling";
    Step(Frames(1.0f));
    EXPECT_EQ(round->iteration, 2) << "5.5 s: the last step";
    EXPECT_TRUE(Pressable(round)) << "pressable while the last move runs";
    EXPECT_EQ(hand->GetTransform()->Parent(), round->cups[1]->GetTransform()) << "the hand rides the main cup";
    Step(Frames(1.1f));
    // Two swaps bring cup 0 back to slot 0 and cup 2 back to slot 2.
    EXPECT_NEAR(round->cups[0]->GetTransform()->Position().x, 200, 1);
    EXPECT_NEAR(round->cups[2]->GetTransform()->Position().x, 1000, 1);
    EXPECT_NEAR(round->cups[1]->GetTransform()->Position().x, 600, 1);
    Step(Frames(7.0f));
    EXPECT_TRUE(hand->IsShowing()) << "13.5 s: the first hint 8 s after the last step began";
}

TEST_F(CupShuffleTest, AWrongCupLiftsAndRestartsTheCountTheRightOneEndsTheRoundWithTheNextOutro)
{
    HubCounter hub;
    auto* game = MakeGame(2, 1);
    auto* round = game->rounds[0].Get();
    Step(Frames(4.6f));
    ASSERT_TRUE(Pressable(round)) << "one step: pressable 4.5 s after the start";
    Step(Frames(1.2f));
    round->cups[0]->OpenCap();
    Step(Frames(0.6f));
    EXPECT_NEAR(round->cups[0]->GetTransform()->Position().y, 500, 1) << "the wrong cup stays lifted";
    EXPECT_TRUE(Pressable(round)) << "and can be pressed again";
    // This press comes 0.6 seconds after the first. The hint is due 8 seconds after the latest
    // press, so at 7.8 seconds the hand is still hidden, although 8.4 seconds have passed since
    // the first press. Without the restart it would already show.
    round->cups[0]->OpenCap();
    Step(Frames(7.8f));
    EXPECT_FALSE(hand->IsShowing()) << "the second wrong press restarted the count";
    Step(Frames(0.4f));
    EXPECT_TRUE(hand->IsShowing());
    round->cups[1]->OpenCap();
    EXPECT_FALSE(hand->IsShowing()) << "any press hides the hand";
    EXPECT_FALSE(Pressable(round));
    // Read before another frame runs: the press itself moves the game on, and the outro is then
    // chosen with the raised number.
    EXPECT_EQ(game->roundIteration, 1);
    Step();
    EXPECT_TRUE(round->finderObject->GetSceneObject()->ActiveSelf()) << "the thing shows where the cup stood";
    EXPECT_EQ(round->finderObject->GetTransform()->Parent(), round->GetTransform());
    // The outro after round 0 is the one at index 1 (0.5 s), then the black screen.
    Step(Frames(0.45f));
    EXPECT_TRUE(round->GetSceneObject()->ActiveSelf()) << "the outro still plays";
    // The loop ends after half a second at the latest, so a round that stays visible fails the
    // check below instead of hanging the test.
    int frames = 0;
    while (round->GetSceneObject()->ActiveSelf() && frames < Frames(0.5f)) Step(), ++frames;
    EXPECT_FALSE(round->GetSceneObject()->ActiveSelf()) << "the finished round vanishes when the outro ends";
    float darkest = 0;
    // Runs frame by frame to catch the peak of the black screen, which a single reading could
    // miss, and counts the frames until the next round appears. The 2 second limit leaves room
    // above the expected 1.6.
    for (frames = 0; !game->rounds[1]->GetSceneObject()->ActiveSelf() && frames < Frames(2.0f); ++frames) {
        Step();
        darkest = std::max(darkest, game->blackScreen->Alpha());
    }
    EXPECT_NEAR(darkest, 1.0f, 0.02f) << "black in between";
    EXPECT_NEAR(float(frames), float(Frames(1.6f)), 3) << "the next round starts after 1.6 s";
    EXPECT_TRUE(game->rounds[1]->GetSceneObject()->ActiveSelf()) << "the next round starts";
    EXPECT_EQ(hub.finishes, 0);
    auto* second = game->rounds[1].Get();
    Step(Frames(4.7f));
    ASSERT_TRUE(Pressable(second));
    EXPECT_EQ(hand->GetTransform()->Parent(), second->cups[1]->GetTransform()) << "the hand came along";
    second->cups[1]->OpenCap();
    // No frame runs between the press and this check, so the subscription has to end within the
    // press, before the last outro plays.
    EXPECT_FALSE(game->Listening()) << "the repetition press leaves with the last round";
    Step(Frames(0.6f) + Frames(0.6f));
    EXPECT_EQ(hub.finishes, 1);
    EXPECT_FALSE(second->GetSceneObject()->ActiveSelf());
    // Further time passes to show that the count stays at one after the finish.
    Step(Frames(2.0f));
    EXPECT_EQ(hub.finishes, 1) << "one finish";
}

// Intro and task last 1 second each, so a press at 0.5 seconds meets a playing voice and one at
// 2.5 seconds meets silence. Only the second may start the task again.
TEST_F(CupShuffleTest, TheRepetitionPressWaitsForSilenceAndReplaysTheTask)
{
    HubCounter hub;
    auto* game = MakeGame(1, 3);
    Step(Frames(0.5f));
    EXPECT_EQ(hub.megaphoneShown, 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub.megaphoneShown, 1) << "ignored while the intro plays";
    Step(Frames(2.0f));
    EXPECT_EQ(hub.repeatShown, 1) << "the button after intro and task";
    const int shown = hub.megaphoneShown;
    EXPECT_EQ(shown, 2) << "intro and task each showed it";
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, shown + 1) << "the task again";
    Step(Frames(1.1f));
    // The replayed task lasts 1 second and 1.1 have passed, so the button has come back a second
    // time.
    EXPECT_EQ(hub.repeatShown, 2);
    (void)game;
}

// Each shortage touches the second round or the hint, and the game still has to reach its finish.
TEST_F(CupShuffleTest, ShortSceneListsAreLoggedAndPlayedWithoutReadingPastThem)
{
    engine::LogCapture log;
    HubCounter hub;
    auto* game = MakeGame(2, 1);
    // All the cuts are made before the first frame, because the scene is checked and its shortages
    // are logged when the game starts.
    game->_outrosAudio.resize(1);
    game->_tasksAudio.resize(1);
    game->rounds[1]->desk->poses.clear();
    // Both the cups' own hands and the scene's active hand have to go. A cup with an empty hand
    // field falls back to an active one in the scene, and then nothing would be logged.
    hand->GetSceneObject()->SetActive(false);
    for (auto& round : game->rounds)
        for (auto& cup : round->cups) cup->_helper = nullptr;
    Step();
    EXPECT_TRUE(log.Contains("1 outros for 2 rounds"));
    EXPECT_TRUE(log.Contains("0 poses for 1 steps"));
    Step(Frames(4.6f));
    EXPECT_TRUE(log.Contains("no active hint hand"));
    game->rounds[0]->cups[1]->OpenCap();
    Step(Frames(2.0f));
    EXPECT_TRUE(log.Contains("no clip 1 in outros"));
    auto* second = game->rounds[1].Get();
    // Together with the 2 seconds before, 6.7 have passed since the press. The second round needs
    // 4.5 of them to open its cups, so the missing outro must not hold up the change of rounds.
    Step(Frames(4.7f));
    ASSERT_TRUE(Pressable(second));
    // With the row {2, 1, 0} cup 0 would be heading for x 1000. Without a row it falls back to
    // slot 0, its own place, and stays at 200.
    EXPECT_NEAR(second->cups[0]->GetTransform()->Position().x, 200, 1) << "no pose: slot 0";
    second->cups[1]->OpenCap();
    Step(Frames(1.5f));
    EXPECT_EQ(hub.finishes, 1);
}

class EndlessCupShuffleTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the registration below goes through the engine
        // member.
        KitTest::SetUp();
        // Rounds are copies of the template, made through the registered types.
        auto module = engine->GetRegistry().ForModule("EndlessCupTest");
        // The name stands for the concrete class, as RoundController cannot be constructed from
        // outside. The signals and the form are not among the listed fields, so a copy gets them
        // from EndlessRound's constructor.
        module.RegisterComponent<EndlessRound>("RoundController");
        module.RegisterComponent<CupScript>("CupScript");
    }

    // The template round (inactive) of three cups with a picture and a place each; one swap step.
    CupShuffleScenario* MakeGame()
    {
        hand = Hand<LantorixKit::EndlessHelper>();
        // The tables stand outside the template and belong to the scenario, so one set serves
        // every copy. The template's own desk stays empty.
        auto* tables = Node("Desk", {0, 0, 0})->AddComponent<TransformsWays>();
        for (int s = 0; s < 3; ++s) {
            tables->paths.push_back(Node("Slot" + std::to_string(s), {200.0f + 400 * s, 300, 0})->GetTransform());
            tables->pathsUp.push_back(Node("Up" + std::to_string(s), {200.0f + 400 * s, 500, 0})->GetTransform());
        }
        tables->powersTbl = {{1, 0, -1}};
        tables->poses = {{2, 1, 0}};
        auto* blueprint = Node("RoundTemplate", {0, 0, 0});
        auto* round = blueprint->AddComponent<EndlessRound>();
        auto* thing = Node("Thing", {0, 0, 0}, blueprint->GetTransform());
        round->finderObject = thing->AddComponent<engine::CanvasGroup>();
        round->openFinderObjectParent = blueprint->GetTransform();
        // No cup is marked as the main one here, because the draw decides that in each copy.
        // Pictures and places are added in cup order, so index c means the same cup in all three
        // lists.
        for (int c = 0; c < 3; ++c) {
            auto* cupObj = Node("Cup" + std::to_string(c), {200.0f + 400 * c, 300, 0}, blueprint->GetTransform());
            auto* cup = cupObj->AddComponent<CupScript>();
            cup->id = c;
            cup->parent = round;
            cup->canvasGroup = cupObj->AddComponent<engine::CanvasGroup>();
            cup->canvasGroup->SetInteractable(false);
            cup->img = cupObj->AddComponent<engine::Image>();
            cup->targetPos = tables->pathsUp[std::size_t(c)];
            round->cups.push_back(cup);
            round->poses.push_back(Node("Pose" + std::to_string(c), {200.0f + 400 * c, 280, 0}, blueprint->GetTransform())->GetTransform());
            // Each cup gets a sprite object of its own, so comparing pointers is enough to tell
            // which picture was drawn.
            round->sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4)));
        }
        blueprint->SetActive(false);
        auto* obj = Node("Game", {0, 0, 0});
        // The game object stays off while its fields are filled and goes on at the end, so
        // activation finds the form, the tables and the template in place.
        obj->SetActive(false);
        auto* game = obj->AddComponent<CupShuffleScenario>();
        game->form = CupShuffleForm::Endless();
        game->_audioSource = obj->AddComponent<engine::AudioSource>();
        // The second source carries the repetition voice, so it can sound while the task plays on
        // the first.
        game->_audioSource1 = obj->AddComponent<engine::AudioSource>();
        game->_introsAudio = {TestClip("intro", 1.0f)};
        game->_tasksAudio = {TestClip("task", 1.0f)};
        game->_outrosAudio = {TestClip("outro", 0.5f)};
        // Twice as long as the task clip, so the two handlers become free at different times.
        game->repAudio = TestClip("rep", 2.0f);
        game->roundBlueprint = round;
        game->roundParent = canvas;
        game->desk = tables;
        game->helper = hand;
        game->blackScreen = Node("Black", {0, 0, 0})->AddComponent<engine::CanvasGroup>();
        obj->SetActive(true);
        return game;
    }

    LantorixKit::EndlessHelper* hand = nullptr;
};

TEST_F(EndlessCupShuffleTest, EachRoundIsANewCopyWithADrawnCupWhosePressedCupsFlyAwayWithoutEnd)
{
    // A fixed deal: twelve free draws of one cup in three leave one cup out about once in forty.
    engine::Random::InitState(11);
    HubCounter hub;
    auto* game = MakeGame();
    std::set<int> drawn;
    for (int play = 0; play < 12; ++play) {
        // Opening takes 4.5 seconds and arming the hand 5.5, so this reading falls in the gap
        // where the cups are open and the hint is still off.
        Step(Frames(4.6f));
        auto* round = game->round.Get();
        ASSERT_NE(round, nullptr);
        ASSERT_NE(round, game->roundBlueprint.Get()) << "a copy of the template";
        // The reference turns empty when the copy is destroyed, which a raw pointer could not
        // show.
        const engine::Ref<RoundController> played = game->round;
        // Stays at -1 when no cup was marked, which the assertion below catches before the value
        // is used as an index.
        int main = -1;
        for (int c = 0; c < 3; ++c)
            if (round->cups[std::size_t(c)]->isMainCup) main = c;
        ASSERT_GE(main, 0);
        drawn.insert(main);
        EXPECT_EQ(round->cups[0]->img->GetSprite(), round->sprites[std::size_t(main)]) << "every cup shows the drawn picture";
        EXPECT_TRUE(round->cups[0]->canvasGroup->Interactable()) << "pressable from the last step's start";
        EXPECT_FALSE(hand->playHelp) << "the hand is armed 1 s later";
        Step(Frames(1.1f));
        EXPECT_TRUE(hand->playHelp);
        // One hand serves all the copies while each copy is destroyed after its play, so the hand
        // stands beside the cup instead of hanging under it.
        EXPECT_NE(hand->GetTransform()->Parent(), round->cups[std::size_t(main)]->GetTransform()) << "not a child";
        EXPECT_NEAR(hand->GetTransform()->Position().x, round->cups[std::size_t(main)]->GetTransform()->Position().x, 1);
        // The remainder wraps the index, so main cup 2 gives wrong cup 0, and the result always
        // differs from the main cup.
        auto* wrong = round->cups[std::size_t((main + 1) % 3)].Get();
        wrong->OpenCap();
        Step(Frames(1.6f));
        // The lift ends at y 500 and the flight adds 540, so the cup should reach 1040; one unit
        // is left as tolerance.
        EXPECT_GT(wrong->GetTransform()->Position().y, 500 + 540 - 1) << "flew away half the screen above its lift";
        EXPECT_TRUE(hand->playHelp) << "a wrong press does not touch the hint";
        round->cups[std::size_t(main)]->OpenCap();
        EXPECT_FALSE(hand->playHelp) << "solved: the hint stops";
        // The outro takes 0.5 seconds and the change of rounds 1.6, so after 2.3 the new copy is
        // about 0.2 seconds old. The next pass then reads it at about 4.8, still before its hand
        // is armed at 5.5. A much longer wait here would break that check.
        Step(Frames(0.6f + 1.7f));
        // The played copy is gone and a new one stands (it may take the freed copy's address).
        EXPECT_EQ(played.Get(), nullptr);
        EXPECT_NE(game->round.Get(), nullptr);
    }
    EXPECT_EQ(drawn.size(), 3u) << "every cup is drawn now and then";
    EXPECT_EQ(hub.finishes, 0) << "never a finish";
}

// One press reaches two subscriptions: the task replay and the extra repetition voice. The second
// unsubscribes while its clip plays, the first does not.
TEST_F(EndlessCupShuffleTest, ARepetitionPressRunsBothHandlersAndTheSecondWaitsForItsVoice)
{
    HubCounter hub;
    auto* game = MakeGame();
    Step(Frames(2.5f));
    EXPECT_TRUE(game->ListeningRep());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(game->ListeningRep()) << "the second handler leaves while its voice plays";
    EXPECT_TRUE(game->_audioSource1->IsPlaying());
    // Taken after the first press, so whatever the repetition voice added is already counted. A
    // rise of just one afterwards means that voice was not started again.
    const int shown = hub.megaphoneShown;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, shown + 1) << "only the task voice again";
    // The repetition clip lasts 2 seconds, so the handler is expected back just after it.
    Step(Frames(2.1f));
    EXPECT_TRUE(game->ListeningRep()) << "back once its voice ended";
    // Disabling drops only the second handler; the task replay subscription is given up on
    // destruction.
    game->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(game->ListeningRep()) << "leaves the hub when disabled";
}

} // namespace
} // namespace GameContents::CupShuffle::test
