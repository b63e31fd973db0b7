#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace GameContents::TapKit {

// One picture on the field: the cell it stands on and its order number (-1 without order).
class Item : public Entity {
public:
    Item(engine::SceneObject* view, int index, int type, Motion motion = {});

    engine::Event<Item*> OnMoveComplete;

    int Index() const { return _index; }
    int Type() const { return _type; }

    // The callback is not used: the landing is OnMoveComplete.
    void MoveTo(engine::Vector3 position, std::function<void()> callback) override;
    void MoveToHandler(std::function<void()> callback) override;
    // Deployed at (x, y) and grown from nothing (0.2 s, out-back).
    virtual void Appear(float x, float y);
    void Show();
    // Shrinks to 0.7 (0.4 s, out-cubic).
    void Scale();
    // Re-parented, keeping its world position.
    void Relocate(engine::Transform* parent);

protected:
    int _index;
    int _type;
};

// A cover over a cell; the game keeps covers by cell index.
class Cover : public Item {
public:
    explicit Cover(engine::SceneObject* view) : Item(view, -1, 0) {}
};

} // namespace GameContents::TapKit
