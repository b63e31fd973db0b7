// The dragon quests' shared controllers, hints and tasks, made in code and stepped in the frame loop.
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Controllers.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/tests/DragonBusTest.h"

#include "GameContents/kits/quests/ScrollController.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace GameContents::MirrowenCompany_quest_0c7e8747::test {
namespace {

using ::testing::ElementsAre;

// Drives the dragon quests' shared pieces by raising channels of the event bus, letting frames
// pass and reading back what was raised in answer. The fixture names the watched channels in
// SetUp; from then on `raised` holds their names in the order heard, and Count looks one up. An
// expected count of zero only proves something for a watched channel, so a name that a test checks
// belongs in that list. Many tests clear `raised` halfway to count from zero again. Delays are
// pinned from both sides, with one wait just short of the limit and one just past it.
class DragonTest : public DragonRecordTest {
protected:
    void SetUp() override
    {
        DragonRecordTest::SetUp();
        Watch({
            {"OnTask_1_Go236", &Events236::OnTask_1_Go236},       {"OnTask_1_Start236", &Events236::OnTask_1_Start236},
            {"OnTask_2_Start236", &Events236::OnTask_2_Start236}, {"OnTask_3_Start236", &Events236::OnTask_3_Start236},
            {"OnTask_4_Start239", &Events236::OnTask_4_Start239}, {"OnHelp236Start", &Events236::OnHelp236Start},
            {"OnHelp236Stop", &Events236::OnHelp236Stop},         {"OnHelp236Restart", &Events236::OnHelp236Restart},
            {"OnHelp236Task_1", &Events236::OnHelp236Task_1},     {"OnHelp236Task_2", &Events236::OnHelp236Task_2},
            {"OnHelp236Task_3", &Events236::OnHelp236Task_3},     {"OnHelp237Task_3", &Events236::OnHelp237Task_3},
            {"OnScrollMove", &Events::OnScrollMove},             {"OnGameStart", &Events::OnGameStart},
            {"OnRepit236", &Events236::OnRepit236}});
    }
};

TEST_F(DragonTest, TheIntroSendsTheDragonOffOnceAndEachVoiceAsksForItsHintWhenItHasPlayed)
{
    auto* obj = engine::SceneObject::Create("Game");
    obj->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto* icon = engine::SceneObject::Create("Icon");
    auto* game = obj->AddComponent<Game236Controller>();
    game->megafon = icon;
    // The clip lengths set the clock of this test. The intro lasts 1 s, so the walk is not yet
    // asked for after the first frame but is after 1.2 s more. The task voice lasts 2 s, so 1.9 s
    // leaves only the start event in `raised`, and 0.2 s later the three hint events follow in a
    // fixed order.
    game->into = Clip("into", 1.0f);
    game->task_1_1 = Clip("task1", 2.0f);
    Step();
    EXPECT_EQ(Count("OnGameStart"), 1);
    EXPECT_TRUE(icon->ActiveSelf()) << "the icon shows while the intro plays";
    EXPECT_EQ(Count("OnTask_1_Go236"), 0);
    Step(Frames(1.2f));
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(Count("OnTask_1_Go236"), 1);
    // Clearing here also drops the one OnTask_1_Go236 of the intro, so the zero expected at the
    // end covers the voice and its replay.
    raised.clear();
    Events236::OnTask_1_Start236.Invoke();
    Step(Frames(1.9f));
    EXPECT_THAT(raised, ElementsAre("OnTask_1_Start236"));
    Step(Frames(0.2f));
    EXPECT_THAT(raised, ElementsAre("OnTask_1_Start236", "OnHelp236Restart", "OnHelp236Start", "OnHelp236Task_1"));
    // A replay plays the same voice and asks again; the walk is never asked for twice.
    Events236::OnRepit236.Invoke();
    Step(Frames(2.2f));
    // `raised` was not cleared before the replay, so the two are the first voice's request and the
    // replay's.
    EXPECT_EQ(Count("OnHelp236Task_1"), 2);
    EXPECT_EQ(Count("OnTask_1_Go236"), 0);
}

TEST_F(DragonTest, TheThirdHintRequestIsTheThirdTasksOwn)
{
    // The same start event and the same clip go to both controllers; just the hint channel raised
    // afterwards differs. Game237Controller derives from Game236Controller, so a change to how the
    // base handles the third task reaches both rounds.
    for (bool colourHoles : {false, true}) {
        SCOPED_TRACE(colourHoles);
        raised.clear();
        auto* obj = engine::SceneObject::Create("Game");
        obj->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        Game236Controller* game = colourHoles ? obj->AddComponent<Game237Controller>() : obj->AddComponent<Game236Controller>();
        game->task_3_1 = Clip("task3", 0.5f);
        Step();
        Events236::OnTask_3_Start236.Invoke();
        Step(Frames(0.7f));
        EXPECT_EQ(Count("OnHelp236Task_3"), colourHoles ? 0 : 1);
        EXPECT_EQ(Count("OnHelp237Task_3"), colourHoles ? 1 : 0);
        // The controllers listen on channels shared by the whole program. The first one has to be
        // gone before the second round, or it would answer the same start event and raise
        // OnHelp236Task_3 where none is expected.
        engine::SceneObject::Destroy(obj);
        Step();
    }
}

TEST_F(DragonTest, EachWalkScrollsAndEachArrivalStartsTheNextTaskUntilTheFourth)
{
    auto* body = engine::SceneObject::Create("Dragon");
    body->GetTransform()->SetPosition({-10, 0, 0});
    auto* stop = engine::SceneObject::Create("TaskPosition");
    stop->GetTransform()->SetPosition({-6, 0, 0});
    auto* dragon = body->AddComponent<Dragon236Controller>();
    dragon->taskPosition = stop->GetTransform();
    // The speed works as the length of the walk in seconds, not as units per second: from -10 to
    // -6 with speed 1 the dragon is at -8 after 0.5 s and has arrived after 1.1 s.
    dragon->speed = 1.0f;
    Step();
    // Which task an arrival starts depends on how many walks came before, not on the channel that
    // set the dragon off. OnTask_2_Finish236 is raised twice in a row and leads first to task 3
    // and then to task 4, and OnTask_1_Finish236 leads to task 2 the first time and to nothing the
    // last time.
    Registration<>* walks[] = {&Events236::OnTask_1_Go236, &Events236::OnTask_1_Finish236,
                               &Events236::OnTask_2_Finish236, &Events236::OnTask_2_Finish236,
                               &Events236::OnTask_1_Finish236};
    // The empty name stands for the fifth walk, which has no station left. It matches no watched
    // channel, so its count is zero.
    const char* starts[] = {"OnTask_1_Start236", "OnTask_2_Start236", "OnTask_3_Start236", "OnTask_4_Start239", ""};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        raised.clear();
        walks[i]->Invoke();
        EXPECT_TRUE(dragon->isMove);
        Step(Frames(0.5f));
        // Only the first walk covers any distance. The later ones begin and end at -6, yet they
        // still take their full time, scroll once and report an arrival.
        if (i == 0) { EXPECT_NEAR(body->GetTransform()->Position().x, -8, 0.1) << "a linear walk"; }
        Step(Frames(0.6f));
        EXPECT_EQ(dragon->isMove, i == 4) << "past its last station the dragon stays walking";
        EXPECT_NEAR(body->GetTransform()->Position().x, -6, 1e-4);
        EXPECT_EQ(Count("OnScrollMove"), 1);
        EXPECT_EQ(Count(starts[i]), i < 4 ? 1 : 0);
        for (const char* other : starts)
            if (std::string(other) != starts[i]) { EXPECT_EQ(Count(other), 0) << other; }
    }
}

TEST_F(DragonTest, APressOnTheDragonStopsTheHintsAndOnlyAPressThatPlaysAllowsThemAgain)
{
    auto* body = engine::SceneObject::Create("Dragon");
    auto* dragon = body->AddComponent<Dragon236Controller>();
    dragon->taskPosition = body->GetTransform();
    dragon->speed = 0.5f;
    Step();
    // Pressed before any walk, the dragon still stops the hints but never gives them back, because
    // nothing has been allowed yet.
    dragon->ClickDragon();
    Step(Frames(2));
    EXPECT_EQ(Count("OnHelp236Stop"), 1);
    EXPECT_EQ(Count("OnHelp236Start"), 0) << "before the first task nothing is allowed";
    Events236::OnTask_1_Go236.Invoke();
    Step(Frames(0.7f));
    raised.clear();
    // Both presses raise a stop, but only the first begins a reaction. The second neither adds
    // another start nor pushes the first one back: at 1.6 s there is none, at 1.8 s exactly one.
    dragon->ClickDragon();
    dragon->ClickDragon();
    Step(Frames(1.6f));
    EXPECT_EQ(Count("OnHelp236Stop"), 2);
    EXPECT_EQ(Count("OnHelp236Start"), 0);
    Step(Frames(0.2f));
    EXPECT_EQ(Count("OnHelp236Start"), 1) << "one reaction, 1.7 s after the press";
    // The game over comes when no reaction is running. From then on a press starts no new one, so
    // 2 s later, well past the 1.7 s pause, no start has been raised.
    Events236::OnGameOver236.Invoke();
    raised.clear();
    dragon->ClickDragon();
    Step(Frames(2));
    EXPECT_EQ(Count("OnHelp236Start"), 0) << "the cheering dragon reacts no more";
}

// The station's listeners hear the arrival while the dragon still counts as walking; a press's
// pause ends 1.7 s later whatever came meanwhile, and the cheer does not stop it.
TEST_F(DragonTest, TheArrivalIsHeardWalkingAndAPressAllowsTheHintsAgainAfterItsPauseWhatever)
{
    auto* body = engine::SceneObject::Create("Dragon");
    auto* dragon = body->AddComponent<Dragon236Controller>();
    dragon->taskPosition = body->GetTransform();
    dragon->speed = 0.5f;
    Step();
    std::vector<bool> walkingAtArrival;
    // The delegate reads isMove at the very moment the arrival is raised. Had the dragon cleared
    // the flag before raising the event, the list would hold false.
    engine::Delegate<> seen([&] { walkingAtArrival.push_back(dragon->isMove); });
    Events236::OnTask_1_Start236.AddListener(seen);
    Events236::OnTask_1_Go236.Invoke();
    Step(Frames(0.7f));
    // The channel outlives this test while the delegate refers to a local vector, so it has to
    // come off before the test returns.
    Events236::OnTask_1_Start236.RemoveListener(seen);
    EXPECT_EQ(walkingAtArrival, std::vector<bool>{true});
    EXPECT_FALSE(dragon->isMove);

    raised.clear();
    dragon->ClickDragon();
    // The second walk begins 1.0 s into the pause and takes 0.5 s. The check at 1.8 s therefore
    // lies past both the walk's end at 1.5 s and the pause's end at 1.7 s, and the walk must not
    // have cancelled or doubled the start.
    Step(Frames(1.0f));
    Events236::OnTask_1_Finish236.Invoke(); // the next walk starts during the pause
    Step(Frames(0.8f));
    EXPECT_EQ(Count("OnHelp236Start"), 1) << "1.7 s after the press, walking or not";

    Step(Frames(1.0f));
    raised.clear();
    dragon->ClickDragon();
    Step(Frames(1.0f));
    // Here the cheer falls into a running pause, unlike in the test before. It clears isClicked at
    // once, but the pause runs on, raises its start and sets the flag again.
    Events236::OnGameOver236.Invoke();
    EXPECT_FALSE(dragon->isClicked) << "the cheer";
    Step(Frames(0.8f));
    EXPECT_EQ(Count("OnHelp236Start"), 1);
    EXPECT_TRUE(dragon->isClicked) << "the pause's end";
}

TEST_F(DragonTest, TheNthScrollPutsEveryDragonLayerAtMinusNStepsAndLeavesTheBoardLayer)
{
    auto* obj = engine::SceneObject::Create("Scroll");
    auto* scroll = obj->AddComponent<Quests::ScrollController>(&Events::OnScrollMove, false, false);
    // The numbers are the step of each moving layer, 1, 3 and 10 units to the left, and the 0.5 s
    // a scroll takes. Waiting 0.6 s lets each scroll finish before the next one. After the second
    // scroll the layers stand at -2, -6 and -20.
    auto layers = ScrollLayers(scroll, {"Clouds", "Floating", "Ground", "Quests"}, nullptr, 1, 3, 10, 0.5f);
    // An offset of 2 tells absolute from relative movement: the first scroll has to end at -10,
    // where adding the step to the start would give -8.
    layers[2]->SetPosition({2, 0, 0});
    Step();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Events::OnScrollMove.Invoke();
        Step(Frames(0.6f));
        EXPECT_NEAR(layers[0]->Position().x, -n * 1.0f, 1e-4);
        EXPECT_NEAR(layers[1]->Position().x, -n * 3.0f, 1e-4);
        EXPECT_NEAR(layers[2]->Position().x, -n * 10.0f, 1e-4) << "absolute, whatever the start";
        EXPECT_EQ(layers[3]->Position().x, 0.0f) << "the boards travel with the ground";
    }
}

TEST_F(DragonTest, TheMegaphoneButtonReplaysAndShutsWhileTheDragonWalks)
{
    auto* obj = engine::SceneObject::Create("Megafon");
    auto* image = obj->AddComponent<engine::Image>();
    auto* button = obj->AddComponent<engine::Button>();
    // No reference is handed over, so the component has to find the image and the button on its
    // own object.
    obj->AddComponent<Magafon236>();
    Step();
    Events236::OnTask_1_Go236.Invoke();
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(image->Enabled());
    Events236::OnTask_1_Start236.Invoke();
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(image->Enabled());
    raised.clear();
    button->OnClick().Invoke();
    EXPECT_THAT(raised, ElementsAre("OnRepit236", "OnHelp236Restart"));
    // A task's end shuts the button just as a walk does. The start of the fourth task then has to
    // leave it shut, although the first task's start opened it.
    Events236::OnTask_3_Finish236.Invoke();
    EXPECT_FALSE(button->Interactable());
    Events236::OnTask_4_Start239.Invoke();
    EXPECT_FALSE(button->Interactable()) << "the fourth task's voice is not replayed";
}

TEST_F(DragonTest, TheFirstQuestsMegaphoneReplaysOnItsOwnBus)
{
    auto* obj = engine::SceneObject::Create("Megafon");
    auto* image = obj->AddComponent<engine::Image>();
    auto* button = obj->AddComponent<engine::Button>();
    obj->AddComponent<Megafon>();
    int repeats = 0;
    engine::Delegate<> count([&repeats] { ++repeats; });
    Events::OnRepit.AddListener(count);
    Step();
    for (auto* hide : {&Events::OnTask_1_Go, &Events::OnTask_1_Finish, &Events::OnTask_22_Finish, &Events::OnTask_3_Finish}) {
        // The button is opened anew before each closing event; otherwise it would still be shut
        // from the round before and the check would pass without the event doing anything.
        Events::OnTask_1_Start.Invoke();
        EXPECT_TRUE(button->Interactable());
        hide->Invoke();
        EXPECT_FALSE(button->Interactable());
        EXPECT_FALSE(image->Enabled());
    }
    Events::OnTask_2_Start.Invoke();
    button->OnClick().Invoke();
    EXPECT_EQ(repeats, 1);
    // A click on this megaphone must not reach the other games' replay channel, whose events the
    // fixture records.
    EXPECT_TRUE(raised.empty() || std::count(raised.begin(), raised.end(), "OnRepit236") == 0);
    Events::OnRepit.RemoveListener(count);
}

TEST_F(DragonTest, ACloudComesBackAtItsStartWithinItsDrift)
{
    auto* startObj = engine::SceneObject::Create("Start", nullptr);
    auto* finishObj = engine::SceneObject::Create("Finish", nullptr);
    auto* start = startObj->AddComponent<engine::RectTransform>();
    auto* finish = finishObj->AddComponent<engine::RectTransform>();
    start->SetPosition({-10, 3, 0});
    finish->SetPosition({10, 3, 0});
    auto* cloudObj = engine::SceneObject::Create("Cloud");
    cloudObj->GetTransform()->SetPosition({0, 3, 0});
    auto* cloud = cloudObj->AddComponent<CloudController>();
    cloud->startPoint = start;
    cloud->finishPoint = finish;
    cloud->speed = 1;
    // The cloud stays put for this long after the game starts. At 0.4 s it is still at 0, and the
    // first 0.3 s of the loop takes it past the 0.5 s.
    cloud->offset = 0.5f;
    Step();
    Events::OnGameStart.Invoke();
    Step(Frames(0.4f));
    EXPECT_EQ(cloudObj->GetTransform()->Position().x, 0.0f) << "it waits out its offset";
    for (int crossing = 0; crossing < 6; ++crossing) {
        // Going on for a moment first gives the cloud time to leave its start, so that one return
        // is not counted as two crossings.
        Step(Frames(0.3f));
        ASSERT_TRUE(StepUntil([&] { return cloudObj->GetTransform()->Position().x < -9.5f; }, Frames(2)));
        // The height may differ from the start's 3 by up to 1.5 on each return, so it is checked
        // as a range.
        EXPECT_NEAR(cloudObj->GetTransform()->Position().y, 3, 1.5f + 1e-4);
    }
}

// Sets up the hint with three colour targets at x 1, 2 and 3, so colour index n has its target at
// x = n + 1 and the finger's x tells which one was chosen. SetUp ends with one frame, so the hint
// is running before a test raises its first event.
class Help238Test : public DragonTest {
protected:
    void SetUp() override
    {
        DragonTest::SetUp();
        auto* obj = engine::SceneObject::Create("Help");
        finger = engine::SceneObject::Create("Finger");
        help = obj->AddComponent<Help238Controller>();
        help->sliderFinger = finger;
        help->tap = "tap";
        for (float x : {1.0f, 2.0f, 3.0f}) {
            auto* target = engine::SceneObject::Create("Target");
            target->GetTransform()->SetPosition({x, 4, 0});
            help->colors.emplace_back(target->GetTransform());
        }
        Step();
    }
    engine::Vector3 FingerAt() const { return finger->GetTransform()->Position(); }
    Help238Controller* help = nullptr;
    engine::SceneObject* finger = nullptr;
};

TEST_F(Help238Test, EachRestartHidesTheFingerWhichShowsEightSecondsAfterTheLastOneOnTheCurrentTarget)
{
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp238Task_1_color.Invoke(1);
    Events236::OnHelp236Task_1.Invoke();
    Step(Frames(4));
    EXPECT_FALSE(help->FingerShown());
    // The restart comes 4 s into the countdown. At 7.9 s after it nearly 12 s have passed since
    // the request and the finger must still be hidden; it shows at 8.1 s, on colour 1's target at
    // x = 2.
    Events236::OnHelp236Restart.Invoke();
    Step(Frames(7.9f));
    EXPECT_FALSE(help->FingerShown()) << "the countdown began again at the restart";
    Step(Frames(0.2f));
    ASSERT_TRUE(help->FingerShown());
    EXPECT_NEAR(FingerAt().x, 2, 1e-4);
    EXPECT_NEAR(FingerAt().y, 4, 1e-4);
    // A hit moves the hint on to the next colour's target.
    Events236::OnHelp238Task_1_color.Invoke(2);
    // No new request is made here: the restart alone hides the finger and counts the 8 s again for
    // the task already asked for. The colour raised just before decides the new place, x = 3.
    Events236::OnHelp236Restart.Invoke();
    EXPECT_FALSE(help->FingerShown());
    Step(Frames(8.1f));
    EXPECT_NEAR(FingerAt().x, 3, 1e-4);
}

TEST_F(Help238Test, ARequestAfterItsTasksDoneMarkHidesTheFingerAndShowsNothing)
{
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp236Task_1.Invoke();
    Step(Frames(8.1f));
    ASSERT_TRUE(help->FingerShown());
    Events236::OnHelp236Task_1_finish.Invoke();
    EXPECT_TRUE(help->FingerShown()) << "the done mark alone hides nothing";
    // The done mark only takes effect at the next request, which hides the finger and clears
    // `start` instead of beginning a countdown.
    Events236::OnHelp236Task_1.Invoke();
    EXPECT_FALSE(help->FingerShown());
    EXPECT_FALSE(help->start);
    Step(Frames(9));
    EXPECT_FALSE(help->FingerShown());
}

TEST_F(Help238Test, AColourWithoutATargetIsLoggedAndTheHintStaysWhereItWas)
{
    Events236::OnHelp238Task_1_color.Invoke(0);
    // The targets have the indexes 0 to 2, so 7 is out of range. It is logged and colour 0 stays
    // current, which puts the finger at x = 1.
    Events236::OnHelp238Task_1_color.Invoke(7);
    EXPECT_TRUE(log->Contains("no target for colour 7"));
    Events236::OnHelp236Restart.Invoke();
    Step(Frames(8.1f));
    EXPECT_NEAR(FingerAt().x, 1, 1e-4);
}

TEST_F(Help238Test, TheCardHintGoesToTheFirstCardStillFaceDownAndAllMatchedStopsTheHints)
{
    auto* cardsObj = engine::SceneObject::Create("Cards");
    auto* cards = cardsObj->AddComponent<Quest_3_238_Controller>();
    for (int i = 0; i < 6; ++i) {
        auto* back = engine::SceneObject::Create(std::to_string(i + 1) + "b");
        back->GetTransform()->SetPosition({float(i), -2, 0});
        cards->butTrans.emplace_back(back->GetTransform());
    }
    help->quest_3_238_Controller = cards;
    Step();
    Events236::OnHelp236Start.Invoke();
    // The first card is turned in both ways a turn can be seen: its back has no width left and the
    // event reports card 0. The cards stand at x = 0 to 5, so the next one face down is at x = 1.
    cards->butTrans[0]->SetLocalScale({0, 1, 1});
    Events236::OnHelp236Task_3_Breack.Invoke(0);
    Events236::OnHelp236Task_3.Invoke();
    Step(Frames(8.5f));
    ASSERT_TRUE(help->FingerShown());
    EXPECT_NEAR(FingerAt().x, 1, 1e-4) << "not the card just turned";
    // After these five events the next request counts as one for a finished task: it hides the
    // finger and clears `start`.
    for (int n : {1, 2, 3, 4, 5}) Events236::OnHelp238Task_3_One.Invoke(n);
    Events236::OnHelp236Task_3.Invoke();
    EXPECT_FALSE(help->FingerShown());
    EXPECT_FALSE(help->start);
}

TEST_F(Help238Test, TheGearHintGlidesFromTheOriginToTheHoleOfTheNumberShownLast)
{
    auto* boardObj = engine::SceneObject::Create("Board");
    for (int k = 0; k < 5; ++k) {
        auto* hole = engine::SceneObject::Create("Hole", boardObj->GetTransform());
        hole->GetTransform()->SetPosition({float(k) - 2, -3, 0});
    }
    auto* numbers = engine::SceneObject::Create("Numbers")->AddComponent<Quest_2_238_Controller>();
    Step();
    // The hint picks the hole by this number among the board's children. Child 3 stands at 3 - 2 =
    // 1, which is the x expected at the end of the glide.
    numbers->numHome = 3;
    help->board = boardObj->GetTransform();
    help->quest_2_238_Controller = numbers;
    Events236::OnHelp236Start.Invoke();
    Events236::OnHelp236Task_2.Invoke();
    Step(Frames(7.9f));
    EXPECT_FALSE(help->FingerShown());
    // Stepping to the first frame that shows the finger gives the glide's timing an exact start.
    // From there five legs take about 5 s in all, so 4.98 s lands just before the end of the last
    // one, at the hole.
    ASSERT_TRUE(StepUntil([&] { return help->FingerShown(); }, Frames(0.2f)));
    EXPECT_LT(FingerAt().Magnitude(), 0.2f) << "it starts where the numbers appear";
    Step(Frames(4.98f));
    EXPECT_NEAR(FingerAt().x, 1, 0.05) << "there, back, there, back, there";
    EXPECT_NEAR(FingerAt().y, -3, 0.05);
    Step(Frames(0.1f));
    EXPECT_FALSE(help->FingerShown()) << "then it hides for another 8 s";
    // Gliding covers the whole cycle, including the 8 s in which the finger is hidden. It takes a
    // stop event to end it.
    EXPECT_TRUE(help->Gliding());
    Events236::OnHelp236Stop.Invoke();
    EXPECT_FALSE(help->Gliding());
}

} // namespace
} // namespace GameContents::MirrowenCompany_quest_0c7e8747::test
