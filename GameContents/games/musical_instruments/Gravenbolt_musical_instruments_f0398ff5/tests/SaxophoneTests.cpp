// The saxophone with touch areas, in a scene made in code under real touches: the finger is
// heard by each key's touch area (not its picture), a key touched again restarts its own note,
// and the idle hand taps one of its fixed places three times, a press leaving it be.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Register.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_f0398ff5/Saxophone.h"
#include "GameContents/kits/instrument_kit/tests/WindTest.h"

#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_f0398ff5::test {
namespace {

class SaxophoneTest : public InstrumentKit::test::WindSceneTest {
protected:
    void SetUp() override
    {
        WindSceneTest::SetUp();
        Register(engine->GetRegistry());
        const std::string p = kTypePrefix + ".";
        MakeScene({p + "Saxophone", p + "SaxTuneButton", p + "TuneFX", p + "ObjectsPool", p + "HintTapController",
                   p + "TuneBtnInputListener"},
                  4, Layout());
    }
    virtual InstrumentKit::test::WindLayout Layout() const { return {}; }
};

TEST_F(SaxophoneTest, TheTouchAreasHearTheFingerAndTheKeyPicturesDoNot)
{
    ASSERT_NE(dynamic_cast<Saxophone*>(instrument), nullptr);
    engine::InputSimulator::TouchDown(1, {600, 800}); // over key 0's picture
    Step(1, kDt);
    engine::InputSimulator::TouchUp(1);
    Step(1, kDt);
    EXPECT_TRUE(sounded.empty());
    engine::InputSimulator::TouchDown(1, Over(0));
    Step(1, kDt);
    EXPECT_EQ(keys[0]->keyImage->GetSprite(), instrument->keyPressedStates[0]);
    engine::InputSimulator::TouchMove(1, Over(1));
    Step(1, kDt);
    EXPECT_EQ(keys[0]->keyImage->GetSprite(), instrument->keyDefStates[0]) << "the finger left its area";
    EXPECT_EQ(keys[1]->keyImage->GetSprite(), instrument->keyPressedStates[1]);
    engine::InputSimulator::TouchUp(1);
    Step(1, kDt);
    EXPECT_EQ(sounded, (std::vector<int>{0, 1}));
    EXPECT_EQ(Running().size(), 2u);
}

// Key pictures that take touches, with each touch area a child of its key: the picture hears
// no finger, and a touch on an area (which the event system also tells the key of) sounds
// the key once.
class SaxophonePicturesTest : public SaxophoneTest {
protected:
    InstrumentKit::test::WindLayout Layout() const override
    {
        return {.picturesTakeTouches = true, .areasUnderKeys = true};
    }
};

TEST_F(SaxophonePicturesTest, OnlyTheTouchAreasHearTheFinger)
{
    engine::InputSimulator::TouchDown(1, {600, 800}); // over key 0's picture
    Step(1, kDt);
    EXPECT_EQ(keys[0]->keyImage->GetSprite(), instrument->keyDefStates[0]);
    engine::InputSimulator::TouchUp(1);
    Step(1, kDt);
    EXPECT_TRUE(sounded.empty()) << "the picture hears nothing";
    engine::InputSimulator::TouchDown(1, Over(0));
    Step(1, kDt);
    EXPECT_EQ(keys[0]->keyImage->GetSprite(), instrument->keyPressedStates[0]);
    engine::InputSimulator::TouchMove(1, Over(1));
    Step(1, kDt);
    EXPECT_EQ(keys[0]->keyImage->GetSprite(), instrument->keyDefStates[0]);
    engine::InputSimulator::TouchUp(1);
    Step(1, kDt);
    EXPECT_EQ(sounded, (std::vector<int>{0, 1})) << "each key once";
    EXPECT_EQ(Running().size(), 2u);
}

TEST_F(SaxophoneTest, AKeyTouchedAgainRestartsItsOwnNote)
{
    const int before = engine::SoundManager::AudioCount();
    for (int n = 0; n < 4; ++n) Tap(2); // within a second
    EXPECT_EQ(sounded, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_TRUE(keys[2]->audioSource->IsPlaying());
    EXPECT_LT(keys[2]->audioSource->Time(), 0.2f) << "restarted at the last touch";
    EXPECT_EQ(engine::SoundManager::AudioCount(), before) << "no layered sounds";
}

TEST_F(SaxophoneTest, TheHandTapsAFixedPlaceThreeTimesAndAPressLeavesItBe)
{
    Step(64, kDt);
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(hint->handAnim->GetTransform()->Position(), keys[1]->GetTransform()->Position());
    Tap(0);
    EXPECT_TRUE(HandShown()) << "a press during the tapping does not hide it";
    EXPECT_TRUE(StepUntil([&] { return !HandShown(); }, 12, kDt)) << "three loops of 0.5 s";
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_f0398ff5::test
