#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace GameContents::OblasterCompany_tap_TapType4 {

// A floating picture: its look (`BaseType`, also its blast colour) and what it says (`Type`).
// Deployed, it rocks between +3° and −3° while it moves linearly to its target.
class Item : public TapKit::Entity {
public:
    explicit Item(engine::SceneObject* view) : Entity(view, {0.4f, engine::Ease::Linear}) {}

    engine::Event<Item*> OnMoveComplete;
    std::function<void(Item*)> onTap; // the controller's tap

    int Type() const { return _type; }
    int BaseType() const { return _baseType; }

    virtual void Init(int type, int baseType);
    virtual void AddSecondView(engine::SceneObject* /*view*/) {}
    virtual void SetView(const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Sprite>& second);
    float Width() const override;
    float Height() const override;
    void Deploy(engine::Vector3 position, engine::Transform* parent) override;
    void MoveToHandler(std::function<void()> callback) override;
    void Withdraw() override;
    using Entity::MoveTo;
    virtual void MoveTo(engine::Vector3 position, float time);
    void Sway();
    void Tap();

protected:
    // Under `parent`, keeping the world position, the last child at scale 1, shown at `position`.
    void Place(engine::Vector3 position, engine::Transform* parent);

    int _baseType = 0;
    int _type = 0;
    float _direction = 1;
};

// A picture with a character drawn on it.
class CharItem : public Item {
public:
    using Item::Item;
    void AddSecondView(engine::SceneObject* view) override { _view2 = view; }
    void SetView(const std::shared_ptr<engine::Sprite>& sprite, const std::shared_ptr<engine::Sprite>& second) override;
    void Destroy() override;

private:
    engine::Ref<engine::SceneObject> _view2;
};

// A skeleton-animated picture from the configuration's templates. One with a first child faces
// along its path; one without rocks and plays "up" while it moves. It bursts by itself with "tap".
class RigboneItem : public Item {
public:
    using Item::Item;
    engine::Event<Item*> OnBlowComplete;

    float Width() const override;
    float Height() const override;
    void Deploy(engine::Vector3 position, engine::Transform* parent) override;
    void MoveTo(engine::Vector3 position, float time) override;
    void Blow();
    void Hide();

private:
    engine::SkeletonGraphic* Graphic() const;
    int _blows = 0;
};

} // namespace GameContents::OblasterCompany_tap_TapType4
