// The traffic-arrows game on a scene made in code: four iterations with the right arrow right
// in 1 and 3 and the left in 2 and 4, the lit arrow and the compliments in the same pattern, the
// car's turn to the tapped button's side, taps ignored during voices, the wrong lock, the
// repetition of the first task whatever the iteration, and one finish.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_f7a37be0/CarGame.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_f7a37be0/Register.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0::test {
namespace {

class CarGameTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // Intro 1 s, tasks 1 s (the first 1.5 s), compliments 2.2 s, end 1 s, wrong 0.4 s.
    void MakeGame()
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_audioSourceSoundEffects = obj->AddComponent<engine::AudioSource>();
        root->_wrongObject = Clip("wrong", 0.4f);
        root->_taks = {Clip("task1", 1.5f), Clip("task2", 1.0f), Clip("task3", 1.0f), Clip("task4", 1.0f)};
        // Longer than the car's 2.1 s drive off, as the game's voices are.
        root->_complimentLeft = Clip("left", 2.2f);
        root->_complimentRight = Clip("right", 2.2f);
        root->_trafficLights = Clip("signal", 0.2f);
        root->_leftArrowOn = Picture("leftOn");
        root->_leftArrowOff = Picture("leftOff");
        root->_rightArrowOn = Picture("rightOn");
        root->_rightArrowOff = Picture("rightOff");
        root->_leftArrow = Rect("LeftArrow", canvas, {-100, 300})->GetSceneObject()->AddComponent<engine::Image>();
        root->_rightArrow = Rect("RightArrow", canvas, {100, 300})->GetSceneObject()->AddComponent<engine::Image>();
        root->_colorsOfCars = {Picture("red"), Picture("blue")};
        auto* car = Rect("Car", canvas, {0, 0}, {150, 80})->GetSceneObject();
        car->AddComponent<engine::Image>()->SetRaycastTarget(false);
        car->SetActive(false);
        root->_car = car;
        root->_spawnPlace = Rect("Spawn", canvas, {0, -500});
        root->_stopPlace = Rect("Stop", canvas, {0, -200});
        root->_turnPlace = Rect("Turn", canvas, {0, 0});
        root->_leftStopPlace = Rect("LeftStop", canvas, {-700, 0});
        root->_rightStopPlace = Rect("RightStop", canvas, {700, 0});
        for (int side = 0; side < 2; ++side) {
            auto* rt = Rect(side ? "RightButton" : "LeftButton", canvas, {side ? 500.0f : -500.0f, -350}, {160, 160});
            auto* o = rt->GetSceneObject();
            o->AddComponent<engine::Image>();
            auto* button = o->AddComponent<engine::Button>();
            auto* script = o->AddComponent<BtnScript>();
            script->turnDirection = side ? TurnDirection::Right : TurnDirection::Left;
            HookClick(button, script);
            (side ? root->_rightArrowButton : root->_leftArrowButton) = button;
            (side ? right : left) = script;
        }
        ui->_subscribe = false;
        obj->SetActive(true);
    }
    BtnScript* RightOne() const { return left->IsRight ? left : right; }
    BtnScript* WrongOne() const { return left->IsRight ? right : left; }
    void UntilChoosing(int k)
    {
        Step();
        ASSERT_TRUE(StepUntil([&] { return root->CurrentIteration() == k && !root->IsPause(); }, 900));
        Step(2);
    }

    Root* root = nullptr;
    BtnScript* left = nullptr;
    BtnScript* right = nullptr;
};

// Four iterations in the pattern right, left, right, left: the right button, the lit arrow, the
// car's turn and the compliment; one finish.
TEST_F(CarGameTest, FourIterations)
{
    MakeGame();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        UntilChoosing(k);
        const bool rightWay = k % 2 == 1;
        EXPECT_EQ(RightOne(), rightWay ? right : left);
        EXPECT_EQ(root->_leftArrow->GetSprite(), rightWay ? root->_leftArrowOff : root->_leftArrowOn);
        EXPECT_EQ(root->_rightArrow->GetSprite(), rightWay ? root->_rightArrowOn : root->_rightArrowOff);
        EXPECT_NEAR(root->_car->GetTransform()->Position().y, root->_stopPlace->Position().y, 1.0f) << "the car waits";
        Tap(RightOne());
        EXPECT_TRUE(root->IsPause());
        Seconds(2.14f); // the drive off takes 2.1 s; the next car comes at 2.2 s
        const auto stop = (rightWay ? root->_rightStopPlace : root->_leftStopPlace)->Position();
        EXPECT_NEAR(root->_car->GetTransform()->Position().x, stop.x, 1.0f) << "it turned the tapped button's way";
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    Seconds(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Taps during the intro and task are ignored; a wrong tap only sounds and locks for its length.
TEST_F(CarGameTest, IgnoredAndWrongTaps)
{
    MakeGame();
    Seconds(1.5f);
    Tap(right);
    EXPECT_EQ(root->CurrentIteration(), 1);
    EXPECT_TRUE(root->IsPause());
    UntilChoosing(1);
    Tap(WrongOne());
    EXPECT_TRUE(root->IsWrongPlay());
    EXPECT_TRUE(root->_audioSourceSoundEffects->IsPlaying());
    Seconds(0.45f);
    EXPECT_FALSE(root->IsWrongPlay());
}

// The repetition replays the first task in every iteration, once at a time, whatever the pause;
// a right tap cuts it off and lets the next request through.
TEST_F(CarGameTest, RepetitionOfTheFirstTask)
{
    MakeGame();
    UntilChoosing(1);
    Tap(RightOne());
    UntilChoosing(2);
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->RepetitionPlaying());
    EXPECT_EQ(root->_audioSourceDictor->Clip(), root->_taks[0]);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideRepeat", "showMegafone", "hideRepeat", "showMegafone"));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(FreshEvents().empty()) << "one at a time";
    Tap(RightOne());
    EXPECT_FALSE(root->RepetitionPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->RepetitionPlaying()) << "even during the compliment's pause";
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0::test
