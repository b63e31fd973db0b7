#pragma once
#include "GameContents/kits/sort_by_amount_kit/RisingEntity.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace GameContents::OblasterCompany::SortByAmountType4::Entities {

// The kit's rising entity with the slot it was deployed to (or took over later).
class SlotEntity : public SortByAmountKit::RisingEntity {
public:
    explicit SlotEntity(engine::SceneObject* view) : RisingEntity(view, {0.4f, engine::Ease::Linear}) {}

    engine::Vector3 DeployPosition() const { return _deployPosition; }
    void SetDeployPosition(engine::Vector3 position) { _deployPosition = position; }

    // Shown at `position`, which becomes its slot.
    void Deploy(engine::Vector3 position, engine::Transform* parent) override;
    // Shown, acting, and up from `position` to where it stands (0.6 s, out-cubic); it stays
    // acting after the move.
    virtual void MoveFrom(engine::Vector3 position);
    // Acting while it moves to `position` in `time` seconds, linear.
    void MoveTo(engine::Vector3 position, float time);
    using Entity::MoveTo;

protected:
    engine::Vector3 _deployPosition;
};

// An upright number bar, as tall as its picture.
class Column : public SlotEntity {
public:
    static constexpr float kWidth = 166.0f;

    Column(engine::SceneObject* view, int type) : SlotEntity(view), _type(type) {}

    int Type() const { return _type; }
    void Init(std::shared_ptr<engine::Sprite> picture);
    // To (x, slot y); an x of exactly 0 stands for the slot's x.
    void MoveX(float x, float time);
    void TapHandler() {}

private:
    int _type = 0;
};

// The character and the pedestal it stands on.
class Character : public SlotEntity {
public:
    Character(engine::SceneObject* view, engine::SceneObject* prop);

    engine::SceneObject* Prop() const { return _prop.Get(); }
    void ShowUp();
    // The pedestal, with the character on it, rises from `position`.
    void MoveFrom(engine::Vector3 position) override;
    void Jump(float x, float y, float z);
    void Enjoy();
    void Withdraw() override;
    void Destroy() override;

private:
    engine::SkeletonGraphic* Graphic() const;
    void Play(const char* animation, bool loop);

    engine::Ref<engine::SceneObject> _prop;
};

} // namespace GameContents::OblasterCompany::SortByAmountType4::Entities
