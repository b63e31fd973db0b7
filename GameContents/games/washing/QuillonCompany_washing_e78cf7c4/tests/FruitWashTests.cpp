// The fruit wash in the frame loop with simulated touches: a stage of fruits, the sink's path
// point and the drop place on a camera canvas, the lesson template's sound layer and hints.
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/GameMain.h"
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Register.h"
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/WaitableSoundType.h"

#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "GameContents/kits/lesson_template/hint/HintKinds.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"
#include "GameContents/kits/lesson_template/tests/DragSupport.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/input/InputSimulator.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::QuillonCompany_washing_e78cf7c4::test {
namespace {

namespace LT = LessonTemplate;
using LT::testing::MakeRect;
using LT::testing::ScreenOf;

class FruitWashTest : public WashingKit::test::WashingTest {
protected:
    void SetUp() override
    {
        WashingTest::SetUp();
        QuillonCompany_washing_e78cf7c4::Register(engine->GetRegistry());
        canvas = LT::testing::MakeDragStage(camera);
    }
    void TearDown() override
    {
        hub.reset();
        WashingTest::TearDown();
    }

    // The scene with `fruits` fruits in a row, asleep until Begin().
    void Build(int fruits)
    {
        auto* sounds = MakeAsleep<LT::Sounds>("Sounds");
        sounds->G = std::make_shared<LT::SoundsGen>();
        sounds->G->_fruitClean = Clip("clean", 3);
        sounds->G->_waterRun = Clip("water", 1);
        sounds->G->_craneOpenClose = Clip("handle", 0.1f);
        sounds->G->_emotions = {Clip("yum", 0.4f), Clip("yay", 0.4f)};
        sounds->S = std::make_shared<LT::SoundsSpec>();
        sounds->S->intro = Clip("intro", 0.5f);
        sounds->S->taskFirstSpecial = Clip("rub it", 0.5f);
        sounds->S->finishClip = Clip("finish", 0.5f);
        for (int i = 0; i < fruits; ++i) sounds->S->_taskSounds.push_back(Clip("task" + std::to_string(i), 0.5f));
        spec = sounds->S;
        Wake(sounds);
        Make<LT::SoundManager>("SoundManager");
        voice = Make<LT::VoiceOver>("VoiceOver");
        Make<LT::WaitableSoundHelper>("Waitable");

        auto* settings = MakeAsleep<Settings>("Settings");
        settings->Fruit = std::make_shared<FruitSettings>();
        settings->Fruit->_initialGoTime = 0.5f;
        settings->Fruit->_jumpPower = 1;
        settings->Fruit->_jumpDuration = 0.4f;
        settings->Fruit->_shadowFadeTime = 0.2f;
        settings->Fruit->_dropDelay = 0.1f;
        settings->Fruit->_zoomForSinkPerc = 1.5f;
        settings->Game = std::make_shared<GameSettings>();
        settings->Game->_delayAfterFruitDrop = 0.2f;
        settings->Game->_delayAfterBoxDrop = 0.3f;
        settings->Game->_delayAfterWash = 0.2f;
        settings->LongAffector = std::make_shared<WashingKit::LongAffectorSettings>();
        settings->LongAffector->TotalAffectTime(1);
        settings->LongAffector->TotalAffectStepsCount(2);
        Wake(settings);

        hints = MakeAsleep<LT::HintsManager>("Hints");
        hints->_hintTimeOut = 1;
        tapHand = MakeRect("TapHand", canvas, {0, 0}, {40, 40})->GetSceneObject()->AddComponent<LT::HintObjectTo>();
        roundHand = MakeRect("RoundHand", canvas, {0, 0}, {40, 40})->GetSceneObject()->AddComponent<LT::HintObjectRound>();
        roundHand->_circleAroundStart = true;
        roundHand->_rotateSpeed = 6.2831853f;
        roundHand->_radius = 0.5f;
        roundHand->_goRounds = 1;
        hints->_hintObject1 = tapHand;
        hints->_hintObject2 = roundHand;

        game = MakeAsleep<GameMain>("Game");
        hints->_hintGetterGo = game->GetSceneObject();
        Wake(hints);
        game->_camera = camera;
        auto* sink = MakeRect("Sink", canvas, {0, 200}, {10, 10});
        auto* drop = MakeRect("Drop", canvas, {400, 300}, {10, 10});
        game->FruitDropPlace = drop;
        for (int i = 0; i < fruits; ++i) {
            auto* rt = MakeRect("Fruit" + std::to_string(i), canvas, {-300.0f + 200.0f * float(i), -250}, {120, 120});
            auto* obj = rt->GetSceneObject();
            obj->AddComponent<engine::Image>();
            auto* dirty = MakeRect("Dirty", obj, {0, 0}, {120, 120})->GetSceneObject()->AddComponent<engine::Image>();
            dirty->SetRaycastTarget(false);
            auto* shadow = MakeRect("Shadow", obj, {0, -70}, {120, 20})->GetSceneObject()->AddComponent<engine::Image>();
            shadow->SetRaycastTarget(false);
            auto* area = obj->AddComponent<WashingKit::LongAffector>();
            auto* fruit = obj->AddComponent<Fruit>();
            fruit->_myDirty = dirty;
            fruit->_shadowImg = shadow;
            fruit->LongAffector = area;
            fruit->pathTransList = {sink};
            game->_fruitsList.emplace_back(fruit);
        }
        auto* crane = MakeRect("Crane", canvas, {0, 350}, {50, 50})->GetSceneObject()->AddComponent<Crane>();
        game->_crane = crane;
        auto* box = MakeRect("Box", canvas, {0, 0}, {100, 100})->GetSceneObject();
        game->_fruitBox = box->AddComponent<FruitBox>();
        box->SetActive(false);
        auto* panelRt = MakeRect("Blackout", canvas, {0, 0}, {1000, 800});
        panelRt->GetSceneObject()->AddComponent<engine::Image>();
        auto* panel = panelRt->GetSceneObject()->AddComponent<LT::BlackoutPanel>();
        panel->cg = panelRt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        panel->_blackoutTime = 0.2f;
        game->_blackoutPanel = panel;
        auto* other = MakeRect("Other", canvas, {0, 0}, {1000, 800})->GetSceneObject();
        game->_otherBackground = other->AddComponent<engine::Image>();
        other->SetActive(false);
    }
    void Begin()
    {
        hub = std::make_unique<HubTesting::HubRecorder>();
        Wake(game);
        Step();
    }
    Fruit* FruitAt(int i) const { return game->_fruitsList[std::size_t(i)].Get(); }
    void Tap(Fruit* fruit)
    {
        engine::InputSimulator::TouchDown(0, ScreenOf(fruit));
        engine::InputSimulator::TouchUp(0);
        Step(2);
    }
    void Press(Fruit* fruit)
    {
        engine::InputSimulator::TouchDown(0, ScreenOf(fruit));
        Step();
    }
    void Lift()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // Steps until the voice has ended and the repeat button is back.
    void UntilRepeatShown() { ASSERT_TRUE(StepUntil([&] { return voice->RepetitionIconIsShown(); }, 300)); }
    float DirtAlpha(Fruit* fruit) const { return fruit->_myDirty->Color().a; }

    engine::SceneObject* canvas = nullptr;
    std::shared_ptr<LT::SoundsSpec> spec;
    LT::VoiceOver* voice = nullptr;
    LT::HintsManager* hints = nullptr;
    LT::HintObjectTo* tapHand = nullptr;
    LT::HintObjectRound* roundHand = nullptr;
    GameMain* game = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// One fruit: the introduction holds taps back; then it is tapped into the sink, rubbed, lifted
// (the scrub pauses), rubbed again to clean, and jumps out; no cheer, the box, one finish.
TEST_F(FruitWashTest, OneFruitIsTappedRubbedLiftedRubbedCleanAndTheGameFinishesOnce)
{
    Build(1);
    Begin();
    auto* fruit = FruitAt(0);
    EXPECT_TRUE(fruit->Interactable()) << "interactable already during the introduction";
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    Tap(fruit);
    EXPECT_FALSE(fruit->MovedToSink()) << "the panel holds taps back while the introduction speaks";
    UntilRepeatShown();
    EXPECT_TRUE(game->RepetitionButtonLocked == false);
    EXPECT_TRUE(hints->_hintShowingAllowed);
    Tap(fruit);
    EXPECT_TRUE(fruit->MovedToSink());
    EXPECT_TRUE(game->_crane->Opened());
    EXPECT_EQ(hints->CurrentHintObject(), roundHand);
    EXPECT_FALSE(hints->_hintShowingAllowed) << "no hints allowed after the first tap";
    ASSERT_TRUE(StepUntil([&] { return fruit->LongAffector->Interactable(); }, 60));
    auto sink = engine::SceneObject::Find("Sink")->GetTransform()->Position();
    EXPECT_NEAR(fruit->GetTransform()->Position().x, sink.x, 1e-3f);
    EXPECT_NEAR(fruit->GetTransform()->LocalScale().x, 1.5f, 1e-3f) << "zoomed for the sink";
    EXPECT_EQ(game->FruitInSink(), fruit);

    Press(fruit);
    Step(33); // 0.55 s held: the first of two steps
    auto* helper = LT::WaitableSoundHelper::Inst();
    EXPECT_TRUE(helper->IsPlaying(WaitableSoundType::WashTheFruit));
    Lift();
    Step();
    EXPECT_TRUE(helper->IsPauesed(WaitableSoundType::WashTheFruit));
    Step(35);
    EXPECT_NEAR(DirtAlpha(fruit), 0.5f, 1e-3f) << "half the dirt gone, and no more while lifted";
    Press(fruit);
    Step();
    EXPECT_FALSE(helper->IsPauesed(WaitableSoundType::WashTheFruit)) << "the scrub goes on";
    ASSERT_TRUE(StepUntil([&] { return fruit->Dropped(); }, 40)) << "the dirt fades out from where it stopped";
    EXPECT_EQ(game->WashedFruitsCount(), 1);
    EXPECT_FALSE(game->_crane->Opened());
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::FruitEmotion)) << "no cheer after the last fruit";
    Lift();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_FALSE(fruit->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(engine::SceneObject::Find("Other")->ActiveSelf());
    EXPECT_FALSE(game->_crane->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(DirtAlpha(fruit), 0.0f, 1e-3f);
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Two fruits: a tap on the second while the first is in the sink is ignored; once the first is
// clean the repeat press does nothing until the next task voice has ended; the cheer plays and
// the task voice waits it out.
TEST_F(FruitWashTest, TheRepeatStaysLockedFromTheCleanFruitUntilTheNextTaskVoiceEnds)
{
    Build(2);
    Begin();
    UntilRepeatShown();
    Tap(FruitAt(0));
    Tap(FruitAt(1));
    EXPECT_FALSE(FruitAt(1)->MovedToSink());
    ASSERT_TRUE(StepUntil([&] { return FruitAt(0)->LongAffector->Interactable(); }, 60));
    UntilRepeatShown();
    EXPECT_TRUE(game->InSinkTaskSoundPlayed);
    Press(FruitAt(0));
    ASSERT_TRUE(StepUntil([&] { return FruitAt(0)->Dropped(); }, 120));
    Lift();
    EXPECT_TRUE(game->RepetitionButtonLocked);
    EXPECT_FALSE(voice->RepetitionIconIsShown()) << "the hard interrupt hid it";
    auto* helper = LT::WaitableSoundHelper::Inst();
    EXPECT_TRUE(helper->IsPlaying(WaitableSoundType::FruitEmotion));
    const int shownBefore = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shownBefore) << "locked: nothing replays";
    // The next task voice waits for the cheer and its pause.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showMegafone") > shownBefore; }, 300));
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::FruitEmotion));
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shownBefore + 1) << "still locked while the task voice speaks";
    UntilRepeatShown();
    EXPECT_FALSE(game->RepetitionButtonLocked);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shownBefore + 2) << "the task voice again";
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shownBefore + 2) << "one replay at a time";
    EXPECT_TRUE(FruitAt(1)->Interactable());
}

// Hints: the tapping hand points at a fruit in the row before the first tap; then showing is
// never allowed again, but with the manager not waiting for it the round hand circles the fruit
// in the sink once the finger has been lifted after the sink's voice.
TEST_F(FruitWashTest, TheRowHintPointsAtAFruitAndTheRoundHintCirclesTheFruitInTheSink)
{
    Build(2);
    hints->_waitUntilAllowed = false;
    Begin();
    UntilRepeatShown();
    ASSERT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 120));
    auto* pointedAt = hints->_objectOnHint.Get();
    ASSERT_TRUE(pointedAt);
    EXPECT_TRUE(pointedAt == FruitAt(0)->GetSceneObject() || pointedAt == FruitAt(1)->GetSceneObject());
    EXPECT_TRUE(tapHand->GetSceneObject()->ActiveSelf());
    Tap(FruitAt(1));
    EXPECT_FALSE(tapHand->GetSceneObject()->ActiveSelf()) << "the tap puts the hand away";
    ASSERT_TRUE(StepUntil([&] { return FruitAt(1)->LongAffector->Interactable(); }, 60));
    UntilRepeatShown();
    Press(FruitAt(1));
    Step(10);
    Lift();
    EXPECT_FALSE(hints->_paused) << "lifted after the sink's voice: the timer runs";
    ASSERT_TRUE(StepUntil([&] { return roundHand->_allowRotation; }, 300));
    EXPECT_EQ(engine::Vector2(roundHand->GetTransform()->Position()),
              engine::Vector2(FruitAt(1)->GetTransform()->Position()));
    EXPECT_FALSE(hints->_hintShowingAllowed);
    Press(FruitAt(1));
    Step(2);
    EXPECT_FALSE(roundHand->GetSceneObject()->ActiveSelf()) << "rubbing again hides it";
}

// A fruit tapped into the sink before the next task voice has begun: that voice never comes, so
// it cannot cut off the sink's voice, whose end lets the repeat and the hint timer work again.
TEST_F(FruitWashTest, AFruitTappedBeforeTheNextTaskVoiceKeepsTheSinksVoice)
{
    Build(2);
    // The next task voice would come 1.2 s after the landing, inside the 1.5 s sink voice.
    LT::Sounds::Inst()->G->_emotions = {Clip("yum", 1.0f), Clip("yay", 1.0f)};
    spec->taskFirstSpecial = Clip("rub it", 1.5f);
    Begin();
    UntilRepeatShown();
    Tap(FruitAt(0));
    ASSERT_TRUE(StepUntil([&] { return FruitAt(0)->LongAffector->Interactable(); }, 60));
    Press(FruitAt(0));
    ASSERT_TRUE(StepUntil([&] { return !FruitAt(0)->GetSceneObject()->ActiveSelf(); }, 200)) << "landed";
    Lift();
    // Taps are back after 0.2 s; the task voice would wait for the 1 s cheer and 0.2 s more.
    ASSERT_TRUE(StepUntil([&] { return FruitAt(1)->Interactable(); }, 30));
    const int shown = hub->Count("showMegafone");
    Tap(FruitAt(1));
    ASSERT_TRUE(StepUntil([&] { return FruitAt(1)->LongAffector->Interactable(); }, 60));
    EXPECT_EQ(hub->Count("showMegafone"), shown + 1) << "the sink's voice";
    ASSERT_TRUE(StepUntil([&] { return game->InSinkTaskSoundPlayed; }, 150)) << "the sink's voice ends";
    EXPECT_FALSE(game->RepetitionButtonLocked);
    Step(60);
    EXPECT_EQ(hub->Count("showMegafone"), shown + 1) << "no late task voice";
}

// Without a voice the game goes on; a fruit with no flight points is in the sink at once.
TEST_F(FruitWashTest, MissingVoicesAndFlightPointsDoNotStopTheGame)
{
    Build(1);
    spec->intro = nullptr;
    spec->_taskSounds.clear();
    spec->taskFirstSpecial = nullptr;
    FruitAt(0)->pathTransList.clear();
    Begin();
    Step(30);
    Tap(FruitAt(0));
    EXPECT_TRUE(FruitAt(0)->LongAffector->Interactable());
    Press(FruitAt(0));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::QuillonCompany_washing_e78cf7c4::test
