#pragma once
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::PresentedLessonKit {

// One step of the teacher: an action first (a voice begun, say), the animation (with the flip
// sound when `flip`), the face when `face` is set, another action, then the wait.
struct TeacherStep {
    std::string animation;
    bool loop = false;
    bool flip = false;
    std::string face;
    float wait = 0;
    std::function<void()> before;
    std::function<void()> after;
    int layer = 0;
};

// The master of a master-round introduction: the teacher introduces the topic on its step table,
// the game area and its game element take over, and the teacher's closing table ends the lesson
// with the finish, raised once. The lessons differ by their tables and their game start.
class MasterRound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> introAudioClips, outroAudioClips;
    engine::Ref<engine::SceneObject> gameScene;
    std::string tasksAnimationName, outroAnimationsName, appearAnimationName, disAppearAnimationName,
        toDisAppearAnimationName, flipAnimationName, slotName, emphaseSlotName, idleSlotName;
    float delay = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("introAudioClips", introAudioClips)("outroAudioClips", outroAudioClips)(
            "gameScene", gameScene)("tasksAnimationName", tasksAnimationName)("outroAnimationsName", outroAnimationsName)(
            "appearAnimationName", appearAnimationName)("disAppearAnimationName", disAppearAnimationName)(
            "toDisAppearAnimationName", toDisAppearAnimationName)("flipAnimationName", flipAnimationName)(
            "slotName", slotName)("emphaseSlotName", emphaseSlotName)("idleSlotName", idleSlotName)("delay", delay);
    }

    // The voice routine: after `delay` (at least to the next frame), `audioClip` as
    // a one-shot with the megaphone shown until the source is silent, then `callback` to its end.
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback, float delay);
    // The voice array: each clip for its own length, under one megaphone, then `callback`.
    engine::Routine PlaySoundArray(std::vector<engine::AudioClipPtr> audioClips, FollowUp callback);
    engine::Routine PrepareGameScene(bool val);
    // The game element says it is done: the game area goes (its routines with it) and the
    // closing runs.
    void FinishGame();
    bool IsFinished() const { return _finished; }

protected:
    void Start() override;
    virtual TeacherElement* Teacher() const = 0;
    virtual std::vector<TeacherStep> IntroSteps() = 0;
    virtual std::vector<TeacherStep> OutroSteps() = 0;
    // Raises the finish unless it has been raised.
    void Finish();
    // Clip `index` of a list; none (logged once per list read) when the list is short.
    engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& clips, std::size_t index) const;
    engine::Routine RunSteps(std::vector<TeacherStep> steps);
    virtual engine::Routine StartMaster();
    virtual engine::Routine FinishCotask();

private:
    bool _finished = false;
};

} // namespace GameContents::PresentedLessonKit
