// The find-all-matches game on a scene made in code: three iterations with the set their count
// picks, every right button to find (a second tap on a vanishing one counts once), wrong taps
// wobbling under a 0.6 s lock, the intro's and the 0.5 s after-find pauses, letters in colours
// from the table without repeats, the scene change's backgrounds and one finish.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cb0131a2/MatchGame.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cb0131a2/Register.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2::test {
namespace {

class MatchGameTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // Counts 3, 4, 3; iteration k's right buttons `rights[k]`; its answers letters when `letters`.
    // Intro 1 s, tasks 1 s, praise 0.5 s, end 1 s, scene change 1 s.
    void MakeGame(std::array<int, 3> counts = {3, 4, 3}, bool letters = false)
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_wrong = Clip("wrong", 0.3f);
        root->_changeScreenDelay = 1.0f;
        root->_objectCountsIteration = counts;
        for (size_t k = 0; k < 3; ++k) root->_task[k] = Clip("task" + std::to_string(k), 1.0f);
        root->_emotion = {Clip("praise0", 0.5f), Clip("praise1", 0.5f)};
        for (int k = 0; k < 3; ++k) {
            root->_background[size_t(k)] = Rect("Background" + std::to_string(k), canvas, {0, 0}, {1600, 1000})->GetSceneObject();
            root->_background[size_t(k)]->AddComponent<engine::Image>()->SetRaycastTarget(false);
        }
        for (int n : {3, 4}) {
            for (int i = 0; i < n; ++i) {
                auto* rt = Rect("Btn" + std::to_string(n) + "_" + std::to_string(i), canvas, {float(-450 + 300 * i), 0}, {200, 200});
                auto* o = rt->GetSceneObject();
                o->AddComponent<engine::Image>();
                auto* button = o->AddComponent<engine::Button>();
                auto* script = o->AddComponent<BtnScript>();
                for (const char* child : {"Outline", "LetterOrNumber"}) {
                    auto* c = Rect(child, rt, {0, 0}, {180, 180})->GetSceneObject();
                    c->AddComponent<engine::Image>()->SetRaycastTarget(false);
                    c->SetActive(false);
                }
                HookClick(button, script);
                o->SetActive(false);
                (n == 3 ? root->_buttons_For_3_Btns : root->_buttons_For_4_Btns).push_back(button);
            }
        }
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < 4; ++i) {
                auto e = std::make_shared<ObjectFromGameConfig>();
                e->ObjectGame().SpriteObject = Picture("pic" + std::to_string(k) + std::to_string(i));
                e->ObjectGame().SpriteLetterOrNumber = Picture("letter" + std::to_string(i));
                e->ObjectGame().SpriteOutline = Picture("outline" + std::to_string(i));
                e->ObjectGame().IsNumberOrLetter = letters;
                e->ObjectGame().IsCorrectObject = i == 0 || (k == 1 && i == 2);
                root->_objectsIteration[size_t(k)].push_back(e);
            }
        }
        auto* cover = Rect("Cover", canvas, {0, 0}, {1600, 1000})->GetSceneObject();
        cover->AddComponent<engine::Image>()->SetRaycastTarget(false);
        cover->SetActive(false);
        root->changeSceneImage = cover;
        obj->SetActive(true);
    }
    std::vector<BtnScript*> Rights() const
    {
        std::vector<BtnScript*> out;
        for (auto& b : root->InUse())
            if (auto* s = b->GetSceneObject()->GetComponent<BtnScript>(); s->isRight) out.push_back(s);
        return out;
    }
    BtnScript* AWrong() const
    {
        for (auto& b : root->InUse())
            if (auto* s = b->GetSceneObject()->GetComponent<BtnScript>(); !s->isRight) return s;
        return nullptr;
    }
    // Until the iteration's buttons take taps.
    void UntilChoosing(int k)
    {
        Step();
        ASSERT_TRUE(StepUntil([&] { return root->CurrentIteration() == k && !root->IsPause(); }, 900));
        Seconds(0.5f);
    }

    Root* root = nullptr;
};

// Three iterations, each with the set its count picks (the other hidden); every right one found
// ends it; the backgrounds change in the dark; one finish.
TEST_F(MatchGameTest, ThreeScenes)
{
    MakeGame();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        UntilChoosing(k);
        EXPECT_EQ(root->IsActive_4_ButtonsOnScreen(), k == 2);
        const auto& other = k == 2 ? root->_buttons_For_3_Btns : root->_buttons_For_4_Btns;
        for (auto& b : other) EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(root->_background[size_t(k - 1)]->ActiveSelf());
        auto rights = Rights();
        ASSERT_EQ(rights.size(), k == 2 ? 2u : 1u);
        for (auto* r : rights) {
            Tap(r);
            EXPECT_TRUE(r->isClicked);
            if (r != rights.back()) {
                EXPECT_EQ(root->CurrentIteration(), k) << "one right is left";
                Seconds(0.5f);
            }
        }
        EXPECT_TRUE(root->IsPause()) << "0.5 s after the last find";
        if (k < 3) {
            Seconds(0.5f + 0.5f);
            EXPECT_TRUE(root->changeSceneImage->ActiveSelf()) << "the screen goes dark";
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    Seconds(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A second tap on a vanishing right button counts once; a wrong tap wobbles under a 0.6 s lock;
// taps during the intro are ignored.
TEST_F(MatchGameTest, TapsAndLocks)
{
    MakeGame({4, 4, 4});
    Seconds(0.5f);
    ASSERT_TRUE(root->IsPause());
    auto rights = Rights();
    Tap(rights[0]);
    EXPECT_FALSE(rights[0]->isClicked) << "ignored during the intro";
    UntilChoosing(1);
    auto* wrong = AWrong();
    Tap(wrong);
    EXPECT_TRUE(root->IsWrongPlay());
    EXPECT_TRUE(root->_audioSourceSceneObjects->IsPlaying());
    Seconds(0.4f);
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.3f);
    EXPECT_FALSE(root->IsWrongPlay());
    Tap(rights[0]);
    Tap(rights[0]);
    EXPECT_EQ(root->CurrentIteration(), 1);
    EXPECT_TRUE(root->IsPause()) << "the iteration's only right one is found";
}

// Letters take colours from the table, a different pair each until one is left; pictures none.
TEST_F(MatchGameTest, LetterColours)
{
    engine::Random::InitState(3);
    MakeGame({4, 4, 4}, true);
    UntilChoosing(1);
    std::set<std::tuple<float, float, float>> seen;
    for (auto& b : root->InUse()) {
        auto* letter = b->GetSceneObject()->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<engine::Image>();
        EXPECT_TRUE(letter->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(b->GetSceneObject()->GetComponent<engine::Image>()->Enabled());
        seen.insert({letter->Color().r, letter->Color().g, letter->Color().b});
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(root->ColorTable().Count(), 6u);
    Colors table;
    for (int i = 0; i < 12; ++i) table.GetColor();
    EXPECT_EQ(table.Count(), 1u) << "the last pair stays";
}

// The repetition replays the task unless a voice plays and raises nothing on the hub.
TEST_F(MatchGameTest, Repetition)
{
    MakeGame();
    UntilChoosing(1);
    Seconds(1.2f);
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 1.0f + 8.0f);
    EXPECT_TRUE(FreshEvents().empty());
}

// A count other than 3 or 4 is said and sets no buttons up.
TEST_F(MatchGameTest, WrongCount)
{
    MakeGame({5, 3, 3});
    Step();
    EXPECT_TRUE(log->Contains("There must be 3 or 4 items!"));
    for (auto& b : root->_buttons_For_3_Btns) EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2::test
