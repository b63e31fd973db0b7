#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::QuillonCompany_math_676e9004 {

// A podium that carries a result: the character with that number belongs on it. Pressed, it
// says its clips; one podium speaks at a time.
class Podium : public engine::Behaviour, public LessonTemplate::ICheckableAgainst {
public:
    float _result = 0;
    engine::Ref<engine::Transform> _snapTransform;
    std::vector<engine::AudioClipPtr> _mySounds;
    bool enable = false;

    template <class V>
    void Fields(V& v)
    {
        v("_result", _result)("_snapTransform", _snapTransform)("_mySounds", _mySounds);
    }

    float Result() const { return _result; }
    void SetResult(float v) { _result = v; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::RectTransform* CheckRt() const override;
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }

    // Takes no further character: its collider goes off.
    void SetDone();
    void EnableButton() { enable = true; }
    void DisabelButton() { enable = false; }
    void PlayMySoundsButton();

    static bool PlayingSounds() { return _playingSounds; }

protected:
    // The shared flag goes with the scene: a lesson left while a podium speaks must not leave
    // the next one's podiums mute.
    void OnDisable() override { StopSpeaking(); }
    void OnDestroy() override { StopSpeaking(); }

private:
    engine::Routine PlaySoundsCrtn();
    void StopSpeaking();

    bool _isDone = false;
    bool _speaking = false;
    static inline bool _playingSounds = false;
};

} // namespace GameContents::QuillonCompany_math_676e9004
