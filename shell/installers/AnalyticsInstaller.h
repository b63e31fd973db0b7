#pragma once
#include "apptoolkit/mmp/IAppsFlyerService.h"
#include "engine/di/IInstaller.h"

namespace Velmora::Installers {

// The analytics installer: the cloud analytics adapter and service, the event senders, the
// measurement sender with its shelf-click observer, the attribution token and the
// measurement partner. This build is an Android one: the measurement switch is on. The partner's settings are configuration handed in at start, never
// part of the source.
class AnalyticsInstaller final : public engine::di::IInstaller {
public:
    bool _enableMPPOnAndroid = true;
    MMP::Analytics::AppsFlyerPreferences _appsFlyerPreferences;

    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora::Installers
