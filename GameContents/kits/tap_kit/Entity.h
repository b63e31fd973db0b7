#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace GameContents::TapKit {

// How an entity's move runs: 0.4 s, out-cubic in the covers game; the burst game moves linearly.
struct EntityMotion {
    float duration = 0.4f;
    engine::Ease ease = engine::Ease::OutCubic;
};

// One object of the game canvas, wrapped: hidden until deployed, moved by tweens. Positions
// are world positions (screen pixels on the overlay canvas).
class Entity {
public:
    using Motion = EntityMotion;

    explicit Entity(engine::SceneObject* view, Motion motion = {});
    // Tweens still running on the view end with it (their callbacks reach this entity).
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    engine::SceneObject* View() const { return _view.Get(); }
    bool IsActing() const { return _isActing; }
    engine::Vector3 Position() const;

    virtual void Deploy(float x, float y);
    // The burst game's: the base ignores the parent.
    virtual void Deploy(engine::Vector3 position, engine::Transform* /*parent*/) { Deploy(position.x, position.y); }
    virtual void MoveTo(engine::Vector3 position, std::function<void()> callback);
    virtual void MoveToHandler(std::function<void()> callback);
    // The stroke games' move: acting while it moves over `time` seconds with ease out-back.
    void MoveTo(engine::Vector3 position, std::function<void()> callback, float time);
    // The stroke games': acting while the view's image clears over `duration`, then Withdraw.
    virtual void Disappear(float duration);
    virtual void Withdraw();
    virtual void Destroy();
    void StopAct() { _isActing = false; }
    // The view's rectangle size (0 without a rectangle).
    virtual float Width() const;
    virtual float Height() const;

    // The whack game's deploy: under `parent`, shown, at `position` (half its height × RATIO
    // lower while its name holds "cream"), not acting, local scale 1.
    void DeployUnder(engine::Vector3 position, engine::Transform* parent);

protected:
    // The bars' moves: in from `position` to where it stands (0.5 s, out-back), away to
    // `position` (0.5 s, in-back).
    void DropFrom(engine::Vector3 position);
    void LeaveTo(engine::Vector3 position, std::function<void()> callback);
    engine::Transform* ViewTransform() const { return _view ? _view->GetTransform() : nullptr; }

    engine::Ref<engine::SceneObject> _view;
    bool _isActing = false;
    Motion _motion;
};

} // namespace GameContents::TapKit
