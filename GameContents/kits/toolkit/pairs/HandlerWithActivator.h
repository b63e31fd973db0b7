#pragma once
#include "GameContents/kits/toolkit/drag/BaseHandler.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Toolkit {

// What a module's piece does when it is dropped right.
class IGameElementActivator {
public:
    virtual ~IGameElementActivator() = default;
    virtual void UpdateTargetGraphic(const std::shared_ptr<void>& picture) = 0;
    virtual void EnableElement() = 0;
    virtual void Activate() = 0;
};

// The pair games' drop handler: feedback clips, hints held while a piece is held, the piece
// activated once on a right drop, and the module's drop events the pair driver counts.
class HandlerWithActivator : public BaseHandler {
public:
    engine::AudioClipPtr startDragClip;
    engine::AudioClipPtr badInteractionClip;
    engine::AudioClipPtr interactionClip;
    bool blocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("startDragClip", startDragClip)("badInteractionClip", badInteractionClip)("interactionClip",
                                                                                      interactionClip);
    }

    void OnStartDrag(engine::Transform* caller) override;
    void OnEndDrag(engine::Transform* caller) override;
    void OnLateEndDrag(engine::Transform* caller) override;
    bool Interaction(engine::Transform* caller, engine::Transform* callee) override;
    bool BadInteraction(engine::Transform* caller) override;
    bool SilentBadInteraction(engine::Transform* caller) override;
};

} // namespace GameContents::Toolkit
