/*
 * Drives the animal wash by calling its stage reports directly, with no real washing, and steps
 * time until the voices end. One test follows the whole chain to a single finish; the other checks
 * when a repeat click is obeyed.
 */
#include "GameContents/games/washing/QuillonCompany_washing_137a5b54/Register.h"
#include "GameContents/games/washing/QuillonCompany_washing_137a5b54/WashedObject.h"

#include "GameContents/kits/washing_kit/testing/ChainTest.h"

#include <gtest/gtest.h>

namespace GameContents::QuillonCompany_washing_137a5b54::test {
namespace {

// The kit's ChainTest does the set-up; this game needs no changes to it.
class AnimalChainTest : public WashingKit::test::ChainTest<WashedObject> {};

TEST_F(AnimalChainTest, EachStageReportBringsItsVoiceInstrumentAndHandToOneFinish)
{
    StartChain();
    EXPECT_TRUE(hints->_paused);
    EXPECT_EQ(chain->Current(), CurrentInstrument::Shower);
    EXPECT_FALSE(voice->ShowHintButtonAfterMegaphone) << "the intro brings no repeat button";
    Step(5);
    EXPECT_TRUE(chain->_currentTaskSound == nullptr) << "the shower waits for the intro";
    UntilVoiceEnded();
    EXPECT_TRUE(CurrentVoiceIs(0));
    EXPECT_TRUE(voice->ShowHintButtonAfterMegaphone);
    EXPECT_FALSE(hints->_paused);
    EXPECT_TRUE(hints->_hintShowingAllowed);
    EXPECT_FALSE(chain->RepetitionButtonLocked);
    EXPECT_FALSE(chain->LockHintManipulations) << "stage 1 never locks";

    // A row holds the report to fire, then the expected voice clip, instrument and hint hand. The
    // rinse returns to the shower, so voice 3 goes with hand 0.
    std::vector<Stage> stages = {
        {[&] { chain->AllDirtCleaned(); }, 1, CurrentInstrument::Soap, 1},
        {[&] { chain->AllSoaped(); }, 2, CurrentInstrument::Sponge, 2},
        {[&] { chain->AllFoamAppeared(); }, 3, CurrentInstrument::Shower, 0},
        {[&] { chain->AllFoamDisappeared(); }, 4, CurrentInstrument::HairDrier, 3},
    };
    // The first callback sets the hint timeout to 5, so the 0 expected in the second shows that
    // the stage really reset it.
    RunStages(
        stages, [&] { hints->_currentHintTimeout = 5; },
        [&] {
            EXPECT_EQ(hints->_currentHintTimeout, 0.0f);
            EXPECT_FALSE(chain->LockHintManipulations) << "a missing instrument is in at once";
        });

    // The callback handed to AllDried must have run after two steps, while the voice is still
    // playing.
    bool zonesOn = false;
    chain->AllDried([&] { zonesOn = true; });
    EXPECT_TRUE(log->Contains("all dried"));
    Step(2);
    EXPECT_FALSE(chain->TaskSoundPlayed);
    EXPECT_FALSE(hints->_paused) << "in the brushing stage the timer runs while the voice plays";
    EXPECT_EQ(CurrentHand(), 3) << "the dryer's hand stays";
    EXPECT_EQ(chain->Current(), CurrentInstrument::Iron);
    EXPECT_TRUE(zonesOn);
    UntilVoiceEnded();

    chain->AllBrushed();
    EXPECT_TRUE(log->Contains("all brused"));
    EXPECT_TRUE(chain->RepetitionButtonLocked);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "no repeat after the last report";
    Step(12);
    EXPECT_EQ(finishes, 0) << "the finish voice is waited for";
    StepUntil([&] { return finishes > 0; }, 60);
    EXPECT_EQ(finishes, 1);
    // Sixty more steps would reveal a second finish event.
    Step(60);
    EXPECT_EQ(finishes, 1);
}

TEST_F(AnimalChainTest, TheRepeatReplaysTheCurrentTaskVoiceOnlyBetweenTheLocks)
{
    StartChain();
    UntilVoiceEnded();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(voice->IsSoundPlaying());
    // Forty steps outlast the replayed voice, and the flag falls with it.
    Step(40);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    chain->AllDirtCleaned();
    Step();
    // Cleared by hand, so that the check after the click sees what that click does: while locked,
    // it must leave the flag false.
    voice->RepetitionButtonDoesNothing = false;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing) << "locked from the report to the voice's end";
}

} // namespace
} // namespace GameContents::QuillonCompany_washing_137a5b54::test
