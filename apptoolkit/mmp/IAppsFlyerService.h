#pragma once
#include <string>

namespace engine {
class Behaviour;
}

namespace MMP::Analytics {

// The measurement partner's settings, set in the editor.
struct AppsFlyerPreferences {
    std::string DevKey;
    std::string AppId;
    bool IsGetConversionData = false;
    engine::Behaviour* ConversionData = nullptr;
};

// The measurement partner's wrapper; its device id travels in the app's own events.
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;
    virtual bool IsAppsFlyerEnabled() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Id() const = 0;
};

} // namespace MMP::Analytics
