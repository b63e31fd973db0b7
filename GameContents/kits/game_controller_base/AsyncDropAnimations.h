#pragma once
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class PointerEventData;
}

namespace GameContents::GameControllerKit {

// The awaitable drop animations of a canvas piece, on the piece's own object: the canvas drag
// awaits them and ends its drop when they have ended.
class IAsyncDropAnimations {
public:
    virtual ~IAsyncDropAnimations() = default;
    // A press on the piece, also while drags are locked.
    virtual void OnItemTouched() = 0;
    virtual engine::Task<> OnBeginDrag(engine::PointerEventData& eventData) = 0;
    // A tap; true when it sent a placed piece home.
    virtual engine::Task<bool> OnPointerClick(engine::PointerEventData& eventData) = 0;
    virtual engine::Task<> StartExecuteRightActionAnimation(engine::Ref<engine::Transform> target) = 0;
    virtual engine::Task<> StartExecuteWrongActionAnimation(engine::Vector3 originalPosition,
                                                            engine::Ref<engine::Transform> target) = 0;
    virtual engine::Task<> StartExecuteMissActionAnimation(engine::Vector3 originalPosition) = 0;
};

} // namespace GameContents::GameControllerKit
