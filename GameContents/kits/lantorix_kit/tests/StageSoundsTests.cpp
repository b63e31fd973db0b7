// The catching scenes' sounds: the voice phases, the outro cutting the intro, the repeat press
// ignored during a voice and the note bags without repeats.
#include "GameContents/kits/lantorix_kit/StageSounds.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/audio/AudioClip.h"

#include <set>

namespace GameContents::LantorixKit::test {
namespace {

// Drives the sounds component through its voices and note bags, and reads the results from its
// playing flags and a counter of hub events. The intro and outro last 1 s each, so a step of 1.1 s
// passes the end of either. Each test steps once after making the component and before using it,
// so that it has started.
class StageSoundsTest : public KitTest {
protected:
    StageSounds* Sounds()
    {
        auto* s = Node("Sounds", {0, 0, 0})->AddComponent<StageSounds>();
        s->intro = TestClip("intro", 1);
        s->outro = TestClip("outro", 1);
        return s;
    }
};

TEST_F(StageSoundsTest, TheTaskVoiceShowsTheMegaphoneAndTheRepeatPressIsIgnoredDuringEitherVoice)
{
    HubCounter hub;
    auto* s = Sounds();
    Step();
    s->PlayIntro();
    Step();
    EXPECT_TRUE(s->IsIntroPlaying());
    EXPECT_EQ(hub.megaphoneShown, 1);
    // The voice is sounding, so this press must leave the megaphone count at 1.
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub.megaphoneShown, 1);
    Step(Frames(1.1f));
    EXPECT_FALSE(s->IsIntroPlaying());
    EXPECT_EQ(hub.megaphoneHidden, 1);
    EXPECT_EQ(hub.repeatShown, 1);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(s->IsIntroPlaying()) << "the repeat press replays the task voice";
}

TEST_F(StageSoundsTest, TheOutroCutsTheIntroAndASecondOutroDoesNothing)
{
    HubCounter hub;
    auto* s = Sounds();
    Step();
    s->PlayIntro();
    Step(Frames(0.3f));
    s->PlayOutro();
    Step(2);
    EXPECT_FALSE(s->IsIntroPlaying()) << "its routine saw the handle silent";
    EXPECT_TRUE(s->IsOutroPlaying());
    s->PlayOutro();
    Step(Frames(1.1f));
    EXPECT_FALSE(s->IsOutroPlaying());
    // One showing for the intro and one for the outro; the second PlayOutro call added none.
    EXPECT_EQ(hub.megaphoneShown, 2);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(s->IsIntroPlaying());
}

TEST_F(StageSoundsTest, ANoteBagPlaysEveryClipOnceBeforeAnyAgain)
{
    auto* s = Sounds();
    s->noteSoudnsSingle = {TestClip("a", 0.1f), TestClip("b", 0.1f), TestClip("c", 0.1f)};
    Step();
    // Checks each group of three plays by itself: three different names mean no clip came twice
    // before the bag was refilled.
    for (int pass = 0; pass < 3; ++pass) {
        std::set<std::string> names;
        for (int i = 0; i < 3; ++i) names.insert(s->PlayNote(s->noteSoudnsSingle, s->_notPlayedSingleNotes)->Name());
        EXPECT_EQ(names.size(), 3u);
    }
    // An empty clip list gives null, so a caller must check before using the result.
    EXPECT_EQ(s->PlayNote({}, s->_notPlayedDoubleNotes), nullptr);
}

TEST_F(StageSoundsTest, AReloadedSceneAnswersARepeatPressOnce)
{
    auto* first = Sounds();
    Step();
    engine::Object::Destroy(first->GetSceneObject());
    // The destroyed object goes during this step, before the second component is made.
    Step();
    auto* second = Sounds();
    Step();
    // Made only now, so it counts just what the press below causes; two listeners would show the
    // megaphone twice.
    HubCounter hub;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(second->IsIntroPlaying());
    EXPECT_EQ(hub.megaphoneShown, 1) << "the destroyed one left the hub";
}

} // namespace
} // namespace GameContents::LantorixKit::test
