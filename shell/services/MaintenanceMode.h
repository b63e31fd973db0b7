#pragma once
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/MaintenancePanel.h"
#include "shell/services/TagSet.h"

#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/di/IInjectable.h"

#include <functional>
#include <memory>

namespace engine::di { class Container; }

namespace Velmora {

class IScreenOrientation;
namespace Internet { class ITimeScaleController; }

// Maintenance mode: the first enable request shows the panel, turns the screen to landscape,
// pauses audio and stops the game clock; the removal that empties the set takes the panel
// down and lets the clock run again. Its services arrive by field injection.
class MaintenanceMode final : public IMaintenanceMode, public engine::di::IInjectable {
public:
    using Interfaces = engine::di::Contracts<IMaintenanceMode>;
    static constexpr const char* s_panelResourcesPath = "UI/MaintenancePanel";
    // Makes a fresh panel object tree (its root inactive); null when it cannot.
    using PanelBlueprint = std::function<engine::SceneObject*()>;

    MaintenanceMode();

    void Inject(engine::di::Container& container) override;

    bool IsEnabled() const override { return !_requests.Empty(); }
    void AddEnableRequest(const SwitchTag& tag) override;
    void RemoveEnableReqest(const SwitchTag& tag) override;

    // Where the panel comes from; the packed blueprint at s_panelResourcesPath unless set.
    void SetPanelBlueprint(PanelBlueprint blueprint) { _blueprint = std::move(blueprint); }
    MaintenancePanel* Panel() const { return _panel.Get(); }

private:
    void LoadAndShowPanel();
    SwitchTag PauseTag() const { return SwitchTag(this, "MaintenanceMode"); }

    TagSet _requests;
    engine::Ref<MaintenancePanel> _panel;
    engine::di::Container* _diContainer = nullptr;
    std::shared_ptr<Internet::ITimeScaleController> _timeScaleController;
    std::shared_ptr<IScreenOrientation> _screenOrientation;
    PanelBlueprint _blueprint;
};

} // namespace Velmora
