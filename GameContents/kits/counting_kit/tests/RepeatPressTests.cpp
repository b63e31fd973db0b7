// The one repeat-button handler a game keeps, and the task voice it plays again.
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>


namespace GameContents::CountingKit::test {
namespace {

struct Presses {
    int count = 0;
    void OnRepeat() { ++count; }
};

TEST(RepeatSubscriptionTest, AddsOneHandlerHoweverOftenAskedAndRemovesIt)
{
    Presses presses;
    RepeatSubscription repeat(&presses, &Presses::OnRepeat);
    EXPECT_FALSE(repeat.Subscribed());
    repeat.Subscribe();
    repeat.Subscribe();
    EXPECT_TRUE(repeat.Subscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(presses.count, 1);

    repeat.Unsubscribe();
    EXPECT_FALSE(repeat.Subscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(presses.count, 1);

    // Removing what is not there is harmless, and it can be added again.
    repeat.Unsubscribe();
    repeat.Subscribe();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(presses.count, 2);
    repeat.Unsubscribe();
}

TEST(RepeatSubscriptionTest, TwoControllersEachKeepTheirOwnHandler)
{
    Presses first, second;
    RepeatSubscription a(&first, &Presses::OnRepeat), b(&second, &Presses::OnRepeat);
    a.Subscribe();
    b.Subscribe();
    a.Unsubscribe();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
    b.Unsubscribe();
}

TEST(RepeatSubscriptionTest, ListenFollowsTheVoiceAndAGoneOwnerLeavesTheHub)
{
    Presses presses;
    {
        RepeatSubscription repeat(&presses, &Presses::OnRepeat);
        repeat.Listen(true);
        repeat.Listen(true);
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(presses.count, 1);
        repeat.Listen(false);
        repeat.Listen(false);
        EXPECT_FALSE(repeat.Subscribed());
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(presses.count, 1);
        repeat.Listen(true);
    }
    // Gone while subscribed: the hub no longer calls it.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(presses.count, 1);
}

// A finish or a back clears the hub's repeat handlers: a game that asks again afterwards (a
// replayed round, the voice's end) is heard again, and only once.
TEST(RepeatSubscriptionTest, AFinishOrBackClearsTheHandlerAndTheNextSubscribeAddsItAgain)
{
    for (auto clear : {&GameEventManager::TriggerFinish, &GameEventManager::TriggerButtonBackClick}) {
        Presses presses;
        RepeatSubscription repeat(&presses, &Presses::OnRepeat);
        repeat.Subscribe();
        clear();
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(presses.count, 0);
        repeat.Subscribe();
        repeat.Subscribe();
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(presses.count, 1);
        clear();
        repeat.Listen(true);
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(presses.count, 2);
        repeat.Unsubscribe();
    }
}

using ::testing::ElementsAre;

class RepeatVoiceTest : public CountingKitTest {};

// The button goes and the megaphone shows for the clip's length; at its end the game listens
// again before the megaphone goes and the button comes back.
TEST_F(RepeatVoiceTest, TheMegaphoneShowsForTheClipAndTheGameListensAgainAtItsEnd)
{
    auto* obj = engine::SceneObject::Create("Game");
    auto* source = obj->AddComponent<engine::AudioSource>();
    std::vector<std::string> atEnd;
    source->StartRoutine(
        PlayRepeatVoice(source, Clip("task", 1), [&] { atEnd = hub->Events(); }));
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone"));
    Step(50);
    EXPECT_TRUE(atEnd.empty());
    Step(20);
    EXPECT_THAT(atEnd, ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone", "hideMegafone", "showRepeat"));
}

// The closing voice leaves the button hidden; a voice that is missing shows nothing when asked to,
// and otherwise shows the megaphone for no time.
TEST_F(RepeatVoiceTest, TheShowSettingsKeepTheButtonHiddenOrSkipAMissingVoice)
{
    struct Case {
        const char* name;
        bool withClip;
        VoiceShow show;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"closing voice", true, {false, false}, {"hideRepeat", "showMegafone", "hideMegafone"}},
        {"missing voice, skipped", false, {true, true}, {}},
        {"missing voice, shown", false, {true, false}, {"hideRepeat", "showMegafone", "hideMegafone", "showRepeat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* obj = engine::SceneObject::Create("Game");
        hub->entries.clear();
        bool heard = false;
        obj->AddComponent<engine::AudioSource>()->StartRoutine(
            SpeakTaskVoice(c.withClip ? Clip("task", 0.5f) : nullptr, c.show, {}, [&] { heard = true; }));
        Step(40);
        EXPECT_EQ(hub->Events(), c.events);
        EXPECT_EQ(heard, c.withClip || !c.show.nothingWithoutClip);
    }
}

} // namespace
} // namespace GameContents::CountingKit::test
