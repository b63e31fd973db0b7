#pragma once
// Drag pieces of a find-a-match module's test scene: a piece's dragger aimed at its slot, and the
// screen point under a world point, where simulated touches go.
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/drag/BaseHandler.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

namespace GameContents::FindAMatch::test {

// The main camera's screen point of world point `world`.
inline engine::Vector2 WorldScreenPoint(engine::Vector3 world)
{
    auto p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Gives `piece` a dragger of module `in` whose handler copies `blueprint`, aimed at `slot`, and
// starts it.
inline Toolkit::DraggerWithTarget* AddStartedDragger(Toolkit::ModuleContext& in, engine::SceneObject* piece,
                                                     Toolkit::BaseHandler* blueprint, engine::Transform* slot)
{
    auto* dragger = in.Add<Toolkit::DraggerWithTarget>(piece);
    dragger->handlerBlueprint = blueprint;
    dragger->target = slot;
    dragger->Init();
    return dragger;
}

} // namespace GameContents::FindAMatch::test
