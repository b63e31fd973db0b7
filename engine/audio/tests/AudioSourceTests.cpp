/*
 * Drives audio sources frame by frame without a sound device and checks their clock, their playing
 * state and the samples they produce. Constant-valued clips at 1 kHz make both easy to predict:
 * lengths are whole milliseconds, and a mixed sample is the clip value times the gains. Step
 * without a frame time advances 1/60 s, so 30 frames are half a second. Sound is checked by
 * capturing the mix into memory, and starts are checked through the mixer's record.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A clip of `seconds` at 1 kHz whose samples are all `value`.
AudioClipPtr Constant(float seconds, float value = 0.5f, int channels = 1)
{
    // Rounding keeps a product that lands just under a whole number from losing a sample; 0.2 s
    // gives 200.
    auto clip = AudioClip::Create("c", int(std::lround(seconds * 1000)), channels, 1000);
    std::vector<float> data(size_t(clip->Samples() * channels), value);
    clip->SetData(data, 0);
    return clip;
}

class AudioSourceTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // Comes before the engine is set up and any source plays, because the first play is what
        // tries to open the device.
        AudioSystem::SetOutputAllowed(false);
        EngineTest::SetUp();
        source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, StopsOnTheFrameThatPassesTheClipLength)
{
    // Each pair multiplies to 2 s, the clip's length. At 0.1 s per frame the source still plays at
    // 1.9 s after 19 frames and must end on the 20th, whatever rounding error the summed steps
    // carry.
    struct Case {
        float dt;
        int framesTo2s;
    } cases[] = {{1.0f / 60, 120}, {0.02f, 100}, {0.1f, 20}, {1.0f / 30, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        source->SetClip(Constant(2.0f));
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        Step(c.framesTo2s - 1, c.dt);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Time(), (c.framesTo2s - 1) * c.dt, 1e-4);
        Step(1, c.dt);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0.0f);
        EXPECT_EQ(AudioSystem::Get().PlayingSourceCount(), 0);
    }
}

TEST_F(AudioSourceTest, PauseHoldsTheTime)
{
    source->SetClip(Constant(2.0f));
    source->Play();
    Step(30);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    float held = source->Time();
    EXPECT_NEAR(held, 0.5f, 1e-4);
    // Five seconds pass, far more than the clip has left, so a clock that kept running would show.
    Step(300);
    EXPECT_EQ(source->Time(), held);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // The clip resumes at 0.5 s; 89 frames bring it to about 1.98 s and the 90th to its end at 2
    // s.
    Step(89);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt)
{
    auto* ui = SceneObject::Create("ui")->AddComponent<AudioSource>();
    ui->SetIgnoreListenerPause(true);
    source->SetClip(Constant(1.0f));
    ui->SetClip(Constant(1.0f));
    source->Play();
    ui->Play();
    AudioListener::SetPause(true);
    Step(30);
    EXPECT_EQ(source->Time(), 0.0f);
    // Unlike a source's own Pause, the listener's pause leaves IsPlaying true while the time
    // stands still.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(ui->Time(), 0.5f, 1e-4);
    AudioListener::SetPause(false);
    Step(30);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, LoopsWrapAndPitchScalesTime)
{
    source->SetClip(Constant(1.0f));
    source->SetLoop(true);
    source->Play();
    // 90 frames are 1.5 s, so the one-second clip has wrapped once and stands at 0.5 s.
    Step(90);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4);

    source->SetLoop(false);
    source->SetPitch(2.0f);
    // Playing again starts from zero: at double pitch the one-second clip takes 30 frames, whereas
    // going on from 0.5 s would take 15.
    source->Play();
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsBeforeTheClipRuns)
{
    source->SetClip(Constant(1.0f));
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The delay takes 30 frames, so after 29 the clip has not begun. The next 61 make 90 in total,
    // the delay plus the one-second clip.
    Step(29);
    EXPECT_EQ(source->Time(), 0.0f);
    Step(61);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndKeepTheSourcePlaying)
{
    source->SetClip(Constant(0.5f));
    source->Play();
    source->PlayOneShot(Constant(1.0f));
    source->PlayOneShot(nullptr); // ignored
    // At 0.75 s the half-second clip is over; 15 more frames reach the end of the one-second shot.
    Step(45);
    EXPECT_TRUE(source->IsPlaying()); // the main clip ended, the one-shot still plays
    EXPECT_EQ(source->Time(), 0.0f);
    Step(15);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->PlayOneShot(Constant(1.0f));
    source->SetClip(Constant(0.2f)); // a new clip stops the main play only
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// The record of started clips: only while recording, every kind of start, in order, countable
// by name and by where the source stands; a fresh recording starts empty.
TEST_F(AudioSourceTest, TheRecordHoldsEveryStartWhileRecordingCountableByNameAndPlace)
{
    auto named = [](const char* name) { return AudioClip::Create(name, 200, 1, 1000); };
    auto* player = SceneObject::Create("player");
    auto* pooled = SceneObject::Create("pooled", player->GetTransform())->AddComponent<AudioSource>();
    source->SetClip(named("before"));
    source->Play();
    auto& audio = AudioSystem::Get();
    EXPECT_TRUE(audio.Started().empty()) << "not recording";
    audio.StartRecording();
    pooled->SetClip(named("beep"));
    pooled->Play();
    // This is a separate clip object with the same name, so a count of three shows that starts are
    // matched by name. It comes second in the record, which the index check below relies on.
    source->PlayOneShot(named("beep"));
    pooled->PlayDelayed(0.5f);
    source->SetClip(nullptr);
    source->Play(); // nothing to start
    ASSERT_EQ(audio.Started().size(), 3u);
    EXPECT_EQ(audio.Started()[1].source.Get(), source);
    EXPECT_EQ(audio.StartedCount("beep"), 3);
    EXPECT_EQ(audio.StartedCount("beep", player->GetTransform()), 2) << "only the pooled source's";
    EXPECT_EQ(audio.StartedCount("before"), 0);
    audio.StopRecording();
    // Stopping keeps the old entries but adds none, so the count stays at three until a new
    // recording clears it.
    pooled->Play();
    EXPECT_EQ(audio.StartedCount("beep"), 3);
    audio.StartRecording();
    EXPECT_TRUE(audio.Started().empty());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake)
{
    source->SetClip(Constant(1.0f));
    source->Play();
    Step(10);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play(); // a disabled source does not play
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "disabled audio source"));
    // Play on awake has not been turned off yet, so enabling starts the clip again from zero
    // instead of going on from frame 10.
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);

    source->SetPlayOnAwake(false);
    source->GetSceneObject()->SetActive(false);
    source->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedPlayingSourceLeavesTheMixer)
{
    source->SetClip(Constant(1.0f));
    source->Play();
    EXPECT_EQ(AudioSystem::Get().PlayingSourceCount(), 1);
    // The mixer's list holds plain pointers, so a destroyed source has to be gone from it once the
    // frame has run.
    Object::Destroy(source->GetSceneObject());
    Step(1);
    EXPECT_EQ(AudioSystem::Get().PlayingSourceCount(), 0);
}

TEST_F(AudioSourceTest, SettersClampToTheirRanges)
{
    source->SetVolume(2);
    source->SetPitch(9);
    source->SetPriority(-4);
    source->SetSpatialBlend(1.5f);
    source->SetPanStereo(-3);
    EXPECT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->Pitch(), 3.0f);
    EXPECT_EQ(source->Priority(), 0);
    EXPECT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_EQ(source->PanStereo(), -1.0f);
    source->SetClip(Constant(1.0f));
    // Past the end of a one-second clip, so the time is held at 1. Sample 250 at 1 kHz is 0.25 s.
    source->SetTime(5);
    EXPECT_EQ(source->Time(), 1.0f);
    source->SetTimeSamples(250);
    EXPECT_NEAR(source->Time(), 0.25f, 1e-6);
}

TEST_F(AudioSourceTest, MixerAppliesVolumeMuteAndListenerVolume)
{
    auto& mixer = AudioSystem::Get();
    // Capturing at the clip's own rate and in mono gives one value per clip sample. The clip's 0.5
    // times the source volume 0.5 gives 0.25, and a listener volume of 0.5 halves that to 0.125.
    mixer.StartCapture(1000, 1);
    source->SetClip(Constant(1.0f, 0.5f));
    source->SetVolume(0.5f);
    source->Play();
    Step(1, 0.1f); // 100 frames at 1 kHz
    auto frames = mixer.TakeCapture();
    ASSERT_EQ(frames.size(), 100u);
    EXPECT_NEAR(frames[10], 0.25f, 1e-4);

    AudioListener::SetVolume(0.5f);
    Step(1, 0.1f);
    EXPECT_NEAR(mixer.TakeCapture()[10], 0.125f, 1e-4);

    source->SetMute(true);
    // Earlier samples were already taken out, so what is captured now comes from the muted frame
    // alone.
    Step(1, 0.1f);
    auto muted = mixer.TakeCapture();
    EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](float s) { return s == 0; }));
    EXPECT_TRUE(source->IsPlaying()); // muted sources still run
}

TEST_F(AudioSourceTest, PositionedSoundFadesWithDistance)
{
    auto& mixer = AudioSystem::Get();
    mixer.StartCapture(1000, 1);
    SceneObject::Create("ears")->AddComponent<AudioListener>();
    source->SetClip(Constant(1.0f, 0.5f));
    source->SetSpatialBlend(1);
    source->SetMinDistance(1);
    // The listener stays where it was created, at the origin, so the distance is 4. With a minimum
    // distance of 1 the gain is 1/4, turning 0.5 into 0.125.
    source->GetTransform()->SetPosition({4, 0, 0});
    source->Play();
    Step(1, 0.1f);
    EXPECT_NEAR(mixer.TakeCapture()[5], 0.5f * 0.25f, 1e-3); // logarithmic: min / distance
}

} // namespace
} // namespace engine
