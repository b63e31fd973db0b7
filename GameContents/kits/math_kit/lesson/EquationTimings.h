/*
 * Holds the durations, delays and eases of an equation lesson as plain fields, which Fields offers
 * to a visitor by name and the lesson reads through const getters.
 */
#pragma once
#include "engine/tween/Ease.h"

namespace GameContents::MathKit {

// The times and eases that every equation lesson reads; a lesson's GameSettings grows from it.
class EquationTimings {
public:
    float _taskAppearTime = 0;
    engine::Ease _taskAppearEase = engine::Ease::Unset;
    float _dropDelay = 0;
    float _dropTime = 0;
    engine::Ease _dropEase = engine::Ease::Unset;
    float _afterDropDelay = 0;
    // ReadOutRow waits this long after every element, the last one included.
    float _delayBetweenDenotions = 0;
    float _nmDropTime = 0;

    // The visitor receives the fields themselves, so it can fill them as well as read them. Every
    // call on it must return something that can be called the same way, or the chain breaks.
    template <class V>
    void Fields(V& v)
    {
        v("_taskAppearTime", _taskAppearTime)("_taskAppearEase", _taskAppearEase)("_dropDelay", _dropDelay)(
            "_dropTime", _dropTime)("_dropEase", _dropEase)("_afterDropDelay", _afterDropDelay)(
            "_delayBetweenDenotions", _delayBetweenDenotions)("_nmDropTime", _nmDropTime);
    }

    float TaskAppearTime() const { return _taskAppearTime; }
    engine::Ease TaskAppearEase() const { return _taskAppearEase; }
    float DropDelay() const { return _dropDelay; }
    float DropTime() const { return _dropTime; }
    engine::Ease DropEase() const { return _dropEase; }
    float AfterDropDelay() const { return _afterDropDelay; }
    float DelayBetweenDenotions() const { return _delayBetweenDenotions; }
    float NmDropTime() const { return _nmDropTime; }
};

} // namespace GameContents::MathKit
