// The saxophone with layered notes, in a scene made in code under real touches: quick touches of
// one key layer its note through the sound manager while its own source stays silent, and the
// idle hand taps a random key four times, a press hiding it at once.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71576a16/Register.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71576a16/Saxophone.h"
#include "GameContents/kits/instrument_kit/tests/WindTest.h"

#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_71576a16::test {
namespace {

class LayeredSaxophoneTest : public InstrumentKit::test::WindSceneTest {
protected:
    void SetUp() override
    {
        WindSceneTest::SetUp();
        Register(engine->GetRegistry());
        const std::string p = kTypePrefix + ".";
        MakeScene({p + "Saxophone", p + "SaxTuneButton", p + "TuneFX", p + "ObjectsPool", p + "HintTapController", ""}, 2);
        hint->targetPositions.clear(); // the hand asks the saxophone instead
    }
    bool OnAKey() const
    {
        for (auto* key : keys)
            if (hint->handAnim->GetTransform()->Position() == key->GetTransform()->Position()) return true;
        return false;
    }
};

TEST_F(LayeredSaxophoneTest, QuickTouchesLayerTheNote)
{
    ASSERT_NE(dynamic_cast<Saxophone*>(instrument), nullptr);
    const int before = engine::SoundManager::AudioCount();
    for (int n = 0; n < 5; ++n) Tap(1); // 1.25 s
    EXPECT_EQ(sounded.size(), 5u);
    EXPECT_EQ(engine::SoundManager::AudioCount(), before + 5) << "five overlapping notes";
    EXPECT_FALSE(keys[1]->audioSource->IsPlaying()) << "the key's own source stays silent";
    EXPECT_EQ(keys[1]->keyImage->GetSprite(), instrument->keyDefStates[1]) << "at rest once the finger lifted";
}

TEST_F(LayeredSaxophoneTest, TheHandTapsARandomKeyFourTimesAndAPressHidesIt)
{
    Step(64, kDt);
    ASSERT_TRUE(HandShown());
    EXPECT_TRUE(OnAKey());
    EXPECT_TRUE(StepUntil([&] { return !HandShown(); }, 20, kDt));
    int waited = 0;
    while (!HandShown() && waited < 100) {
        Step(1, kDt);
        ++waited;
    }
    EXPECT_GE(waited, 63);
    ASSERT_TRUE(HandShown()) << "again 8 s after it hid";
    EXPECT_TRUE(OnAKey());
    Tap(2);
    EXPECT_FALSE(HandShown()) << "a press hides it at once";
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_71576a16::test
