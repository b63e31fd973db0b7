// The fruit introduction in the frame loop: the fruits appear by their tint (or by growing), the
// hand waits for them all, a tap stops every hand, the teacher names the fruit on its card, and
// the next hand counts from 1 s before the next task line ends; after the last round the hands
// go and the goodbye ends the lesson once.
#include "GameContents/games/introduction/LantorixManagement_introduction_4b6b0dc7/FruitLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_4b6b0dc7/Register.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace GameContents::LantorixManagement_introduction_4b6b0dc7 {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

constexpr int kItems = 3;
const engine::Color kShown{1, 1, 1, 1};
const engine::Color kPresented{0.4f, 0.4f, 0.4f, 1};

class FruitTest : public PresentedLessonKit::test::LessonTest {
protected:
    FruitTest() : LessonTest(Register) {}
    // No introduction lines; task lines 1 s, names 1 s; item `bare` has no picture of its own.
    void Build(int bare = -1)
    {
        master = SleepingMaster<PresentedLessonKit::FruitMasterScenario>(2.0f, teacher);

        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->AddComponent<engine::AudioSource>();
        game = gameObj->AddComponent<FruitIntroductionGameScenario>();
        game->_frouitTeacherElmnt = teacher;
        game->_fruitMasterScenario = master;
        game->teacherTalkAnimationName = "present";
        game->_graphicRaycaster = raycaster;
        game->colors = {kShown, kPresented};
        auto* cardObj = Node("Card", {0, -800, 0});
        card = cardObj->AddComponent<FruitCardElmnt>();
        card->pic = Node("Pic", {0, 0, 0}, cardObj->GetTransform())->AddComponent<engine::Image>();
        game->_fruitCardElmnt = card;
        game->upPos = Node("Up", {0, 0, 0})->GetTransform();
        game->downPos = Node("Down", {0, -800, 0})->GetTransform();
        for (int i = 0; i < kItems; ++i) {
            const auto n = std::to_string(i);
            auto* itemObj = Node("Fruit" + n, {float(300 * i), 0, 0});
            auto* item = itemObj->AddComponent<SelectableFruitElmnt>();
            item->id = i;
            item->_fruitIntroductionGameScenario = game;
            itemObj->AddComponent<engine::Button>();
            item->canvasGroup = itemObj->AddComponent<engine::CanvasGroup>();
            item->canvasGroup->SetAlpha(0);
            if (i == bare) {
                itemObj->GetTransform()->SetLocalScale({0, 0, 0});
            } else {
                item->RigVisual = PlainRig("FruitRig" + n, itemObj->GetTransform(), Animations({{"idle", 1}}));
                item->RigVisual->SetColor({1, 1, 1, 0});
            }
            item->HelperPointer = Hand<LantorixKit::HelperPointer>(itemObj->GetTransform());
            game->_selectableFruitElmnt.emplace_back(item);
            game->tasksAudio.push_back(TestClip("task" + n, 1.0f));
            game->fruitsAudio.push_back(TestClip("name" + n, 1.0f));
        }
        master->game = game;
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(master); }
    SelectableFruitElmnt* Item(int i) { return game->_selectableFruitElmnt[size_t(i)].Get(); }
    bool Counting(int i) { return Item(i)->HelperPointer->playHelp; }

    PresentedLessonKit::FruitMasterScenario* master = nullptr;
    PresentedLessonKit::FrouitTeacherElmnt* teacher = nullptr;
    FruitIntroductionGameScenario* game = nullptr;
    FruitCardElmnt* card = nullptr;
};

TEST_F(FruitTest, RoundsInAnyOrderHandsBetweenThemAndOneFinish)
{
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return game->_audioSource && game->_audioSource->IsPlaying(); }, Frames(6)));
    EXPECT_FALSE(Counting(0));
    // The fruits appear 0.2 s apart over 0.5 s each; the hand starts once the last has begun.
    ASSERT_TRUE(StepUntil([&] { return Counting(0); }, Frames(1)));
    EXPECT_FALSE(Counting(1));
    Step(Frames(0.6f));
    EXPECT_EQ(Item(2)->RigVisual->Color(), kShown);
    EXPECT_EQ(Item(2)->canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(Item(2)->_button.Get(), Item(2)->GetSceneObject()->GetComponent<engine::Button>());
    UntilChoosable();

    const int order[] = {2, 0, 1};
    for (int round = 0; round < kItems; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 0) UntilChoosable();
        EXPECT_EQ(game->lastAudio, game->tasksAudio[size_t(round)]);
        auto* chosen = Item(order[round]);
        chosen->Play();
        EXPECT_FALSE(chosen->_button->Interactable());
        for (int i = 0; i < kItems; ++i) EXPECT_FALSE(Counting(i)) << "every hand stops at a choice";
        EXPECT_FALSE(chosen->isDone) << "done once its tint is over";
        Step(Frames(0.6f));
        EXPECT_TRUE(chosen->isDone);
        EXPECT_EQ(chosen->RigVisual->Color(), kPresented);
        EXPECT_TRUE(chosen->GetSceneObject()->ActiveSelf()) << "a presented fruit stays";
        if (round + 1 < kItems) {
            // 1 s in, the 1 s name, then the next task line begins after 1 s and lasts 1 s: the
            // next hand counts from 1 s before it ends.
            Step(Frames(1.4f + 1.0f - 0.1f));
            for (int i = 0; i < kItems; ++i) EXPECT_FALSE(Counting(i));
            Step(Frames(0.2f));
            for (int i = 0; i < kItems; ++i)
                if (!Item(i)->isDone) {
                    EXPECT_TRUE(Counting(i)) << "the first fruit not yet presented";
                    break;
                }
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(10)));
    for (int i = 0; i < kItems; ++i) EXPECT_FALSE(Item(i)->HelperPointer->GetSceneObject()->ActiveSelf()) << "hands gone";
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A fruit without a picture of its own appears by growing and shrinks to nothing once presented;
// short lists of names and colours are logged, and the lesson still reaches its one finish.
TEST_F(FruitTest, ABareFruitGrowsAndShrinksAndShortListsAreLogged)
{
    engine::LogCapture log;
    Build(1);
    game->fruitsAudio.resize(1);
    game->colors.resize(1);
    Begin();
    UntilChoosable();
    EXPECT_NEAR(Item(1)->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(log.Contains("FruitIntroductionGameScenario: 1 name lines for 3 items"));
    Item(1)->Play();
    Step(Frames(0.6f));
    EXPECT_NEAR(Item(1)->GetTransform()->LocalScale().x, 0.0f, 1e-3f);
    EXPECT_TRUE(Item(1)->isDone);
    UntilChoosable();
    Item(0)->Play();
    Step(Frames(0.6f));
    EXPECT_TRUE(Item(0)->isDone) << "no colour for presented: the fruit keeps its own, still done";
    EXPECT_TRUE(log.Contains("FruitIntroductionGameScenario: no colour 1"));
    UntilChoosable();
    Item(2)->Play();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(10)));
    EXPECT_TRUE(log.Contains("FruitIntroductionGameScenario: no name line 2"));
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_4b6b0dc7
