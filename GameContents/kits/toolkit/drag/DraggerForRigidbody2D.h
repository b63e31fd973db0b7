#pragma once
#include "GameContents/kits/toolkit/drag/AbstractDragger.h"

#include "engine/physics/Rigidbody2D.h"

namespace GameContents::Toolkit {

// Moves a 2D physics body after the finger and reports down, drag and up; no target, no
// handler. Leaving the body during a drag ends it; coming back resumes it.
class DraggerForRigidbody2D : public AbstractDragger {
public:
    float timeToTargetPosition = 0.1f;

    template <class V>
    void Fields(V& v)
    {
        v("timeToTargetPosition", timeToTargetPosition);
    }

    void Init() override;
    void Disable() override;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void EndDrag();
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    bool _hasExit = false;
};

} // namespace GameContents::Toolkit
