#pragma once
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_0134e3c3 {

class NewIntroductionScenario;

// One step's loop flag in an editor list (a list of plain bools does not hand out its elements).
struct LoopState {
    bool value = false;
    bool& FieldValue() { return value; }
};

// Animation steps on request, offered to the scene: an appear sound, a sound of a list, an
// animation on a track (clearing the tracks first on track 0 and on the last track named).
class AutomatedElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr audioClip;
    std::vector<engine::AudioClipPtr> animSounds;
    int lastLayer = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("audioSource", audioSource)("audioClip", audioClip)("animSounds", animSounds)(
            "lastLayer", lastLayer)("canvasGroup", canvasGroup);
    }

    // `soundId` -1 plays no sound of the list.
    void StartAnimation(const std::string& animationName, bool isLoop, bool isNeedToApearSound, int soundId, int layer);
    void PlayAnimationScenario(const std::string& animationName, bool isLoop, bool isNeedToApearSound, int soundId,
                               int layer);
    // The group fades out over a second.
    void DisableObject();
};

// The scene's name for its second such element.
class DinoAutomatedElmnt : public AutomatedElmnt {};

// The scripted introduction's master: the teacher talks for as long as all the introduction
// voices last, leaves, and the scripted scene takes over; the scene brings the teacher back for
// the closing, and the finish comes when the closing voices have ended.
class IntroductionScenarioEleven : public PresentedLessonKit::MasterRound {
public:
    engine::Ref<PresentedLessonKit::TeacherIntroductionElmnt> _spaceTeacherElmnt;
    std::vector<engine::AudioClipPtr> tasksAudio;
    engine::Ref<AutomatedElmnt> automatedElmnt;
    std::string likeSlotName, heartSlotName, IdleAnimation;
    bool isAnimationHaveSound = false;
    engine::Ref<NewIntroductionScenario> _newIntroductionScenario;
    float allUdioLength = 0;
    bool needShowDelayed = false;

    template <class V>
    void Fields(V& v)
    {
        MasterRound::Fields(v);
        v("_spaceTeacherElmnt", _spaceTeacherElmnt)("tasksAudio", tasksAudio)("automatedElmnt", automatedElmnt)(
            "likeSlotName", likeSlotName)("heartSlotName", heartSlotName)("IdleAnimation", IdleAnimation)(
            "isAnimationHaveSound", isAnimationHaveSound)("_newIntroductionScenario", _newIntroductionScenario)(
            "allUdioLength", allUdioLength)("needShowDelayed", needShowDelayed);
    }

    // The scene fades in (or, shown later, out) over 0.5 s, then its steps play.
    engine::Routine StartGame();
    engine::Routine StartAudiosPlay();
    // The finish, when the closing voices have ended.
    engine::Routine FinishDelayed();
    void CheckAllIntrosAudioLength();
    // The closing, begun on the master.
    void BeginClosing();

protected:
    void Start() override;
    PresentedLessonKit::TeacherElement* Teacher() const override { return _spaceTeacherElmnt.Get(); }
    std::vector<PresentedLessonKit::TeacherStep> IntroSteps() override;
    std::vector<PresentedLessonKit::TeacherStep> OutroSteps() override;
};

// The scripted scene: its steps, each an animation of its skeleton, a voice and an effect sound,
// played in order; a step lasts as long as its animation (or its hold, when it loops and has no
// voice), stretched to the end of any voice. Then the scene fades out and the teacher returns.
class NewIntroductionScenario : public engine::Behaviour {
public:
    static constexpr float FadeOut = 0.8f;

    engine::Ref<IntroductionScenarioEleven> _introductionScenarioEleven;
    int counts = 0;
    float delay = 0;
    engine::Ref<engine::AudioSource> _audioSource, _vfxAudioSource;
    std::vector<std::string> animNames;
    std::vector<float> delays;
    std::vector<engine::AudioClipPtr> audioTracks, vfxses;
    std::vector<LoopState> isLoopStates;
    std::vector<float> trackDelays;
    std::vector<int> layers;
    std::string idleAnimationName = "idle";
    bool isDontNeedIdle = false;
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    int iteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_introductionScenarioEleven", _introductionScenarioEleven)("counts", counts)("delay", delay)(
            "_audioSource", _audioSource)("_vfxAudioSource", _vfxAudioSource)("animNames", animNames)("delays", delays)(
            "audioTracks", audioTracks)("vfxses", vfxses)("isLoopStates", isLoopStates)("trackDelays", trackDelays)(
            "layers", layers)("idleAnimationName", idleAnimationName)("isDontNeedIdle", isDontNeedIdle)(
            "_rigVisual", _rigVisual)("iteration", iteration);
    }

    engine::Routine StartPlay();
    void StartGame();
    engine::Routine PlayVFX(engine::AudioClipPtr audioClip, float delay);
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip);
    engine::Routine FinishGame();
    // The step being played, from 0; `counts` once the steps are over.
    int Step() const { return _step; }

private:
    // Step `i` of an editor list; the fallback (said once) when the list is short.
    template <class T>
    T At(const std::vector<T>& list, int i, T fallback, const char* what);
    void SetAlpha(float alpha);

    int _step = -1;
    bool _shortListSaid = false;
};

// A timed show and hide when the scene starts: a group faded in after `secs` and out after
// `secs1` more, or (hiding) a skeleton faded out after `secs1`.
class AwaiterScript : public engine::Behaviour {
public:
    static constexpr float Fade = 0.8f;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float secs = 0, secs1 = 0;
    bool isHide = false;
    engine::Ref<engine::SkeletonGraphic> _rigVisual;

    template <class V>
    void Fields(V& v)
    {
        v("_canvasGroup", _canvasGroup)("secs", secs)("secs1", secs1)("isHide", isHide)("_rigVisual", _rigVisual);
    }

protected:
    void Start() override;

private:
    engine::Routine Run();
};

} // namespace GameContents::LantorixManagement_introduction_0134e3c3
