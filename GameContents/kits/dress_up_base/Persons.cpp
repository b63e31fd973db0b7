/*
 * Plays the persons' skeleton animations and clips: they appear in turn at the start, greet when
 * pressed, and run their end animations in turn at the end. Animations share track 1, so a new one
 * replaces what plays there, and a completed event or appear animation falls back to the idle.
 * MissionAnim's _stop means "free": PlayEventTrack lowers it, PlayIdle raises it, and OutCrtn
 * raises it by force.
 */
#include "GameContents/kits/dress_up_base/Persons.h"

#include "GameContents/kits/dress_up_base/Wearing.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace GameContents::DressUpBase {

void SoundControllerMission::Start()
{
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
}

void SoundControllerMission::Play(int clip)
{
    if (_logsPlay) engine::Log::Info("Play three");
    // An index outside the list or an empty slot plays nothing, so callers may ask for clips that
    // a person does not have.
    if (clip < 0 || clip >= int(_audio.size()) || !_audio[size_t(clip)]) return;
    if (_throughSoundChannel) {
        engine::SoundManager::PlaySound(_audio[size_t(clip)]);
        return;
    }
    // The source is looked up here too, since a clip can be asked for before Start has run.
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource) _audioSource->PlayOneShot(_audio[size_t(clip)]);
}

void SoundControllerMission::Stop()
{
    // Reaches the audio source only; a clip sent through the sound channel is not stopped from
    // here.
    if (_audioSource) _audioSource->Stop();
}

void MissionAnim::Awake()
{
    if (!_skeletonAnimation) _skeletonAnimation = GetComponent<engine::SkeletonGraphic>();
}

engine::AnimationState* MissionAnim::State() const
{
    auto* skeleton = _skeletonAnimation.Get();
    return skeleton ? skeleton->GetAnimationState() : nullptr;
}

void MissionAnim::PlayEventTrack(const std::string& animationName)
{
    // A second press during the greeting ends here, so neither the animation nor its clip starts
    // over.
    if (!_stop) return;
    _stop = false;
    if (animationName == "greeting")
        if (auto* sound = GetComponent<SoundControllerMission>()) sound->Play(1);
    if (_logsName) engine::Log::Info(animationName);
    PlayThenIdle(animationName, _playerLoop);
}

void MissionAnim::PlayEventAppear(const std::string& animationName) { PlayThenIdle(animationName, false); }

void MissionAnim::PlayThenIdle(const std::string& animationName, bool loop)
{
    auto* state = State();
    if (!state) return;
    auto entry = state->SetAnimation(1, animationName, loop);
    // The entry can complete after the person is gone, so the callback goes through a reference it
    // can test.
    engine::Ref<MissionAnim> self = this;
    if (entry) entry->OnComplete().Add([self](engine::TrackEntry* e) {
        if (auto* person = self.Get()) person->PlayIdle(e);
    });
}

void MissionAnim::PlayIdle(engine::TrackEntry*)
{
    _stop = true;
    if (auto* state = State()) state->SetAnimation(1, "idle", true);
}

void MissionAnim::Play(const std::string& animationName)
{
    // No idle is queued after this one, and _stop is left alone, unlike in PlayThenIdle.
    if (auto* state = State()) state->SetAnimation(1, animationName, false);
}

void HyAnimation::Start() { _missionAnim = GetComponent<MissionAnim>(); }

void HyAnimation::OnPointerDown(engine::PointerEventData&)
{
    if (auto* anim = _missionAnim.Get()) anim->PlayEventTrack("greeting");
}

void MissionSound::Awake() { _soundController = GetComponent<SoundControllerMission>(); }

void MissionSound::Start()
{
    // The skeleton's events reach an empty handler: the scene keys its sounds by StartAudio.
    if (auto* skeleton = GetComponent<engine::SkeletonGraphic>())
        if (auto* state = skeleton->GetAnimationState())
            state->OnEvent().Add([self = engine::Ref<MissionSound>(this)](engine::TrackEntry*, const engine::SkeletonEvent&) {
                if (auto* sound = self.Get()) sound->PlayEvent();
            });
}

void MissionSound::StartAudio(int number)
{
    if (auto* sound = _soundController.Get()) sound->Play(number);
}

void MissionSound::PlayEvent() {}

void AnimationPersons::StartAnim()
{
    if (_notStart) return;
    StartRoutine(StartAnimCrtn());
}

engine::Routine AnimationPersons::StartAnimCrtn()
{
    for (size_t i = 0; i < _skeletonAnimation.size(); ++i) {
        // Names pair with persons by index, so a shorter name list ends the round early.
        if (i >= _name.size()) break;
        // The literal text "null" marks a person who does not appear; it is skipped without the
        // pause, so the next one is not delayed.
        if (_name[i] == "null") continue;
        auto* person = _skeletonAnimation[i].Get();
        if (person) person->PlayEventAppear(_name[i]);
        if (_sourcePerPerson) {
            if (auto* own = person ? person->GetComponent<engine::AudioSource>() : nullptr) own->Play();
        } else if (_audioSource) {
            _audioSource->Play();
        }
        // The wait is counted in whole milliseconds.
        co_await engine::WaitForSeconds{float(int(_timeNext * 1000)) / 1000.0f};
    }
}

void AnimationPersons::Out() { StartRoutine(OutCrtn()); }

engine::Routine AnimationPersons::OutCrtn()
{
    // The worn pieces go first, and they go even when _notFinish turns the end animations off.
    if (_destroy)
        for (auto& item : _destroyItem)
            if (auto* d = item.Get()) d->Destroy();
    if (_notFinish) co_return;
    for (size_t i = 0; i < _skeletonAnimation.size(); ++i) {
        auto* person = _skeletonAnimation[i].Get();
        // Frees a person who is still greeting; otherwise PlayEventTrack would ignore the end
        // animation.
        if (person) person->_stop = true;
        co_await engine::WaitForSeconds{float(int(_timeNext * 1000)) / 1000.0f};
        // Fetched again because the person may have been destroyed during the wait.
        person = _skeletonAnimation[i].Get();
        if (!person || i >= _endName.size()) continue;
        person->PlayEventTrack(_endName[i]);
        if (auto* sound = person->GetComponent<SoundControllerMission>()) sound->Play(2);
    }
}

} // namespace GameContents::DressUpBase
