// The picture-table game on a scene made in code: three iterations, each table shown in the
// layout of its own count and only that one, taps ignored until the task has ended, the click
// before every accepted tap, the wrong lock, the right mark cleared by its tap, the repetition,
// the hint on the right button and one finish after the final voice.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_0a3c4bbd/Register.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_0a3c4bbd/TableGame.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd::test {
namespace {

class TableGameTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // Tables of `counts` pictures; iteration k's right answer on the left when `leftRight[k]`.
    // Intros 0.5 s, tasks 1 s, closings 0.6 s, final 1 s.
    void MakeGame(std::array<int, 3> counts = {3, 5, 9}, std::array<bool, 3> leftRight = {true, false, true})
    {
        root = MakeRoot<Root>(0.5f);
        auto* obj = root->GetSceneObject();
        root->_audioSourceButton = obj->AddComponent<engine::AudioSource>();
        for (size_t k = 0; k < 3; ++k) {
            root->_introK[k] = Clip("intro" + std::to_string(k), 0.5f);
            root->_taskK[k] = Clip("task" + std::to_string(k), 1.0f);
            root->_endK[k] = Clip("closing" + std::to_string(k), 0.6f);
        }
        root->_wrong = Clip("wrong", 0.4f);
        root->_click = Clip("click", 0.05f);
        activator = engine::SceneObject::Create("Activator")->AddComponent<ButtonsActivator>();
        root->_buttonsActivator = activator;
        for (int c = 3; c <= 9; ++c) {
            auto* group = Rect("Group" + std::to_string(c), canvas, {0, 200}, {1000, 300});
            activator->_imagesGroup[size_t(c - 3)] = group->GetSceneObject();
            for (int i = 0; i < c; ++i) {
                auto* slot = Rect("Slot", group, {float(-400 + 100 * i), 0}, {90, 90})->GetSceneObject();
                auto* image = slot->AddComponent<engine::Image>();
                image->SetRaycastTarget(false);
                slot->SetActive(false);
                activator->_imagesListGroup[size_t(c - 3)].push_back(image);
            }
            group->GetSceneObject()->SetActive(false);
        }
        left = MakeButton("Left", {-300, -250});
        right = MakeButton("Right", {300, -250});
        for (auto* b : {left, right}) b->CheckImage = nullptr;
        activator->_leftButton = root->_leftButton = left->GetSceneObject()->GetComponent<engine::Button>();
        activator->_rightButton = root->_rightButton = right->GetSceneObject()->GetComponent<engine::Button>();
        for (size_t k = 0; k < 3; ++k) {
            for (int i = 0; i < counts[k]; ++i) activator->_imagesIteration[k].push_back(Picture("p" + std::to_string(k) + std::to_string(i)));
            auto l = std::make_shared<ObjectFromGameConfig>(), r = std::make_shared<ObjectFromGameConfig>();
            l->ObjectGame().SpriteObject = Picture("left" + std::to_string(k));
            r->ObjectGame().SpriteObject = Picture("right" + std::to_string(k));
            l->ObjectGame().IsRightButton = leftRight[k];
            r->ObjectGame().IsRightButton = !leftRight[k];
            activator->_buttonLeftIteration[k] = l;
            activator->_buttonRightIteration[k] = r;
        }
        obj->SetActive(true);
    }
    BtnScript* RightOne() const { return left->IsRight ? left : right->IsRight ? right : nullptr; }
    BtnScript* WrongOne() const { return left->IsRight ? right : left; }
    // Until the answers take taps.
    void UntilAnswers()
    {
        Step();
        ASSERT_TRUE(StepUntil([&] { return RightOne() && !root->IsPause(); }, 900));
        Seconds(0.6f);
    }
    int ShownGroups() const
    {
        int n = 0;
        for (auto& g : activator->_imagesGroup) n += g->ActiveSelf();
        return n;
    }

    Root* root = nullptr;
    ButtonsActivator* activator = nullptr;
    BtnScript* left = nullptr;
    BtnScript* right = nullptr;
};

// Three iterations with their own tables (3, 5, 9 pictures in their own layouts); the right
// answer as the scene marks it; one finish after the final voice.
TEST_F(TableGameTest, ThreeIterations)
{
    MakeGame();
    const int counts[] = {3, 5, 9};
    const bool leftRight[] = {true, false, true};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        UntilAnswers();
        EXPECT_EQ(ShownGroups(), 1);
        EXPECT_TRUE(activator->_imagesGroup[size_t(counts[k] - 3)]->ActiveSelf());
        EXPECT_EQ(RightOne(), leftRight[k] ? left : right);
        int shown = 0;
        for (auto& slot : activator->_imagesListGroup[size_t(counts[k] - 3)]) shown += slot->GetSceneObject()->ActiveSelf();
        EXPECT_EQ(shown, counts[k]);
        EXPECT_EQ(activator->_imagesListGroup[size_t(counts[k] - 3)][0]->GetSprite()->Name(), "p" + std::to_string(k) + "0");
        auto* answer = RightOne();
        Tap(answer);
        EXPECT_FALSE(answer->IsRight) << "its right mark is cleared";
        EXPECT_TRUE(root->IsPause());
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 900));
    Seconds(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(ui->Listening());
}

// Taps before the first task has ended are ignored; a wrong tap clicks and sounds, a second one
// during the wrong sound is ignored; the right tap still counts.
TEST_F(TableGameTest, WrongAndEarlyTaps)
{
    MakeGame();
    Seconds(1.2f);
    EXPECT_EQ(RightOne(), nullptr) << "nothing is shown during the voices";
    UntilAnswers();
    Tap(WrongOne());
    EXPECT_TRUE(root->IsWrongPlay());
    EXPECT_TRUE(root->_audioSourceButton->IsPlaying());
    Seconds(0.2f);
    Tap(WrongOne());
    EXPECT_TRUE(root->IsWrongPlay());
    Tap(RightOne());
    EXPECT_EQ(root->CurrentIteration(), 1);
    EXPECT_TRUE(root->IsPause());
}

// The opening's events: megaphone at S, hidden at I1 + T1, the repetition shown at S + I1 + T1.
TEST_F(TableGameTest, OpeningEvents)
{
    MakeGame();
    Step();
    FreshEvents();
    Seconds(0.55f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone"));
    Seconds(1.0f); // 1.55 s
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone"));
    Seconds(0.5f); // 2.05 s
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showRepeat"));
}

// The repetition replays the current task unless a voice plays; the hint taps on the right button.
TEST_F(TableGameTest, RepetitionAndHint)
{
    MakeGame();
    UntilAnswers();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 1.0f + 8.0f);
    engine::Vector3 at;
    ASSERT_TRUE(root->GetActualTargetPosition(at));
    EXPECT_EQ(at, left->GetTransform()->Position());
    Seconds(9.2f);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
}

// A table of a count outside 3 to 9 is said and shows no layout.
TEST_F(TableGameTest, CountOutsideTheLayouts)
{
    MakeGame({2, 5, 9});
    UntilAnswers();
    EXPECT_TRUE(log->Contains("Not right count of table"));
    EXPECT_EQ(ShownGroups(), 0);
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_0a3c4bbd::test
