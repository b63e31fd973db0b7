#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::ToolkitCentredTap {

// Sends the presses of a centred item's button to its action, which counts them through its
// effects and hands the last one to the item's tap component. The module's profile keeps the
// tap component off the button, so each press reaches the action once.
class CentredPress : public Toolkit::ToolkitBehaviour {
protected:
    void Awake() override;
};

} // namespace GameContents::ToolkitCentredTap
