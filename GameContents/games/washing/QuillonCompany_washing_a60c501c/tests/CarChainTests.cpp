#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/WashedObject.h"

#include "GameContents/kits/washing_kit/testing/ChainTest.h"

#include <gtest/gtest.h>

namespace GameContents::QuillonCompany_washing_a60c501c::test {
namespace {

class CarChainTest : public WashingKit::test::ChainTest<WashedObject> {
protected:
    void SetUp() override
    {
        finishSeconds = 6.0f;
        ChainTest::SetUp();
        chain->_hasNoSkeleton = true;
    }
};

TEST_F(CarChainTest, TheCarRunsItsStagesAndEndsThreeSecondsAfterTheRagWhateverTheVoice)
{
    StartChain();
    UntilVoiceEnded();
    EXPECT_EQ(chain->Current(), CurrentInstrument::Shower);
    EXPECT_FALSE(hints->_paused);

    chain->AllDirtCleaned();
    EXPECT_TRUE(chain->RepetitionButtonLocked);
    EXPECT_FALSE(chain->LockHintManipulations) << "the car's shower stage locks no hints";
    Step(2);
    EXPECT_EQ(chain->Current(), CurrentInstrument::Soap);
    EXPECT_EQ(CurrentHand(), 1);
    UntilVoiceEnded();

    chain->AllSoaped();
    Step();
    EXPECT_EQ(chain->Current(), CurrentInstrument::Sponge);
    UntilVoiceEnded();
    chain->AllFoamAppeared();
    Step();
    EXPECT_EQ(chain->Current(), CurrentInstrument::Shower);
    EXPECT_EQ(CurrentHand(), 0);
    UntilVoiceEnded();

    chain->AllFoamDisappeared();
    Step();
    EXPECT_EQ(chain->Current(), CurrentInstrument::Roller);
    EXPECT_EQ(CurrentHand(), 4);
    Step(50);
    EXPECT_TRUE(chain->LockHintManipulations) << "the roller comes a second after the shower has gone";
    Step(15);
    EXPECT_FALSE(chain->LockHintManipulations);
    UntilVoiceEnded();

    chain->AllDried({});
    Step();
    EXPECT_EQ(chain->Current(), CurrentInstrument::Rag);
    EXPECT_EQ(CurrentHand(), 3);
    EXPECT_TRUE(hints->_paused) << "paused while the rag's voice plays";
    UntilVoiceEnded();
    Step();
    EXPECT_FALSE(hints->_paused);

    chain->AllBrushed();
    EXPECT_TRUE(log->Contains("all brushed"));
    Step(170);
    EXPECT_EQ(finishes, 0);
    Step(20);
    EXPECT_EQ(finishes, 1) << "3 s after the rag, not after the 6 s finish voice";
}

} // namespace
} // namespace GameContents::QuillonCompany_washing_a60c501c::test
