/*
 * Flies a note picture up from a starting point and hands its object back to the pool when it
 * ends. SendBetween draws a free effect, picks its place, picture and colour at random and starts
 * the fading look; the bursting look starts through the StartMoving overload that takes an
 * outline. One tween moves the transform while separate ones drive the pictures' alpha, and the
 * completion of the move leads to Finish. Objects are reused, so each start restores what the
 * previous run left switched off.
 */
#include "GameContents/kits/instrument_kit/TuneFX.h"

#include "GameContents/kits/board_game_kit/ObjectsPool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace GameContents::InstrumentKit {

namespace {
engine::Color WithAlpha(engine::Color c, float a)
{
    c.a = a;
    return c;
}
} // namespace

TuneFX::~TuneFX()
{
    // The completion callbacks of the move and the wait hold a raw `this`, so they must not run
    // once the object is gone.
    _move.Kill();
    _wait.Kill();
    uiTuneFadeTweener.Kill();
    uiOutlineFadeTweener.Kill();
}

void TuneFX::UpdateImageAspectRatio(const std::shared_ptr<engine::Sprite>& originAspectRatioSource)
{
    auto* rt = imageRT.Get();
    if (!rt || !originAspectRatioSource) return;
    auto size = originAspectRatioSource->GetBounds().extents;
    // Guards the division below. Only the ratio of the extents matters: a rect 100 high with
    // extents 30 by 50 becomes 60 wide.
    if (size.y <= 0) return;
    float h = rt->GetRect().height;
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, h * size.x / size.y);
}

void TuneFX::SetUpImage(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, engine::Color color)
{
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    // A finished run leaves its pictures disabled, so a reused object would otherwise fly unseen.
    image->SetEnabled(true);
}

void TuneFX::TweenImageColor(engine::Image* image, engine::Color color, engine::Tween& tween)
{
    // The alpha passed in is overwritten at both ends, so a half-transparent colour still ends
    // opaque.
    TweenImageColor(image, WithAlpha(color, 0), WithAlpha(color, 1), tween, FADE_IN_DURATION, 0);
}

void TuneFX::TweenImageColor(engine::Image* image, engine::Color startColor, engine::Color endColor,
                             engine::Tween& tween, float dur, float delay)
{
    // Two fades never fight over one image.
    tween.Kill();
    if (!image) return;
    // Set at once, so the start colour also holds during the delay, before the tween begins.
    image->SetColor(startColor);
    tween = engine::DOColor(image, endColor, dur).SetDelay(delay);
}

void TuneFX::StartMoving(engine::Vector2 destPos, std::shared_ptr<engine::Sprite> tuneSprite,
                         std::shared_ptr<engine::Sprite> outlineSprite, engine::Color color)
{
    UpdateImageAspectRatio(tuneSprite);
    SetUpImage(tuneImage.Get(), tuneSprite, WithAlpha(color, 1));
    SetUpImage(outlineImage.Get(), std::move(outlineSprite), engine::Color::White());
    if (auto* ps = particles.Get()) {
        ps->Main().startColor = WithAlpha(color, 1);
        ps->GetSceneObject()->SetActive(false);
    }
    // A wait left from an earlier run would otherwise call Finish in the middle of this rise.
    _move.Kill();
    _wait.Kill();
    _move = engine::DOMove(GetTransform(), {destPos.x, destPos.y, 0}, BURST_MOVE_UP_DURATION)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([this] {
                    // Without particles the wait lasts 0 s and the effect ends on arrival.
                    float duration = 0;
                    if (auto* ps = particles.Get()) {
                        ps->GetSceneObject()->SetActive(true);
                        ps->Play();
                        duration = ps->Main().duration;
                    }
                    if (auto* img = tuneImage.Get()) img->SetEnabled(false);
                    if (auto* img = outlineImage.Get()) img->SetEnabled(false);
                    // Scaling to the scale it already has changes nothing visible: the tween
                    // serves as a timer that keeps the object active while the particles play.
                    _wait = engine::DOScale(GetTransform(), GetTransform()->LocalScale(), duration)
                                .OnComplete([this] { Finish(); });
                });
    TweenImageColor(tuneImage.Get(), color, uiTuneFadeTweener);
    TweenImageColor(outlineImage.Get(), engine::Color::White(), uiOutlineFadeTweener);
}

void TuneFX::StartMoving(engine::Vector2 destPos, std::shared_ptr<engine::Sprite> tuneSprite, engine::Color color)
{
    // SendBetween passes the object on without activating it, so this form does so itself.
    GetSceneObject()->SetActive(true);
    UpdateImageAspectRatio(tuneSprite);
    SetUpImage(tuneImage.Get(), tuneSprite, WithAlpha(color, 1));
    _move.Kill();
    // Rise and fade end together: 0.11 s of delay and 0.44 s of fading make up the 0.55 s.
    _move = engine::DOMove(GetTransform(), {destPos.x, destPos.y, 0}, FADE_MOVE_UP_DURATION)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([this] {
                    if (auto* img = tuneImage.Get()) img->SetEnabled(false);
                    Finish();
                });
    // Opaque for the first fifth of the rise, then gone by the time it arrives.
    TweenImageColor(tuneImage.Get(), WithAlpha(color, 1), WithAlpha(color, 0), uiTuneFadeTweener,
                    FADE_MOVE_UP_DURATION * 0.8f, FADE_MOVE_UP_DURATION * 0.2f);
}

TuneFX* TuneFX::FromPool()
{
    auto* pool = BoardGameKit::ObjectsPool::SharedInstance;
    auto* obj = pool ? pool->GetPooledObject() : nullptr;
    return obj ? obj->GetComponent<TuneFX>() : nullptr;
}

bool TuneFX::SendBetween(const engine::Transform* startMark, const engine::Transform* destMark,
                         const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                         const std::vector<engine::Color>& colors)
{
    if (!startMark || !destMark || sprites.empty()) {
        engine::Log::Warning("[TuneFX] no marks or no note pictures: no note is sent");
        return false;
    }
    auto* fx = FromPool();
    if (!fx) return false;
    const auto from = startMark->Position();
    const auto to = destMark->Position();
    // The marks may stand in either order: with x at 300 and -100 the range runs from -100 to 300.
    const float x = engine::Random::Range(std::min(from.x, to.x), std::max(from.x, to.x));
    // The move starts from the current position, so the object is placed before StartMoving. Both
    // ends share x, which makes the path vertical.
    fx->GetTransform()->SetPosition({x, from.y, 0});
    // Using the list's size as the bound relies on the integer Range leaving out its upper end:
    // three pictures give 0, 1 or 2.
    auto sprite = sprites[size_t(engine::Random::Range(0, int(sprites.size())))];
    const engine::Color color =
        colors.empty() ? engine::Color::White() : colors[size_t(engine::Random::Range(0, int(colors.size())))];
    fx->StartMoving({x, to.y}, std::move(sprite), color);
    return true;
}

void TuneFX::Finish()
{
    GetSceneObject()->SetActive(false);
}

} // namespace GameContents::InstrumentKit
