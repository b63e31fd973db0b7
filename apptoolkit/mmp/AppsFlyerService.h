#pragma once
#include "apptoolkit/mmp/IAppsFlyerService.h"

namespace MMP::Analytics {

// No partner SDK is carried: not enabled, initialised, and an empty id.
class AppsFlyerService final : public IAppsFlyerService {
public:
    explicit AppsFlyerService(const AppsFlyerPreferences&) {}
    bool IsAppsFlyerEnabled() const override { return false; }
    bool IsInitialized() const override { return true; }
    std::string Id() const override { return {}; }
};

} // namespace MMP::Analytics
