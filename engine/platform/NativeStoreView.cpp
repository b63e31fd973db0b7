/*
 * Records what callers ask for and plays the platform's part: a flag says whether the page or the
 * overlay is up, and a string remembers which scene object to answer. The closing methods clear
 * the flag before answering, so a second close sends no second message. Answers go through
 * Engine::Post rather than straight to the object.
 */
#include "engine/platform/NativeStoreView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

NativeStoreView::NativeStoreView(Engine& engine) : _engine(engine) {}

NativeStoreView& NativeStoreView::Instance() { return Engine::Current().Service<NativeStoreView>(); }

void NativeStoreView::ShowProductPage(std::int64_t productId, const std::string& campaignToken,
                                      const std::string& providerToken, const std::string& receiver)
{
    Record({RequestKind::ProductPage, productId, campaignToken, providerToken}, "product page");
    _pageOpen = true;
    // Showing another page before the first is closed replaces the receiver, so a single
    // "AppStoreClosed" goes out, to the later one.
    _pageReceiver = receiver;
}

void NativeStoreView::ShowOverlay(std::int64_t productId, const std::string& campaignToken,
                                  const std::string& providerToken, const std::string& receiver)
{
    Record({RequestKind::Overlay, productId, campaignToken, providerToken}, "overlay");
    _overlayShown = true;
    _overlayReceiver = receiver;
    Answer(receiver, "SkShowStart");
}

void NativeStoreView::Record(Request request, const char* what)
{
    Log::Info(std::string("Store view: ") + what + " " + std::to_string(request.productId));
    _requests.push_back(std::move(request));
}

void NativeStoreView::DismissOverlay()
{
    // Recorded even when no overlay is up; only the answer depends on the flag. SwipeOverlayAway
    // comes through here too and leaves the same record.
    _requests.push_back({RequestKind::DismissOverlay, 0, {}, {}});
    if (!_overlayShown) return;
    _overlayShown = false;
    Answer(_overlayReceiver, "SkDismissFinish");
}

void NativeStoreView::ClosePage()
{
    if (!_pageOpen) return;
    _pageOpen = false;
    Answer(_pageReceiver, "AppStoreClosed");
}

// The lambda copies both strings, because `receiver` may refer to a member that a later show call
// overwrites before the posted work runs. The object is looked up by name only then, so one
// destroyed in between gives a warning, not a dangling pointer.
void NativeStoreView::Answer(const std::string& receiver, const std::string& method)
{
    // The native side calls from its own thread; the message reaches the object in the frame loop.
    _engine.Post([receiver, method] {
        if (auto* target = SceneObject::Find(receiver)) target->SendMessage(method);
        else Log::Warning("Store view: no scene object \"" + receiver + "\" for " + method);
    });
}

} // namespace engine
