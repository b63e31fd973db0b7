/*
 * Adds to the shared picture settings the values Shape reads when it shows its first clickers and
 * when it drops.
 */
#pragma once
#include "GameContents/kits/connect_the_dots/PictureSettings.h"

#include "engine/tween/Ease.h"

namespace GameContents::ConnectTheDots {

// The letter game's shape times: the picture's, the first clickers' and the last picture's drop.
class ShapeSettings : public PictureSettings {
public:
    // Waited after every clicker, the last included: 3 clickers at 0.2 take at least 0.6 seconds.
    float _clickerShowDelay = 0;
    // Shape reads anything below 2 as 2 and limits it to the clickers it has.
    int _initialClickersCount = 2;
    // Subtracted from the height, so a positive distance moves the shape down.
    float _dropDist = 0;
    float _dropTime = 0;
    engine::Ease _dropEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        PictureSettings::Fields(v);
        v("_clickerShowDelay", _clickerShowDelay)("_initialClickersCount", _initialClickersCount)(
            "_dropDist", _dropDist)("_dropTime", _dropTime)("_dropEase", _dropEase);
    }

    float ClickerShowDelay() const { return _clickerShowDelay; }
    int InitialClickersCount() const { return _initialClickersCount; }
    float DropDist() const { return _dropDist; }
    float DropTime() const { return _dropTime; }
    engine::Ease DropEase() const { return _dropEase; }
};

} // namespace GameContents::ConnectTheDots
