/*
 * Wraps one scene object so that a game can show, move, fade and hide it. The move methods raise
 * the acting flag, start a tween on the view's transform and end in MoveToHandler or StopAct,
 * which lower it before any callback runs. Without a view, a move that takes a callback finishes
 * at once.
 */
#include "GameContents/kits/tap_kit/Entity.h"

#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::TapKit {

Entity::Entity(engine::SceneObject* view, Motion motion) : _view(view), _motion(motion)
{
    if (view) view->SetActive(false);
}

Entity::~Entity()
{
    // The tweens' callbacks hold a bare this, so those on the transform must not outlive the
    // entity.
    if (auto* t = ViewTransform()) engine::Tweens::KillTarget(t);
}

engine::Vector3 Entity::Position() const
{
    auto* t = ViewTransform();
    return t ? t->Position() : engine::Vector3{};
}

void Entity::Deploy(float x, float y)
{
    if (auto* view = View()) {
        view->SetActive(true);
        view->GetTransform()->SetPosition({x, y, 0});
    }
    _isActing = false;
}

float Entity::Width() const
{
    auto* rect = dynamic_cast<engine::RectTransform*>(ViewTransform());
    return rect ? rect->GetRect().width : 0.0f;
}

float Entity::Height() const
{
    auto* rect = dynamic_cast<engine::RectTransform*>(ViewTransform());
    return rect ? rect->GetRect().height : 0.0f;
}

void Entity::DeployUnder(engine::Vector3 position, engine::Transform* parent)
{
    auto* view = View();
    if (!view) return;
    auto* t = view->GetTransform();
    // Parenting comes first, because the position and local scale set below are to hold under the
    // new parent.
    if (parent) t->SetParent(parent, true);
    view->SetActive(true);
    engine::Vector3 offset{};
    // With a height of 80 and a RATIO of 1.5 the offset is -60.
    if (view->Name().find("cream") != std::string::npos) offset.y = -0.5f * Height() * MiniGameData::RATIO();
    t->SetPosition(position + offset);
    _isActing = false;
    t->SetLocalScale({1, 1, 1});
}

void Entity::MoveTo(engine::Vector3 position, std::function<void()> callback)
{
    _isActing = true;
    auto* t = ViewTransform();
    // With no view the callback runs before MoveTo returns, so callers must not count on a delay.
    if (!t) {
        MoveToHandler(std::move(callback));
        return;
    }
    engine::DOMove(t, position, _motion.duration).SetEase(_motion.ease).OnComplete([this, callback = std::move(callback)] {
        MoveToHandler(callback);
    });
}

void Entity::MoveTo(engine::Vector3 position, std::function<void()> callback, float time)
{
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) {
        MoveToHandler(std::move(callback));
        return;
    }
    engine::DOMove(t, position, time).SetEase(engine::Ease::OutBack).OnComplete([this, callback = std::move(callback)] {
        MoveToHandler(callback);
    });
}

void Entity::Disappear(float duration)
{
    _isActing = true;
    auto* view = View();
    auto* image = view ? view->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        Withdraw();
        return;
    }
    // The acting flag stays raised after the fade, as Withdraw here only hides the view; Deploy
    // lowers it.
    engine::DOFade(image, 0.0f, duration).OnComplete([this] { Withdraw(); });
}

void Entity::DropFrom(engine::Vector3 position)
{
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) return;
    // Read before the jump below, since the place where the view stands now is the end of the
    // move.
    const auto home = t->Position();
    t->SetPosition(position);
    engine::DOMove(t, home, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this] { StopAct(); });
}

void Entity::LeaveTo(engine::Vector3 position, std::function<void()> callback)
{
    _isActing = true;
    auto* t = ViewTransform();
    if (!t) {
        MoveToHandler(std::move(callback));
        return;
    }
    engine::DOMove(t, position, 0.5f).SetEase(engine::Ease::InBack).OnComplete([this, callback = std::move(callback)] {
        MoveToHandler(callback);
    });
}

void Entity::MoveToHandler(std::function<void()> callback)
{
    // Lowered before the callback, so that a callback which starts another move leaves the flag
    // raised.
    _isActing = false;
    if (callback) callback();
}

void Entity::Withdraw()
{
    if (auto* view = View()) view->SetActive(false);
}

void Entity::Destroy()
{
    // The transform's tweens are ended before the object they drive is destroyed.
    if (auto* t = ViewTransform()) engine::Tweens::KillTarget(t);
    if (auto* view = View()) engine::Object::Destroy(view);
    _view = nullptr;
}

} // namespace GameContents::TapKit
