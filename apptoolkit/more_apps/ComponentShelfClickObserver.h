#pragma once
#include "apptoolkit/mmp/MeasurementComponents.h"
#include "apptoolkit/more_apps/ShelfClickObserver.h"
#include "apptoolkit/singletons/ComponentSingleton.h"
#include "engine/core/Ref.h"

#include <memory>

namespace PelloMi::MoreApps {

// The shelf-click observer for scenes that hold the measurement services as components.
class ComponentShelfClickObserver : public ComponentSingleton<ComponentShelfClickObserver> {
public:
    // Set in the editor; when left empty, the scene's (or a new) singleton of each serves.
    engine::Ref<MMP::Analytics::ComponentAppsFlyerService> _appsFlyerService;
    engine::Ref<MMP::Analytics::ComponentAnalyticsSender> _analyticsSender;

    // Made on first use from the two components' services.
    ShelfClickObserver* ClickObserver();

    const char* TypeName() const override { return "ComponentShelfClickObserver"; }
    template <class V>
    void Fields(V& v)
    {
        v("_appsFlyerService", _appsFlyerService)("_analyticsSender", _analyticsSender);
    }

protected:
    void OnAwakened() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<ShelfClickObserver> _shelfClickObserver;
};

} // namespace PelloMi::MoreApps
