#pragma once
#include "apptoolkit/variables/KernEvents.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Simple web requests outside the HTTP library: a GET of text, a GET of a picture from the
// content server and a POST of JSON. Each call returns at once; the outcome arrives as one of
// the events, on the frame thread. Requests are not cancelled; several may run at once.
// Log lines name the address (without its query) and sizes only, never bodies.
class WebContentRequester : public engine::Behaviour {
public:
    PelloMi::StringKernEvent _onRequestSuccess;
    PelloMi::CustomKernEvent _onRequestFail;
    PelloMi::Texture2DKernEvent _onTextureRequestSuccess;

    void SendRequest(const std::string& url);
    // GET of AppStorage::CdnDomain() + "/" + path; only logged when it fails.
    void DownloadImage(const std::string& path);
    void SendPostRequest(const std::string& path, const std::string& postData);

    void SubscribeOnSuccess(engine::Delegate<const std::string&> callback) { _onRequestSuccess.Add(std::move(callback)); }
    void UnsubscribeOnSuccess(const engine::Delegate<const std::string&>& callback) { _onRequestSuccess.Remove(callback); }
    void SubscribeOnFail(engine::Delegate<> callback) { _onRequestFail.Add(std::move(callback)); }
    void UnsubscribeOnFail(const engine::Delegate<>& callback) { _onRequestFail.Remove(callback); }

    const char* TypeName() const override { return "WebContentRequester"; }
    // The three events are wired by code; the field visitor has no form for them.
    template <class V> void Fields(V&) {}

private:
    void GetRequest(const std::string& url);
    void GetTextureRequest(const std::string& url);
    void PostRequest(const std::string& url, const std::string& postData);
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
