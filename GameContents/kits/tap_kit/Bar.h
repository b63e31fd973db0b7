#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include <array>
#include <memory>

namespace engine {
class Sprite;
}

namespace GameContents::TapKit {

class MiniGameData;

// The progress bar of ten slots at the top of the field: each slot shows the shadow of the
// picture that belongs in it until a picture lands there.
class Bar : public Entity {
public:
    static constexpr int kSlots = 10;

    // Shown at once.
    explicit Bar(engine::SceneObject* view);

    int Count = 0; // slots handed out so far

    // The ten shadows, laid out left to right with a 60-pixel margin at each end.
    void Fill(const MiniGameData& data);
    // Slot `type`, or slot Count for -1; Count grows by one either way.
    engine::Vector3 GetSlotPosition(int type);
    // Slot `type`'s shadow goes; -1 takes the lowest remaining one.
    void HideShadow(int type);
    // Drops in from `position` to where it stands (0.5 s, out-back).
    virtual void MoveFrom(engine::Vector3 position);
    // Leaves to `position` (0.5 s, in-back).
    void MoveTo(engine::Vector3 position, std::function<void()> callback) override;
    void Destroy() override;

    engine::SceneObject* Slot(int i) const { return i >= 0 && i < kSlots ? _slots[size_t(i)].Get() : nullptr; }
    // A touch-less image of the sprite at its own pixel size.
    static engine::SceneObject* GetShadow(const std::shared_ptr<engine::Sprite>& sprite);

private:
    std::array<engine::Ref<engine::SceneObject>, kSlots> _slots{};
};

} // namespace GameContents::TapKit
