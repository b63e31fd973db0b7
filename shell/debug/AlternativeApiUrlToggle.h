#pragma once
#include "shell/debug/AppSettingsSwitchToggle.h"

namespace Velmora::Debug {

// A developer-screen toggle for the app settings' alternative server switch (not stored).
class AlternativeApiUrlToggle final : public AppSettingsSwitchToggle {
public:
    AlternativeApiUrlToggle() : AppSettingsSwitchToggle(&AppSettings::_alternativeApiUrl, "AlternativeApiUrlToggle") {}
};

} // namespace Velmora::Debug
