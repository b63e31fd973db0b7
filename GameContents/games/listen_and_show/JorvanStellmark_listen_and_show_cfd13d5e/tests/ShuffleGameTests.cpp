// The shuffled-pictures game on a scene made in code: as many iterations as pictures asked in
// order, the set in use shown and the other hidden, the shuffle's steps moving the pictures to
// each other's places under the pause, a right tap hiding a hint on the way, the wrong lock,
// and the end at the last right tap; a count other than 3 or 4 marks nothing and never finishes.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cfd13d5e/Register.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cfd13d5e/ShuffleGame.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "engine/core/Random.h"

#include <set>

namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e::test {
namespace {

class ShuffleTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // `count` pictures; intro 1 s, tasks 1 s, praise 0.5 s; shuffle of 4 steps of 0.5 s.
    void MakeGame(int count)
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_objectCounts = count;
        root->_wrong = Clip("wrong", 0.3f);
        for (size_t k = 0; k < 4; ++k) root->_task[k] = Clip("task" + std::to_string(k), 1.0f);
        for (size_t k = 0; k < 3; ++k) root->_emotion[k] = Clip("praise" + std::to_string(k), 0.5f);
        for (int n : {3, 4}) {
            for (int i = 0; i < n; ++i) {
                auto* rt = Rect("Pic" + std::to_string(n) + "_" + std::to_string(i), canvas, {float(-450 + 300 * i), 0}, {200, 200});
                auto* o = rt->GetSceneObject();
                o->AddComponent<engine::Image>();
                auto* button = o->AddComponent<engine::Button>();
                auto* script = o->AddComponent<BtnScript>();
                script->TopAppearance = i % 2 == 0;
                HookClick(button, script);
                o->SetActive(false);
                (n == 3 ? root->_buttons_For_3_Btns : root->_buttons_For_4_Btns).push_back(button);
            }
        }
        for (int i = 0; i < 4; ++i) root->_imagesForObjects.push_back(Picture("picture" + std::to_string(i)));
        obj->SetActive(true);
    }
    BtnScript* Script(int i) const { return root->InUse()[size_t(i)]->GetSceneObject()->GetComponent<BtnScript>(); }
    void UntilChoosing(int k)
    {
        Step();
        ASSERT_TRUE(StepUntil([&] { return root->CurrentIteration() == k && !root->IsPause(); }, 900));
        Seconds(0.3f);
    }

    Root* root = nullptr;
};

// Iteration k asks picture k of the set in use; the other set stays hidden; after each right
// tap but the last the pictures change places; the last right tap ends it.
TEST_F(ShuffleTest, IterationsInOrderAndShuffles)
{
    for (int count : {3, 4}) {
        SCOPED_TRACE(count);
        engine::Random::InitState(uint32_t(count));
        MakeGame(count);
        const auto& other = count == 3 ? root->_buttons_For_4_Btns : root->_buttons_For_3_Btns;
        for (int k = 1; k <= count; ++k) {
            UntilChoosing(k);
            for (auto& b : other) EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
            EXPECT_TRUE(Script(k - 1)->isRight);
            EXPECT_EQ(root->InUse()[size_t(k - 1)]->GetSceneObject()->GetComponent<engine::Image>()->GetSprite()->Name(),
                      "picture" + std::to_string(k - 1));
            std::set<float> before;
            for (auto& b : root->InUse()) before.insert(b->GetTransform()->Position().x);
            std::vector<float> xs;
            for (auto& b : root->InUse()) xs.push_back(b->GetTransform()->Position().x);
            Tap(Script(k - 1));
            if (k == count) break;
            EXPECT_TRUE(root->IsPause());
            Tap(Script(k % count)); // during the shuffle: nothing
            EXPECT_FALSE(root->IsWrongPlay());
            // Praise, four steps of 0.5 s, the last one settling; the steps may bring a picture back.
            bool moved = false;
            for (int frame = 0; frame < 186; ++frame) {
                Step();
                for (size_t i = 0; i < root->InUse().size(); ++i)
                    moved = moved || std::abs(root->InUse()[i]->GetTransform()->Position().x - xs[i]) > 1.0f;
            }
            std::set<float> after;
            for (auto& b : root->InUse()) after.insert(std::round(b->GetTransform()->Position().x));
            EXPECT_TRUE(moved) << "the shuffle moved the pictures";
            EXPECT_EQ(after.size(), before.size()) << "each stands on one of the places";
        }
        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
        Seconds(1.0f);
        EXPECT_EQ(hub->Count("finish"), 1);
        TearDown();
        SetUp();
    }
}

// A right tap while the hint shows hides the hand at once; wrong taps lock for 0.6 s and a
// picture found before counts as wrong.
TEST_F(ShuffleTest, HintAndWrongTaps)
{
    MakeGame(3);
    UntilChoosing(1);
    Tap(Script(2));
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.5f);
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.15f);
    EXPECT_FALSE(root->IsWrongPlay());
    root->GetCursorController()->SetTimeRemaining(0.0f);
    Step(2);
    ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    Tap(Script(0));
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    UntilChoosing(2);
    Tap(Script(0));
    EXPECT_TRUE(root->IsWrongPlay()) << "found before: wrong now";
}

// A count other than 3 or 4 is said twice at the first iteration; no picture comes in or is
// right, and no finish is reported for a game that was never played.
TEST_F(ShuffleTest, BadCount)
{
    MakeGame(5);
    Step();
    EXPECT_EQ(log->Count("The number of objects can be from 1 to 4"), 2);
    for (auto* set : {&root->_buttons_For_3_Btns, &root->_buttons_For_4_Btns})
        for (auto& b : *set) {
            EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
            EXPECT_FALSE(b->GetSceneObject()->GetComponent<BtnScript>()->isRight);
        }
    Seconds(10.0f);
    EXPECT_EQ(hub->Count("finish"), 0);
    EXPECT_EQ(log->Count("The number of objects can be from 1 to 4"), 2);
}

// With a short shuffle the next task comes before the shuffle's 2.5 s pause is over; when the
// last right tap falls within it, that pause's release frees taps during the end voice, and a
// further tap on the still-right picture does not end the game a second time.
TEST_F(ShuffleTest, TheEndComesOnceEvenWhenTheShufflesPauseReleaseFreesTapsDuringIt)
{
    MakeGame(3);
    root->_countOfMixOperation = 2; // next task after 0.5 + 2 x 0.5 = 1.5 s
    UntilChoosing(1);
    Tap(Script(0));
    UntilChoosing(2);
    Tap(Script(1));
    ASSERT_TRUE(StepUntil([&] { return root->CurrentIteration() == 3 && !root->IsPause(); }, 200));
    Seconds(0.2f); // within the shuffle's 2.5 s, which began 0.5 s after the second tap
    Tap(Script(2));
    EXPECT_TRUE(root->IsPause());
    Seconds(1.5f); // the shuffle's release has come
    EXPECT_FALSE(root->IsPause());
    Tap(Script(2));
    Tap(Script(2));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    Seconds(3.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e::test
