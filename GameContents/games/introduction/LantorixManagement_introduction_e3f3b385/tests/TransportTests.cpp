// The transport introduction in the frame loop: the vehicles appear, the hand counts from each
// task line's end, a tap bounces the vehicle while further taps are ignored, the teacher names it
// while it plays its animation and fades out; the goodbye ends idling with one finish.
#include "GameContents/games/introduction/LantorixManagement_introduction_e3f3b385/Register.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_e3f3b385/TransportLesson.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace GameContents::LantorixManagement_introduction_e3f3b385 {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

constexpr int kItems = 3;

class TransportTest : public PresentedLessonKit::test::LessonTest {
protected:
    TransportTest() : LessonTest(Register) {}
    // No introduction lines; task lines 1 s, names 1 s, second lines 0.5 s; each vehicle's own
    // animation lasts 0.8 s.
    void Build()
    {
        master = SleepingMaster<PresentedLessonKit::TransportMasterScenario>(5.0f, teacher);

        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->AddComponent<engine::AudioSource>();
        game = gameObj->AddComponent<TransportIntroductionGameScenario>();
        game->farmTransportElmnt = teacher;
        game->transportMasterScenario = master;
        game->teacherTalkAnimationName = "present";
        game->_graphicRaycaster = raycaster;
        for (int i = 0; i < kItems; ++i) {
            const auto n = std::to_string(i);
            auto* itemObj = Node("Vehicle" + n, {float(300 * i), 0, 0});
            auto* item = itemObj->AddComponent<SelectableTransportElmnt>();
            item->id = i;
            item->transportIntroductionGameScenario = game;
            item->_button = itemObj->AddComponent<engine::Button>();
            item->rigVisual = PlainRig("VehicleRig" + n, itemObj->GetTransform(), Animations({{"go" + n, 0.8f}}));
            item->rigVisual->SetColor({1, 1, 1, 0});
            item->Intro9Helper = Hand<LantorixKit::Intro9Helper>(itemObj->GetTransform());
            game->_selectableFruitElmnt.emplace_back(item);
            game->tasksAudio.push_back(TestClip("task" + n, 1.0f));
            game->fruitsAudio.push_back(TestClip("name" + n, 1.0f));
            game->itGoesAudio.push_back(TestClip("goes" + n, 0.5f));
            game->clickAnimationNames.push_back("go" + n);
        }
        master->game = game;
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(master); }
    SelectableTransportElmnt* Item(int i) { return game->_selectableFruitElmnt[size_t(i)].Get(); }
    bool Counting(int i) { return Item(i)->Intro9Helper->playHelp; }

    PresentedLessonKit::TransportMasterScenario* master = nullptr;
    PresentedLessonKit::FarmTransportElmnt* teacher = nullptr;
    TransportIntroductionGameScenario* game = nullptr;
};

TEST_F(TransportTest, ABounceBlocksOtherTapsThenTheVehicleIsPresentedAndFadesAway)
{
    Build();
    Begin();
    UntilChoosable();
    EXPECT_TRUE(Counting(0)) << "the hand counts once the task line has ended";
    EXPECT_NEAR(Item(2)->rigVisual->Color().a, 1.0f, 1e-3f);

    Item(1)->Play();
    Step(Frames(0.2f));
    EXPECT_NEAR(Item(1)->GetTransform()->LocalScale().x, 1.2f, 0.02f);
    EXPECT_FALSE(Item(1)->isDone) << "done when the bounce ends";
    Item(2)->Play();
    EXPECT_TRUE(Item(2)->_button->Interactable()) << "a second tap during the bounce is ignored";
    Step(Frames(0.25f));
    EXPECT_TRUE(Item(1)->isDone);
    for (int i = 0; i < kItems; ++i) EXPECT_FALSE(Counting(i));
    EXPECT_FALSE(raycaster->Enabled());
    // 1 s in, the 1 s name: the vehicle then plays its own animation (0.8 s) and fades out
    // 1.5 s after it, over 1 s.
    Step(Frames(2.1f));
    EXPECT_EQ(On(Item(1)->rigVisual.Get(), 0), "go1");
    Step(Frames(2.0f));
    EXPECT_NEAR(Item(1)->rigVisual->Color().a, 1.0f, 1e-3f);
    Step(Frames(1.3f));
    EXPECT_NEAR(Item(1)->rigVisual->Color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(Item(1)->GetSceneObject()->ActiveSelf()) << "it stays, done";
    EXPECT_FALSE(game->IsTapedCard());
    EXPECT_EQ(game->iteration, 1);

    UntilChoosable();
    EXPECT_EQ(game->lastAudio, game->tasksAudio[1]);
    EXPECT_TRUE(Counting(0));
    Item(2)->Play();
    Step(Frames(0.5f));
    UntilChoosable();
    Item(0)->Play();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(20)));
    // The goodbye's 5 s line outlasts the talk: the teacher idles when the finish comes.
    EXPECT_EQ(On(teacher->_rigVisual.Get(), 0), "idle");
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The repeat press replays the task line in silence; the listener goes with the scenario's
// object, and missing vehicle animations are logged.
TEST_F(TransportTest, TheRepeatListenerLeavesWhenTheScenarioIsDeactivated)
{
    engine::LogCapture log;
    Build();
    game->clickAnimationNames.resize(2);
    Begin();
    UntilChoosable();
    EXPECT_TRUE(log.Contains("TransportIntroductionGameScenario: 2 vehicle animations for 3 vehicles"));
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(game->_audioSource->IsPlaying());
    Step(Frames(1.5f));
    EXPECT_FALSE(game->_audioSource->IsPlaying());
    game->GetSceneObject()->SetActive(false);
    GameEventManager::TriggerButtonRepetitionClick();
    game->GetSceneObject()->SetActive(true);
    Step();
    EXPECT_FALSE(game->_audioSource->IsPlaying());
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_e3f3b385
