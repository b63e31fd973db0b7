/*
 * Runs the answer slot of a word problem: it gives the drop position and fades number images in
 * and out, remembering the one shown last. The fade times come from `ObjectFade::Current`, read
 * anew at each call.
 */
#include "GameContents/kits/math_kit/counting/AnswerBox.h"

#include "GameContents/kits/math_kit/core/PopAppear.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/counting/CountingSettings.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::MathKit {

ObjectFade ObjectFade::Current()
{
    auto* settings = Settings::Inst();
    if (!settings) return {};
    // The object settings asset wins as a whole: when it is set, its values are used even if they
    // are 0.
    if (settings->SingleObject)
        return {settings->SingleObject->SingleObjectFadeTime(), settings->SingleObject->SingleObjectMinFade()};
    return {settings->SingleObjectFadeTime(), settings->SingleObjectMinFade()};
}

engine::Vector2 AnswerBox::SnapPosition() const
{
    const auto p = GetTransform()->Position();
    return {p.x, p.y};
}

void AnswerBox::ShowNumber(int number)
{
    // Number 3 uses image 2. A bad number leaves the image already showing untouched.
    if (number < 1 || number > int(_numberImages.size()) || !_numberImages[std::size_t(number - 1)]) {
        engine::Log::Error("AnswerBox: no image for the number " + std::to_string(number));
        return;
    }
    auto& image = _numberImages[std::size_t(number - 1)];
    image->GetSceneObject()->SetActive(true);
    engine::DOFade(image.Get(), 1.0f, ObjectFade::Current().time);
    _currentActiveImage = image;
}

void AnswerBox::HideNumber()
{
    if (_currentActiveImage) engine::DOFade(_currentActiveImage.Get(), 0.0f, ObjectFade::Current().time);
    // The reference is dropped at once, so `CurrentActiveImage` is null while the fade still runs.
    _currentActiveImage = nullptr;
}

void AnswerBox::PopAppear(std::function<void()> finishCallback)
{
    // The qualifier is needed because the member of the same name hides the free function.
    MathKit::PopAppear(this, std::move(finishCallback));
}

} // namespace GameContents::MathKit
