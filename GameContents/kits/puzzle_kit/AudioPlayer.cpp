/*
 * Puts clips on four audio sources, where starting a clip replaces the one its source held. Apart
 * from the music, every play call goes through PlayOn. PlayVoiceAsync also hands back a wait,
 * which the caller must await to follow the voice.
 */
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"

namespace GameContents::PuzzleKit {

float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }

engine::Routine WaitSeconds(float seconds)
{
    if (seconds > 0) co_await engine::WaitForSeconds{seconds};
}

void AudioPlayer::Awake()
{
    // Nothing left on a source in the scene plays.
    for (auto* source : {musicSource.Get(), soundSource.Get(), sound2Source.Get(), voiceSource.Get()})
        if (source) source->SetClip(nullptr);
}

void AudioPlayer::PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume)
{
    // A missing clip leaves the channel as it is, so whatever was playing there goes on.
    if (!clip || !source) return;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

void AudioPlayer::PlayMusic(const Music& music)
{
    auto* source = musicSource.Get();
    if (!music.clip || !source) return;
    source->SetClip(music.clip);
    source->SetVolume(music.volume);
    // The drawing books leave the music's looping to their scene.
    if (form != PuzzleKitForm::DrawingBook) source->SetLoop(true);
    source->Play();
}

void AudioPlayer::PlaySoundEffect(const SoundEffect& effect) { PlayOn(soundSource.Get(), effect.clip, effect.volume); }

void AudioPlayer::PlayClip(const engine::AudioClipPtr& clip, float volume)
{
    auto* source = form == PuzzleKitForm::BoardPuzzle ? sound2Source.Get() : soundSource.Get();
    PlayOn(source, clip, volume);
}

void AudioPlayer::PlayVoice(const engine::AudioClipPtr& clip, float volume) { PlayOn(voiceSource.Get(), clip, volume); }

engine::Routine AudioPlayer::PlayVoiceAsync(const engine::AudioClipPtr& clip, float volume)
{
    PlayOn(voiceSource.Get(), clip, volume);
    // This is no coroutine itself, so the voice has started before anyone awaits the result.
    // Without a clip the wait gets an empty source and ends at once, instead of lasting through an
    // earlier voice.
    if (form == PuzzleKitForm::DrawingBook) return WaitWhilePlaying(clip ? voiceSource : engine::Ref<engine::AudioSource>{});
    return WaitSeconds(LengthOf(clip));
}

engine::Routine AudioPlayer::WaitWhilePlaying(engine::Ref<engine::AudioSource> source)
{
    while (source && source->IsPlaying()) co_yield nullptr;
}

} // namespace GameContents::PuzzleKit
