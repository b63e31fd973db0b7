/*
 * Drives the static music and sound-effect layers and checks them through the one AudioController
 * they share. The fixture writes silent WAV files, starts both components and keeps a pointer to
 * the controller. Tests then call BackgroundMusic or SoundEffect, take the integer code of the
 * clip that was started, and ask the controller whether that code is playing, paused or gone. The
 * playback state is static, so calls within a test build on each other and their order matters.
 */
#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "apptoolkit/tests/AudioTestSupport.h"
#include "engine/core/Files.h"

#include <cstring>

using namespace KernUtils::SoundManager::Audio;

namespace toolkit_test {
namespace {

// A mono 16-bit WAV of silence.
std::string Wav(int frames)
{
    // Writes the lowest byte first, as WAV needs whatever the host's byte order: 8000 (0x1F40)
    // becomes 40 1F 00 00.
    auto u32 = [](std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [](std::string& s, uint16_t v) { s.push_back(char(v & 0xFF)); s.push_back(char(v >> 8)); };
    // Each frame is one 2-byte sample, so the 8000 frames used below make 16000 bytes, one second
    // at 8000 Hz.
    const uint32_t data = uint32_t(frames) * 2;
    std::string w = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    u32(w, 36 + data);
    w += "WAVEfmt ";
    // In order: chunk size, PCM format, one channel, sample rate, bytes per second (8000 * 2),
    // bytes per frame, bits per sample. A change to the rate or sample width must be carried into
    // the derived fields.
    u32(w, 16); u16(w, 1); u16(w, 1); u32(w, 8000); u32(w, 16000); u16(w, 2); u16(w, 16);
    w += "data";
    u32(w, data);
    w.append(data, '\0');
    return w;
}

class MusicPlayersTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        resources = dataDir / "res";
        // Tests ask for melodies by path without an extension, so ".wav" is added only here. The
        // files exist before the components start.
        for (const char* path : {"sfx/click", "sounds/menu-melody", "sounds/game-melody"})
            engine::Files::WriteAtomic(resources / (std::string(path) + ".wav"), Wav(8000));
        engine::AudioResources::SetRoot(resources);
        auto* start = engine::SceneObject::Create("Start");
        start->AddComponent<AudioManager>();
        start->AddComponent<BackgroundMusic>();
        Step(1);
        controller = AudioManager::audioController.get();
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null controller.
        ASSERT_NE(controller, nullptr);
    }

    std::filesystem::path resources;
    // Borrowed from AudioManager::audioController, so it is usable only while that holder keeps
    // the same object.
    AudioController* controller = nullptr;
};

TEST_F(MusicPlayersTest, AudioManagerBuildsTheControllerAndClicks)
{
    EXPECT_NE(AudioManager::clickSound, nullptr);
    AudioManager::Click();
    // Fatal on purpose, because the next line reads element 0.
    ASSERT_EQ(SoundEffect::AllPlayingSoundIds().size(), 1u);
    EXPECT_TRUE(controller->IsAudioClipCodePlaying(SoundEffect::AllPlayingSoundIds()[0]));
    EXPECT_EQ(BackgroundMusic::MusicPlayer().get(), static_cast<IMusicPlayer*>(controller));
}

TEST_F(MusicPlayersTest, TheSameMenuMelodyResumesAndAnotherReplacesIt)
{
    auto a = Clip("a"), b = Clip("b");
    BackgroundMusic::PlayMainMenuBackgroundMusic(a);
    const int first = BackgroundMusic::MenuBgMusicID();
    // Pausing behind BackgroundMusic's back shows that the next call for the same clip resumes the
    // existing record: the code stays the same and the recorded count stays 1.
    controller->PausePlayingClip(first);
    BackgroundMusic::PlayMainMenuBackgroundMusic(a);
    EXPECT_EQ(BackgroundMusic::MenuBgMusicID(), first) << "nothing new starts";
    EXPECT_TRUE(controller->IsMusicClipCodePlaying(first)) << "resumed";
    EXPECT_EQ(controller->RecordedCount(), 1);

    BackgroundMusic::PlayMainMenuBackgroundMusic(b);
    EXPECT_NE(BackgroundMusic::MenuBgMusicID(), first);
    EXPECT_EQ(controller->Find(first), nullptr) << "A stopped";
    EXPECT_TRUE(controller->IsMusicClipCodePlaying(BackgroundMusic::MenuBgMusicID()));
    EXPECT_EQ(BackgroundMusic::MenuMelody(), b);

    // Both forms of a missing melody are tried, a null clip and a path with no file, and neither
    // may disturb B.
    BackgroundMusic::PlayMainMenuBackgroundMusic(engine::AudioClipPtr());
    BackgroundMusic::PlayMainMenuBackgroundMusic(std::string("sounds/none"));
    EXPECT_EQ(BackgroundMusic::MenuMelody(), b) << "missing clips are ignored";
}

TEST_F(MusicPlayersTest, GameMelodyPausesTheMenuAndTheMenuComesBack)
{
    BackgroundMusic::PlayMainMenuBackgroundMusic(std::string("sounds/menu-melody"));
    const int menu = BackgroundMusic::MenuBgMusicID();
    BackgroundMusic::PlayGameBackgroundMusic(std::string("sounds/game-melody"));
    const int game = BackgroundMusic::GameBgMusicID();
    EXPECT_TRUE(controller->Find(menu)->OnPause) << "paused, not stopped";
    EXPECT_TRUE(controller->IsMusicClipCodePlaying(game));

    // A null clip leaves a playing game melody alone. When that melody is paused the same call
    // starts it anew, as the next test shows.
    BackgroundMusic::PlayGameBackgroundMusic(engine::AudioClipPtr());
    EXPECT_EQ(BackgroundMusic::GameBgMusicID(), game) << "a playing game melody is left running";

    BackgroundMusic::PlayMainMenuBackgroundMusic(std::string("sounds/menu-melody"));
    EXPECT_EQ(controller->Find(game), nullptr) << "the game melody stopped";
    // A kept code means that GameBgMusicID alone does not tell whether a melody is playing; the
    // controller has to be asked.
    EXPECT_EQ(BackgroundMusic::GameBgMusicID(), game) << "its old code is kept";
    EXPECT_EQ(BackgroundMusic::MenuBgMusicID(), menu);
    EXPECT_TRUE(controller->IsMusicClipCodePlaying(menu)) << "resumed where it was";
}

TEST_F(MusicPlayersTest, PausingAllThenRestartingTheGameMelodyLeavesNoSilentClipBehind)
{
    BackgroundMusic::PlayMainMenuBackgroundMusic(Clip("menu"));
    BackgroundMusic::PlayGameBackgroundMusic(Clip("game"));
    const int game = BackgroundMusic::GameBgMusicID();
    BackgroundMusic::PauseAllBackgroundMusics();
    EXPECT_TRUE(controller->Find(BackgroundMusic::MenuBgMusicID())->OnPause);
    EXPECT_TRUE(controller->Find(game)->OnPause);

    BackgroundMusic::PlayGameBackgroundMusic(engine::AudioClipPtr());
    EXPECT_NE(BackgroundMusic::GameBgMusicID(), game);
    EXPECT_EQ(controller->Find(game), nullptr);
    // The count would be 3 if the paused game melody had been left recorded beside its
    // replacement.
    EXPECT_EQ(controller->RecordedCount(), 2) << "the paused menu melody and the new game melody";
}

TEST_F(MusicPlayersTest, MutingIsStoredAndAnnounced)
{
    std::vector<bool> heard;
    // Listeners receive the enabled state, not the muted one, so muting is heard as false.
    BackgroundMusic::SoundEndableSwitched().Add([&](bool enabled) { heard.push_back(enabled); });
    BackgroundMusic::PlayMainMenuBackgroundMusic(Clip("menu"));
    BackgroundMusic::MuteBackgroundMusic(true);
    EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
    EXPECT_FLOAT_EQ(controller->Find(BackgroundMusic::MenuBgMusicID())->Source->Volume(), 0.0f);
    EXPECT_EQ(heard, std::vector<bool>{false});

    BackgroundMusic::SetVolume(0.3f);
    // Values above 1 are clamped: 2 reads back as 1.
    BackgroundMusic::SoundVolume(2);
    EXPECT_FLOAT_EQ(controller->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(controller->SoundVolume(), 1.0f);

    ResetSound();
    RestartEngine();
    MakeMainCamera();
    // Built directly instead of through AudioManager, so the disabled music must come from the
    // setting stored before the restart.
    AudioController next;
    EXPECT_FALSE(next.IsMusicEnabled()) << "the next run starts with music off";
}

TEST_F(MusicPlayersTest, BeforeAnyComponentStartedTheSwitchesDoNothing)
{
    // The fixture has already started the component, so its class state is put back first. The
    // fixture's controller is still there to show that none of the calls reached it.
    BackgroundMusic::ResetClassState();
    EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
    BackgroundMusic::MuteBackgroundMusic(true);
    BackgroundMusic::SetVolume(0.1f);
    BackgroundMusic::PlayMainMenuBackgroundMusic(Clip("menu"));
    EXPECT_TRUE(controller->IsMusicEnabled());
    EXPECT_FLOAT_EQ(controller->MusicVolume(), 1.0f);
    EXPECT_EQ(BackgroundMusic::MenuBgMusicID(), BackgroundMusic::NoMusic);
}

TEST_F(MusicPlayersTest, NamedMusicPlaysOnceAtATime)
{
    auto song = Clip("song");
    const int first = SoundEffect::PlayMusic(controller, song, 1);
    EXPECT_GT(first, 0);
    // A repeated name is refused with NoCode and the first clip plays on, whereas a different name
    // stops the current music and takes its place.
    EXPECT_EQ(SoundEffect::PlayMusic(controller, Clip("song"), 1), SoundEffect::NoCode) << "same name";
    EXPECT_TRUE(controller->IsMusicClipCodePlaying(first));

    SoundEffect::StopMusic(controller, first);
    // Stopping clears the remembered name; otherwise the replay of "song" below would be refused
    // as a duplicate.
    EXPECT_EQ(SoundEffect::LastPlayingMusicName(), "");
    const int again = SoundEffect::PlayMusic(controller, song, 1);
    EXPECT_NE(again, SoundEffect::NoCode);

    const int other = SoundEffect::PlayMusic(controller, Clip("other"), 1);
    EXPECT_FALSE(controller->IsMusicClipCodePlaying(again)) << "the last music stops for a new one";
    EXPECT_TRUE(controller->IsMusicClipCodePlaying(other));
    EXPECT_EQ(SoundEffect::AllPlayingMusicIds(), std::vector<int>{other});
}

TEST_F(MusicPlayersTest, VoicesPlayOneAtATimeAndSoundsStopTogether)
{
    const int v1 = SoundEffect::PlayVoice(controller, Clip("v1"), 1, false);
    const int v2 = SoundEffect::PlayVoice(controller, Clip("v2"), 1, false);
    EXPECT_FALSE(controller->IsAudioClipCodePlaying(v1));
    EXPECT_TRUE(controller->IsAudioClipCodePlaying(v2));
    EXPECT_EQ(SoundEffect::LastPlayingVoiceId(), v2);
    EXPECT_EQ(SoundEffect::AllPlayingVoiceIds(), std::vector<int>{v2});

    const int s1 = SoundEffect::PlaySound(controller, Clip("s1"), 1, true);
    const int s2 = SoundEffect::PlaySound(controller, Clip("s2"), 1, true);
    SoundEffect::StopAllSounds(controller);
    EXPECT_FALSE(controller->IsAudioClipCodePlaying(s1));
    EXPECT_FALSE(controller->IsAudioClipCodePlaying(s2));
    // Unlike the voice list, this one keeps the codes of stopped sounds, so its size is no count
    // of what is playing.
    EXPECT_EQ(SoundEffect::AllPlayingSoundIds().size(), 2u) << "the list is not emptied";

    // The argument is the enabled state: false switches sound off, the reverse of
    // MuteBackgroundMusic(true).
    SoundEffect::MuteSound(controller, false);
    EXPECT_FALSE(controller->IsSoundEnabled());
    SoundEffect::MuteMusic(controller, false);
    EXPECT_FALSE(controller->IsMusicEnabled());
    EXPECT_EQ(SoundEffect::PlaySound(nullptr, Clip("x"), 1, false), SoundEffect::NoCode);
}

} // namespace
} // namespace toolkit_test
