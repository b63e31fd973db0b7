#pragma once
#include "apptoolkit/mmp/AdAttributionTokenService.h"
#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/AppsFlyerService.h"
#include "apptoolkit/singletons/ComponentSingleton.h"

#include <memory>

namespace MMP::Analytics {

// Scene owners of the measurement sender, of the partner's wrapper and of the ad-attribution
// token service, for scenes that reach them as components rather than through the analytics
// installer.
class ComponentAnalyticsSender : public PelloMi::ComponentSingleton<ComponentAnalyticsSender> {
public:
    bool _enableEventsOnAndroid = false;

    // The owned sender, made here when the component has not woken yet.
    std::shared_ptr<::MMP::Analytics::AnalyticsSender> AnalyticsSender();

    const char* TypeName() const override { return "ComponentAnalyticsSender"; }
    template <class V>
    void Fields(V& v)
    {
        v("_enableEventsOnAndroid", _enableEventsOnAndroid);
    }

protected:
    void OnAwakened() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<::MMP::Analytics::AnalyticsSender> _analyticsSender;
};

class ComponentAppsFlyerService : public PelloMi::ComponentSingleton<ComponentAppsFlyerService> {
public:
    // The partner's settings are not kept in scene files (the developer key stays in the
    // measurement partner's settings); the wrapper carries no partner SDK and keeps none of them.
    AppsFlyerPreferences _preferences;

    std::shared_ptr<IAppsFlyerService> AppsFlyerService();

    const char* TypeName() const override { return "ComponentAppsFlyerService"; }
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void OnAwakened() override;

private:
    std::shared_ptr<IAppsFlyerService> _appsFlyerService;
};

// Posts the install's ad-attribution token once started (on iOS; elsewhere each start only
// logs), and stops listening for the post's outcome when destroyed.
class ComponentAdAttributionTokenService : public PelloMi::ComponentSingleton<ComponentAdAttributionTokenService> {
public:
    // The owned service, made here when the component has not woken yet.
    std::shared_ptr<AdAttributionTokenService> AdAttribution();

    const char* TypeName() const override { return "ComponentAdAttributionTokenService"; }
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void OnAwakened() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<AdAttributionTokenService> _adAttribution;
};

} // namespace MMP::Analytics
