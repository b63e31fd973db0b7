/*
 * Holds the animator controller, tween times, eases and spark prefab that ConnectClicker reads,
 * and passes them by name to a visitor through Fields.
 */
#pragma once
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Prefab.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::ConnectTheDots {

// How a clicker pops in, waits and shrinks away.
class ConnectClickerSettings {
public:
    // ConnectClicker hands this to its animator in Start, so a later change does not reach
    // clickers already started.
    engine::RuntimeAnimatorControllerPtr _animController;
    float _disappearTime = 0;
    // Passed to SetEase even when left Unset; the ease call is skipped only when there are no
    // settings at all.
    engine::Ease _disappearEase = engine::Ease::Unset;
    std::shared_ptr<engine::Prefab> _sparkPsPref;
    float _appearTime = 0;
    engine::Ease _appearEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_animController", _animController)("_disappearTime", _disappearTime)("_disappearEase", _disappearEase)(
            "_sparkPsPref", _sparkPsPref)("_appearTime", _appearTime)("_appearEase", _appearEase);
    }

    // The reference stays valid only while these settings live.
    const engine::RuntimeAnimatorControllerPtr& AnimController() const { return _animController; }
    float DisappearTime() const { return _disappearTime; }
    engine::Ease DisappearEase() const { return _disappearEase; }
    const std::shared_ptr<engine::Prefab>& SparkPsPref() const { return _sparkPsPref; }
    float AppearTime() const { return _appearTime; }
    engine::Ease AppearEase() const { return _appearEase; }
};

} // namespace GameContents::ConnectTheDots
