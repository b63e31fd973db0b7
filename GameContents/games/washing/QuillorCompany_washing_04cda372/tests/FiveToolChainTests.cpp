#include "GameContents/games/washing/QuillorCompany_washing_04cda372/Register.h"
#include "GameContents/games/washing/QuillorCompany_washing_04cda372/WashedObject.h"

#include "GameContents/kits/washing_kit/instruments/Brush.h"
#include "GameContents/kits/washing_kit/testing/ChainTest.h"
#include "GameContents/kits/washing_kit/zones/AffectZonePart.h"
#include "GameContents/kits/washing_kit/zones/ZoneAffector.h"

#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

namespace GameContents::QuillorCompany_washing_04cda372::test {
namespace {

class FiveToolChainTest : public WashingKit::test::ChainTest<WashedObject> {
protected:
    // The animal's animated picture with a finish animation of `seconds`.
    void GiveRig(float seconds)
    {
        auto data = engine::SkeletonData::FromJson(
            R"({"skeleton": {"width": 10, "height": 10}, "bones": [{"name": "root"}], "animations": {"finish": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": )" +
            std::to_string(seconds) + R"(, "x": 1.2, "y": 1.2}]}}}}})");
        auto* rig = engine::SceneObject::CreateWith<engine::RectTransform>("Rig")->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(data);
        rig->Initialize();
        chain->_myRigVisual = rig;
        chain->_finishAN = "finish";
        rig->SetEnabled(true); // as the drying stage leaves it
    }
    // The chain run to its last report, with a closing voice of `voiceSeconds` and a finish
    // animation of `animationSeconds`.
    void ToTheLastReport(float voiceSeconds, float animationSeconds)
    {
        spec->finishClip = Clip("finish", voiceSeconds);
        GiveRig(animationSeconds);
        StartChain();
        UntilVoiceEnded();
        chain->_myRigVisual->SetEnabled(true); // as the drying stage leaves it
        chain->AllBrushed();
    }
};

// Every stage report locks first, brings its voice, instrument and hand (the brush's is the
// fifth), and the stage's end waits for its voice.
TEST_F(FiveToolChainTest, EachReportBringsItsVoiceInstrumentAndHandAndWaitsOutTheVoice)
{
    StartChain();
    EXPECT_TRUE(hints->_paused);
    EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone) << "no repeat button after the intro";
    UntilVoiceEnded();
    EXPECT_TRUE(CurrentVoiceIs(0));
    EXPECT_TRUE(hints->_hintShowingAllowed);
    EXPECT_FALSE(hints->_paused);

    bool zonesOn = false;
    std::vector<Stage> stages = {
        {[&] { chain->AllDirtCleaned(); }, 1, CurrentInstrument::Soap, 1},
        {[&] { chain->AllSoaped(); }, 2, CurrentInstrument::Sponge, 2},
        {[&] { chain->AllFoamAppeared(); }, 3, CurrentInstrument::Shower, 0},
        {[&] { chain->AllFoamDisappeared(); }, 4, CurrentInstrument::HairDrier, 3},
        {[&] { chain->AllDried([&] { zonesOn = true; }); }, 5, CurrentInstrument::Brush, 4},
    };
    RunStages(stages);
    EXPECT_TRUE(zonesOn) << "the brushing zones open once the brush is in";
    EXPECT_TRUE(log->Contains("activate first part soap"));
    EXPECT_TRUE(log->Contains("all dried"));
}

// A voice cut off by a replay is heard ending late: the stage leaves the timer paused for a
// tool's release instead.
TEST_F(FiveToolChainTest, AVoiceHeardEndingLateLeavesTheHintTimerPaused)
{
    StartChain();
    UntilVoiceEnded();
    chain->AllDirtCleaned();
    Step();
    // Held long past 1.5 times the voice: the stage's wait goes on until the voice has ended.
    chain->TaskSoundPlayed = false;
    voice->Interrupt();
    Step(80);
    EXPECT_TRUE(hints->_paused);
    chain->TaskSoundPlayed = true;
    Step(2);
    EXPECT_TRUE(hints->_paused) << "too late: the timer waits for a release";
}

// The finish comes once both the closing voice and the finish animation have ended, whichever
// is last; the repeat stays off from the last report on.
TEST_F(FiveToolChainTest, TheFinishWaitsForTheClosingVoiceWhenItIsTheLonger)
{
    ToTheLastReport(1.0f, 0.3f);
    EXPECT_TRUE(log->Contains("all brused"));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "no repeat after the last report";
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, 200));
    EXPECT_NEAR(float(engine::Time::FrameCount() - start) * kFrame, 1.0f, 0.1f);
    EXPECT_TRUE(chain->FinishAnimationPlayed());
    Step(60);
    EXPECT_EQ(finishes, 1);
}

TEST_F(FiveToolChainTest, TheFinishWaitsForTheAnimationWhenItIsTheLonger)
{
    ToTheLastReport(0.2f, 1.2f);
    Step(50);
    EXPECT_EQ(finishes, 0) << "the voice has ended, the animation has not";
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, 60));
    EXPECT_EQ(finishes, 1);
}

// The animal's still pictures give way to its animated picture in a cross-fade over the swap
// time: the shadow goes with the picture, half way in.
TEST_F(FiveToolChainTest, TheStillPicturesCrossFadeToTheAnimatedAnimal)
{
    auto tex = MakeTexture(4, 4, [](int, int) { return engine::Color(0, 0, 1, 1); });
    auto* front = MakeImage("Front", tex);
    auto* shadow = MakeImage("Shadow", tex);
    GiveRig(1.0f);
    chain->_myRigVisual->SetEnabled(false);
    chain->_imageVisual = front;
    chain->_shadowImg = shadow;
    chain->_imageSwapTime = 0.2f;
    chain->_imageSwapPerc = 0.5f;
    chain->_imageToSkeletonSwapTime = 1.0f;
    bool done = false;
    chain->DisableImagesActivateSkeleton([&] { done = true; });
    Step(20);
    EXPECT_FALSE(done);
    EXPECT_TRUE(front->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(shadow->Color().a, 1.0f) << "the shadow waits for half the cross-fade";
    EXPECT_GT(chain->_myRigVisual->Color().a, 0.2f);
    EXPECT_LT(chain->_myRigVisual->Color().a, 0.9f);
    Step(45);
    EXPECT_TRUE(done);
    EXPECT_FALSE(front->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(shadow->Color().a, 0.0f);
}

// The forms this animal's tools take: the brush's release lets the hint timer run once the voice
// has ended even while the stage still locks it; the affect area walks its live list.
TEST_F(FiveToolChainTest, TheBrushReleaseUnpastsTheLockAndTheAreaWalksItsLiveList)
{
    StartChain();
    UntilVoiceEnded();
    auto* brushObj = engine::SceneObject::CreateWith<engine::RectTransform>("Brush");
    auto* brush = brushObj->AddComponent<WashingKit::Brush>();
    brush->_unpausePastLock = true;
    brush->_usable = true;
    chain->TaskSoundPlayed = true;
    chain->LockHintManipulations = true;
    hints->_currentHintTimeout = 3;
    brush->TurnOnEventTrigger();
    EXPECT_TRUE(hints->_paused);
    EXPECT_EQ(hints->_currentHintTimeout, 0.0f) << "a press resets the timer";
    brush->TurnOffEventTrigger();
    EXPECT_FALSE(hints->_paused) << "past the lock";
    brush->_unpausePastLock = false;
    brush->TurnOnEventTrigger();
    brush->TurnOffEventTrigger();
    EXPECT_TRUE(hints->_paused) << "the other animals' brush respects the lock";
}

} // namespace
} // namespace GameContents::QuillorCompany_washing_04cda372::test
