#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::Toolkit {

// Sends objects wandering to random points of a rectangle, `times` rounds apart by
// `delayTimeBetween`; completes after `delayTime`, which ends the rounds not yet begun.
class RandomMovingsElement : public GameLogicElementBase {
public:
    int delayTime = 0;
    int delayTimeBetween = 0;
    int times = 0;
    float timeForRotation = 0;
    float timeForMoving = 0;
    bool withRotation = false;
    bool withRotationToNull = false;
    engine::Vector3 LeftUp;
    engine::Vector3 RightDown;
    std::vector<engine::Ref<engine::Transform>> objects;

    template <class V>
    void Fields(V& v)
    {
        v("delayTime", delayTime)("delayTimeBetween", delayTimeBetween)("times", times)(
            "timeForRotation", timeForRotation)("timeForMoving", timeForMoving)("withRotation", withRotation)(
            "withRotationToNull", withRotationToNull)("LeftUp", LeftUp)("RightDown", RightDown)("objects", objects);
    }
    engine::Routine Init() override;

private:
    engine::Routine Routine();
    void Move(engine::Transform* o);
};

} // namespace GameContents::Toolkit
