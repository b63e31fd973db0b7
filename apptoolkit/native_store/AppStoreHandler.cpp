/*
 * Turns requests for the App Store's view into tasks that finish when the native side reports
 * back. A request sets up a completion source and gives the native view the name of a receiver
 * object; the receiver's events then reach this handler, which completes the source. Handlers
 * share one receiver, kept across scene loads. A product page may also turn the screen to
 * portrait, with the layouts saved before the turn and put back after closing.
 */
#include "apptoolkit/native_store/AppStoreHandler.h"

#include "apptoolkit/native_store/ReceiverAnswerFromAppStore.h"
#include "engine/async/Delay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/NativeStoreView.h"

namespace PelloMi::NativeStore {

namespace {

using PelloMi::RectSaver::RectsPositionSaver;

// The saver's waits keep it alive, whatever happens to the handler meanwhile.
engine::Task<> SaveKeepingSaver(std::shared_ptr<RectsPositionSaver> saver) { co_await saver->SaveProperties(); }
engine::Task<> RevertKeepingSaver(std::shared_ptr<RectsPositionSaver> saver) { co_await saver->RevertRects(); }

} // namespace

AppStoreHandler::AppStoreHandler() : _rectsPositionSaver(std::make_shared<RectsPositionSaver>())
{
    // The object is created under the same name that is later passed to the native view, which is
    // how the answers find it. Later handlers reuse it and only add their own subscriptions.
    if (!_receiverAnswerFromAppStore) {
        auto* object = engine::SceneObject::Create(_receiverName);
        _receiverAnswerFromAppStore = object->AddComponent<ReceiverAnswerFromAppStore>();
        engine::Object::KeepAcrossSceneLoads(object);
    }
    // The handler remembers the very receiver it subscribed to, so Dispose removes the
    // subscriptions from that one, whatever the shared reference holds by then.
    _subscribedTo = _receiverAnswerFromAppStore;
    _subscribedTo->OnReceiveCallback.Add(this, &AppStoreHandler::OnStoreClosed);
    _subscribedTo->OnSkShow.Add(this, &AppStoreHandler::OnSkShow);
    _subscribedTo->OnSkHide.Add(this, &AppStoreHandler::OnSkHide);
}

AppStoreHandler::~AppStoreHandler() { Dispose(); }

// May run twice, once by the owner and once from the destructor: the reference is cleared at the
// end, so the second run finds nothing to remove.
void AppStoreHandler::Dispose()
{
    if (auto* receiver = _subscribedTo.Get()) {
        receiver->OnReceiveCallback.Remove(this, &AppStoreHandler::OnStoreClosed);
        receiver->OnSkShow.Remove(this, &AppStoreHandler::OnSkShow);
        receiver->OnSkHide.Remove(this, &AppStoreHandler::OnSkHide);
    }
    _subscribedTo = nullptr;
}

bool AppStoreHandler::HasNativeStore() { return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer; }

bool AppStoreHandler::CanShowStoreOverlay() const
{
    return HasNativeStore() && engine::NativeStoreView::Instance().OverlayAvailable();
}

engine::Task<> AppStoreHandler::ShowStoreOverlay(std::int64_t appId, std::string campaignToken, std::string providerToken)
{
    if (!CanShowStoreOverlay()) co_return;
    // The source also serves as the "overlay is active" mark. A second request before the overlay
    // has gone keeps the existing source, so tasks already waiting on it still complete.
    if (!_skCompletionSource) _skCompletionSource.emplace();
    engine::NativeStoreView::Instance().ShowOverlay(appId, campaignToken, providerToken, _receiverName);
}

engine::Task<> AppStoreHandler::DismissStoreOverlay()
{
    if (!HasNativeStore() || !_skCompletionSource) co_return;
    // The task is taken before the dismissal is requested, because OnSkHide empties the member; an
    // answer arriving during the call would otherwise leave nothing to wait on.
    engine::Task<> gone = _skCompletionSource->GetTask();
    engine::NativeStoreView::Instance().DismissOverlay();
    co_await gone;
}

engine::Task<> AppStoreHandler::OpenAppInStore(std::int64_t appId, std::string campaignToken, std::string providerToken,
                                               bool rotateScreen)
{
    engine::Log::Info("[AppStoreHandler] OpenAppInStore: product id " + std::to_string(appId) + ", campaign token \"" +
                      campaignToken + "\", provider token \"" + providerToken + "\"");
    if (!HasNativeStore()) co_return;
    // The handler can be destroyed during a wait. This weak pointer lives in the coroutine, not in
    // the handler, so it can be tested afterwards before any member is touched.
    std::weak_ptr<int> life = _life;
    _rotateScreen = rotateScreen;
    // Listeners hear OnOpenAppStore before the page is requested in both cases: with rotation
    // SetPortraitModeAsync raises it as its last step, without rotation it is raised here
    // directly.
    if (rotateScreen) {
        co_await SetPortraitModeAsync();
        if (life.expired()) co_return;
    } else {
        OnOpenAppStore.Raise();
    }
    if (!_appStoreCompletionSource) _appStoreCompletionSource.emplace();
    engine::Task<> closed = _appStoreCompletionSource->GetTask();
    engine::NativeStoreView::Instance().ShowProductPage(appId, campaignToken, providerToken, _receiverName);
    co_await closed;
}

engine::Task<> AppStoreHandler::SetPortraitModeAsync()
{
    std::weak_ptr<int> life = _life;
    // The save has to read the layouts before the turn changes them, so it starts ahead of the
    // first wait. With a delay of 0.1 seconds before and after the turn, the page is requested
    // roughly 0.2 seconds after the call.
    SaveKeepingSaver(_rectsPositionSaver).Forget();
    co_await engine::Tasks::Delay(_delay);
    if (life.expired()) co_return;
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    co_await engine::Tasks::Delay(_delay);
    if (life.expired()) co_return;
    engine::Log::Info("[AppStoreHandler] OnOpenAppStore is invoked");
    OnOpenAppStore.Raise();
}

void AppStoreHandler::OnStoreClosed() { HandleStoreClosed().Forget(); }

engine::Task<> AppStoreHandler::HandleStoreClosed()
{
    std::weak_ptr<int> life = _life;
    if (_rotateScreen) {
        // Turned back once; a later close without a new opening leaves the screen alone.
        _rotateScreen = false;
        engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
        co_await engine::Tasks::Delay(_delay);
        if (life.expired()) co_return;
        // The revert is not awaited and itself waits two frames when there is something to
        // restore, so OnCloseAppStore listeners can run before the old layouts are back.
        RevertKeepingSaver(_rectsPositionSaver).Forget();
    }
    OnCloseAppStore.Raise();
    if (_appStoreCompletionSource) {
        // The source is moved out and the member emptied before completion. Code resumed by the
        // result may open another page at once, and it must find the member empty to get a fresh
        // source.
        auto source = std::move(*_appStoreCompletionSource);
        _appStoreCompletionSource.reset();
        source.TrySetResult();
    }
    engine::Log::Info("[AppStoreHandler] Appstore closed.");
}

void AppStoreHandler::OnSkShow() { engine::Log::Info("[AppStoreHandler] Appstore SKShowStart"); }

void AppStoreHandler::OnSkHide()
{
    engine::Log::Info("[AppStoreHandler] Appstore SKDismissFinish");
    // The same order matters here: by the time a waiting caller resumes, OverlayIsActive already
    // answers false.
    if (_skCompletionSource) {
        auto source = std::move(*_skCompletionSource);
        _skCompletionSource.reset();
        source.TrySetResult();
    }
}

} // namespace PelloMi::NativeStore
