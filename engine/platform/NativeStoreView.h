#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The platform's own store view of another app's page (iOS): the full product page and the
// small overlay at the bottom of the screen. It answers by messages, by method name, to a
// scene object the caller names, delivered in the next frame on the frame thread:
// "AppStoreClosed" once the product page has closed, "SkShowStart" when the overlay starts to
// show and "SkDismissFinish" when it has gone.
// The desktop form records the requests and keeps the page or overlay "open" until a test closes
// it the way the person would. An engine service:
// NativeStoreView::Instance().
class NativeStoreView {
public:
    enum class RequestKind { ProductPage, Overlay, DismissOverlay };
    struct Request {
        RequestKind kind;
        std::int64_t productId = 0;
        std::string campaignToken;
        std::string providerToken;
    };

    explicit NativeStoreView(Engine& engine);
    NativeStoreView(const NativeStoreView&) = delete;
    NativeStoreView& operator=(const NativeStoreView&) = delete;

    static NativeStoreView& Instance();

    // The overlay needs a recent system; the product page is always there.
    bool OverlayAvailable() const { return _overlayAvailable; }
    void SetOverlayAvailable(bool available) { _overlayAvailable = available; }

    void ShowProductPage(std::int64_t productId, const std::string& campaignToken, const std::string& providerToken,
                         const std::string& receiver);
    void ShowOverlay(std::int64_t productId, const std::string& campaignToken, const std::string& providerToken,
                     const std::string& receiver);
    // Nothing happens when no overlay is shown.
    void DismissOverlay();

    // What the person does: closes the product page, or swipes the overlay away.
    void ClosePage();
    void SwipeOverlayAway() { DismissOverlay(); }

    // Recorder.
    bool IsPageOpen() const { return _pageOpen; }
    bool IsOverlayShown() const { return _overlayShown; }
    const std::vector<Request>& Requests() const { return _requests; }

private:
    void Record(Request request, const char* what);
    void Answer(const std::string& receiver, const std::string& method);

    Engine& _engine;
    bool _overlayAvailable = true;
    bool _pageOpen = false;
    bool _overlayShown = false;
    std::string _pageReceiver;
    std::string _overlayReceiver;
    std::vector<Request> _requests;
};

} // namespace engine
