#pragma once
#include "shell/debug/AppSettingsSwitchToggle.h"

namespace Velmora::Debug {

// A developer-screen toggle for the app settings' development switch (not stored).
class DevModeToggle final : public AppSettingsSwitchToggle {
public:
    DevModeToggle() : AppSettingsSwitchToggle(&AppSettings::_developmentMode, "DevModeToggle") {}
};

} // namespace Velmora::Debug
