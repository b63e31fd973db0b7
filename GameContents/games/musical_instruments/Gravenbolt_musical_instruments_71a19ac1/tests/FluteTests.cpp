// The flute in a scene made in code under real touches: a key touched again restarts its own
// note and every touch sends a note up; its idle hint is given nothing to point at, so no hand
// ever shows however long the child waits.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71a19ac1/Flute.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_71a19ac1/Register.h"
#include "GameContents/kits/instrument_kit/tests/WindTest.h"

#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_71a19ac1::test {
namespace {

class FluteTest : public InstrumentKit::test::WindSceneTest {
protected:
    void SetUp() override
    {
        WindSceneTest::SetUp();
        Register(engine->GetRegistry());
        const std::string p = kTypePrefix + ".";
        MakeScene({p + "Flute", p + "FluteButton", p + "TuneFX", p + "ObjectsPool", p + "HintTapController", ""}, 3);
    }
};

TEST_F(FluteTest, AKeyTouchedAgainRestartsItsNoteAndSendsANoteEachTime)
{
    ASSERT_NE(dynamic_cast<Flute*>(instrument), nullptr);
    const int before = engine::SoundManager::AudioCount();
    Tap(0);
    Tap(0);
    EXPECT_EQ(Running().size(), 2u);
    EXPECT_TRUE(keys[0]->audioSource->IsPlaying());
    EXPECT_LT(keys[0]->audioSource->Time(), 0.2f);
    EXPECT_EQ(engine::SoundManager::AudioCount(), before);
}

TEST_F(FluteTest, NoHandEverShows)
{
    Step(200, kDt); // 25 s
    EXPECT_FALSE(HandShown());
    EXPECT_GE(hint->timer, 8.0f) << "it keeps asking for a place";
    Tap(1);
    EXPECT_LT(hint->timer, 1.0f) << "a press starts the wait again";
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_71a19ac1::test
