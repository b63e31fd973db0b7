#pragma once

namespace engine::di {

// Run every frame (after the behaviours' Update) while its container lives, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace engine::di
