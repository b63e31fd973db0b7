/*
 * Sends text, picture and JSON requests and turns their outcomes into events and log lines. Each
 * public call hands over to a private method that builds the request and gives Send a callback,
 * which judges the result once the request has finished. Text GETs and POSTs share one success and
 * one fail event, and neither event says which request it belongs to. A picture has its own
 * success event, and its failure is only logged.
 */
#include "apptoolkit/uikit/WebContentRequester.h"

#include "apptoolkit/storage/AppStorage.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/UploadHandlerRaw.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {
namespace {

// The address as it may be logged: query and fragment can carry tokens.
std::string Loggable(const std::string& url)
{
    // Cuts at whichever mark comes first: "a/b?x=1#y" becomes "a/b".
    auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

std::string LastSegment(const std::string& url)
{
    // The query goes first, so a slash inside it can't be taken for the last one: "a/b?x=c/d"
    // gives "b". An address ending in a slash gives an empty string.
    std::string path = Loggable(url);
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Bytes(size_t size) { return std::to_string(size) + " bytes"; }

// Runs `done` with the finished request on the frame thread, then disposes of it. Nothing is
// raised on a requester that was destroyed meanwhile.
template <class F>
void Send(const std::shared_ptr<engine::WebRequest>& request, WebContentRequester* owner, F done)
{
    // The owner may be destroyed before the answer comes, so the callback holds a Ref instead of a
    // bare pointer; `done` is then skipped, but the request is still disposed of.
    engine::Ref<WebContentRequester> alive(owner);
    request->SendWebRequest()->OnCompleted([alive, done](engine::WebRequestAsyncOperation& operation) {
        auto request = operation.WebRequestPtr();
        // `done` reads the handler's text or texture, so it has to run before Dispose.
        if (auto* self = alive.Get()) done(*self, *request);
        request->Dispose();
    });
}

} // namespace

void WebContentRequester::SendRequest(const std::string& url) { GetRequest(url); }

void WebContentRequester::DownloadImage(const std::string& path)
{
    const auto& domain = PelloMi::AppStorage::CdnDomain();
    // Without a domain nothing is sent and no event follows, so a caller waiting for the picture
    // hears nothing.
    if (!domain) {
        engine::Log::Error("WebContentRequester: no content-server domain is set; picture " + path + " not requested");
        return;
    }
    // The slash is added here, so `path` should come without a leading one: "d" and "p/1.png" give
    // "d/p/1.png".
    GetTextureRequest(*domain + "/" + path);
}

void WebContentRequester::SendPostRequest(const std::string& path, const std::string& postData)
{
    engine::Log::Info("POST path: " + Loggable(path));
    engine::Log::Info("POST data: " + Bytes(postData.size()));
    // `path` is used as the whole address; unlike in DownloadImage, no domain is put before it.
    PostRequest(path, postData);
}

void WebContentRequester::GetRequest(const std::string& url)
{
    Send(engine::WebRequest::Get(url), this, [url](WebContentRequester& self, engine::WebRequest& request) {
        using R = engine::WebRequestResult;
        switch (request.GetResult()) {
        case R::Success: {
            // A success without a download handler counts as an empty text, and the success event
            // still fires.
            std::string text = request.GetDownloadHandler() ? request.GetDownloadHandler()->Text() : std::string();
            engine::Log::Info("GET response: " + Loggable(url) + " (" + Bytes(text.size()) + ")");
            self._onRequestSuccess.Raise(text);
            return;
        }
        case R::ProtocolError:
            engine::Log::Error(LastSegment(url) + ": HTTP Error: " + request.Error());
            break;
        case R::ConnectionError:
        case R::DataProcessingError:
            engine::Log::Error(LastSegment(url) + ": Error: " + request.Error());
            break;
        default:
            break;
        }
        // Reached by every result but success, which has returned above; a result outside the
        // named cases gets here without a log line.
        self._onRequestFail.Raise();
    });
}

void WebContentRequester::GetTextureRequest(const std::string& url)
{
    Send(engine::WebRequest::GetTexture(url, true), this, [url](WebContentRequester& self, engine::WebRequest& request) {
        std::shared_ptr<engine::Texture2D> texture;
        if (request.GetResult() == engine::WebRequestResult::Success) texture = engine::DownloadHandlerTexture::GetContent(request);
        // A null texture means either a failed request or an answer without a usable picture; the
        // second is assumed when the request has no error text.
        if (!texture) {
            engine::Log::Error(request.Error().empty() ? Loggable(url) + ": the answer holds no picture" : request.Error());
            return;
        }
        engine::Log::Info("GET Texture response: " + Loggable(url));
        // The full address goes along, query included, so that listeners can match the picture to
        // their request.
        self._onTextureRequestSuccess.Raise(url, texture);
    });
}

void WebContentRequester::PostRequest(const std::string& url, const std::string& postData)
{
    auto request = std::make_shared<engine::WebRequest>(url, engine::WebRequest::kHttpVerbPOST,
                                                        std::make_shared<engine::DownloadHandlerBuffer>(),
                                                        std::make_shared<engine::UploadHandlerRaw>(postData));
    // The body is sent as given; it is up to the caller to pass JSON.
    request->SetRequestHeader("Content-Type", "application/json");
    Send(request, this, [](WebContentRequester& self, engine::WebRequest& request) {
        if (request.GetResult() == engine::WebRequestResult::Success) {
            std::string text = request.GetDownloadHandler() ? request.GetDownloadHandler()->Text() : std::string();
            engine::Log::Info("POST response: " + Bytes(text.size()));
            self._onRequestSuccess.Raise(text);
            return;
        }
        engine::Log::Error(request.Error());
        self._onRequestFail.Raise();
    });
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
