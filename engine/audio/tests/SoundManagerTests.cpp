/*
 * Plays sounds and music through the static SoundManager calls, moves engine time on with Step,
 * and checks what can still be found by id or by clip. The fixture turns audio output off and
 * starts each test in the "Menu" scene. Step counts frames, sixty to a second, so the expected
 * times, fades and volumes can be worked out by hand. Records are held as AudioPtr where a test
 * looks at one after the manager has let it go.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

// The length is given in samples at a rate of 1000: Clip(0.5f) asks for 500 samples and lasts half
// a second, which is 30 steps.
AudioClipPtr Clip(float seconds, const char* name = "clip")
{
    return AudioClip::Create(name, int(seconds * 1000), 1, 1000);
}

class SoundManagerTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so the setting already holds while the engine is being set
        // up.
        AudioSystem::SetOutputAllowed(false);
        EngineTest::SetUp();
        // Both scenes must be registered before LoadScene names one; "Game" is there for the test
        // that changes scene.
        engine->GetRegistry().RegisterScene("Menu", [](Scene&) { SceneObject::Create("menu"); });
        engine->GetRegistry().RegisterScene("Game", [](Scene&) { SceneObject::Create("game"); });
        SceneManager::LoadScene("Menu");
    }
};

TEST_F(SoundManagerTest, IdsAreDistinctNeverMinusOneAndFoundInTheSameFrame)
{
    auto clip = Clip(1);
    std::set<int> ids;
    std::vector<int> played = {
        SoundManager::PlaySound(clip),
        SoundManager::PlaySound(clip, 0.5f, true),
        SoundManager::PlayUISound(clip),
        SoundManager::PlayMusic(clip, 1, true, true),
        SoundManager::PlaySound(nullptr), // nothing plays, yet the id is a real one
    };
    for (int id : played) {
        EXPECT_NE(id, -1);
        // insert reports false for a value already in the set, so a repeated id fails here.
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_TRUE(SoundManager::GetAudio(id));
    }
    EXPECT_TRUE(SoundManager::IsPlaying(played[0]));
    EXPECT_FALSE(SoundManager::IsPlaying(played[4]));
    // 0 is expected to be unknown just like -1, so an id counter that began at 0 would break this.
    for (int unknown : {-1, 0, 9999}) {
        EXPECT_FALSE(SoundManager::GetAudio(unknown));
        EXPECT_FALSE(SoundManager::IsPlaying(unknown));
        SoundManager::Stop(unknown); // harmless
    }
    EXPECT_TRUE(SoundManager::GetSoundAudio(played[0]));
    EXPECT_FALSE(SoundManager::GetMusicAudio(played[0]));
    EXPECT_TRUE(SoundManager::GetUISoundAudio(played[2]));
    // The record without a clip can be looked up in the frame it was made and is dropped by the
    // next step.
    Step(1);
    EXPECT_FALSE(SoundManager::GetAudio(played[4])); // the clip-less record has left
}

TEST_F(SoundManagerTest, EndedSoundLeavesAndAHeldRecordStaysNotPlaying)
{
    int id = SoundManager::PlaySound(Clip(0.5f));
    AudioPtr held = SoundManager::GetAudio(id);
    // 29 frames are 0.483 s, just short of the clip's 0.5 s; the one further step reaches the end.
    Step(29);
    EXPECT_TRUE(SoundManager::IsPlaying(id));
    Step(1);
    EXPECT_FALSE(SoundManager::IsPlaying(id));
    EXPECT_FALSE(SoundManager::GetAudio(id));
    EXPECT_FALSE(held->IsPlaying());
    // The held pointer keeps the record alive after the manager drops it, but its source is gone,
    // so code holding a record must check Source() before using it.
    EXPECT_FALSE(held->Source());
    held->Stop(); // harmless
    held->Play(); // a held record can be played again and is found again
    EXPECT_TRUE(SoundManager::IsPlaying(id));
}

TEST_F(SoundManagerTest, StopPauseAndResumeById)
{
    int a = SoundManager::PlaySound(Clip(2));
    int b = SoundManager::PlaySound(Clip(2), true);
    // Paused before any frame has run, so the play position must still be exactly 0 after 60
    // steps.
    SoundManager::GetAudio(a)->Pause();
    Step(60);
    AudioPtr audioA = SoundManager::GetAudio(a);
    ASSERT_TRUE(audioA); // a paused sound is kept
    EXPECT_FALSE(audioA->IsPlaying());
    EXPECT_EQ(audioA->Source()->Time(), 0.0f);
    audioA->Resume();
    EXPECT_TRUE(SoundManager::IsPlaying(a));
    SoundManager::Stop(b);
    EXPECT_FALSE(SoundManager::IsPlaying(b));
    // Only the first sound is left to pause here, since the second was stopped by id just above.
    SoundManager::PauseAll();
    EXPECT_FALSE(SoundManager::IsPlaying(a));
    SoundManager::ResumeAll();
    EXPECT_TRUE(SoundManager::IsPlaying(a));
    SoundManager::StopAllSounds();
    EXPECT_FALSE(SoundManager::IsPlaying(a));
}

TEST_F(SoundManagerTest, FindsTheAudioOfAClip)
{
    auto clip = Clip(1, "voice");
    EXPECT_FALSE(SoundManager::GetAudio(clip));
    int id = SoundManager::PlaySound(clip);
    EXPECT_EQ(SoundManager::GetAudio(clip)->AudioID(), id);
    EXPECT_EQ(SoundManager::GetSoundAudio(clip)->AudioID(), id);
    EXPECT_FALSE(SoundManager::GetMusicAudio(clip));
    // With duplicates ignored, playing a clip that is already playing hands back the running id;
    // with the setting off again the same call makes a new one.
    SoundManager::SetIgnoreDuplicateSounds(true);
    EXPECT_EQ(SoundManager::PlaySound(clip), id);
    SoundManager::SetIgnoreDuplicateSounds(false);
    EXPECT_NE(SoundManager::PlaySound(clip), id);
}

TEST_F(SoundManagerTest, MusicIsKeptAcrossASceneLoadAndSoundsAreNot)
{
    // The last argument asks for the music to be kept over a scene load; the UI sound below asks
    // for the same with its third argument.
    int music = SoundManager::PlayMusic(Clip(10), 1, true, true);
    int sound = SoundManager::PlaySound(Clip(10));
    int keptUi = SoundManager::PlayUISound(Clip(10), 1, true);
    // A UI sound played without the keep argument, so it is expected to go with the old scene.
    int gameMusic = SoundManager::PlayUISound(Clip(10));
    Step(10);
    SceneManager::LoadScene("Game");
    Step(10);
    EXPECT_TRUE(SoundManager::IsPlaying(music));
    EXPECT_TRUE(SoundManager::IsPlaying(keptUi));
    EXPECT_FALSE(SoundManager::IsPlaying(sound));
    EXPECT_FALSE(SoundManager::GetAudio(gameMusic));
    // Ten frames before the load and ten after make 20/60 s: the kept music plays on through the
    // load and does not start over.
    EXPECT_NEAR(SoundManager::GetAudio(music)->Source()->Time(), 20.0f / 60, 1e-4);
}

TEST_F(SoundManagerTest, NewMusicFadesTheOldOneOutOverOneSecond)
{
    // No fade times are passed, so this pins the default: volume 1 is half reached after 30 frames
    // and fully after 60.
    int first = SoundManager::PlayMusic(Clip(10, "a"), 1, true, false);
    Step(30);
    EXPECT_NEAR(SoundManager::GetAudio(first)->CurrentVolume(), 0.5f, 1e-3); // fading in
    Step(60);
    EXPECT_FLOAT_EQ(SoundManager::GetAudio(first)->CurrentVolume(), 1.0f);

    int second = SoundManager::PlayMusic(Clip(10, "b"), 0.8f, true, false);
    // Taken while the first music is still fading, because looking it up by id gives nothing once
    // the fade ends.
    AudioPtr old = SoundManager::GetAudio(first);
    EXPECT_TRUE(old->Stopping());
    Step(30);
    EXPECT_TRUE(old->IsPlaying());
    EXPECT_NEAR(old->CurrentVolume(), 0.5f, 1e-3);
    // The new music rises towards its own volume, not towards 1: half of 0.8 after half a second.
    EXPECT_NEAR(SoundManager::GetAudio(second)->CurrentVolume(), 0.4f, 1e-3);
    Step(30);
    EXPECT_FALSE(old->IsPlaying());
    EXPECT_FALSE(SoundManager::GetAudio(first));
    EXPECT_NEAR(SoundManager::GetAudio(second)->CurrentVolume(), 0.8f, 1e-5);

    // A fade time of 0 stops the music within the call, so no step is needed before the check.
    SoundManager::StopAllMusic(0);
    EXPECT_FALSE(SoundManager::IsPlaying(second));
}

TEST_F(SoundManagerTest, GlobalVolumesScaleTheSources)
{
    // Both fade times are 0, so the music has its full 0.5 at once and the products below hold
    // without a step.
    int music = SoundManager::PlayMusic(Clip(5), 0.5f, true, false, 0, 0);
    int sound = SoundManager::PlaySound(Clip(5), 0.5f);
    int ui = SoundManager::PlayUISound(Clip(5), 1.0f);
    SoundManager::SetGlobalMusicVolume(0.5f);
    SoundManager::SetGlobalSoundsVolume(0.2f);
    SoundManager::SetGlobalUISoundsVolume(2.0f); // clamped to 1
    SoundManager::SetGlobalVolume(0.5f);
    // A source's volume is its own times its group's times the global one: 0.5 * 0.5 * 0.5 = 0.125
    // here, 0.5 * 0.2 * 0.5 = 0.05 for the sound, and 1 * 1 * 0.5 = 0.5 for the UI sound.
    EXPECT_FLOAT_EQ(SoundManager::GetAudio(music)->Source()->Volume(), 0.125f);
    EXPECT_FLOAT_EQ(SoundManager::GetAudio(sound)->Source()->Volume(), 0.05f);
    EXPECT_FLOAT_EQ(SoundManager::GetAudio(ui)->Source()->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::GlobalUISoundsVolume(), 1.0f);
}

TEST_F(SoundManagerTest, PositionedSoundFollowsItsObjectAndStopsWithIt)
{
    SceneObject* bee = SceneObject::Create("bee");
    bee->GetTransform()->SetPosition({3, 4, 0});
    int id = SoundManager::PlaySound(Clip(5), 1, true, bee->GetTransform());
    AudioSource* source = SoundManager::GetAudio(id)->Source();
    // Giving a transform to follow is what makes the sound fully spatial.
    EXPECT_EQ(source->SpatialBlend(), 1.0f);
    bee->GetTransform()->SetPosition({-1, 2, 0});
    // The source takes over the object's new position during a frame, so one step has to pass
    // first.
    Step(1);
    EXPECT_EQ(source->GetTransform()->Position(), Vector3(-1, 2, 0));
    Object::Destroy(bee);
    // After the object is destroyed only the id is used; the raw source pointer from above is not
    // touched again.
    Step(2);
    EXPECT_FALSE(SoundManager::IsPlaying(id));
}

} // namespace
} // namespace engine
