// The flash-card games' settings singletons and their repetition press.
#include "GameContents/kits/flash_cards_base/InteractionSettings.h"
#include "GameContents/kits/flash_cards_base/RepeatPressGame.h"
#include "GameContents/kits/flash_cards_base/RepetitionPress.h"
#include "GameContents/kits/flash_cards_base/StayingSingleton.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/EngineTest.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

namespace GameContents::FlashCardsBase::test {
namespace {

// Gives each test an engine with audio output switched off, and clears sounds and audio resources
// afterwards so none carry over into the next test.
class FlashCardsBaseTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
    }
    void TearDown() override
    {
        // One more frame runs before the sounds are stopped and the resources cleared, and the
        // base teardown comes last because this line still needs `engine`. Here `engine` is an
        // object, while in `engine::` it is the namespace.
        engine->Run(1, kFrame);
        engine::SoundManager::StopAll();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
};

TEST_F(FlashCardsBaseTest, TheFirstSettingsRegisterALaterOneStaysUnregisteredAndTheSlotEmptiesWithTheFirst)
{
    // Both instances are checked without a Step, so registration has to happen while the component
    // is being added.
    auto* first = engine::SceneObject::Create("MIS")->AddComponent<MIS>();
    auto* second = engine::SceneObject::Create("MIS2")->AddComponent<MIS>();
    EXPECT_EQ(MIS::Inst(), first);
    EXPECT_TRUE(second->GetSceneObject() != nullptr);
    // The second instance is still in the scene but does not take over the emptied slot, because
    // an instance tries to register only in its Awake, and that has already run.
    engine::Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_EQ(MIS::Inst(), nullptr);
    auto* shows = engine::SceneObject::Create("SIS")->AddComponent<SIS>();
    EXPECT_EQ(SIS::Instance(), shows);
}

// Passes itself as the template argument, so `Inst()` returns this type, and counts its wake-ups.
class StayingLayout : public StayingSingleton<StayingLayout> {
public:
    int woken = 0;

protected:
    void Wake() override { ++woken; }
};

// The games' layouts and managers: a later one stays in the scene, unregistered, and still
// does its wake-up work.
TEST_F(FlashCardsBaseTest, ALaterSingletonStaysUnregisteredAndStillWakes)
{
    auto* first = engine::SceneObject::Create("Layout")->AddComponent<StayingLayout>();
    auto* second = engine::SceneObject::Create("Layout2")->AddComponent<StayingLayout>();
    Step();
    EXPECT_EQ(StayingLayout::Inst(), first);
    EXPECT_TRUE(first->IsRegistered());
    EXPECT_FALSE(second->IsRegistered());
    EXPECT_TRUE(second->GetSceneObject()->ActiveSelf()) << "not destroyed";
    // The count shows that `Wake` ran once for the instance that was refused registration too.
    EXPECT_EQ(second->woken, 1);
}

TEST_F(FlashCardsBaseTest, TheReturnTimeIsThePlanarDistanceAtTheReturnSpeed)
{
    auto* mis = engine::SceneObject::Create("MIS")->AddComponent<MIS>();
    mis->_returnSpeed = 100;
    auto* a = engine::SceneObject::Create("A")->GetTransform();
    auto* b = engine::SceneObject::Create("B")->GetTransform();
    a->SetPosition({0, 0, 50});
    // The planar offset is 300 by 400, a distance of 500, and at speed 100 that takes 5. Counting
    // the z difference of 70 would give about 5.05 and fail the check.
    b->SetPosition({300, 400, -20});
    EXPECT_FLOAT_EQ(mis->GetReturnTimeBySpeed(a, b), 5.0f) << "z plays no part";
    // A zero speed takes the early return instead of dividing 500 by 0.
    mis->_returnSpeed = 0;
    EXPECT_FLOAT_EQ(mis->GetReturnTimeBySpeed(a, b), 0.0f);
}

TEST_F(FlashCardsBaseTest, ThePressIsRefusedWhileLockedOrWhileItsVoicePlays)
{
    HubTesting::HubRecorder hub;
    auto* obj = engine::SceneObject::Create("Voice");
    // The object stays inactive until the flag is set, so the helper becomes active with
    // `_handlesRepetitionClick` already false.
    obj->SetActive(false);
    auto* voice = obj->AddComponent<LessonTemplate::VoiceOver>();
    voice->_handlesRepetitionClick = false;
    obj->SetActive(true);
    EXPECT_FALSE(PressRepetition(false)) << "no repetition voice: nothing plays and nothing stays locked";
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    voice->_repetitionSound = engine::AudioClip::Create("repeat", 1000, 1, 1000);
    // The helper now has a sound, so only the lock passed in can refuse this press.
    EXPECT_FALSE(PressRepetition(true));
    EXPECT_TRUE(PressRepetition(false));
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    EXPECT_FALSE(PressRepetition(false)) << "its voice still plays";
    // Of the four presses so far only one played, so a refused press must not show the megaphone.
    EXPECT_EQ(hub.Count("showMegafone"), 1);
    // These steps outlast the clip, and the helper releases its own lock without any call from the
    // test.
    Step(70);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(PressRepetition(false));
    Step(70);
    // A game may name its own voice for the press (the letter game's task voice).
    voice->_repetitionSound = nullptr;
    // The helper's own sound is null here, so the press can only play the clip passed in. The
    // steps before it let the previous voice end, since a voice still playing would refuse the
    // press.
    EXPECT_TRUE(PressRepetition(false, engine::AudioClip::Create("task", 500, 1, 1000)));
    // A clip supplied by the game locks the button just as the helper's own sound does.
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
}

// Counts calls to the handler, and the using-declaration makes the protected `ListenToRepeat`
// callable from the test.
class PressedGame : public RepeatPressGame<StayingSingleton<PressedGame>> {
public:
    int presses = 0;
    using RepeatPressGame::ListenToRepeat;

protected:
    void RepetitionButtonHandler() override { ++presses; }
};

// The games' two ways to press: the hub's button once the game listens (once however often it
// asks), the G key on every frame, and neither after the game is gone.
TEST_F(FlashCardsBaseTest, TheHubButtonOnceListeningAndTheKeyAlwaysCallTheGameUntilItIsGone)
{
    auto* game = engine::SceneObject::Create("Game")->AddComponent<PressedGame>();
    Step();
    // The hub event fires before any subscription, so the count has to stay at 0.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(game->presses, 0) << "not listening to the button yet";
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_EQ(game->presses, 1) << "the key is heard before the button";

    game->ListenToRepeat();
    // The second request must not add a second subscription: one click takes the count from 1 to
    // 2, not to 3.
    game->ListenToRepeat();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(game->presses, 2) << "one call a press however often it asked";
    engine::InputSimulator::KeyPress(engine::KeyCode::H);
    Step(2);
    EXPECT_EQ(game->presses, 2) << "another key is no press";

    // Once the object is destroyed its counter can no longer be read, so the test fires the hub
    // event once more with the game gone and then checks that the singleton slot is empty.
    engine::Object::Destroy(game->GetSceneObject());
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(PressedGame::Inst(), nullptr);
}

} // namespace
} // namespace GameContents::FlashCardsBase::test
