#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class PaintScreenHit;
}

namespace GameContents::PaintBook {

// Beside a screen hit: while the pointer is held, a fast frame draws the hits closer together,
// a slow one spaces them out.
class DinamicInterval : public engine::Behaviour {
public:
    static constexpr float kFixedInterval = 25;

    const PaintBookProfile* profile = &OnePictureBook();
    engine::Ref<engine::PaintScreenHit> _hitScreenFill;
    int _minInterval = 10;
    int _maxInterval = 50;
    bool updatedIterval = true;

    template <class V>
    void Fields(V& v)
    {
        v("_minInterval", _minInterval)("_maxInterval", _maxInterval)("updatedIterval", updatedIterval);
    }

    // Switches the adjustment on or off; off fixes the spacing at 25.
    void SetUpdate(bool on);

    // One frame's step of the spacing S for a frame of `dt` seconds.
    static float Step(float S, float dt, int minInterval, int maxInterval);

protected:
    void Start() override;
    void Update() override;
};

// A switch over several screen hits' adjustments (a toggle of the scene calls it).
class Tog : public engine::Behaviour {
public:
    std::vector<engine::Ref<DinamicInterval>> dinamicIntervals;

    template <class V>
    void Fields(V& v)
    {
        v("dinamicIntervals", dinamicIntervals);
    }

    void SetTogle(bool on);
};

} // namespace GameContents::PaintBook
