/*
 * Animates the dragged character and the finish with tweens on two targets: the transform for
 * swaying, pulsing and flying, and the image for fading. Sway and Zoom restart themselves on
 * completion, so they run until their tween is killed. Launch and Hide run once and then call
 * back.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Item.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace GameContents::OblasterCompany_tracing_0457a44a {

namespace {
const engine::Sprite* SpriteOf(engine::SceneObject* view)
{
    // The sprite pointer is borrowed from the image; use it at once and don't store it.
    auto* image = view ? view->GetComponent<engine::Image>() : nullptr;
    return image ? image->GetSprite().get() : nullptr;
}
} // namespace

Item::Item(engine::SceneObject* view) : Entity(view, Motion{0.4f, engine::Ease::Linear})
{
    if (view) view->SetActive(true);
}

Item::~Item()
{
    if (_sequence.IsActive()) _sequence.Kill();
}

float Item::Width() const
{
    const auto* sprite = SpriteOf(View());
    // Taken from the sprite's own rect, so the transform's scale, and with it Zoom, doesn't change
    // the result.
    return sprite ? sprite->GetRect().width : 0.0f;
}

float Item::Height() const
{
    const auto* sprite = SpriteOf(View());
    return sprite ? sprite->GetRect().height : 0.0f;
}

void Item::Withdraw()
{
    // Ends a running Sway, Zoom or Launch, all of which target the transform.
    if (auto* t = ViewTransform()) engine::Tweens::KillTarget(t);
    Entity::Withdraw();
}

void Item::Destroy()
{
    if (_sequence.IsActive()) _sequence.Kill(true);
    if (auto* view = View())
        if (auto* image = view->GetComponent<engine::Image>()) engine::Tweens::KillTarget(image);
    Entity::Destroy();
}

void Item::Sway()
{
    auto* t = ViewTransform();
    if (!t) return;
    // Flipped before use: from 1 it becomes -1, giving -10 degrees, then 1, giving 10. Zoom flips
    // the same field, so strict alternation holds only while one of the two loops runs.
    _direction = -_direction;
    engine::DORotate(t, {0, 0, 10 * _direction}, 3.0f, engine::RotateMode::Fast)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this] { Sway(); });
}

void Item::Zoom()
{
    auto* t = ViewTransform();
    if (!t) return;
    _direction = -_direction;
    engine::DOScale(t, 1 + 0.03f * _direction, 1.5f).SetEase(engine::Ease::InOutQuad).OnComplete([this] { Zoom(); });
}

void Item::Launch(engine::Vector3 position, std::function<void()> callback)
{
    auto* t = ViewTransform();
    if (!t) {
        // Without a view the callback runs at once, before Launch returns, so the caller's next
        // step still happens.
        if (callback) callback();
        return;
    }
    // Stops the endless Sway or Zoom first, so neither keeps turning or scaling the item during
    // the flight.
    engine::Tweens::KillTarget(t);
    engine::DOMove(t, position, 1.9f).SetEase(engine::Ease::InBack).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void Item::Hide(std::function<void()> callback)
{
    auto* view = View();
    auto* image = view ? view->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        if (callback) callback();
        return;
    }
    // All four channels go to zero, so the image darkens while it fades. With no image the
    // callback has already run synchronously above.
    engine::DOColor(image, engine::Color{0, 0, 0, 0}, 0.2f).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

} // namespace GameContents::OblasterCompany_tracing_0457a44a
