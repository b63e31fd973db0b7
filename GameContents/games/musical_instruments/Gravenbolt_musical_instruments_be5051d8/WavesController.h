#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::Gravenbolt_musical_instruments_be5051d8 {

// Decorative waves: they start one after another over the first seconds and jump to a random
// place inside the canvas at the end of every loop. They do not react to the pads.
class WavesController : public engine::Behaviour {
public:
    // Seconds over which the starts of the waves are spread.
    static constexpr float SPREAD_SECONDS = 2.5f;

    engine::Ref<engine::RectTransform> canvas;
    std::vector<engine::Ref<engine::SkeletonGraphic>> waves;
    std::vector<engine::Ref<engine::RectTransform>> wavesTr;
    engine::Vector2 leftBottom;
    engine::Vector2 rightTop;

    template <class V>
    void Fields(V& v)
    {
        v("canvas", canvas)("waves", waves);
    }

    engine::Routine StartAnimating();
    // x drawn first, then y, each uniformly between the corners.
    engine::Vector2 GetRandomAnchoredPosition() const;

    ~WavesController() override;

protected:
    void Start() override;

private:
    void Place(size_t k);
    std::vector<engine::Delegate<engine::TrackEntry*>> _jumps;
};

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
