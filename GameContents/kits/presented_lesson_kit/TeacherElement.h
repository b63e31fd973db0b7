#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace GameContents::PresentedLessonKit {

// A routine given as another routine's follow-up; empty means none.
using FollowUp = std::function<engine::Routine()>;

// The cartoon teacher of the presented lessons: each call replaces its whole animation state
// with one animation, optionally after the flip sound and with a face attachment.
class TeacherElement : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr flipAudio;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_audioSource", _audioSource)("flipAudio", flipAudio);
    }

    // `val` loops the animation; the face changes only when both slot texts are given.
    void PlayAnimation(const std::string& animationName, const std::string& slotName, const std::string& slotValue,
                       bool val, bool isFlip);
    // The same on track `layer`.
    void PlayAnimation(int layer, const std::string& animationName, const std::string& slotName,
                       const std::string& slotValue, bool val, bool isFlip);
    // The teacher's own line: a one-shot on its source, then `callback` once the source is silent.
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, FollowUp callback);
    void PlayFruit(engine::AudioClipPtr audioClip);

protected:
    void Awake() override;
    void OnDisable() override;
};

// The names the lessons' scenes give the teacher.
class SpaceTeacherElmnt : public TeacherElement {};
class NumbersMasterElmnt : public TeacherElement {};
class TeacherIntroductionElmnt : public TeacherElement {};
class FarmTeacherElmnt : public TeacherElement {};
class FrouitTeacherElmnt : public TeacherElement {};
class FarmTransportElmnt : public TeacherElement {};
class LettersTeacherElmnt : public TeacherElement {};

} // namespace GameContents::PresentedLessonKit
