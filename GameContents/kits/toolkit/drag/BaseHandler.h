#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Transform.h"

namespace GameContents::Toolkit {

// What a drop means is the handler's: a piece's dragger only reports to it.
class IInteractionHandler {
public:
    virtual ~IInteractionHandler() = default;
    virtual bool Interaction(engine::Transform* caller, engine::Transform* callee) = 0;
    virtual bool BadInteraction(engine::Transform* caller) = 0;
    virtual bool SilentBadInteraction(engine::Transform* caller) = 0;
};

// A piece's drop handler. Implementations raise the module's drag notifications
// (ModuleContext::drag) at the start of OnStartDrag, OnEndDrag and OnLateEndDrag.
class BaseHandler : public ToolkitBehaviour, public IInteractionHandler {
public:
    virtual void OnStartDrag(engine::Transform* caller) = 0;
    virtual void OnEndDrag(engine::Transform* caller) = 0;
    virtual void OnLateEndDrag(engine::Transform* caller) = 0;
};

} // namespace GameContents::Toolkit
