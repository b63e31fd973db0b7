/*
 * On waking, connects the click of the button on this object to the tap action beside it; if
 * either is missing, it logs a warning and leaves the presses unconnected.
 */
#include "CentredPress.h"

#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace GameContents::ToolkitCentredTap {

void CentredPress::Awake()
{
    auto* action = GetComponent<Toolkit::SingleCenteredTapAction>();
    auto* button = GetComponent<engine::Button>();
    if (!action || !button) {
        engine::Log::Warning("CentredPress \"" + Name() + "\": needs a button and a centred tap action");
        return;
    }
    button->OnClick().AddListener(action, &Toolkit::SingleCenteredTapAction::Click);
}

} // namespace GameContents::ToolkitCentredTap
