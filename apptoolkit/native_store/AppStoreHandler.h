#pragma once
#include "apptoolkit/native_store/RectsPositionSaver.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace PelloMi::NativeStore {

class ReceiverAnswerFromAppStore;

// The app side of the App Store's own view of another app's page: the product page (which may
// turn the screen to portrait and back, keeping every interface rectangle's layout) and the
// small overlay at the bottom of the screen. Requests go to the native store view; its answers
// come back as messages to the scene object "AppStoreHandler". Only iOS has that view: on every
// other platform nothing is shown, the tasks complete at once and a product page only logs.
class AppStoreHandler {
public:
    engine::Event<> OnOpenAppStore;
    engine::Event<> OnCloseAppStore;

    static constexpr const char* ReceiverName = "AppStoreHandler";

    AppStoreHandler();
    ~AppStoreHandler();
    AppStoreHandler(const AppStoreHandler&) = delete;
    AppStoreHandler& operator=(const AppStoreHandler&) = delete;

    bool CanShowStoreOverlay() const;
    // Completes once the overlay was handed to the store view (at once where there is none).
    engine::Task<> ShowStoreOverlay(std::int64_t appId, std::string campaignToken, std::string providerToken);
    // Completes when the overlay has gone (at once when none is shown).
    engine::Task<> DismissStoreOverlay();
    // Completes when the product page has closed; with `rotateScreen` the screen turns to
    // portrait for it and back to automatic rotation afterwards.
    engine::Task<> OpenAppInStore(std::int64_t appId, std::string campaignToken, std::string providerToken,
                                  bool rotateScreen);
    bool OverlayIsActive() const { return _skCompletionSource.has_value(); }
    // Ends the subscriptions to the receiver; the receiver object stays for the next handler.
    void Dispose();

    // The shared receiver (null before the first handler).
    static ReceiverAnswerFromAppStore* Receiver() { return _receiverAnswerFromAppStore.Get(); }

private:
    static bool HasNativeStore();
    engine::Task<> SetPortraitModeAsync();
    engine::Task<> HandleStoreClosed();
    void OnStoreClosed();
    void OnSkShow();
    void OnSkHide();

    static inline engine::Ref<ReceiverAnswerFromAppStore> _receiverAnswerFromAppStore;
    std::shared_ptr<PelloMi::RectSaver::RectsPositionSaver> _rectsPositionSaver;
    float _delay = 0.1f;
    std::string _receiverName = ReceiverName;
    bool _rotateScreen = false;
    std::optional<engine::TaskCompletionSource<>> _appStoreCompletionSource;
    std::optional<engine::TaskCompletionSource<>> _skCompletionSource;
    engine::Ref<ReceiverAnswerFromAppStore> _subscribedTo;
    // Lets the tasks that outlive a wait see that the handler is gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace PelloMi::NativeStore
