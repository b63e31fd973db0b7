#pragma once
#include "apptoolkit/input/RecentTouchOnlyInput.h"

#include <memory>
#include <vector>

namespace engine {
class Collider2D;
}

namespace PelloMi {

// The recent-touch source that lets new touches on listed 2D colliders pass without taking
// over from the touch in progress.
class RecentTouchWithExceptions : public RecentTouchOnlyInput {
public:
    using ColliderList = std::vector<engine::Ref<engine::Collider2D>>;

    // Replaces the list (the caller's list itself is kept, not a copy).
    void UpdateExceptionList(std::shared_ptr<ColliderList> colliders) { _exceptionColliders = std::move(colliders); }
    // The touch's world point (main camera, depth 0) lies in a listed collider that still exists.
    bool IsTouchOnException(const engine::Touch& touch) const;
    void ProcessTouches() override;

    const std::shared_ptr<ColliderList>& ExceptionColliders() const { return _exceptionColliders; }

    const char* TypeName() const override { return "RecentTouchWithExceptions"; }
    template <class V>
    void Fields(V& v)
    {
        RecentTouchOnlyInput::Fields(v);
        v("_exceptionColliders", *_exceptionColliders);
    }

private:
    std::shared_ptr<ColliderList> _exceptionColliders = std::make_shared<ColliderList>();
};

} // namespace PelloMi
