// The two-choice game on a scene made in code: three iterations, the pair and background
// changes by time, taps during the intro and praise ignored, found buttons ignoring taps, the
// wrong shake under its lock, the old pair while it fades, the hint on
// the right button and one finish without a third praise.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_07c9aebf/Register.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_07c9aebf/TwoChoiceGame.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf::test {
namespace {

class TwoChoiceTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // Intro 1 s, tasks 1.5 s, praise 0.8 s, end 1 s; the right answer on the left in iterations 1 and 3.
    void MakeGame()
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_wrongObjectClip = Clip("wrong", 0.4f);
        root->_rightObjectClip = Clip("right", 0.3f);
        for (size_t k = 0; k < 3; ++k) root->_task[k] = Clip("task" + std::to_string(k), 1.5f);
        root->_emotion = {Clip("praise0", 0.8f), Clip("praise1", 0.8f)};
        for (int k = 0; k < 3; ++k) {
            auto* bg = Rect("Background" + std::to_string(k), canvas, {0, 0}, {1600, 1000})->GetSceneObject();
            bg->AddComponent<engine::Image>()->SetRaycastTarget(false);
            root->_background[size_t(k)] = bg;
            for (int side = 0; side < 2; ++side) {
                auto* rt = Rect((side ? "Right" : "Left") + std::to_string(k), canvas, {side ? 300.0f : -300.0f, -100}, {200, 200});
                auto* o = rt->GetSceneObject();
                o->AddComponent<engine::Image>();
                auto* button = o->AddComponent<engine::Button>();
                auto* script = o->AddComponent<BtnScript>();
                script->isRight = (side == 0) == (k != 1);
                HookClick(button, script);
                (side ? root->_buttonRightIteration : root->_buttonLeftIteration)[size_t(k)] = button;
            }
        }
        obj->SetActive(true);
    }
    BtnScript* Button(int k, bool right) const
    {
        auto& b = (right ? root->_buttonRightIteration : root->_buttonLeftIteration)[size_t(k - 1)];
        return b->GetSceneObject()->GetComponent<BtnScript>();
    }
    BtnScript* RightOf(int k) const { return Button(k, false)->isRight ? Button(k, false) : Button(k, true); }
    BtnScript* WrongOf(int k) const { return Button(k, false)->isRight ? Button(k, true) : Button(k, false); }

    Root* root = nullptr;
};

// The opening by time: all buttons hidden and background 1 shown; pair 1 at 2 s; taps from I on;
// the repetition button at I + T1.
TEST_F(TwoChoiceTest, Opening)
{
    MakeGame();
    Step();
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Button(k, false)->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(root->_background[0]->ActiveSelf());
    EXPECT_FALSE(root->_background[1]->ActiveSelf());
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideRepeat"));
    EXPECT_TRUE(root->IsPause());
    Seconds(1.05f);
    EXPECT_FALSE(root->IsPause());
    EXPECT_FALSE(Button(1, false)->GetSceneObject()->ActiveSelf());
    Seconds(1.0f);
    EXPECT_TRUE(Button(1, false)->GetSceneObject()->ActiveSelf());
    Seconds(0.5f); // 2.55 s
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showRepeat"));
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 2.5f + 8.0f - 2.55f, 0.05f);
}

// Three iterations; each right tap's praise (none after the third) under the pause; the next pair
// at 1.3 s and the next background at 1.1 s; one finish.
TEST_F(TwoChoiceTest, ThreeIterations)
{
    MakeGame();
    Seconds(3.5f);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        auto* right = RightOf(k);
        ASSERT_TRUE(right->GetSceneObject()->ActiveSelf());
        Tap(WrongOf(k));
        EXPECT_TRUE(root->IsWrongPlay());
        Tap(right);
        EXPECT_TRUE(right->isClicked);
        EXPECT_TRUE(root->IsPause());
        Tap(right);
        if (k == 3) break;
        Seconds(0.8f); // the praise, then iteration k + 1
        EXPECT_EQ(root->CurrentIteration(), k + 1);
        Seconds(1.15f);
        EXPECT_TRUE(root->_background[size_t(k)]->ActiveSelf()) << "the next background fades in";
        Seconds(0.25f);
        EXPECT_TRUE(Button(k + 1, false)->GetSceneObject()->ActiveSelf()) << "the next pair at 1.3 s";
        Seconds(1.2f);
        EXPECT_FALSE(Button(k, false)->GetSceneObject()->ActiveSelf()) << "the old pair is gone";
        EXPECT_FALSE(root->_background[size_t(k - 1)]->ActiveSelf());
    }
    EXPECT_EQ(hub->Count("finish"), 0);
    Seconds(1.6f);
    EXPECT_EQ(hub->Count("finish"), 1);
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Taps during the next iteration's first second land on the old pair while it fades: its wrong
// button shakes, its found one ignores the tap; the new pair still comes at 1.3 s.
TEST_F(TwoChoiceTest, OldPairWhileItFades)
{
    MakeGame();
    Seconds(3.5f);
    Tap(RightOf(1));
    Seconds(0.85f); // iteration 2 began
    ASSERT_EQ(root->CurrentIteration(), 2);
    EXPECT_FALSE(root->IsPause());
    Tap(RightOf(1));
    EXPECT_FALSE(root->IsWrongPlay()) << "a found button ignores the tap";
    Tap(WrongOf(1));
    EXPECT_TRUE(root->IsWrongPlay()) << "the old pair's wrong button shakes";
    Seconds(1.3f);
    EXPECT_TRUE(Button(2, false)->GetSceneObject()->ActiveSelf());
}

// The repetition replays the current task unless a voice plays; the hint is on the right button.
TEST_F(TwoChoiceTest, RepetitionAndHint)
{
    MakeGame();
    Seconds(3.0f);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 1.5f + 8.0f);
    engine::Vector3 at;
    ASSERT_TRUE(root->GetActualTargetPosition(at));
    EXPECT_EQ(at, RightOf(1)->GetTransform()->Position());
    Seconds(9.6f);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_07c9aebf::test
