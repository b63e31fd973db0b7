/*
 * Tests the car wash's order of stages and its timing. The first test fires the stage reports by
 * hand and checks instrument, hand and locks up to the finish. The second builds real foams with a
 * manager, so that the chain moves on through their own reports, and checks that one remaining
 * foam holds the rinse back.
 */
#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/WashedObject.h"

#include "GameContents/kits/washing_kit/core/Settings.h"
#include "GameContents/kits/washing_kit/instruments/ShowerCollider.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"
#include "GameContents/kits/washing_kit/layers/Foam.h"
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"
#include "GameContents/kits/washing_kit/testing/ChainTest.h"

#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace GameContents::QuillonCompany_washing_a60c501c::test {
namespace {

// Gives the car a finish voice longer than its closing wait, and no skeleton, so that the end
// depends on that wait alone.
class CarChainTest : public WashingKit::test::ChainTest<WashedObject> {
protected:
    void SetUp() override
    {
        // Set before the base set-up, so that the value is there when the base runs. Six seconds
        // is twice the chain's 3 s wait, which makes the two easy to tell apart.
        finishSeconds = 6.0f;
        ChainTest::SetUp();
        // Set after the base set-up because it needs the chain.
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
    // One step has already passed, so the roller's one-second pause must end between steps 51 and
    // 66 of this stage.
    Step(50);
    EXPECT_TRUE(chain->LockHintManipulations) << "the roller comes a second after the shower has gone";
    Step(15);
    EXPECT_FALSE(chain->LockHintManipulations);
    UntilVoiceEnded();

    // An empty callback must not stop the rag's stage from starting.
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
    // The finish has to fall between steps 170 and 190 after the report, a narrow band around 3 s.
    // Waiting for the 6 s voice would take about twice as many steps.
    Step(170);
    EXPECT_EQ(finishes, 0);
    Step(20);
    EXPECT_EQ(finishes, 1) << "3 s after the rag, not after the 6 s finish voice";
}

// The rinse ends with its last foam: while one is left on the car the shower stays the
// instrument, however long the child waits, and the roller's stage begins with the last foam gone.
TEST_F(CarChainTest, TheRollerDoesNotComeWhileAFoamIsLeft)
{
    auto* settings = Make<WashingKit::Settings>("Settings");
    // The three times are cut to 0.1 s, so that the short runs of steps below are enough for a
    // foam to come up or go.
    settings->Foam = std::make_shared<WashingKit::FoamSettings>();
    settings->Foam->_appearTime = 0.1f;
    settings->Foam->_disappearTime = 0.1f;
    settings->Foam->_showerAffectTime = 0.1f;
    auto* foams = Make<WashingKit::FoamsManager>("Foams");
    // Links the manager back to the chain. This test never calls AllFoamAppeared or
    // AllFoamDisappeared itself; those reports have to come from the foams.
    foams->_washedObject = chain;
    std::vector<WashingKit::Foam*> list;
    for (const char* name : {"Foam1", "Foam2"}) {
        auto* image = MakeImage(name, MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
        image->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        list.push_back(image->GetSceneObject()->AddComponent<WashingKit::Foam>());
        // The foams start inactive, as none has been raised yet when the wash begins.
        image->GetSceneObject()->SetActive(false);
        foams->_foamList.emplace_back(list.back());
    }
    chain->_foamsManager = foams;
    // The sponge and the water have the same kind of collider; the Sponge or ShowerCollider
    // component beside it tells them apart.
    auto* sponge = engine::SceneObject::Create("SpongeBody")->AddComponent<engine::BoxCollider2D>();
    sponge->GetSceneObject()->AddComponent<WashingKit::Sponge>();
    auto* water = engine::SceneObject::Create("Water")->AddComponent<engine::BoxCollider2D>();
    water->GetSceneObject()->AddComponent<WashingKit::ShowerCollider>();

    StartChain();
    UntilVoiceEnded();
    chain->AllDirtCleaned();
    Step(2);
    UntilVoiceEnded();
    chain->AllSoaped();
    Step();
    ASSERT_EQ(chain->Current(), CurrentInstrument::Sponge);
    // The trigger is called directly, so nothing has to be moved into contact by physics.
    for (auto* foam : list) foam->OnTriggerEnter2D(sponge);
    Step(10);
    ASSERT_EQ(chain->Current(), CurrentInstrument::Shower) << "both foams up: the rinse";
    UntilVoiceEnded();

    list[0]->OnTriggerEnter2D(water);
    Step(20);
    EXPECT_EQ(list[0]->_myImage->Color().a, 0.0f) << "the first foam rinsed off";
    // Twenty steps were enough to rinse off the first foam, so 240 more leave ample time for a
    // stage change that must not happen.
    Step(240);
    EXPECT_EQ(chain->Current(), CurrentInstrument::Shower) << "one foam is left";
    EXPECT_EQ(CurrentHand(), 0) << "the hint still shows the shower";

    list[1]->OnTriggerEnter2D(water);
    Step(20);
    EXPECT_EQ(chain->Current(), CurrentInstrument::Roller) << "the last foam gone";
}

} // namespace
} // namespace GameContents::QuillonCompany_washing_a60c501c::test
