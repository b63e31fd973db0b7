#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollSnap;
class Transform;
} // namespace engine

namespace Velmora {

// A train part floating up and down around its local y.
class FloatingVagon : public engine::Behaviour {
public:
    float delay = 0.3f;
    float shift = 10;
    float duration = 0.3f;
    float startPosition = 0;

    // Phase 0 starts at once, phase 1 a duration later.
    void Init(int i);
    void Up();
    void Down();

    template <class V>
    void Fields(V& v)
    {
        v("delay", delay)("shift", shift)("duration", duration)("startPosition", startPosition);
    }
};

// Gives each new train part its floating, neighbours in opposite phase.
class Train : public engine::Behaviour {
public:
    int i = 0;

    void AddTrailer(engine::Transform* obj);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _listening = false;
};

// Wheels turned by the train's sideways position.
class VagonWheels : public engine::Behaviour {
public:
    float speed = 0;
    float x = 0;

    template <class V>
    void Fields(V& v)
    {
        v("speed", speed);
    }

protected:
    void Update() override;
};

// Fades a scroll-snap carousel's titles by their panels' distance from the middle.
class AnimationFadeTitleMainMenu : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollSnap> plinnet;
    std::vector<engine::Ref<engine::RectTransform>> panels;
    std::vector<engine::Ref<engine::CanvasGroup>> panelCanvasGroup;
    engine::AnimationCurve function;

    engine::Vector2 DisplacementFromCenter(int index) const;
    // The value the curve reads: the distance (free movement) or the signed offset on the axis.
    float DisplacementValue(int index) const;
    void OnTransitionEffects();
    float GetValue(float displacement) const { return function.Evaluate(displacement); }

    template <class V>
    void Fields(V& v)
    {
        v("plinnet", plinnet)("panels", panels)("panelCanvasGroup", panelCanvasGroup);
    }

protected:
    void Update() override { OnTransitionEffects(); }
};

} // namespace Velmora
