#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/Hash128.h"
#include "engine/net/UploadHandler.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a web request ended.
enum class WebRequestResult {
    InProgress,          // not sent yet, or still running
    Success,             // an answer below 400 (also a 3xx that was not followed)
    ConnectionError,     // no answer: refused, unresolved, TLS failure, time-out, aborted
    ProtocolError,       // an answer of 400 or more; ResponseCode() holds it
    DataProcessingError, // the answer came but its handler could not process it
};

const char* ToString(WebRequestResult result);

namespace detail {
class WebRequestDriver;
}

// One HTTP(S) or file request. Made with the static factories (or std::make_shared), sent
// with SendWebRequest(), stepped by the frame loop without blocking it. A request can be sent
// once; it ends exactly once (success, failure, time-out, Abort(), Dispose() or the engine
// going away) and gives up its transfer handle in every path.
//
// Only http, https and file URLs are accepted; redirects may lead to http and https only.
// A request with a body or an Authorization header is never redirected to another host, port
// or from https to http (it fails as "Redirect refused", logged); any redirect to another
// origin drops Authorization, Cookie and key, token and secret headers.
// https verifies the server's certificate. A request that has run longer than its time-out,
// or has gone longer than its idle time-out without a byte, in both frame time and wall time,
// ends as a connection error "Request timeout".
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Result = WebRequestResult;
    using Header = std::pair<std::string, std::string>;

    static constexpr const char* kHttpVerbGET = "GET";
    static constexpr const char* kHttpVerbPOST = "POST";
    static constexpr const char* kHttpVerbPUT = "PUT";
    static constexpr const char* kHttpVerbDELETE = "DELETE";
    static constexpr const char* kHttpVerbHEAD = "HEAD";
    static constexpr const char* kHttpVerbCREATE = "CREATE";

    // Time-out of requests that set none (Timeout() == 0), in seconds; 0 or less disables it.
    static inline float DefaultTimeoutSeconds = 30.0f;
    // Longest wait for the next byte (either way) of requests that set none; 0 disables it.
    static inline float DefaultIdleTimeoutSeconds = 30.0f;
    static constexpr int DefaultRedirectLimit = 32;
    // Largest answer body taken from outside, per kind of request, when a request sets none;
    // a longer one ends the request as a data-processing error while it is still arriving.
    static inline uint64_t DefaultMaxBodyBytes = 8ull << 20;
    static inline uint64_t DefaultMaxBundleBodyBytes = 64ull << 20;

    WebRequest();
    WebRequest(std::string url, std::string method);
    WebRequest(std::string url, std::string method, std::shared_ptr<DownloadHandler> download,
               std::shared_ptr<UploadHandler> upload);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // GET into a buffer.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // POST of `body` with `contentType` ("application/x-www-form-urlencoded" when empty).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType = {});
    static std::shared_ptr<WebRequest> Put(std::string url, std::string_view body);
    static std::shared_ptr<WebRequest> Put(std::string url, std::vector<uint8_t> body);
    static std::shared_ptr<WebRequest> Delete(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> GetTexture(std::string url, bool readable = true);
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, uint32_t crc = 0);
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, uint32_t version, uint32_t crc);
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, Hash128 hash, uint32_t crc = 0);

    // Percent-encoding of everything but unreserved characters; a space becomes "+" unless
    // `plusForSpace` is false. UnEscapeURL reverses either form.
    static std::string EscapeURL(std::string_view text, bool plusForSpace = true);
    static std::string UnEscapeURL(std::string_view text);

    // Settings; fixed once sent (changes are refused with a log line).
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url);
    const std::string& Method() const { return _method; }
    void SetMethod(std::string method);
    // Replaces an earlier value of the same name (names compare case-insensitively).
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::string GetRequestHeader(const std::string& name) const;
    const std::vector<Header>& RequestHeaders() const { return _requestHeaders; }
    // Seconds; 0 uses DefaultTimeoutSeconds.
    int Timeout() const { return _timeout; }
    void SetTimeout(int seconds);
    // Fractions of seconds, for the cases a whole second is too coarse.
    void SetTimeoutSeconds(float seconds);
    // 0 when the total time-out is off.
    float EffectiveTimeoutSeconds() const;
    // A long download that reports progress may take as long as it keeps moving: with the
    // total time-out off only the idle one ends it.
    void SetTotalTimeoutEnabled(bool enabled);
    bool TotalTimeoutEnabled() const { return _totalTimeout; }
    // Seconds without a byte before the request ends as "Request timeout"; 0 uses the default.
    void SetIdleTimeoutSeconds(float seconds);
    float EffectiveIdleTimeoutSeconds() const;
    // Redirects followed at most (0: none; the 3xx answer is the result).
    int RedirectLimit() const { return _redirectLimit; }
    void SetRedirectLimit(int limit);
    // Bytes of answer body taken at most; 0 uses the download handler's kind default.
    void SetMaxBodyBytes(uint64_t bytes);
    uint64_t EffectiveMaxBodyBytes() const;

    const std::shared_ptr<UploadHandler>& GetUploadHandler() const { return _upload; }
    void SetUploadHandler(std::shared_ptr<UploadHandler> handler);
    const std::shared_ptr<DownloadHandler>& GetDownloadHandler() const { return _download; }
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    template <class T>
    T* GetDownloadHandlerAs() const
    {
        return dynamic_cast<T*>(_download.get());
    }

    // Starts the request. A second call returns the first operation (with a log line). Needs
    // a running engine; without one the request ends at once as a connection error.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // The same as a task that completes on the frame thread with the result; a canceled
    // `token` aborts the request and the task ends canceled.
    Task<WebRequestResult> SendAsync(CancellationToken token = {});
    // Ends a running request as a connection error "Request aborted"; nothing once it ended.
    void Abort();
    // Aborts when running and lets go of both handlers.
    void Dispose();

    // The outcome.
    bool IsDone() const { return _done; }
    bool IsSent() const { return _sent; }
    bool IsRunning() const { return _sent && !_done; }
    Result GetResult() const { return _result; }
    bool IsNetworkError() const { return _result == Result::ConnectionError; }
    bool IsHttpError() const { return _result == Result::ProtocolError; }
    // The HTTP status of the final answer (200 for a file read; 0 with no answer).
    long ResponseCode() const { return _responseCode; }
    // Empty unless the request failed.
    const std::string& Error() const { return _error; }
    // Headers of the final answer in arrival order; lookup by name is case-insensitive.
    const std::vector<Header>& ResponseHeaders() const { return _responseHeaders; }
    std::string GetResponseHeader(const std::string& name) const;
    // 0..1, never decreasing, 1 once the request ended.
    float UploadProgress() const { return _uploadProgress; }
    float DownloadProgress() const { return _downloadProgress; }
    uint64_t UploadedBytes() const { return _uploadedBytes; }
    uint64_t DownloadedBytes() const { return _download ? _download->ReceivedBytes() : _downloadedWithout; }
    // The URL of the final answer after redirects.
    const std::string& EffectiveUrl() const { return _effectiveUrl.empty() ? _url : _effectiveUrl; }

private:
    friend class detail::WebRequestDriver;
    friend class WebRequestAsyncOperation;

    bool CheckNotSent(const char* what) const;
    // Called by the driver.
    bool HandlerReceive(const uint8_t* data, size_t size);
    void HandlerContentLength(uint64_t length);
    // Marks the request as over its body limit (with a log line); false then.
    bool CheckBodySize(uint64_t total);
    void ReceiveHeaderLine(std::string_view line);
    void SetProgress(uint64_t dlNow, uint64_t dlTotal, uint64_t ulNow, uint64_t ulTotal);
    // Sets the outcome once; callbacks run when `runCallbacks`.
    void Finish(Result result, long code, std::string error, bool runCallbacks);

    std::string _url;
    std::string _method = kHttpVerbGET;
    std::vector<Header> _requestHeaders;
    int _timeout = 0;
    float _timeoutSeconds = 0;
    bool _totalTimeout = true;
    float _idleTimeoutSeconds = 0;
    int _redirectLimit = DefaultRedirectLimit;
    std::shared_ptr<UploadHandler> _upload;
    std::shared_ptr<DownloadHandler> _download;

    std::weak_ptr<WebRequestAsyncOperation> _operation;
    std::shared_ptr<WebRequestAsyncOperation> _keptOperation; // held only while running
    bool _sent = false;
    bool _done = false;
    Result _result = Result::InProgress;
    long _responseCode = 0;
    std::string _statusLine;
    std::string _error;
    std::string _effectiveUrl;
    std::vector<Header> _responseHeaders;
    float _uploadProgress = 0;
    float _downloadProgress = 0;
    uint64_t _uploadedBytes = 0;
    uint64_t _downloadedWithout = 0;
    uint64_t _contentLength = 0;
    bool _handlerFailed = false;
    uint64_t _maxBodyBytes = 0;
    bool _bodyTooLarge = false;
};

} // namespace engine
