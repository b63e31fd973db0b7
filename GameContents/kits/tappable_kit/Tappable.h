#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TappableKit {

// The base of every object the child taps: a life span given when it is spawned, and the show,
// pop (tapped) and hide (let go untapped) routines each game fills in.
class Tappable : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    bool isActive = false;
    float lifeTimer = 0;
    float timer = 0;

    template <class V>
    void Fields(V& v)
    {
        v("isActive", isActive)("lifeTimer", lifeTimer)("timer", timer);
    }

    void SetLifeTimer(float time) { lifeTimer = time; }

    void OnPointerDown(engine::PointerEventData& eventData) override = 0;
    virtual engine::Routine Show() = 0;
    virtual engine::Routine Pop() = 0;
    virtual engine::Routine Hide() = 0;
};

} // namespace GameContents::TappableKit
