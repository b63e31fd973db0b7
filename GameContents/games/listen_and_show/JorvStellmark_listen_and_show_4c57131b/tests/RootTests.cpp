// The reference listen-and-show game on a scene made in code: every button asked for once in
// random order, the opening's pause window, wrong taps and their lock, taps on found pictures,
// the repetition, the hint at the task's length + 8 s and the end's one finish.
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_4c57131b/Register.h"
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_4c57131b/Root.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::JorvStellmark_listen_and_show_4c57131b::test {
namespace {

using namespace ListenAndShow;

class RootTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // `n` buttons in a row; intro 1 s, tasks 1.2 s, items 0.8 s.
    void MakeGame(int n, int entries = -1)
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        for (int i = 0; i < n; ++i) {
            auto* b = MakeButton("Btn" + std::to_string(i), {float(-600 + 300 * i), 0});
            buttons.push_back(b);
            root->_buttons.push_back(b->GetSceneObject()->GetComponent<engine::Button>());
        }
        for (int i = 0; i < (entries < 0 ? n : entries); ++i)
            root->_objectsConfigList.push_back(Entry("pic" + std::to_string(i), 1.2f, 0.8f));
        obj->SetActive(true);
    }
    BtnScript* RightButton() const
    {
        for (auto* b : buttons)
            if (b->IsRight) return b;
        return nullptr;
    }
    BtnScript* WrongFreeButton() const
    {
        for (auto* b : buttons)
            if (!b->IsRight && !b->IsUsed) return b;
        return nullptr;
    }
    // Past the opening's pause (I + 1 + S = 2.5 s); the first task plays from 2.0 s to 3.2 s.
    void PastOpening() { Seconds(2.6f); }

    Root* root = nullptr;
    std::vector<BtnScript*> buttons;
};

// N buttons give N iterations, each button the answer once; the set-up copied each entry's
// picture and voices; the end follows the N-th item voice with one finish.
TEST_F(RootTest, EveryButtonOnceThenTheEnd)
{
    for (int n : {1, 3, 5}) {
        SCOPED_TRACE(n);
        MakeGame(n);
        PastOpening();
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(buttons[size_t(i)]->ImageObject->GetSprite()->Name(), "pic" + std::to_string(i));
        std::set<BtnScript*> asked;
        for (int k = 1; k <= n; ++k) {
            auto* right = RightButton();
            ASSERT_NE(right, nullptr) << "iteration " << k;
            EXPECT_TRUE(asked.insert(right).second);
            EXPECT_EQ(root->CurrentIteration(), k);
            EXPECT_EQ(root->RightCurrentTaskSound(), right->AudioClipTaskBtn);
            Tap(right);
            EXPECT_FALSE(right->IsRight);
            EXPECT_TRUE(right->IsUsed);
            EXPECT_TRUE(right->CheckImage->ActiveSelf()) << "the check mark pops in";
            EXPECT_EQ(RightButton(), nullptr);
            Seconds(0.9f);
        }
        EXPECT_TRUE(root->IsPause());
        Seconds(1.0f + 0.5f + 0.1f);
        EXPECT_EQ(hub->Count("finish"), 1);
        Seconds(2.0f);
        EXPECT_EQ(hub->Count("finish"), 1);
        // A fresh scene for the next size.
        TearDown();
        SetUp();
        buttons.clear();
    }
}

// The buttons come in from S + 0.25 s on, one every 0.25 s, each from alpha 0.
TEST_F(RootTest, ButtonsComeInOneAfterAnother)
{
    MakeGame(3);
    Step();
    for (auto* b : buttons) b->ImageObject->SetColor({1, 1, 1, 1});
    Seconds(0.5f);
    auto alpha = [&](int i) { return buttons[size_t(i)]->ImageObject->Color().a; };
    Seconds(0.2f);
    EXPECT_LT(alpha(0), 0.5f);
    Seconds(0.5f); // 1.2 s: the first is past its 0.25 s fade-out and 0.1 s fade-in
    EXPECT_FLOAT_EQ(alpha(0), 1.0f);
    EXPECT_LT(alpha(2), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(alpha(2), 1.0f);
}

// Taps before I + 1 + S are ignored though the first task already plays.
TEST_F(RootTest, OpeningIgnoresTaps)
{
    MakeGame(3);
    Seconds(2.1f);
    ASSERT_NE(RightButton(), nullptr);
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    auto* right = RightButton();
    Tap(right);
    EXPECT_TRUE(right->IsRight);
    Tap(WrongFreeButton());
    EXPECT_FALSE(root->IsWrongPlay());
    Seconds(0.5f);
    Tap(right);
    EXPECT_FALSE(right->IsRight);
}

// Wrong taps: a second one while the wrong sound plays is ignored, a right one counts and the
// next iteration clears the lock; a found picture does nothing at any time.
TEST_F(RootTest, WrongTapsAndFoundPictures)
{
    MakeGame(3);
    PastOpening();
    auto* right = RightButton();
    auto* wrong = WrongFreeButton();
    Tap(wrong);
    EXPECT_TRUE(root->IsWrongPlay());
    Tap(right);
    EXPECT_TRUE(root->IsWrongPlay()) << "its release was cancelled";
    Seconds(0.9f);
    EXPECT_EQ(root->CurrentIteration(), 2);
    EXPECT_FALSE(root->IsWrongPlay()) << "the next iteration clears it";
    Tap(right);
    EXPECT_FALSE(root->IsWrongPlay()) << "a found picture is no wrong tap";
    EXPECT_FALSE(root->_audioSourceSceneObjects->IsPlaying() && root->IsWrongPlay());
}

// Repetition: nothing while a voice plays (task, item); otherwise the task again and the hint
// waits its length + 8 s.
TEST_F(RootTest, Repetition)
{
    MakeGame(2);
    PastOpening();
    GameEventManager::TriggerButtonRepetitionClick(); // the task plays still (2.0 .. 3.2 s)
    Seconds(0.7f);
    ASSERT_FALSE(root->_audioSourceDictor->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 1.2f + 8.0f);
    Seconds(1.3f);
    Tap(RightButton());
    GameEventManager::TriggerButtonRepetitionClick(); // the item voice plays: nothing
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 8.0f, 0.05f);
}

// The hint: 8 s after the task voice has ended the hand taps on the right button; with no taps
// the next follows the hand's length + 8 s.
TEST_F(RootTest, HintAfterTheTask)
{
    MakeGame(3);
    Seconds(2.0f); // task from 2.0 s to 3.2 s, its refresh puts the timer at 8 s then
    Seconds(1.2f + 7.8f);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    Seconds(0.3f);
    ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(cursor->GetTransform()->Position(), RightButton()->GetTransform()->Position());
    // A right tap puts it back to 8 s.
    Seconds(2.5f);
    Tap(RightButton());
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 8.0f, 0.05f);
}

// After the last right tap every tap and repetition is ignored.
TEST_F(RootTest, NothingAfterTheLastTap)
{
    MakeGame(1);
    PastOpening();
    Tap(RightButton() ? RightButton() : buttons[0]);
    EXPECT_TRUE(root->IsPause());
    Seconds(0.9f);
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    Tap(buttons[0]);
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Fewer entries than buttons: the set-up fills what exists and says so; the game still runs.
TEST_F(RootTest, ShortConfigList)
{
    MakeGame(3, 2);
    PastOpening();
    EXPECT_TRUE(log->Contains("2 picture entries for 3 buttons"));
    EXPECT_NE(RightButton(), nullptr);
}

// The game ends, not loops, when no button is left to ask for.
TEST_F(RootTest, NoButtonsEndsTheGame)
{
    MakeGame(0);
    Seconds(5.0f);
    EXPECT_TRUE(log->Contains("no button is left to ask for"));
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::JorvStellmark_listen_and_show_4c57131b::test
