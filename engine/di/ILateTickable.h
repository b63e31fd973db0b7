#pragma once

namespace engine::di {

// Run every frame (after the behaviours' LateUpdate) while its container lives, in binding order.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

} // namespace engine::di
