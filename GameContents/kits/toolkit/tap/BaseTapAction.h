#pragma once
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Toolkit {

// What a tap item does: whether a tap is right now, and its reaction to a right tap, which
// runs `unblocking` when the next tap may come.
class BaseTapAction : public ToolkitBehaviour {
public:
    virtual bool CheckTap() = 0;
    virtual void Tap(Callback unblocking) = 0;
};

} // namespace GameContents::Toolkit
