// What the wind instruments share, in a scene made in code under real touches: a finger sliding
// along the keys sounds each one, turning it pressed and back; each press sends one note from a
// random x between the marks at the start mark's height straight to the destination mark's
// height; with the pool's notes all busy a press sounds but sends none.
#include "GameContents/kits/instrument_kit/tests/WindTest.h"

#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include <gtest/gtest.h>

namespace GameContents::InstrumentKit::test {
namespace {

class WindInstrumentTest : public WindSceneTest {
protected:
    void SetUp() override
    {
        WindSceneTest::SetUp();
        auto module = engine->GetRegistry().ForModule("Wind");
        module.RegisterComponent<WindInstrument>("Instrument");
        KeyForm key;
        key.sounding = KeySounding::Enter;
        key.showsPressed = true;
        RegisterKey(module, "Key", key);
        RegisterTuneFX(module, TuneFXForm::Fade);
        RegisterHintShow(module);
        BoardGameKit::KitSettings pool;
        pool.poolSetsSharedInstance = true;
        BoardGameKit::RegisterPool(module, pool);
    }
    void MakeWind(int effects)
    {
        MakeScene({"Wind.Instrument", "Wind.Key", "Wind.TuneFX", "Wind.ObjectsPool", "Wind.HintShowController", ""}, effects);
    }
};

TEST_F(WindInstrumentTest, ASlideSoundsEachKeyAndSendsANoteBetweenTheMarksWhileThePoolLasts)
{
    MakeWind(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(keys[size_t(i)]->keyImage->GetSprite(), instrument->keyDefStates[size_t(i)]);
    const auto from = start->Position();
    const auto to = dest->Position();
    engine::InputSimulator::TouchDown(1, Over(0));
    Step(1, kDt);
    EXPECT_EQ(keys[0]->keyImage->GetSprite(), instrument->keyPressedStates[0]);
    ASSERT_EQ(Running().size(), 1u);
    const auto at = Running()[0]->GetTransform()->Position();
    EXPECT_GE(at.x, from.x);
    EXPECT_LE(at.x, to.x);
    EXPECT_LT(at.y, from.y + (to.y - from.y) / 2) << "set off at the start mark's height";
    for (int i = 1; i < 3; ++i) {
        engine::InputSimulator::TouchMove(1, Over(i));
        Step(1, kDt);
        EXPECT_EQ(keys[size_t(i - 1)]->keyImage->GetSprite(), instrument->keyDefStates[size_t(i - 1)]) << "left: at rest";
        EXPECT_EQ(keys[size_t(i)]->keyImage->GetSprite(), instrument->keyPressedStates[size_t(i)]);
    }
    engine::InputSimulator::TouchUp(1);
    EXPECT_EQ(sounded, (std::vector<int>{0, 1, 2}));
    for (auto* key : keys) {
        EXPECT_TRUE(key->audioSource->IsPlaying());
        EXPECT_EQ(key->audioSource->Clip(), instrument->sounds[size_t(key->KeyIndex)]);
    }
    EXPECT_EQ(Running().size(), 2u) << "the third press found every note busy";
    const float x = Running()[0]->GetTransform()->Position().x;
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Running()[0]->GetTransform()->Position().x, x) << "straight up";
    ASSERT_TRUE(StepUntil([&] { return !pool->pooledObjects[0]->ActiveSelf(); }, 4, kDt));
    EXPECT_TRUE(pool->pooledObjects[1]->ActiveSelf()) << "the second note set off a frame later";
    EXPECT_FLOAT_EQ(pool->pooledObjects[0]->GetTransform()->Position().y, to.y);
}

TEST_F(WindInstrumentTest, APressStartsTheIdleWaitAgain)
{
    MakeWind(1);
    for (int n = 0; n < 3; ++n) {
        Step(60, kDt);
        Tap(n);
    }
    Step(61, kDt);
    EXPECT_FALSE(HandShown());
    Step(3, kDt);
    EXPECT_TRUE(HandShown()) << "8 s after the last press";
}

} // namespace
} // namespace GameContents::InstrumentKit::test
