/*
 * Fades the wet layers. SetProgressionPerc moves the first image in steps that replace one another
 * through _fadeTween, FadeOutWhole clears it, and ActivateSecondWetImg brings in the second
 * through a routine.
 */
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"

#include "GameContents/kits/washing_kit/brush/BrushableImage.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::WashingKit {

void WetnessManager::SetProgressionPerc(float perc, bool reverse)
{
    // The step before stops where it stands, and the next one fades on from there.
    if (_fadeTween.IsActive()) _fadeTween.Kill();
    if (!_wetImg) return;
    // With reverse set the image clears as progress grows: 0.25 gives a target opacity of 0.75.
    _fadeTween = engine::DOFade(_wetImg, reverse ? 1 - perc : perc, _wetnessFadeStepTime);
}

void WetnessManager::FadeOutWhole(std::function<void()> finishCallback)
{
    // A step still running would pull the same opacity towards its own target.
    if (_fadeTween.IsActive()) _fadeTween.Kill();
    if (!_wetImg) {
        if (finishCallback) finishCallback();
        return;
    }
    engine::DOFade(_wetImg, 0.0f, _fadeWholeTime).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

void WetnessManager::ActivateSecondWetImg() { StartRoutine(ActivateSecondImgCrtn()); }

engine::Routine WetnessManager::ActivateSecondImgCrtn()
{
    if (!_secondWetImg) co_return;
    if (auto* brushable = _secondWetImg->GetSceneObject()->GetComponent<BrushableImage>())
        brushable->SetListenToInput(true);
    _secondWetImg->GetSceneObject()->SetActive(true);
    co_await engine::NextFrame{};
    // Checked again because the image may have been destroyed during the frame's wait.
    if (!_secondWetImg) co_return;
    auto color = _secondWetImg->Color();
    // The fade runs up from the current opacity, so it has to start from zero to be seen.
    color.a = 0;
    _secondWetImg->SetColor(color);
    engine::DOFade(_secondWetImg, 1.0f, _wetnessFadeStepTime);
}

} // namespace GameContents::WashingKit
