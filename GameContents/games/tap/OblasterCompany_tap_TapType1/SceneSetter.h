#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace GameContents::OblasterCompany_tap_TapType1 {

// Lays out the field's cells and the bar's slots while the scene is authored; the game itself
// never calls it.
class SceneSetter : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> _shadowBg; // a slot's background
    float RATIO = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_shadowBg", _shadowBg);
    }

    SceneSetter();

    // The 4 x 6 cells of "Back", 6 pixels apart, from (220, 180).
    void FillField();
    // The ten slots of "ProgressBar", evenly spaced inside a 60-pixel margin.
    void FillBar();
};

} // namespace GameContents::OblasterCompany_tap_TapType1
