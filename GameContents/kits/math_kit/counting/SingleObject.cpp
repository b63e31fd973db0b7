/*
 * Counts an object once per tap and shows that by dimming it. A tap clears Interactable, fades the
 * image and raises the shared CountTracker; SetInteractable opens the object again, while FadeMax
 * restores its look separately.
 */
#include "GameContents/kits/math_kit/counting/SingleObject.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/math_kit/counting/CountTracker.h"
#include "GameContents/kits/math_kit/counting/CountingSettings.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::MathKit {

void SingleObject::OnClickMe()
{
    if (!Interactable) return;
    // Cleared before anything else, so a quick second tap returns at the test above and is not
    // counted twice.
    Interactable = false;
    FadeMin();
    if (auto* tracker = CountTracker::Inst()) tracker->IncrementCount();
    if (auto* hints = LessonTemplate::HintsManager::Inst()) hints->ResetHintTimer();
}

void SingleObject::SetInteractable(bool isTrue)
{
    // The button is made on the first call, even one that passes false, and is reused afterwards.
    if (_wiresOwnTap && !_myButton) {
        _myButton = GetSceneObject()->AddComponent<engine::Button>();
        _myButton->SetTransition(engine::Selectable::Transition::None);
    }
    Interactable = isTrue;
    if (_wiresOwnTap && isTrue) {
        // Clearing first keeps one listener however often the object is reopened; it also drops
        // listeners added elsewhere.
        _myButton->OnClick().RemoveAllListeners();
        _myButton->OnClick().AddListener(this, &SingleObject::OnClickMe);
    }
}

void SingleObject::FadeMin()
{
    if (!_mainImg) return;
    const auto fade = ObjectFade::Current();
    engine::DOFade(_mainImg.Get(), fade.minAlpha, fade.time);
}

void SingleObject::FadeMax()
{
    if (_mainImg) engine::DOFade(_mainImg.Get(), 1.0f, ObjectFade::Current().time);
}

void SingleObject::DisableRaycas()
{
    if (_cg) _cg->SetBlocksRaycasts(false);
}

void SingleObject::EnableOutline()
{
    if (_outlineImg) _outlineImg->GetSceneObject()->SetActive(true);
}

void SingleObject::DisableOutline()
{
    if (_outlineImg) _outlineImg->GetSceneObject()->SetActive(false);
}

} // namespace GameContents::MathKit
