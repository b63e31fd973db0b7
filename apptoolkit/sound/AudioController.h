#pragma once
#include "apptoolkit/sound/AudioSourceData.h"
#include "apptoolkit/sound/IAudioController.h"
#include "apptoolkit/sound/IAudioPlayer.h"
#include "apptoolkit/sound/IMusicPlayer.h"
#include "apptoolkit/sound/SavableValue.h"
#include "engine/core/Ref.h"

#include <map>

namespace KernUtils::SoundManager::Audio {

class AudioPresenter;

// The toolkit's sound layer: flat and positioned effects and looping music on sources of the
// persistent "AUDIO" object, each clip known by a code (1, 2, 3... never reused). A clip plays
// at its requested proportion times its channel's volume, or silent while the channel is off.
// The four channel settings are stored and restored across runs.
class AudioController : public IAudioController, public IAudioPlayer, public IMusicPlayer {
public:
    static constexpr const char* SoundEnabledKey = "SoundManager.Audio.AudioController.soundEnabled";
    static constexpr const char* MusicEnabledKey = "SoundManager.Audio.AudioController.musicEnabled";
    static constexpr const char* SoundVolumeKey = "SoundManager.Audio.AudioController.soundVolume";
    static constexpr const char* MusicVolumeKey = "SoundManager.Audio.AudioController.musicVolume";
    static constexpr const char* AudioObjectName = "AUDIO";

    // Finds or creates the "AUDIO" object; takes the main camera's audio listener.
    AudioController();
    ~AudioController() override = default;
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    void SetSoundEnabled(bool isEnable) override;
    void SetMusicEnabled(bool isEnabled) override;
    void SetSoundVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    bool IsSoundEnabled() const override { return _soundEnabled.Value(); }
    bool IsMusicEnabled() const override { return _musicEnabled.Value(); }
    float SoundVolume() const override { return _soundVolume.Value(); }
    float MusicVolume() const override { return _musicVolume.Value(); }

    // Forgets every clip and destroys the "AUDIO" object with all its sources.
    void Dispose();

    int PlayAudioClip2D(const engine::AudioClipPtr& clip, float volumeProportion, bool looped) override;
    int PlayAudioClip3D(const engine::AudioClipPtr& clip, engine::Vector3 position, float maxSoundDistance,
                        float volumeProportion, bool looped) override;
    void StopPlayingClip(int audioCode) override;
    bool IsAudioClipCodePlaying(int audioCode) const override;
    void SetAudioListenerToPosition(engine::Vector3 position) override;
    void SetSourcePositionTo(int audioCode, engine::Vector3 destinationPos) override;

    int PlayMusicClip(const engine::AudioClipPtr& clip, float volumeProportion) override;
    void StopPlayingMusicClip(int audioCode) override;
    void PausePlayingClip(int audioCode) override;
    void ResumeClipIfInPause(int audioCode) override;
    bool IsMusicClipCodePlaying(int audioCode) const override;

    // What the controller holds (for inspection).
    AudioPresenter* Presenter() const { return _presenter.Get(); }
    const AudioSourceData* Find(int audioCode) const;
    int RecordedCount() const { return int(_sourceMedia.size()); }
    SavableValue<bool>& SoundEnabledSetting() { return _soundEnabled; }
    SavableValue<bool>& MusicEnabledSetting() { return _musicEnabled; }
    SavableValue<float>& SoundVolumeSetting() { return _soundVolume; }
    SavableValue<float>& MusicVolumeSetting() { return _musicVolume; }

private:
    // The presenter of the "AUDIO" object, found or made again when it was destroyed (after
    // Dispose, or by a scene of its own).
    AudioPresenter& EnsurePresenter();
    void RemoveEnded();
    void ApplyChannel(bool music);
    float EffectiveVolume(const AudioSourceData& data) const;
    engine::AudioSource* AddSource(const engine::AudioClipPtr& clip, bool looped);
    int Record(AudioSourceData data);
    static void DestroySource(const AudioSourceData& data);

    SavableValue<bool> _soundEnabled;
    SavableValue<bool> _musicEnabled;
    SavableValue<float> _soundVolume;
    SavableValue<float> _musicVolume;
    std::map<int, AudioSourceData> _sourceMedia;
    engine::Ref<AudioPresenter> _presenter;
    int _audioCodeIndex = 0;
};

} // namespace KernUtils::SoundManager::Audio
