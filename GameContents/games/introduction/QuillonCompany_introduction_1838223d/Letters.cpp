/*
 * Animates the pieces of the letter lesson: the capital, the small letter, the object and the
 * letters of its word. Each method starts tweens and returns at once; the optional callback
 * reports the end, and callers chain steps on it. The capital, the small letter and the object
 * pick up their settings in Appear, so it should run before their other effects, while word
 * letters look theirs up on each use.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Letters.h"

#include "GameContents/kits/introduction_kit/number/Numbers.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::QuillonCompany_introduction_1838223d {

// The cast is done once and kept. It gives null when the transform is not a RectTransform.
engine::RectTransform* LetterPiece::Rt()
{
    if (!_rt) _rt = dynamic_cast<engine::RectTransform*>(GetTransform());
    return _rt.Get();
}

// ---- capital letter

const LetterBigSettings& LetterBig::S() const
{
    // Default settings shared by all capitals, used while Se is unset; being static, the returned
    // reference stays valid.
    static const LetterBigSettings none;
    return Se ? *Se : none;
}

void LetterBig::Appear(Callback finished)
{
    GetSceneObject()->SetActive(true);
    if (auto* s = Settings::Inst()) Se = s->LetterBig;
    IntroductionKit::FadeImage(_myImage, 0, 1, S().FadeInTime(), engine::Ease::InSine, std::move(finished));
}

void LetterBig::Blackout(Callback finished)
{
    // With no image there is no tween to end, so the callback runs at once and a caller waiting on
    // it is not stuck.
    if (!_myImage) {
        if (finished) finished();
        return;
    }
    auto tween = engine::DOColor(_myImage, S().BlackedColor(), S().BlackoutTime());
    if (finished) tween.OnComplete(std::move(finished));
}

// Grows to ZoomPerc, then shrinks to a scale of exactly 1, whatever the scale was before. The
// callback comes after both halves, so a half time of 0.2 s means 0.4 s. If the letter is gone by
// the peak, the callback is not called.
void LetterBig::ZoomPulse(Callback back)
{
    engine::Ref<LetterBig> self = this;
    auto up = engine::DOScale(GetTransform(), S().ZoomPerc(), S().ZoomHalfTime());
    up.SetEase(S().ZoomEase());
    up.OnComplete([self, back = std::move(back)] {
        if (!self) return;
        auto down = engine::DOScale(self->GetTransform(), 1.0f, self->S().ZoomHalfTime());
        down.SetEase(self->S().ZoomEase());
        if (back) down.OnComplete(back);
    });
}

// Pulse and tint run together, but the callback follows the tint alone. With a fade of 0.3 s and
// zoom halves of 0.25 s it comes at 0.3 s, while the pulse goes on to 0.5 s.
void LetterBig::ApperWithBlackoutCancelling(Callback finished)
{
    ZoomPulse({});
    if (!_myImage) {
        if (finished) finished();
        return;
    }
    auto tint = engine::DOColor(_myImage, engine::Color::White(), S().FadeInTime());
    tint.SetEase(engine::Ease::InSine);
    if (finished) tint.OnComplete(std::move(finished));
}

void LetterBig::ZoomHighlight(Callback finished) { ZoomPulse(std::move(finished)); }

// ---- small letter

void LetterSmall::Appear(Callback finished)
{
    GetSceneObject()->SetActive(true);
    if (auto* s = Settings::Inst()) Se = s->LetterSmall;
    IntroductionKit::FadeImage(_myImage, 0, 1, Se ? Se->FadeInTime() : 0.0f, engine::Ease::InSine, std::move(finished));
}

void LetterSmall::Fade(Callback finished)
{
    IntroductionKit::FadeImage(_myImage, -1, 0, Se ? Se->FadeOutTime() : 0.0f, engine::Ease::InSine,
                               std::move(finished));
}

// ---- object

void ObjectForLetter::Appear(Callback finished)
{
    GetSceneObject()->SetActive(true);
    if (auto* s = Settings::Inst()) Se = s->ObjectForLetter;
    const float time = Se ? Se->AppearZoomTime() : 0.0f;
    IntroductionKit::FadeImage(_myImage, 0, 1, time, engine::Ease::InSine, {});
    // The scale is zeroed before the tween is made, so the zoom grows from nothing. Fade and zoom
    // share one duration, and the zoom carries the callback.
    GetTransform()->SetLocalScale({0, 0, 0});
    auto zoom = engine::DOScale(GetTransform(), 1.0f, time);
    zoom.SetEase(Se ? Se->AppearZoomEase() : engine::Ease::Unset);
    if (finished) zoom.OnComplete(std::move(finished));
}

// ---- word letter

void LetterForWord::Start()
{
    if (_myImage) _myImage->SetColor(Settings::Of(&Settings::LetterForWord).DefaultColor());
}

void LetterForWord::Zoom(Callback finished)
{
    const auto& se = Settings::Of(&Settings::LetterForWord);
    // Zooms relative to the current scale and returns to it: a base of 0.8 with ZoomPerc 1.5 goes
    // to 1.2 and back to 0.8. A call made during a running zoom would take the halfway scale as
    // its base.
    const float base = GetTransform()->LocalScale().x;
    engine::Ref<LetterForWord> self = this;
    auto up = engine::DOScale(GetTransform(), base * se.ZoomPerc(), se.ZoomTime());
    up.SetEase(engine::Ease::InSine);
    up.OnComplete([self, base, finished = std::move(finished)] {
        if (!self) return;
        const auto& se = Settings::Of(&Settings::LetterForWord);
        // The final colour comes in from the peak, over the same time as the shrink.
        if (!self->_isColoredInFinalColor && self->_myImage) engine::DOColor(self->_myImage, self->_finalColor, se.ZoomTime());
        auto down = engine::DOScale(self->GetTransform(), base, se.ZoomTime());
        down.SetEase(engine::Ease::InSine);
        if (finished) down.OnComplete(finished);
    });
}

void LetterForWord::Fade(Callback finished)
{
    IntroductionKit::FadeImage(_myImage, -1, 0, Settings::Of(&Settings::LetterForWord).FadeTime(), engine::Ease::Unset,
                               std::move(finished));
}

} // namespace GameContents::QuillonCompany_introduction_1838223d
