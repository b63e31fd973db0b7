#pragma once
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::DressUpBase {

class SorvikEndMission;

// The idle tap cursor: after 8 s without a press it taps at the start and glides to the first
// target still there.
class CursorHit : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
    std::vector<engine::Ref<engine::Transform>> _startPosition;
    std::vector<engine::Ref<engine::Transform>> _lastPosition;
    engine::Vector3 _startTransform;
    int _id = 0;
    float Timer = 0;
    bool _startAnim = false;
    float _color = 1;
    // The later missions stop and restart the count, and choose the hint by its start.
    bool _runTimer = true;
    bool _chooseByStart = false;

    static constexpr float kIdleSeconds = 8;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonGraphic", _skeletonGraphic)("_startPosition", _startPosition)("_lastPosition", _lastPosition)(
            "Timer", Timer)("_runTimer", _runTimer);
    }

    void StartAnim();
    void ActiveFals() { SetEnabled(false); }
    void ResetTimer();
    void StopTimer() { ResetTimer(); }
    void RunTimer();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine StartAnimCrtn();
    void ShowCursor(bool shown);
};

// Where the hint hand goes in the current turn.
class HintGetter : public engine::Behaviour, public LessonTemplate::IHintGetter {
public:
    struct StartAndFinalPos {
        engine::Ref<engine::Transform> startPos, endPos;
        template <class V>
        void Fields(V& v)
        {
            v("startPos", startPos)("endPos", endPos);
        }
    };
    engine::Ref<SorvikEndMission> _endMission;
    std::vector<StartAndFinalPos> _startAndFinalPosList;

    template <class V>
    void Fields(V& v)
    {
        v("_endMission", _endMission)("_startAndFinalPosList", _startAndFinalPosList);
    }

    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
};

} // namespace GameContents::DressUpBase
