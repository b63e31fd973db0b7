/*
 * Adds to the kit's picture settings what a star needs when it starts and when it is tapped. Star
 * reads these values through Settings, while Shape uses the inherited times for its fades and
 * delays.
 */
#pragma once
#include "GameContents/kits/connect_the_dots/PictureSettings.h"

#include "engine/assets/Prefab.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// The star game's picture times and its stars: their shrink, animation and spark.
class ShapeSettings : public ConnectTheDots::PictureSettings {
public:
    float _starDisappearTime = 0;
    engine::Ease _starDisappearEase = engine::Ease::Unset;
    engine::RuntimeAnimatorControllerPtr _starAnimContr;
    std::shared_ptr<engine::Prefab> _sparkPsPref;

    template <class V>
    void Fields(V& v)
    {
        // The inherited fields are visited first; without this call the base class's times would
        // not reach the visitor.
        PictureSettings::Fields(v);
        v("_starDisappearTime", _starDisappearTime)("_starDisappearEase", _starDisappearEase)(
            "_starAnimContr", _starAnimContr)("_sparkPsPref", _sparkPsPref);
    }

    float StarDisappearTime() const { return _starDisappearTime; }
    engine::Ease StarDisappearEase() const { return _starDisappearEase; }
    // Returns a reference to the stored pointer, so it is valid only as long as this asset lives.
    const engine::RuntimeAnimatorControllerPtr& StarAnimContr() const { return _starAnimContr; }
    const std::shared_ptr<engine::Prefab>& SparkPsPref() const { return _sparkPsPref; }
};

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
