/*
 * Sends objects to random points in rounds while a separate delay decides when the step is over.
 * Init starts Routine beside itself and waits only for delayTime, and Routine starts the tweens of
 * a round without waiting for them to end.
 */
#include "GameContents/kits/toolkit/steps/RandomMovingsElement.h"

#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace GameContents::Toolkit {

engine::Routine RandomMovingsElement::Init()
{
    engine::Ref<RandomMovingsElement> self(this);
    StartRoutine(Routine());
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (self) Complete();
}

engine::Routine RandomMovingsElement::Routine()
{
    for (int round = 0; round < times; ++round) {
        for (auto& o : objects)
            if (o) Move(o.Get());
        // With times 3, a gap of 1000 ms and delayTime 1500, rounds begin at 0 and 1 s and the
        // third is not reached.
        if (Waits(delayTimeBetween)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTimeBetween)};
    }
}

void RandomMovingsElement::Move(engine::Transform* o)
{
    const float x = engine::Random::Range(LeftUp.x, RightDown.x);
    const float y = engine::Random::Range(LeftUp.y, RightDown.y);
    const engine::Vector3 target(x, y, 0);
    engine::Ref<engine::Transform> moved(o);
    const bool toNull = withRotationToNull;
    const float rotationTime = timeForRotation;
    engine::DOMove(o, target, timeForMoving).SetEase(engine::Ease::InOutSine).OnComplete([moved, toNull, rotationTime] {
        if (toNull && moved)
            engine::DORotate(moved.Get(), engine::Vector3::Zero(), rotationTime).SetEase(engine::Ease::InOutSine);
    });
    if (withRotation) {
        engine::Vector3 d = target - o->Position();
        d = d.Magnitude() > 0.00001f ? d / d.Magnitude() : engine::Vector3::Zero();
        // atan2 gives radians from the x axis, turned into degrees here; taking off 90 makes
        // straight up the zero angle. A target directly above gives 90 - 90 = 0, one to the right
        // 0 - 90 = -90.
        const float angle = std::atan2(d.y, d.x) * 57.29578f - 90.0f;
        engine::DORotate(o, engine::Vector3(0, 0, angle), timeForRotation, engine::RotateMode::Fast)
            .SetEase(engine::Ease::InOutSine);
    }
}

} // namespace GameContents::Toolkit
