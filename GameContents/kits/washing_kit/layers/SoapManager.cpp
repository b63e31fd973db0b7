/*
 * Runs the two soap stages, painting on and wiping off. ActivateFirst subscribes to both brushable
 * images and opens the first; when enough is painted, BrushInCompletedCrtn cross-fades to the
 * second and reports AllSoaped. ActivateSoapRemoving then brings the sponge and lets the second
 * image be wiped, and FinishSoapRemoving clears both away. Missing parts count as finished, so a
 * stage without them still moves on.
 */
#include "GameContents/kits/washing_kit/layers/SoapManager.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"
#include "GameContents/kits/washing_kit/instruments/Shampoo.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"

#include "engine/core/SceneObject.h"

#include <memory>

namespace GameContents::WashingKit {

WashedObject* SoapManager::Washed() const { return _washedObject ? _washedObject.Get() : WashedObject::Inst(); }

void SoapManager::ActivateFirst(std::function<void()> finishCallback)
{
    // Guards against a second call adding the handlers twice, which would run each of them twice
    // per report.
    if (!_subscribed) {
        if (_brushInBrushableImage)
            _brushInBrushableImage->OnRatioChanged.Add(this, &SoapManager::BrushInProgressHandler);
        if (_brushOutBrushableImage)
            _brushOutBrushableImage->OnRatioChanged.Add(this, &SoapManager::BrushoutProgressHandler);
        _subscribed = true;
    }
    if (_shampoo) _shampoo->Appear(std::move(finishCallback));
    else if (finishCallback) finishCallback();
    // Painting is open from here on, without waiting for the bottle's arrival.
    if (_brushInBrushableImage) {
        _brushInBrushableImage->GetSceneObject()->SetActive(true);
        _brushInBrushableImage->SetListenToInput(true);
    }
}

void SoapManager::OnDestroy()
{
    // The images may outlive this object, so the handlers are taken off wherever they were added.
    if (!_subscribed) return;
    if (_brushInBrushableImage)
        _brushInBrushableImage->OnRatioChanged.Remove(this, &SoapManager::BrushInProgressHandler);
    if (_brushOutBrushableImage)
        _brushOutBrushableImage->OnRatioChanged.Remove(this, &SoapManager::BrushoutProgressHandler);
}

void SoapManager::BrushInProgressHandler(float ratio)
{
    // Only the first report past the threshold ends the stage: the routine stops listening.
    if (ratio > _progressThreshold && _brushInBrushableImage && _brushInBrushableImage->ListenToInput()) {
        _brushInBrushableImage->SetListenToInput(false);
        StartRoutine(BrushInCompletedCrtn());
    }
}

engine::Routine SoapManager::BrushInCompletedCrtn()
{
    // The flags are shared with the fade callbacks, so they stay valid even if a callback runs
    // after this routine is gone.
    auto shampooDone = std::make_shared<bool>(false);
    auto outDone = std::make_shared<bool>(false);
    if (_brushInBrushableImage) _brushInBrushableImage->SetListenToInput(false);
    if (_shampoo) _shampoo->Fade([shampooDone] { *shampooDone = true; });
    else *shampooDone = true;
    if (_brushInBrushableImage) {
        // This fade is not waited for; its callback just hides the old image, if that still
        // exists.
        engine::Ref<BrushableImage> in = _brushInBrushableImage;
        _brushInBrushableImage->Fade(0, 1, _outImageFadeInTime, [in] {
            if (in) in->GetSceneObject()->SetActive(false);
        });
    }
    if (_brushOutBrushableImage) {
        _brushOutBrushableImage->GetSceneObject()->SetActive(true);
        _brushOutBrushableImage->Fade(1, 0, _outImageFadeInTime, [outDone] { *outDone = true; });
    } else {
        *outDone = true;
    }
    while (!*shampooDone || !*outDone) co_await engine::NextFrame{};
    if (auto* washed = Washed()) washed->AllSoaped();
}

void SoapManager::ActivateSoapRemoving(std::function<void()> finishCallback)
{
    // The sponge may arrive after this object is gone. The image is then left alone, but
    // finishCallback still runs.
    engine::Ref<SoapManager> self = this;
    auto ready = [self, finishCallback] {
        if (self && self->_brushOutBrushableImage) self->_brushOutBrushableImage->SetListenToInput(true);
        if (finishCallback) finishCallback();
    };
    if (_sponge) _sponge->Appear(ready);
    else ready();
}

void SoapManager::BrushoutProgressHandler(float ratio)
{
    // Reaching the threshold only closes the input; the stage itself is ended by a call to
    // FinishSoapRemoving.
    if (ratio >= _progressThreshold && _brushOutBrushableImage) _brushOutBrushableImage->SetListenToInput(false);
}

// The callback is taken by value because the routine's frame must own it across the waits.
engine::Routine SoapManager::FinishSoapRemovingCrtn(std::function<void()> finishCallback)
{
    auto spongeDone = std::make_shared<bool>(false);
    auto outDone = std::make_shared<bool>(false);
    if (_sponge) _sponge->Fade([spongeDone] { *spongeDone = true; });
    else *spongeDone = true;
    if (_brushOutBrushableImage) _brushOutBrushableImage->Fade(0, 1, _outImageFadeOutTime, [outDone] { *outDone = true; });
    else *outDone = true;
    while (!*spongeDone || !*outDone) co_await engine::NextFrame{};
    if (finishCallback) finishCallback();
}

void SoapManager::FinishSoapRemoving(std::function<void()> finishCallback)
{
    StartRoutine(FinishSoapRemovingCrtn(std::move(finishCallback)));
}

} // namespace GameContents::WashingKit
