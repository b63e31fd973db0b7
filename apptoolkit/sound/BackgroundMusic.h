#pragma once
#include "apptoolkit/sound/IAudioController.h"
#include "apptoolkit/sound/IMusicPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace KernUtils::SoundManager::Audio {

// One menu melody and one game melody on the shared controller: switching to one pauses or
// stops the other, and the menu melody resumes where it was paused. All state is class-wide;
// a component's start only connects it to AudioManager's controller.
class BackgroundMusic : public engine::Behaviour {
public:
    // "None" for the two melody codes.
    static constexpr int NoMusic = -1111;

    static void PlayMainMenuBackgroundMusic(const std::string& pathToMenuMelodyFromResources);
    static void PlayMainMenuBackgroundMusic(const engine::AudioClipPtr& music);
    static void PlayGameBackgroundMusic(const engine::AudioClipPtr& g_melody);
    static void PlayGameBackgroundMusic(const std::string& pathToGameMelodyFromResources);
    static void PauseAllBackgroundMusics();
    static void MuteBackgroundMusic(bool mute);
    static bool IsBackgroundMusicMuted();
    // Music volume and sound volume (clamped and stored by the controller).
    static void SetVolume(float value);
    static void SoundVolume(float value);
    // Raised after a mute change with the new music switch.
    static engine::EventAccessor<bool> SoundEndableSwitched() { return engine::EventAccessor<bool>(_soundEndableSwitched); }

    static int GameBgMusicID() { return gameBgMusicID; }
    static int MenuBgMusicID() { return menuBgMusicID; }
    static const engine::AudioClipPtr& MenuMelody() { return menuMelody; }
    static const engine::AudioClipPtr& GameMelody() { return gameMelody; }
    static BackgroundMusic* Instance() { return _instance.Get(); }
    static const std::shared_ptr<IMusicPlayer>& MusicPlayer() { return iMusicPlayer; }
    // Back to the start values, as at the start of a run.
    static void ResetClassState();

    const char* TypeName() const override { return "BackgroundMusic"; }
    template <class V> void Fields(V&) {}

protected:
    void Start() override;

private:
    static void StartMenuMelody(const engine::AudioClipPtr& music);

    static inline std::shared_ptr<IMusicPlayer> iMusicPlayer;
    static inline std::shared_ptr<IAudioController> iAudioController;
    static inline int gameBgMusicID = NoMusic;
    static inline int menuBgMusicID = NoMusic;
    static inline engine::AudioClipPtr menuMelody;
    static inline engine::AudioClipPtr gameMelody;
    static inline engine::Ref<BackgroundMusic> _instance;
    static inline engine::Event<bool> _soundEndableSwitched;
};

} // namespace KernUtils::SoundManager::Audio
