#pragma once
#include "shell/debug/ApiMaintenanceModeBase_Config.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine { class Toggle; }

namespace Velmora::Debug {

// A developer-screen toggle for the maintenance-decorator switch. It follows the switch
// through its change event and sets the switch when toggled; without a bound switch it hides.
class MaintenanceModeToggle : public engine::Behaviour, public engine::di::IInjectable {
public:
    engine::Ref<engine::Toggle> _toggle;
    std::shared_ptr<Debugging::ApiMaintenanceModeBase_Config> _config;

    void Inject(engine::di::Container& container) override;
    template <class V> void Fields(V& v) { v("_toggle", _toggle); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSwitchChanged(bool on);
    void OnToggle(bool on);
    bool _subscribed = false;
};

} // namespace Velmora::Debug
