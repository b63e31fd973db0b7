#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::SortByAmountKit {

// A tap-kit entity that comes into its place by rising into view: shown and acting, it flies from
// a point to where it stands and stays acting after the move.
class RisingEntity : public TapKit::Entity {
public:
    using Entity::Entity;

protected:
    // Shows the view and marks the entity acting; false, with nothing done, without a view.
    bool ShowActing()
    {
        auto* view = View();
        if (!view) return false;
        view->SetActive(true);
        _isActing = true;
        return true;
    }
    // `moving` is put at `position` and goes back to where it stood over `seconds` (out-cubic).
    static void RiseFrom(engine::Transform* moving, engine::Vector3 position, float seconds)
    {
        const engine::Vector3 home = moving->Position();
        moving->SetPosition(position);
        engine::DOMove(moving, home, seconds).SetEase(engine::Ease::OutCubic);
    }
};

} // namespace GameContents::SortByAmountKit
