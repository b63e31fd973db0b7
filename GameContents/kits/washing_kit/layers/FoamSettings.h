/*
 * Holds the tunable values that Foam reads while it appears, waits under the water and fades, with
 * defaults that also serve when no shared settings exist.
 */
#pragma once
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::WashingKit {

// How the foams look, come up and go.
class FoamSettings {
public:
    std::shared_ptr<engine::Sprite> _sprite1, _sprite2;
    float _appearTime = 0.3f;
    // OutBack overshoots, so the patch grows slightly past full size before settling.
    engine::Ease _appearEase = engine::Ease::OutBack;
    float _disappearTime = 0.3f;
    engine::Ease _disappearEase = engine::Ease::Linear;
    // Multiplies both sides of the image's rect: 1.5 turns a 100 by 60 picture into a 150 by 90
    // trigger.
    float _colliderSizeMult = 1;
    // Seconds under the shower, summed over separate passes, before the patch starts to fade.
    float _showerAffectTime = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        v("_sprite1", _sprite1)("_sprite2", _sprite2)("_appearTime", _appearTime)("_appearEase", _appearEase)(
            "_disappearTime", _disappearTime)("_disappearEase", _disappearEase)("_colliderSizeMult", _colliderSizeMult)(
            "_showerAffectTime", _showerAffectTime);
    }

    float AppearTime() const { return _appearTime; }
    float DisappearTime() const { return _disappearTime; }
    float ColliderSizeMult() const { return _colliderSizeMult; }
    float ShowerAffectTime() const { return _showerAffectTime; }
    // One of the two pictures, drawn at random.
    std::shared_ptr<engine::Sprite> GetRandomSprite() const;
};

} // namespace GameContents::WashingKit
