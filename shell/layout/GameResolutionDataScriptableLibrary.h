#pragma once
#include "shell/layout/GameResolutionScaleData.h"

#include "apptoolkit/screen/ResolutionDataService.h"

namespace Velmora::ResolutionData {

// The editor-set width-or-height match per screen shape.
class GameResolutionDataScriptableLibrary : public PelloMi::ScriptableResolutionDataLibrary<GameResolutionScaleData> {
};

} // namespace Velmora::ResolutionData
