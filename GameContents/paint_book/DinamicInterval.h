#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class PaintScreenHit;
}

namespace GameContents::PaintBook {

// Beside a screen hit: while the pointer is held, a fast frame draws the hits closer together,
// a slow one spaces them out.
class DinamicInterval : public engine::Behaviour {
public:
    engine::Ref<engine::PaintScreenHit> _hitScreenFill;
    int _minInterval = 10;
    int _maxInterval = 50;

    template <class V>
    void Fields(V& v)
    {
        v("_minInterval", _minInterval)("_maxInterval", _maxInterval);
    }

    // One frame's step of the spacing S for a frame of `dt` seconds.
    static float Step(float S, float dt, int minInterval, int maxInterval);

protected:
    void Start() override;
    void Update() override;
};

} // namespace GameContents::PaintBook
