/*
 * Plays module sounds through the app's shared audio controller and remembers which clip each
 * returned code belongs to. The controller works by code alone, so the questions and stops by clip
 * search that record. The record holds clips weakly and does not keep them alive.
 */
#include "GameContents/kits/toolkit/app_audio/AppAudioBackend.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/sound/AudioManager.h"

namespace GameContents::Toolkit {

using KernUtils::SoundManager::Audio::AudioController;
using KernUtils::SoundManager::Audio::AudioManager;
using KernUtils::SoundManager::Audio::IAudioPlayer;

IAudioPlayer& AppAudioBackend::GetAudioPlayer() const
{
    // The first use adopts the app's controller, or creates and publishes one, so both sides share
    // one player.
    if (!_controller) {
        if (!AudioManager::audioController) AudioManager::audioController = std::make_shared<AudioController>();
        _controller = AudioManager::audioController;
    }
    return *_controller;
}

int AppAudioBackend::Play(const engine::AudioClipPtr& clip, bool looped)
{
    const int code = GetAudioPlayer().PlayAudioClip2D(clip, 1.0f, looped);
    // Finished codes are dropped on each play, which keeps the record from growing.
    for (auto it = _clips.begin(); it != _clips.end();)
        it = GetAudioPlayer().IsAudioClipCodePlaying(it->first) ? std::next(it) : _clips.erase(it);
    if (clip) _clips[code] = clip;
    return code;
}

bool AppAudioBackend::IsPlaying(int id) const { return GetAudioPlayer().IsAudioClipCodePlaying(id); }

void AppAudioBackend::Stop(int id)
{
    _clips.erase(id);
    GetAudioPlayer().StopPlayingClip(id);
}

bool AppAudioBackend::IsClipPlaying(const engine::AudioClipPtr& clip) const
{
    for (const auto& [code, held] : _clips)
        if (held.lock() == clip && GetAudioPlayer().IsAudioClipCodePlaying(code)) return true;
    return false;
}

// Stops every recorded sound of the clip, since one clip may be playing under several codes.
void AppAudioBackend::StopClip(const engine::AudioClipPtr& clip)
{
    for (auto it = _clips.begin(); it != _clips.end();) {
        if (it->second.lock() == clip) {
            GetAudioPlayer().StopPlayingClip(it->first);
            it = _clips.erase(it);
        } else {
            ++it;
        }
    }
}

IAudioPlayer* GetAudioPlayer(const ModuleContext& context)
{
    auto* app = dynamic_cast<AppAudioBackend*>(&context.Sound());
    // Null when the module's sound backend is of another type.
    return app ? &app->GetAudioPlayer() : nullptr;
}

} // namespace GameContents::Toolkit
