// The letter cards introduction in the frame loop: the game's own lines and the task line while
// the cards flip in, a choice that slides the others away and opens the big card 1.6 s after the
// tap, the big card's chain, grey chosen letters in every later round, the idle hand on the first
// card not yet chosen, and the goodbye with one finish.
#include "GameContents/games/introduction/LantorixManagement_introduction_1ba16a4c/LetterCards.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_1ba16a4c/Register.h"

#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace GameContents::LantorixManagement_introduction_1ba16a4c {
namespace {

using LantorixKit::test::TestClip;

constexpr int kCards = 3;

class LetterCardsTest : public PresentedLessonKit::test::LessonTest {
protected:
    LetterCardsTest() : LessonTest(Register) {}
    static SpritePtr Sprite() { return engine::Sprite::Create(engine::Texture2D::WhiteTexture(), {0, 0, 4, 4}); }
    // Two introduction lines of 0.5 s, task lines 1 s; every big-card line 0.5 s.
    void Build()
    {
        PresentedLessonKit::LettersTeacherElmnt* teacher = nullptr;
        master = SleepingMaster<PresentedLessonKit::LettersMasterScenario>(2.0f, teacher);

        auto* gameObj = Node("Game", {0, 0, 0});
        game = gameObj->AddComponent<StayedObject>();
        game->_audioSource = gameObj->AddComponent<engine::AudioSource>();
        game->_lettersMasterScenario = master;
        game->_graphicRaycaster = raycaster;
        game->introAudios = {TestClip("hello0", 0.5f), TestClip("hello1", 0.5f)};
        game->_movableObject = Node("Holder", {0, 0, 0}, gameObj->GetTransform());
        game->down = Node("Down", {0, -900, 0})->GetTransform();

        auto* bigObj = Node("BigCard", {0, 0, 0});
        bigObj->GetTransform()->SetLocalScale({0, 0, 0});
        big = bigObj->AddComponent<BigCardElmnt>();
        big->_audioSource = bigObj->AddComponent<engine::AudioSource>();
        big->pic = bigObj->AddComponent<engine::Image>();
        big->_stayedObject = game;
        big->showSound = TestClip("show", 0.1f);
        game->_bigCardElmnt = big;

        auto* hintObj = Node("Hint", {0, 0, 0});
        hint = hintObj->AddComponent<HintController>();
        auto* handObj = Node("HandTemplate", {0, 0, 0});
        auto* hand = handObj->AddComponent<CountingKit::HintDrag>();
        hand->rigVisual = Node("HandRig", {0, 0, 0}, handObj->GetTransform())->AddComponent<engine::SkeletonGraphic>();
        hand->rigVisual->SetSkeletonDataAsset(engine::SkeletonData::FromJson(LantorixKit::test::kHandSkeleton, "hand"));
        hand->rigVisual->Initialize();
        hand->tapAnimation = "tap";
        hand->releaseAnimation = "release";
        handObj->SetActive(false);
        hint->hintBlueprints = handObj;
        game->hintController = hint;

        for (int i = 0; i < kCards; ++i) {
            const auto n = std::to_string(i);
            auto* cardObj = Node("Letter" + n, {float(-400 + 400 * i), 0, 0}, gameObj->GetTransform());
            cardObj->SetActive(false);
            auto* card = cardObj->AddComponent<LettersCardElmnt>();
            card->pic = cardObj->AddComponent<engine::Image>();
            card->frontSide = Sprite();
            card->backSide = Sprite();
            card->_audioSource = cardObj->AddComponent<engine::AudioSource>();
            card->canvasGroup = cardObj->AddComponent<engine::CanvasGroup>();
            card->btn = cardObj->AddComponent<engine::Button>();
            card->id = i;
            card->_stayedObject = game;
            game->_lettersCardElmnt.emplace_back(card);
            game->tasksAudio.push_back(TestClip("task" + n, 1.0f));
            big->lettersArray.push_back(Sprite());
            big->wordsArray.push_back(Sprite());
            big->lettersAudioArray.push_back(TestClip("letter" + n, 0.5f));
            big->soundsLikeAudioArray.push_back(TestClip("sound" + n, 0.5f));
            big->wordsAudioArray.push_back(TestClip("word" + n, 0.5f));
            big->wordsContinueAudioArray.push_back(TestClip("more" + n, 0.5f));
        }
        master->game = game;
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(master); }
    LettersCardElmnt* Card(int i) { return game->_lettersCardElmnt[size_t(i)].Get(); }
    // The hands the controller has made, alive now.
    int Hands() { return int(hint->GetTransform()->ChildCount()); }

    PresentedLessonKit::LettersMasterScenario* master = nullptr;
    StayedObject* game = nullptr;
    BigCardElmnt* big = nullptr;
    HintController* hint = nullptr;
};

TEST_F(LetterCardsTest, ThreeChoicesEachOpeningTheBigCardThenTheGoodbyeAndOneFinish)
{
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return Card(0)->GetSceneObject()->ActiveSelf(); }, Frames(8)));
    Step(Frames(0.5f));
    EXPECT_TRUE(Card(2)->GetSceneObject()->ActiveSelf()) << "the cards flip in 0.2 s apart";
    UntilChoosable();
    EXPECT_GT(hub->Count("showRepeat"), 0);

    const int order[] = {1, 2, 0};
    for (int round = 0; round < kCards; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 0) UntilChoosable();
        Step(Frames(0.5f)); // the flips are over
        auto* chosen = Card(order[round]);
        chosen->PressLetter();
        EXPECT_TRUE(chosen->IsClicked());
        EXPECT_FALSE(chosen->btn->Interactable());
        EXPECT_FALSE(raycaster->Enabled());
        const float tapped = Now();
        ASSERT_TRUE(StepUntil([&] { return big->GetTransform()->LocalScale().x > 0; }, Frames(3)));
        EXPECT_NEAR(Now() - tapped, 1.6f, 0.05f) << "1 s of sliding, then 0.2 s each of growing, shrinking and fading";
        EXPECT_EQ(game->iteration, round + 1);
        EXPECT_EQ(chosen->pic->Color(), (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "grey from now on";
        EXPECT_NEAR(chosen->GetTransform()->LocalScale().x, 0.7f, 1e-3f);
        EXPECT_EQ(chosen->GetTransform()->Parent(), game->GetTransform()) << "every card back under the game";
        for (int i = 0; i < kCards; ++i) EXPECT_FALSE(Card(i)->GetSceneObject()->ActiveSelf());
    }
    // The last big card: four 0.5 s lines and a 1 s flip after its 0.5 s growth, then 0.5 s away.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(10)));
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_NEAR(Card(0)->GetTransform()->LocalScale().x, 0.7f, 1e-3f);
}

// 8 s after the task line the hand taps in place on the first card not yet chosen; with every
// card chosen the count runs out without a hand.
TEST_F(LetterCardsTest, TheHandTapsOnTheFirstCardNotYetChosen)
{
    Build();
    Begin();
    UntilChoosable();
    Card(0)->isClicked = true;
    Step(Frames(7.8f));
    EXPECT_EQ(Hands(), 0);
    Step(Frames(0.4f));
    ASSERT_EQ(Hands(), 1);
    auto* hand = hint->GetTransform()->GetChild(0);
    EXPECT_NEAR(hand->Position().x, Card(1)->GetTransform()->Position().x, 1.0f);
    Step(Frames(1.0f));
    EXPECT_NEAR(hand->Position().x, Card(1)->GetTransform()->Position().x, 1.0f) << "from = to: it taps in place";

    for (int i = 0; i < kCards; ++i) Card(i)->isClicked = true;
    Step(Frames(20));
    EXPECT_EQ(Hands(), 0) << "no card left: no hand";
    EXPECT_FALSE(hint->timerIsRunning);
}

// A press in silence replays the round's task line; one while it plays does nothing.
TEST_F(LetterCardsTest, TheRepeatPressReplaysTheRoundsTaskLineInSilenceOnly)
{
    Build();
    Begin();
    UntilChoosable();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    ASSERT_TRUE(game->_audioSource->IsPlaying());
    EXPECT_EQ(game->_audioSource->PlayingOneShots().back(), game->tasksAudio[0]);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(game->_audioSource->PlayingOneShots().size(), 1u);
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_1ba16a4c
