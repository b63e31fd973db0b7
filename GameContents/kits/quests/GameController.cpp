/*
 * Plays the quest's voices through one audio source and raises the hint that belongs to each.
 * Start plays the intro; Update then polls the source, and the first silent frame starts the first
 * task. Later tasks arrive through channels and go to SoundCheck, which remembers the track for
 * the repeat press, plays the clip the profile names and schedules the matching Help for the
 * clip's end. StopSound and PlaySound switch the source off and on, which decides whether a voice
 * can be heard.
 */
#include "GameContents/kits/quests/GameController.h"

#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::Quests {

GameController::GameController(PonyQuestProfilePtr profile) : _profile(std::move(profile))
{
    // Method names count from 1 and table indices from 0, so voice 0 is "Help1"; SoundCheck builds
    // its names the same way.
    for (size_t i = 0; i < _profile->voices.size(); ++i)
        RegisterMethod("Help" + std::to_string(i + 1), [this, i] { Help(int(i)); });
}

void GameController::Wire(bool on)
{
    const auto& c = _profile->channels;
    Listen(c.OnTaskSecond, this, &GameController::Task2, on);
    Listen(c.OnTaskThird, this, &GameController::Task31, on);
    Listen(c.OnTaskThirdTwo, this, &GameController::Task32, on);
    Listen(c.OnTaskFinish, this, &GameController::TaskEnd, on);
    Listen(c.OnRepitButton, this, &GameController::Repit, on);
    ListenStationTurns(c, this, &GameController::PlaySound, &GameController::StopSound, on);
    Listen(c.OnFlyBee, this, &GameController::BeeSound, on);
    Listen(c.OnTaskThirdThree, this, &GameController::Task33, on);
    Listen(c.OnTaskThirdFour, this, &GameController::Task34, on);
    Listen(c.OnTaskFourthOne, this, &GameController::Task41, on);
    Listen(c.OnTaskFourthTwo, this, &GameController::Task42, on);
    Listen(c.OnTaskFourthThree, this, &GameController::Task43, on);
    for (auto* channel : _profile->stopSoundOn) Listen(channel, this, &GameController::StopSound, on);
    // Hole channels pass a Transform, which StopSound1 drops.
    for (auto* hole : _profile->stopSoundOnHole) Listen(hole, this, &GameController::StopSound1, on);
}

const engine::AudioClipPtr& GameController::Clip(VoiceClip clip) const
{
    switch (clip) {
    case VoiceClip::Into: return into;
    case VoiceClip::Task11: return task_1_1;
    case VoiceClip::Task21: return task_2_1;
    case VoiceClip::Task31: return task_3_1;
    case VoiceClip::Task32: return task_3_2;
    case VoiceClip::Task33: return task_3_3;
    case VoiceClip::Task34: return task_3_4;
    case VoiceClip::Task41: return task_4_1;
    case VoiceClip::Task42: return task_4_2;
    case VoiceClip::Task43: return task_4_3;
    // End shares the return below the switch, so a value without a case also yields a valid
    // reference.
    case VoiceClip::End: break;
    }
    return end;
}

void GameController::Start()
{
    if (auto* game = _profile->channels.OnGameStart) game->Invoke();
    if (!audioSource) audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    if (auto* source = audioSource.Get()) source->PlayOneShot(into);
}

bool GameController::VoicePlaying() const
{
    // A missing source counts as silence, so the first task still starts.
    auto* source = audioSource.Get();
    return source && source->IsPlaying();
}

void GameController::MegafonView()
{
    if (VoicePlaying()) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
    } else {
        FirstSoundCheck();
    }
}

void GameController::FirstSoundCheck()
{
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    // The two shell triggers above run in every silent frame; what follows runs once.
    if (repit) return;
    repit = true;
    if (auto* source = audioSource.Get()) source->PlayOneShot(task_1_1);
    // Voice 0 is played without SoundCheck, so `check` keeps its value; it begins at 0, which
    // makes an early repeat press replay this voice.
    if (_profile->firstVoiceHint == FirstVoiceHint::AtOnce) Help(0);
    else Invoke("Help1", engine::ClipSeconds(task_1_1));
    if (auto* first = _profile->channels.OnTaskFirst) first->Invoke();
}

void GameController::SoundCheck(int track)
{
    if (_profile->voicesDriveHelp) {
        if (auto* stop = _profile->channels.OnHelpStop) stop->Invoke();
    }
    // Stored before the range test: with five voices, track 5 plays nothing, yet a repeat press
    // will ask for it again.
    check = track;
    if (track < 0 || size_t(track) >= _profile->voices.size()) return;
    const auto& voice = _profile->voices[size_t(track)];
    if (voice.before == BeforeVoice::BeeSoundThenOn) BeeSound();
    // An earlier StopSound may have left the source disabled, and the voice below is skipped on a
    // disabled source.
    if (voice.before != BeforeVoice::Nothing) PlaySound();
    const auto& clip = Clip(voice.clip);
    if (auto* source = audioSource.Get(); source && source->IsActiveAndEnabled()) source->PlayOneShot(clip);
    // Scheduled even when the voice was skipped, so the hint still comes.
    Invoke("Help" + std::to_string(track + 1), engine::ClipSeconds(clip));
}

void GameController::Help(int index)
{
    if (index < 0 || size_t(index) >= _profile->voices.size()) return;
    if (_profile->voicesDriveHelp) {
        // The order matters to HelpController: the countdown is refilled, then allowed to run, and
        // only then does the hint begin waiting on it.
        if (auto* reset = _profile->channels.OnHelpReset) reset->Invoke();
        if (auto* start = _profile->channels.OnHelpStart) start->Invoke();
    }
    if (auto* hint = _profile->voices[size_t(index)].hint) hint->Invoke();
}

void GameController::TaskEnd()
{
    if (auto* source = audioSource.Get()) source->PlayOneShot(end);
}

void GameController::StopSound()
{
    // Disabling outlasts the current clip: the source stays off until PlaySound or BeeSound
    // enables it.
    if (auto* source = audioSource.Get()) source->SetEnabled(false);
}

void GameController::PlaySound()
{
    if (auto* source = audioSource.Get()) source->SetEnabled(true);
}

void GameController::BeeSound()
{
    StopSound();
    PlaySound();
}

} // namespace GameContents::Quests
