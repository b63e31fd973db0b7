// The sound queue: the task voice framed by the hub's megaphone and repetition, the repetition
// press, the intro cut short, the compliments' shuffle bag and the outro.
#include "GameContents/kits/color_sort_kit/SoundsManager.h"
#include "GameContents/kits/color_sort_kit/tests/KitTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::ColorSortKit::test {
namespace {

class SoundsTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundsManager>();
        sounds->intro = Clip("intro", 1.0f);
        sounds->outro = Clip("outro", 1.0f);
        sounds->music = Clip("music", 5.0f);
        sounds->compliments = {Clip("c0", 0.5f), Clip("c1", 0.5f), Clip("c2", 0.5f)};
    }
    SoundsManager* sounds = nullptr;
};

// The intro shows the megaphone and hides the repetition; both turn when it ends. The press
// while it or a compliment plays does nothing; after, it plays the intro again.
TEST_F(SoundsTest, IntroAndRepetition)
{
    sounds->PlayIntro();
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_TRUE(sounds->IsIntroPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(FreshEvents().empty());
    Seconds(1.1f);
    EXPECT_FALSE(sounds->IsIntroPlaying());
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    sounds->PlayCompliment();
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(sounds->IsIntroPlaying());
    Seconds(0.6f);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(sounds->IsIntroPlaying());
}

// Stopping the intro raises hide-megaphone and show-repetition at once and again when the voice's
// routine sees it stopped.
TEST_F(SoundsTest, StopIntroTwice)
{
    sounds->PlayIntro();
    Seconds(0.3f);
    FreshEvents();
    sounds->StopIntro();
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    Step(2);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_FALSE(sounds->IsIntroPlaying());
    sounds->StopIntro(); // not playing: nothing
    EXPECT_TRUE(FreshEvents().empty());
}

// Every compliment once before any again; none without compliments (said, no voice).
TEST_F(SoundsTest, ComplimentBag)
{
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        auto* bag = engine::SceneObject::Create("Bag")->AddComponent<SoundsManager>();
        bag->compliments = sounds->compliments;
        std::set<engine::AudioClip*> first;
        for (int i = 0; i < 3; ++i) first.insert(bag->GetRandomCompliment().get());
        EXPECT_EQ(first.size(), 3u);
        EXPECT_NE(bag->GetRandomCompliment(), nullptr) << "refilled";
    }
    sounds->compliments.clear();
    sounds->PlayCompliment();
    EXPECT_FALSE(sounds->IsComplimentPlaying());
    EXPECT_TRUE(log->Contains("no compliments to play"));
}

// The outro: megaphone shown and hidden in the same frame, the repetition left hidden.
TEST_F(SoundsTest, Outro)
{
    sounds->PlayOutro();
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone", "hideRepeat", "hideMegafone"));
    EXPECT_TRUE(sounds->IsOutroPlaying());
    sounds->PlayOutro();
    EXPECT_TRUE(FreshEvents().empty());
    Seconds(1.1f);
    EXPECT_FALSE(sounds->IsOutroPlaying());
    EXPECT_TRUE(FreshEvents().empty());
}

// Destroyed, it no longer hears the repetition press.
TEST_F(SoundsTest, LeavesTheHubWhenDestroyed)
{
    engine::Object::Destroy(sounds->GetSceneObject());
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(FreshEvents().empty());
}

// The shelves form: the repetition replays the task, not while the intro, the task or a
// compliment speaks; a compliment cuts a speaking task (without its closing hub calls) and
// stops its sound; the shelves' one-shots play, a missing drop clip is silent.
TEST_F(SoundsTest, TheShelvesFormRepeatsTheTaskAndItsComplimentCutsTheVoice)
{
    sounds->form = SoundsForm::Shelves;
    sounds->task = Clip("task", 1.0f);
    sounds->drop = nullptr;
    sounds->fly = Clip("fly", 0.2f);
    sounds->PlayIntro();
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(sounds->IsTaskPlaying()) << "not over the intro";
    Seconds(1.1f);
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(sounds->IsTaskPlaying());
    EXPECT_FALSE(sounds->IsIntroPlaying());
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone", "hideRepeat"));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(FreshEvents().empty()) << "not over the task";
    Seconds(0.4f);
    sounds->PlayCompliment();
    EXPECT_FALSE(sounds->IsTaskPlaying());
    EXPECT_TRUE(sounds->IsComplimentPlaying());
    auto taskAudio = engine::SoundManager::GetSoundAudio(sounds->task);
    EXPECT_TRUE(!taskAudio || !taskAudio->IsPlaying()) << "the task's sound is stopped";
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone", "hideRepeat")) << "the task never closed";
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(sounds->IsTaskPlaying()) << "not over a compliment";
    Seconds(0.6f);
    EXPECT_FALSE(sounds->IsComplimentPlaying());
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    const int before = engine::SoundManager::AudioCount();
    sounds->PlayDrop();
    EXPECT_EQ(engine::SoundManager::AudioCount(), before);
    sounds->PlayFly();
    EXPECT_EQ(engine::SoundManager::AudioCount(), before + 1);
}

} // namespace
} // namespace GameContents::ColorSortKit::test
