#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Toolkit {

// Marks the scene's full-screen input blocker for the voice queue. A tag also registers itself
// as its module's blocker when it starts, for the parts that raise and lower the blocker
// through the registration rather than by looking for a tag.
class BlockerTag : public ToolkitBehaviour {
public:
    // The module's registered blocker: the tag that started last, or none (never started, or
    // gone with its scene).
    static BlockerTag* Instance(ModuleContext& context);
    // Shows or hides the registered blocker's object; nothing when none is registered.
    static void SetInstanceActive(ModuleContext& context, bool active);

protected:
    void Start() override;
};

} // namespace GameContents::Toolkit
