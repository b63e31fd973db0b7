#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameContents::PresentedLessonKit {

// How a lesson's game element speaks its task voices and serves the repeat button: the last task
// voice is replayed on a press in silence, the button hidden while any voice of the element
// plays; the listener lives from the element's start to the end of its task.
class TaskVoiceElement : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr lastAudio;

    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback, float delay, bool canShowButtonRep);
    void PlayRepetition();
    engine::Routine DelayedPlayRepetiion();
    void HideButtonRepetition();

protected:
    void AddRepetitionListener() { _repeatPress.Subscribe(); }
    void RemoveRepetitionListener() { _repeatPress.Unsubscribe(); }
    bool SourcePlaying() const { return _audioSource && _audioSource->IsPlaying(); }
    void OnDisable() override { RemoveRepetitionListener(); }
    void OnDestroy() override { RemoveRepetitionListener(); }

private:
    CountingKit::RepeatSubscription _repeatPress{this, &TaskVoiceElement::PlayRepetition};
};

} // namespace GameContents::PresentedLessonKit
