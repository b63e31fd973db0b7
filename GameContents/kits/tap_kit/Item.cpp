/*
 * Gives a field picture its moves and scale tweens on top of Entity, with _isActing marking an act
 * in progress and OnMoveComplete reporting a landing.
 */
#include "GameContents/kits/tap_kit/Item.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::TapKit {

Item::Item(engine::SceneObject* view, int index, int type, Motion motion)
    : Entity(view, motion), _index(index), _type(type)
{
}

void Item::MoveTo(engine::Vector3 position, std::function<void()> /*callback*/)
{
    // Last among its siblings, a UI view is drawn over them while it travels.
    if (auto* t = ViewTransform()) t->SetAsLastSibling();
    Entity::MoveTo(position, nullptr);
}

void Item::MoveToHandler(std::function<void()> /*callback*/)
{
    // Cleared before the event, so a listener that starts a new act does not have its flag wiped
    // afterwards.
    _isActing = false;
    OnMoveComplete.Raise(this);
}

void Item::Appear(float x, float y)
{
    Deploy(x, y);
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) {
        // Without a view no tween would ever end the act, so it ends at once.
        StopAct();
        return;
    }
    t->SetLocalScale({0, 0, 1}); // z stays 1: a flat z would leave the view without an inverse for hit tests
    engine::DOScale(t, engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack).OnComplete([this] { StopAct(); });
}

void Item::Show()
{
    if (auto* view = View()) view->SetActive(true);
}

void Item::Scale()
{
    if (auto* t = ViewTransform()) engine::DOScale(t, engine::Vector3{0.7f, 0.7f, 1}, 0.4f).SetEase(engine::Ease::OutCubic);
}

void Item::Relocate(engine::Transform* parent)
{
    if (auto* t = ViewTransform()) t->SetParent(parent, true);
}

} // namespace GameContents::TapKit
