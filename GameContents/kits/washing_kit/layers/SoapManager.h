/*
 * Declares the owner of the two soap images and their tools, whose public calls are made in stage
 * order: ActivateFirst, ActivateSoapRemoving, FinishSoapRemoving.
 */
#pragma once
#include "GameContents/kits/washing_kit/brush/BrushableImage.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace GameContents::WashingKit {

// These names are needed before the class, since the members refer to the types without their
// headers.
class WashedObject;
class Shampoo;
class Sponge;

// The soap: the brush-in image painted on with the shampoo bottle, then the brush-out image,
// which replaces it and is wiped off with the sponge.
class SoapManager : public engine::Behaviour {
public:
    engine::Ref<WashedObject> _washedObject;
    // The type is qualified because the accessor Shampoo() hides the class name inside this class;
    // Sponge needs the same.
    engine::Ref<WashingKit::Shampoo> _shampoo;
    engine::Ref<WashingKit::Sponge> _sponge;
    engine::Ref<BrushableImage> _brushInBrushableImage;
    engine::Ref<BrushableImage> _brushOutBrushableImage;
    // Painting has to exceed this ratio, while wiping only has to reach it: at exactly 0.9
    // painting goes on and wiping stops.
    float _progressThreshold = 0.9f;
    // Used for both halves of the cross-fade, the first image leaving and the second arriving.
    float _outImageFadeInTime = 0.3f;
    float _outImageFadeOutTime = 0.3f;

    template <class V>
    void Fields(V& v)
    {
        v("_washedObject", _washedObject)("_shampoo", _shampoo)("_sponge", _sponge)(
            "_brushInBrushableImage", _brushInBrushableImage)("_brushOutBrushableImage", _brushOutBrushableImage)(
            "_progressThreshold", _progressThreshold)("_outImageFadeInTime", _outImageFadeInTime)(
            "_outImageFadeOutTime", _outImageFadeOutTime);
    }

    WashingKit::Shampoo* Shampoo() const { return _shampoo.Get(); }
    WashingKit::Sponge* Sponge() const { return _sponge.Get(); }

    void ActivateFirst(std::function<void()> finishCallback);
    void ActivateSoapRemoving(std::function<void()> finishCallback);
    engine::Routine FinishSoapRemovingCrtn(std::function<void()> finishCallback);
    void FinishSoapRemoving(std::function<void()> finishCallback);
    void BrushInProgressHandler(float ratio);
    void BrushoutProgressHandler(float ratio);

protected:
    void OnDestroy() override;

private:
    engine::Routine BrushInCompletedCrtn();
    WashedObject* Washed() const;
    // Tells OnDestroy whether there are handlers to remove.
    bool _subscribed = false;
};

} // namespace GameContents::WashingKit
