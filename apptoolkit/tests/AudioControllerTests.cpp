/*
 * Drives an AudioController through its public calls and checks the audio sources, stored
 * preferences and log lines that result. A play call returns a code, and the tests use that code
 * to find the clip's record, to pause, resume, move or stop it, and to read the volume its source
 * really has. The controllers find or create one scene object named AUDIO, so several of them can
 * share a presenter. Settings pass through Preferences, which lets a test restart the engine and
 * see what a new controller reads back. Removed sources and objects are checked after a further
 * Step, since destruction takes effect with the frame.
 */
#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/sound/AudioPresenter.h"
#include "apptoolkit/tests/AudioTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"

using namespace KernUtils::SoundManager::Audio;
using engine::Preferences;

namespace toolkit_test {
namespace {

// The exact text expected under both enabled keys after a first run. It is compared whole, so a
// change in the stored form shows up here before it makes existing saved settings unreadable.
constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
// The same for the two volume keys.
constexpr const char* kOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";

using AudioControllerTest = AudioTest;

// Reads the volume set on the source, after channel volume and mute are applied, not the volume
// the caller asked for. The code must still be recorded, because the result of Find is used
// without a null check.
float VolumeOf(const AudioController& c, int code) { return c.Find(code)->Source->Volume(); }

TEST_F(AudioControllerTest, FirstRunWritesTheFourSettingsAndMakesTheAudioObject)
{
    // Creating the controller is enough to store the defaults and make the object; nothing has to
    // be played first.
    AudioController controller;
    EXPECT_EQ(Preferences::GetString(AudioController::SoundEnabledKey), kTrue);
    EXPECT_EQ(Preferences::GetString(AudioController::MusicEnabledKey), kTrue);
    EXPECT_EQ(Preferences::GetString(AudioController::SoundVolumeKey), kOne);
    EXPECT_EQ(Preferences::GetString(AudioController::MusicVolumeKey), kOne);
    EXPECT_TRUE(log->Contains("AUDIO NOT FOUND"));
    auto* audio = engine::SceneObject::Find("AUDIO");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(controller.Presenter(), audio->GetComponent<AudioPresenter>());
    EXPECT_EQ(controller.Presenter()->AudioListener.Get(), listener) << "the main camera's listener";

    // Without clearing, the message logged for the first controller would still be found and the
    // next check would fail.
    log->Clear();
    AudioController second;
    EXPECT_FALSE(log->Contains("AUDIO NOT FOUND")) << "an existing AUDIO object is reused";
    EXPECT_EQ(second.Presenter(), controller.Presenter());
}

TEST_F(AudioControllerTest, SettingsWriteOnlyWhenTheSwitchChangesAndClampVolumes)
{
    AudioController controller;
    int changes = 0;
    controller.SoundEnabledSetting().OnChanged().Add([&] { ++changes; });
    // Sound is already on after a first run, so this call changes nothing and must not raise the
    // event.
    controller.SetSoundEnabled(true);
    EXPECT_EQ(changes, 0) << "an unchanged switch saves and raises nothing";

    int volumeChanges = 0;
    controller.SoundVolumeSetting().OnChanged().Add([&] { ++volumeChanges; });
    controller.SetSoundVolume(0.5f);
    controller.SetSoundVolume(0.5f);
    EXPECT_EQ(volumeChanges, 2) << "volumes are saved on every call";

    // Values outside 0 to 1 are brought to the nearer end, not refused: 1.5 becomes 1 and -2
    // becomes 0.
    controller.SetMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(controller.MusicVolume(), 1.0f);
    controller.SetMusicVolume(-2);
    EXPECT_FLOAT_EQ(controller.MusicVolume(), 0.0f);

    controller.SetSoundEnabled(false);
    controller.SetMusicVolume(0.25f);
    // The controller made after the restart is a new object, so the values it reports must come
    // from the preferences. The camera is made again first, so that there is a listener to find.
    RestartEngine();
    MakeMainCamera();
    AudioController restarted;
    EXPECT_FALSE(restarted.IsSoundEnabled());
    // The volume survives although sound was switched off before the restart: switch and volume
    // are stored apart, and muting does not write a volume of 0.
    EXPECT_FLOAT_EQ(restarted.SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(restarted.MusicVolume(), 0.25f);
}

TEST_F(AudioControllerTest, MusicPlaysAtProportionTimesChannelVolumeAndFollowsMute)
{
    AudioController controller;
    controller.SetMusicVolume(0.8f);
    // Asked for at half of a channel set to 0.8, the clip plays at 0.5 x 0.8 = 0.4.
    int music = controller.PlayMusicClip(Clip("melody"), 0.5f);
    EXPECT_NEAR(VolumeOf(controller, music), 0.4f, 1e-6);
    EXPECT_TRUE(log->Contains("musicVolume.Value: 0.8"));
    EXPECT_TRUE(controller.Find(music)->Source->Loop());
    EXPECT_EQ(controller.Find(music)->Source->Priority(), 0);

    // Muting sets the source to 0 but keeps the requested proportion in the record, from which
    // switching on again works out 0.4.
    controller.SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(VolumeOf(controller, music), 0.0f);
    controller.SetMusicEnabled(true);
    EXPECT_NEAR(VolumeOf(controller, music), 0.4f, 1e-6);

    // The channels are separate: sound settings leave music alone and the other way round.
    int effect = controller.PlayAudioClip2D(Clip("pop"), 2.0f, true);
    EXPECT_FLOAT_EQ(controller.Find(effect)->RequestedVolume, 1.0f) << "clamped";
    controller.SetSoundVolume(0.5f);
    // The clamped request of 1 times the new channel volume of 0.5.
    EXPECT_FLOAT_EQ(VolumeOf(controller, effect), 0.5f);
    EXPECT_NEAR(VolumeOf(controller, music), 0.4f, 1e-6);
    controller.SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(VolumeOf(controller, effect), 0.5f);
    controller.SetMusicVolume(0.1f);
    EXPECT_FLOAT_EQ(VolumeOf(controller, music), 0.0f) << "a muted channel stays silent when its volume changes";

    // A clip started while its channel is off plays silent.
    controller.SetSoundEnabled(false);
    int quiet = controller.PlayAudioClip2D(Clip("quiet"), 1, true);
    EXPECT_FLOAT_EQ(VolumeOf(controller, quiet), 0.0f);
}

TEST_F(AudioControllerTest, CodesCountUpOverEveryKind)
{
    AudioController controller;
    EXPECT_EQ(controller.PlayAudioClip2D(Clip("a"), 1, false), 1);
    EXPECT_EQ(controller.PlayMusicClip(Clip("b"), 1), 2);
    EXPECT_EQ(controller.PlayAudioClip3D(Clip("c"), {1, 2, 0}, 10, 1, false), 3);
    // Stopping clip 1 must not free its number, or a caller still holding the old code could
    // control a later clip by mistake.
    controller.StopPlayingClip(1);
    EXPECT_EQ(controller.PlayAudioClip2D(Clip("d"), 1, false), 4) << "codes are never reused";
}

TEST_F(AudioControllerTest, EndedClipsLeaveAtTheNextPlayButPausedOnesStay)
{
    AudioController controller;
    int shot = controller.PlayAudioClip2D(Clip("shot", 0.1f), 1, false);
    int music = controller.PlayMusicClip(Clip("music"), 1);
    // A paused clip reports that it is not playing, just as an ended one does. The clean-up at the
    // next play must tell the two apart, or the paused music would be lost.
    controller.PausePlayingClip(music);
    EXPECT_TRUE(controller.IsAudioClipCodePlaying(shot));
    // Twelve frames outlast the 0.1 s clip, which does not loop.
    Step(12);
    EXPECT_FALSE(controller.IsAudioClipCodePlaying(shot));
    EXPECT_NE(controller.Find(shot), nullptr) << "kept until the next play";
    EXPECT_FALSE(controller.IsMusicClipCodePlaying(music));

    // Starting any clip is what removes the records of ended ones; time alone does not.
    int next = controller.PlayAudioClip2D(Clip("next"), 1, true);
    EXPECT_EQ(controller.Find(shot), nullptr);
    ASSERT_NE(controller.Find(music), nullptr) << "a paused clip stays recorded";
    // The source component goes with the frame, later than its record. After it, the two sources
    // left are those of the music and the new clip.
    Step(1);
    EXPECT_EQ(controller.Presenter()->GetSceneObject()->GetComponents<engine::AudioSource>().size(), 2u)
        << "the ended clip's source was destroyed";

    controller.ResumeClipIfInPause(music);
    EXPECT_TRUE(controller.IsMusicClipCodePlaying(music));
    controller.StopPlayingMusicClip(music);
    EXPECT_FALSE(controller.IsMusicClipCodePlaying(music));
    EXPECT_EQ(controller.Find(music), nullptr);
    EXPECT_TRUE(controller.IsAudioClipCodePlaying(next));

    // Unknown codes do nothing.
    controller.StopPlayingClip(99);
    controller.PausePlayingClip(99);
    controller.ResumeClipIfInPause(99);
    EXPECT_FALSE(controller.IsAudioClipCodePlaying(99));
}

TEST_F(AudioControllerTest, PositionedEffectsLiveOnTheirOwnObject)
{
    // The pitch of a positioned effect is drawn at random from 0.9 to 1.1, and the seed keeps the
    // draw the same in each run.
    engine::Random::InitState(7);
    AudioController controller;
    int code = controller.PlayAudioClip3D(Clip("bird"), {3, 4, 0}, 25, 0.5f, false);
    const auto* data = controller.Find(code);
    ASSERT_NE(data, nullptr);
    // A positioned effect has an object of its own under the presenter, since a source is heard
    // from where its object stands. Flat clips share the presenter's object.
    auto* object = data->CachedTransform->GetSceneObject();
    EXPECT_EQ(object->Name(), "Audio 3D source");
    EXPECT_EQ(data->CachedTransform->Parent(), controller.Presenter()->GetTransform());
    EXPECT_EQ(data->CachedTransform->Position(), engine::Vector3(3, 4, 0));
    auto* source = data->Source.Get();
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 25);
    EXPECT_FLOAT_EQ(source->MinDistance(), 0.4f);
    EXPECT_FLOAT_EQ(source->DopplerLevel(), 0);
    EXPECT_GE(source->Pitch(), 0.9f);
    EXPECT_LE(source->Pitch(), 1.1f);

    // The move must reach both the transform and the position kept in the record.
    controller.SetSourcePositionTo(code, {5, 5, 0});
    EXPECT_EQ(data->CachedTransform->Position(), engine::Vector3(5, 5, 0));
    EXPECT_EQ(controller.Find(code)->SourceRequestedPos, engine::Vector3(5, 5, 0));

    int flat = controller.PlayAudioClip2D(Clip("flat"), 1, true);
    // A flat clip has no place of its own. Moving its transform would move the shared audio
    // object, so the call logs an error.
    controller.SetSourcePositionTo(flat, {1, 0, 0});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "try control 2d sound as 3d sound"));

    // The listener is a component of the main camera, so this moves the camera object itself.
    controller.SetAudioListenerToPosition({0, 0, -5});
    EXPECT_EQ(listener->GetTransform()->Position(), engine::Vector3(0, 0, -5));

    controller.StopPlayingClip(code);
    Step(1);
    EXPECT_EQ(engine::SceneObject::Find("Audio 3D source"), nullptr) << "stopping removes the whole object";
}

TEST_F(AudioControllerTest, DisposeDestroysTheAudioObjectAndALaterPlayMakesItAgain)
{
    AudioController controller;
    int code = controller.PlayMusicClip(Clip("m"), 1);
    // Dispose clears the records and destroys the object but leaves the controller usable: the
    // next play creates a new AUDIO object.
    controller.Dispose();
    Step(1);
    EXPECT_EQ(engine::SceneObject::Find("AUDIO"), nullptr);
    EXPECT_EQ(controller.RecordedCount(), 0);
    EXPECT_FALSE(controller.IsMusicClipCodePlaying(code));
    int again = controller.PlayAudioClip2D(Clip("x"), 1, true);
    EXPECT_TRUE(controller.IsAudioClipCodePlaying(again));
    EXPECT_NE(engine::SceneObject::Find("AUDIO"), nullptr);
}

TEST_F(AudioControllerTest, WorksWithoutAMainCamera)
{
    // Destroyed at once, so that the controller created next finds no camera. The fixture's
    // listener goes with it and must not be used in this test.
    engine::Object::DestroyImmediate(engine::SceneObject::Find("Main Camera"));
    AudioController controller;
    EXPECT_EQ(controller.Presenter()->AudioListener.Get(), nullptr);
    controller.SetAudioListenerToPosition({1, 1, 1}); // nothing to move, no failure
    EXPECT_TRUE(controller.IsAudioClipCodePlaying(controller.PlayAudioClip2D(Clip("a"), 1, true)));
}

TEST_F(AudioControllerTest, TheAudioObjectSurvivesSceneLoads)
{
    AudioController controller;
    int music = controller.PlayMusicClip(Clip("m"), 1);
    // The scene is empty, so an audio source that still plays after the load can only have been
    // carried over from the old one.
    engine->GetRegistry().RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    Step(2);
    EXPECT_TRUE(controller.IsMusicClipCodePlaying(music));
}

} // namespace
} // namespace toolkit_test
