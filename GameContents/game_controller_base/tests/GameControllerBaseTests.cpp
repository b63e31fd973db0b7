// The controller base in the frame loop: its music, its end sound, the hub events and the sound
// calls that test what the sound manager already plays.
#include "GameContents/game_controller_base/AudioClipExtensions.h"
#include "GameContents/game_controller_base/GameControllerBase.h"

#include "GameContents/counting_kit/tests/KitTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

namespace GameContents::GameControllerKit::test {
namespace {

// The counting kit's fixture: silent clips of known lengths and a hub recorder.
class GameControllerBaseTest : public CountingKit::test::CountingKitTest {
protected:
    // Runs a routine on a helper behaviour; `done` turns true when it ends.
    struct Runner : engine::Behaviour {};
    // The routine and the flag's address are passed as parameters because a coroutine keeps those
    // in its own frame; captures would die with the temporary lambda. The caller's `done` must
    // outlive the routine.
    void Run(engine::Routine routine, bool& done)
    {
        auto* runner = engine::SceneObject::Create("runner")->AddComponent<Runner>();
        runner->StartRoutine([](engine::Routine r, bool* d) -> engine::Routine {
            co_await std::move(r);
            *d = true;
        }(std::move(routine), &done));
    }
};

TEST_F(GameControllerBaseTest, TheMusicPlaysWhileTheControllerLivesAndIsNotRestarted)
{
    auto music = Clip("music", 2);
    // The music starts before any controller exists, so the id kept here can later show whether
    // the controller started it anew.
    const int first = AudioClipExtensions::PlayMusicIfNotPlaying(music, 1, true, false);
    Step(30);
    auto* obj = engine::SceneObject::Create("Game");
    auto* game = obj->AddComponent<GameControllerBase>();
    game->gameSounds.gameBackgroundMusic = music;
    Step();
    EXPECT_EQ(GameControllerBase::Instance(), game);
    auto audio = engine::SoundManager::GetMusicAudio(music);
    // An assertion that ends the test, since the lines below dereference the audio.
    ASSERT_TRUE(audio);
    // A restart would have given another id.
    EXPECT_EQ(audio->AudioID(), first) << "the music already playing goes on";
    EXPECT_TRUE(audio->IsPlaying());
    engine::Object::Destroy(obj);
    Step();
    EXPECT_EQ(GameControllerBase::Instance(), nullptr);
    // The stop may still be under way one frame after the destruction, so a stopping audio passes
    // as well.
    EXPECT_TRUE(audio->Stopping() || !audio->IsPlaying()) << "the destruction stops the music";
}

TEST_F(GameControllerBaseTest, TheEndAndBackBecomeTheHubsFinishAndBack)
{
    struct Backs {
        void Count() { ++n; }
        int n = 0;
    } backs;
    // The event is given the address of a local object, which has to be taken out again before the
    // test returns.
    GameEventManager::OnButtonBackClick().Add(&backs, &Backs::Count);
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameControllerBase>();
    Step();
    game->EndGameHandler();
    game->BackButtonClick();
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(backs.n, 1);
    // The checks above are EXPECTs, which let the test run on after a failure, so this removal is
    // reached either way.
    GameEventManager::OnButtonBackClick().Remove(&backs, &Backs::Count);
}

TEST_F(GameControllerBaseTest, SoundCallsKeepOrAddCopiesAndMissingClipsPlayNothing)
{
    auto clip = Clip("select", 1);
    const int a = AudioClipExtensions::PlaySoundIfNotPlaying(clip, 1, false);
    Step(10);
    // Ten frames in, the one-second clip still plays, so the call hands back the id of the running
    // copy.
    EXPECT_EQ(AudioClipExtensions::PlaySoundIfNotPlaying(clip, 1, false), a) << "the playing one is kept";
    const int b = AudioClipExtensions::PlaySound(clip, 1, false);
    EXPECT_NE(b, a) << "a second copy";
    // Starting the second copy must not have cut off the first.
    EXPECT_TRUE(engine::SoundManager::IsPlaying(a));
    EXPECT_TRUE(engine::SoundManager::IsPlaying(b));
    EXPECT_EQ(AudioClipExtensions::PlaySound(nullptr, 1, false), -1);
    EXPECT_EQ(AudioClipExtensions::PlayMusicIfNotPlaying(nullptr, 1, true, false), -1);

    bool missingDone = false, soundDone = false;
    Run(AudioClipExtensions::PlaySoundAsync(nullptr, 1, false), missingDone);
    Run(AudioClipExtensions::PlaySoundAsync(Clip("voice", 0.5f), 1, false), soundDone);
    // One frame is enough for the missing clip but not for the half-second one, which gets 40 more
    // below.
    Step();
    EXPECT_TRUE(missingDone) << "a missing clip completes at once";
    EXPECT_FALSE(soundDone);
    Step(40);
    EXPECT_TRUE(soundDone);
    AudioClipExtensions::Stop(clip);
}

TEST_F(GameControllerBaseTest, TheEndSoundIsAwaitedAndMissingOnesEndAtOnce)
{
    auto* game = engine::SceneObject::Create("Game")->AddComponent<GameControllerBase>();
    Step();
    bool none = false;
    // No end sound has been set yet, so this is the missing-clip case.
    Run(game->PlayEndGameSoundAsync(), none);
    Step();
    EXPECT_TRUE(none);
    // The clip is set after the controller has started, so the method has to read the field when
    // it is called.
    game->gameSounds.endGameSound = Clip("end", 0.5f);
    bool end = false;
    Run(game->PlayEndGameSoundAsync(), end);
    // Ten frames fall short of the half second; the 40 that follow take it past the end.
    Step(10);
    EXPECT_FALSE(end);
    Step(40);
    EXPECT_TRUE(end);
}

// The music routine ends in the first frame the music no longer plays, at once without a clip;
// the stop that tells reports only a clip that was playing.
TEST_F(GameControllerBaseTest, MusicIsAwaitedAndAStopTellsWhetherItPlayed)
{
    bool missing = false, music = false;
    auto song = Clip("song", 0.5f);
    Run(AudioClipExtensions::PlayMusicAsync(nullptr, 1, false), missing);
    Run(AudioClipExtensions::PlayMusicAsync(song, 1, false), music);
    Step();
    EXPECT_TRUE(missing);
    EXPECT_FALSE(music);
    // Ends the test if no audio is found, because the next line dereferences it.
    ASSERT_TRUE(engine::SoundManager::GetMusicAudio(song));
    EXPECT_FALSE(engine::SoundManager::GetMusicAudio(song)->Persist());
    Step(40);
    EXPECT_TRUE(music);

    EXPECT_FALSE(AudioClipExtensions::StopReturn(nullptr));
    EXPECT_FALSE(AudioClipExtensions::StopReturn(song)) << "it has ended";
    EXPECT_FALSE(AudioClipExtensions::StopReturn(Clip("never", 1))) << "never played";
    auto sound = Clip("sound", 1);
    const int id = AudioClipExtensions::PlaySound(sound, 1, false);
    // Gives the sound a frame to get going before the stop is asked whether it played.
    Step();
    EXPECT_TRUE(AudioClipExtensions::StopReturn(sound));
    EXPECT_FALSE(engine::SoundManager::IsPlaying(id));
    // The first stop ended the sound, so the same call now has nothing to report.
    EXPECT_FALSE(AudioClipExtensions::StopReturn(sound));
}

} // namespace
} // namespace GameContents::GameControllerKit::test
