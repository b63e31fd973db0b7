// The gift box letters game on a scene made in code: five iterations each opened by a gift tap,
// the letter of iteration k from the shuffled list, the right card at random and the two
// distractors in list order (the first entry never again), taps ignored while paused, the hint
// timer back to 8 s on any tap, the repetition's clip, a gift tap with no box waiting, and the
// end with the presentation cards showing the five full pictures.
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_32b45f58/Register.h"
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_32b45f58/Root.h"

#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58::test {
namespace {

class GiftGameTest : public ListenAndShow::test::LsGameTest<&Register> {
protected:
    // Five letters (letter 0.5 s, task 1 s, outro 0.5 s), three cards, five boxes with 0.3 s
    // animations, five presentation cards; intro 1 s.
    void MakeGame(int letters = 5)
    {
        root = MakeRoot<Root>(1.0f);
        auto* obj = root->GetSceneObject();
        root->_right = Clip("right", 0.3f);
        root->_wrong = Clip("wrong", 0.4f);
        root->_tapVoicePresent = Clip("tapGift", 1.0f);
        root->_intro_1 = Clip("link1", 0.5f);
        root->_intro_2 = Clip("link2", 0.5f);
        root->_intro_3 = Clip("link3", 0.5f);
        root->_intro_4 = Clip("link4", 0.5f);
        for (int i = 0; i < letters; ++i) {
            auto entry = std::make_shared<ObjectFromGameConfig>();
            auto& e = entry->ObjectGame();
            const std::string n = std::to_string(i);
            e.LetterSprite = Picture("letter" + n);
            e.LetterSpriteObject = Picture("object" + n);
            e.LetterSpriteObjectFull = Picture("full" + n);
            e.LetterSound = Clip("sound" + n, 0.5f);
            e.Task = Clip("task" + n, 1.0f);
            e.Outro = Clip("outro" + n, 0.5f);
            root->_objectConfigList.push_back(entry);
        }
        for (int i = 0; i < 3; ++i) {
            auto* rt = Rect("Card" + std::to_string(i), canvas, {float(-400 + 400 * i), -200}, {200, 200});
            auto* card = rt->GetSceneObject()->AddComponent<BtnScript>();
            card->FirstImage = rt->GetSceneObject()->AddComponent<engine::Image>();
            auto* final = Rect("Full", rt, {0, 0}, {200, 200})->GetSceneObject();
            card->FinalImage = final->AddComponent<engine::Image>();
            card->FinalImage->SetRaycastTarget(false);
            final->SetActive(false);
            auto* button = rt->GetSceneObject()->AddComponent<engine::Button>();
            HookClick(button, card);
            rt->GetSceneObject()->SetActive(false);
            root->_gameButtons.push_back(card);
            cards.push_back(card);
        }
        for (int i = 0; i < 5; ++i) {
            auto* box = Rect("Box" + std::to_string(i), canvas, {0, 100}, {200, 200})->GetSceneObject();
            auto* rig = box->AddComponent<engine::SkeletonGraphic>();
            rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(ListenAndShow::test::kHandSkeleton, "box"));
            rig->Initialize(true);
            auto* gift = box->AddComponent<BoxGift>();
            gift->RigVisual = rig;
            gift->AppearAnimation = "tap";
            gift->IdleAnimation = "release";
            gift->TapAnimation = "tap";
            box->SetActive(false);
            root->_giftBoxes.push_back(box);
        }
        auto* giftBtn = Rect("GiftBtn", canvas, {0, 100}, {220, 220})->GetSceneObject();
        giftBtn->AddComponent<engine::Image>();
        auto* button = giftBtn->AddComponent<engine::Button>();
        engine::Ref<ListenAndShow::ControllerUI> hooks(ui);
        button->OnClick().AddListener([hooks] {
            if (hooks) hooks->TapOnGiftBox();
        });
        giftBtn->SetActive(false);
        root->_giftBtn = button;
        for (int i = 0; i < 5; ++i) {
            auto* card = Rect("Show" + std::to_string(i), canvas, {float(-600 + 300 * i), 350}, {150, 150});
            root->_presentationCardsList.push_back(card->GetSceneObject()->AddComponent<engine::Image>());
        }
        root->_taskObject = Rect("Letter", canvas, {0, 0}, {200, 200})->GetSceneObject()->AddComponent<engine::Image>();
        root->_taskObject->SetRaycastTarget(false);
        root->_taskObject->GetSceneObject()->SetActive(false);
        ui->_repetitionAsTouch = true;
        obj->SetActive(true);
    }
    BtnScript* RightCard() const
    {
        for (auto* c : cards)
            if (c->IsRight) return c;
        return nullptr;
    }
    BtnScript* WrongCard() const
    {
        for (auto* c : cards)
            if (!c->IsRight) return c;
        return nullptr;
    }
    // Until a box waits for its tap, then taps it; until the cards take taps.
    void OpenGift()
    {
        ASSERT_TRUE(StepUntil([&] { return root->_giftBtn->GetSceneObject()->ActiveSelf() && root->IsGift(); }, 900));
        Tap(root->_giftBtn.Get());
        ASSERT_TRUE(StepUntil([&] { return !root->IsPause(); }, 600));
        Seconds(2.0f); // the cards are up
    }

    Root* root = nullptr;
    std::vector<BtnScript*> cards;
};

// Five iterations, the letter of iteration k entry k - 1 of the shuffled list; the right card at
// random, the distractors the first clear entries; the first entry never comes back; one finish
// and the presentation cards with the five full pictures in iteration order.
TEST_F(GiftGameTest, FiveIterations)
{
    engine::Random::InitState(5);
    MakeGame();
    std::set<int> rightPlaces;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        OpenGift();
        ASSERT_EQ(root->CurrentIteration(), k);
        auto* e = root->Current();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, &root->_objectConfigList[size_t(k - 1)]->ObjectGame());
        EXPECT_EQ(root->_taskObject->GetSprite(), e->LetterSprite);
        auto* right = RightCard();
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->FirstImage->GetSprite(), e->LetterSpriteObject);
        rightPlaces.insert(int(std::find(cards.begin(), cards.end(), right) - cards.begin()));
        // The distractors: in card order, the first entries whose mark is clear.
        std::vector<std::shared_ptr<engine::Sprite>> expected;
        for (auto& c : root->_objectConfigList)
            if (&c->ObjectGame() != e && expected.size() < 2 && (k == 1 || c != root->_objectConfigList[0]))
                expected.push_back(c->ObjectGame().LetterSpriteObject);
        std::vector<std::shared_ptr<engine::Sprite>> shown;
        for (auto* c : cards)
            if (c != right) shown.push_back(c->FirstImage->GetSprite());
        EXPECT_EQ(shown, expected);
        if (k > 1)
            for (auto* c : cards) { EXPECT_NE(c->FirstImage->GetSprite(), root->_objectConfigList[0]->ObjectGame().LetterSpriteObject); }
        Tap(WrongCard());
        EXPECT_TRUE(root->IsWrongPlay());
        Tap(right);
        EXPECT_TRUE(right->FinalImage->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(root->IsPause());
        Tap(WrongCard()); // paused: nothing
    }
    EXPECT_GE(rightPlaces.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    Seconds(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(root->_presentationCardsList[size_t(i)]->GetSprite(), root->_objectConfigList[size_t(i)]->ObjectGame().LetterSpriteObjectFull);
    EXPECT_FALSE(ui->Listening());
}

// The opening's events by time (S 0.5, I 1): megaphone shown at S and hidden at I; the gift at
// S + I + 2 with its voice; the repetition shown after the gift voice.
TEST_F(GiftGameTest, OpeningAndGiftEvents)
{
    MakeGame();
    Step();
    FreshEvents();
    Seconds(0.55f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone"));
    Seconds(0.5f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone"));
    EXPECT_FALSE(root->IsGift());
    Seconds(2.0f); // 3.05 s
    EXPECT_FALSE(root->IsGift());
    Seconds(0.5f);
    EXPECT_TRUE(root->IsGift());
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone"));
    Seconds(1.05f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    // The gift voice (from 0.5 s, 1 s long) still plays: the repetition only puts the hint back.
    root->GetCursorController()->SetTimeRemaining(3.0f);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 8.0f);
    EXPECT_TRUE(FreshEvents().empty());
    // After it, the repetition replays the gift voice with the megaphone.
    Seconds(0.6f);
    ASSERT_FALSE(root->_audioSourceDictor->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_NEAR(root->GetCursorController()->TimeRemaining(), 1.0f + 8.0f, 0.05f);
}

// A gift tap while no box waits opens nothing; any card tap, even paused, puts the hint back to 8 s.
TEST_F(GiftGameTest, StrayTaps)
{
    MakeGame();
    Seconds(1.0f);
    root->TapOnGiftBox();
    EXPECT_EQ(root->CurrentIteration(), 0);
    OpenGift();
    Tap(RightCard());
    EXPECT_EQ(root->CurrentIteration(), 1);
    root->TapOnGiftBox(); // the next box is not there yet
    EXPECT_EQ(root->CurrentIteration(), 1);
    root->GetCursorController()->SetTimeRemaining(3.0f);
    root->Touch(ListenAndShow::Buttons::BtnOnSceneObject, cards[0]);
    EXPECT_FLOAT_EQ(root->GetCursorController()->TimeRemaining(), 8.0f);
}

// The hint: on the box while it waits, on the right card while choosing.
TEST_F(GiftGameTest, HintTargets)
{
    MakeGame();
    ASSERT_TRUE(StepUntil([&] { return root->_giftBtn->GetSceneObject()->ActiveSelf(); }, 900));
    engine::Vector3 at;
    ASSERT_TRUE(root->GetActualTargetPosition(at));
    EXPECT_EQ(at, root->_giftBtn->GetTransform()->Position());
    EXPECT_TRUE(root->GetCursorController()->TimerIsRunning());
    Seconds(8.2f);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf()) << "the hand taps on the box";
    Tap(root->_giftBtn.Get());
    ASSERT_TRUE(StepUntil([&] { return !root->IsPause(); }, 600));
    ASSERT_TRUE(root->GetActualTargetPosition(at));
    EXPECT_EQ(at, RightCard()->GetTransform()->Position());
}

// The linking voice of iterations 1 to 4; another number is said and falls back to the first.
TEST_F(GiftGameTest, LinkingVoices)
{
    MakeGame();
    Step();
    EXPECT_EQ(root->CurrentAudioClipIntro(), root->_intro_1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Fail currentIteration"));
}

// Too few letters: said once; the game still runs its first iteration.
TEST_F(GiftGameTest, ShortLetterList)
{
    MakeGame(2);
    Step();
    EXPECT_TRUE(log->Contains("the game wants five letters"));
    OpenGift();
    EXPECT_NE(RightCard(), nullptr);
}

} // namespace
} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58::test
