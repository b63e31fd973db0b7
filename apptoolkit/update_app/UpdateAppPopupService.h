#pragma once
#include "apptoolkit/update_app/IParentalGateService.h"
#include "apptoolkit/update_app/IUpdateAppPopupService.h"
#include "apptoolkit/update_app/UpdateAppAnalytics.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>

namespace PelloMi::UpdateApp::View {
class BaseUpdateAppPopupView;
}

namespace PelloMi::UpdateApp::Service {

// Shows the soft or forced prompt from the settings' blueprint and answers its buttons: later
// hides a soft prompt, close quits the app 0.3 s later, update opens the store once an adult
// passed the gate.
class UpdateAppPopupService final : public IUpdateAppPopupService {
public:
    static constexpr float QuitDelaySeconds = 0.3f;

    static inline engine::Event<Data::UpdateType> PopupShowed;
    static inline engine::Event<Data::UpdateType> PopupClosed;
    static inline engine::Event<Data::UpdateType> UpdatePressed;
    static inline engine::Event<Data::UpdateType> ClosePressed;

    UpdateAppPopupService(std::shared_ptr<const Data::UpdateAppData> updateAppData,
                          std::shared_ptr<Analytics::UpdateAppAnalytics> updateAppAnalytics,
                          std::shared_ptr<IParentalGateService> parentalGateService);
    ~UpdateAppPopupService() override;

    engine::Task<> ShowAsync(Data::UpdateType updateType, engine::CancellationToken token) override;
    engine::Task<> HideAsync(engine::CancellationToken token) override;
    engine::Task<> WaitForPopupHideAsync(engine::CancellationToken token) override;
    void Dispose();

    View::BaseUpdateAppPopupView* PopupView() const { return _popupView.Get(); }

private:
    void CreateView();
    void OnSkip();
    void OnDecline();
    void OnUpdate();
    engine::Task<> OpenStoreAfterGate(engine::CancellationToken token);
    void ConnectBackKey(Data::UpdateType updateType);
    void DisconnectBackKey();

    std::shared_ptr<IParentalGateService> _parentalGateService;
    std::shared_ptr<const Data::UpdateAppData> _updateAppData;
    std::shared_ptr<Analytics::UpdateAppAnalytics> _updateAppAnalytics;
    engine::Ref<View::BaseUpdateAppPopupView> _popupView;
    std::optional<engine::TaskCompletionSource<>> _popupIterationComplete;
    engine::CancellationToken _cachedToken;
    Data::UpdateType _currentType = Data::UpdateType::None;
    // Ends the service's own waits when it is disposed.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace PelloMi::UpdateApp::Service
