#pragma once
#include "GameContents/kits/sort_by_amount_kit/Item.h"

#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

namespace GameContents::SortByAmountKit {

// A skeletal item of the third type: it wears its number in the slot "num" and its place in
// the row in the slot "flag", drops into place from above, and flies into its box, where it
// plays "fun", settles into "idle" and stays until the next iteration takes it back.
class RigboneItem : public Item {
public:
    RigboneItem(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound, ItemForm form);

    using Item::Init;
    using Item::MoveTo;
    void Init(const MiniGameData& data, int type, int index) override;
    void Appear() override;
    void MoveTo(Box& box, float time, bool isToys, engine::Vector2 offset) override;
    void Destroy() override;

    engine::SkeletonGraphic* Animation() const { return _animation.Get(); }

private:
    // Plays `name` on track 0; `then` at its first completion (at once, logged, without it).
    void Play(const std::string& name, bool loop, std::function<void()> then);

    engine::Ref<engine::SkeletonGraphic> _animation;
};

} // namespace GameContents::SortByAmountKit
