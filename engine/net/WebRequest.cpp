/*
 * Holds the settings, progress and answer of one web request and hands it to WebRequestDriver for
 * the transfer. A request is configured, sent once and finished once: SendWebRequest sets _sent,
 * after which the setters refuse changes, and Finish sets _done, after which the result stands. In
 * between, ReceiveHeaderLine and HandlerReceive take in the answer, applying the body limit before
 * the download handler sees a chunk. Completion is reported through the operation object, on which
 * SendAsync builds its task.
 */
#include "engine/net/WebRequest.h"
#include "engine/net/RequestsInFlight.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/UploadHandlerRaw.h"
#include "engine/net/WebRequestDriver.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Ignores case, as HTTP header names do. The sizes are compared first because std::equal reads as
// many characters of b as a has, and the casts are needed because tolower is undefined for
// negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips line ends only at the back, where a received header line carries its "\r\n".
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Header text must not be able to start a header of its own.
bool IsSafeHeaderText(std::string_view s)
{
    return s.find_first_of("\r\n") == std::string_view::npos && s.find('\0') == std::string_view::npos;
}

// Accepts what HTTP allows as a method or header name: printable ASCII without spaces or
// separators, and not empty. "X-Id" passes, "X Id" and "X:Id" do not.
bool IsToken(std::string_view s)
{
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c <= 32 || c >= 127 || std::string_view("()<>@,;:\\\"/[]?={}").find(char(c)) != std::string_view::npos)
            return false;
    return true;
}

// A total of 0 means the length is not known, which reads as no progress and also avoids dividing
// by zero.
float Fraction(uint64_t now, uint64_t total)
{
    if (total == 0) return 0;
    return std::clamp(float(double(now) / double(total)), 0.0f, 1.0f);
}

} // namespace

const char* ToString(WebRequestResult result)
{
    switch (result) {
    case WebRequestResult::InProgress: return "InProgress";
    case WebRequestResult::Success: return "Success";
    case WebRequestResult::ConnectionError: return "ConnectionError";
    case WebRequestResult::ProtocolError: return "ProtocolError";
    case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

WebRequest::WebRequest() = default;

WebRequest::WebRequest(std::string url, std::string method) : _url(std::move(url)), _method(std::move(method)) {}

WebRequest::WebRequest(std::string url, std::string method, std::shared_ptr<DownloadHandler> download,
                       std::shared_ptr<UploadHandler> upload)
    : _url(std::move(url)), _method(std::move(method)), _upload(std::move(upload)), _download(std::move(download))
{
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbGET, std::make_shared<DownloadHandlerBuffer>(),
                                        nullptr);
}

// The body is copied into the upload handler and sent as given, without escaping. An empty content
// type selects the form type.
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType)
{
    auto upload = std::make_shared<UploadHandlerRaw>(body);
    upload->SetContentType(contentType.empty() ? "application/x-www-form-urlencoded" : std::move(contentType));
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbPOST, std::make_shared<DownloadHandlerBuffer>(),
                                        std::move(upload));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view body)
{
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbPUT, std::make_shared<DownloadHandlerBuffer>(),
                                        std::make_shared<UploadHandlerRaw>(body));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<uint8_t> body)
{
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbPUT, std::make_shared<DownloadHandlerBuffer>(),
                                        std::make_shared<UploadHandlerRaw>(std::move(body)));
}

// No download handler is attached, so a body in the answer is only counted by HandlerReceive, not
// kept.
std::shared_ptr<WebRequest> WebRequest::Delete(std::string url)
{
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbDELETE);
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url)
{
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbHEAD);
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, bool readable)
{
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbGET,
                                        std::make_shared<DownloadHandlerTexture>(readable), nullptr);
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, uint32_t crc)
{
    // The handler gets a copy of the URL, because the next statement moves the original into the
    // request.
    auto handler = std::make_shared<DownloadHandlerAssetBundle>(url, crc);
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbGET, std::move(handler), nullptr);
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, uint32_t version, uint32_t crc)
{
    auto handler = std::make_shared<DownloadHandlerAssetBundle>(url, version, crc);
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbGET, std::move(handler), nullptr);
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, Hash128 hash, uint32_t crc)
{
    auto handler = std::make_shared<DownloadHandlerAssetBundle>(url, hash, crc);
    return std::make_shared<WebRequest>(std::move(url), kHttpVerbGET, std::move(handler), nullptr);
}

// Works byte by byte, so a UTF-8 character becomes one escape per byte: "a/é" gives "a%2F%C3%A9".
// The reserve covers the worst case of three characters for each byte.
std::string WebRequest::EscapeURL(std::string_view text, bool plusForSpace)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += char(c);
        else if (c == ' ' && plusForSpace) out += '+';
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Decodes in a single pass, so "%2B" becomes a plus sign and is not then turned into a space. A
// percent sign without two hex digits after it stays as it is: "50%" comes out unchanged.
std::string WebRequest::UnEscapeURL(std::string_view text)
{
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') out += ' ';
        else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else out += c;
    }
    return out;
}

// The guard used by the setters: after sending it logs the attempt and returns false, and the
// setter leaves the old value in place.
bool WebRequest::CheckNotSent(const char* what) const
{
    if (!_sent) return true;
    Log::Error(std::string("WebRequest: ") + what + " cannot change once the request was sent (" + _url + ")");
    return false;
}

void WebRequest::SetUrl(std::string url)
{
    if (CheckNotSent("the URL")) _url = std::move(url);
}

void WebRequest::SetMethod(std::string method)
{
    if (!CheckNotSent("the method")) return;
    if (!IsToken(method)) {
        Log::Error("WebRequest: invalid method \"" + method + "\"");
        return;
    }
    _method = std::move(method);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value)
{
    if (!CheckNotSent("request headers")) return;
    if (!IsToken(name) || !IsSafeHeaderText(value)) {
        Log::Error("WebRequest: refused request header \"" + name + "\" (invalid characters)");
        return;
    }
    // A header set twice is replaced, not repeated, whatever its case. The first spelling of the
    // name and its place in the list are kept.
    for (auto& [n, v] : _requestHeaders)
        if (EqualsNoCase(n, name)) {
            v = value;
            return;
        }
    _requestHeaders.emplace_back(name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const
{
    for (auto& [n, v] : _requestHeaders)
        if (EqualsNoCase(n, name)) return v;
    return {};
}

// Whole and fractional seconds are kept in step by both setters. Negative input becomes 0, which
// selects the default time-out rather than none.
void WebRequest::SetTimeout(int seconds)
{
    if (!CheckNotSent("the time-out")) return;
    _timeout = std::max(0, seconds);
    _timeoutSeconds = float(_timeout);
}

void WebRequest::SetTimeoutSeconds(float seconds)
{
    if (!CheckNotSent("the time-out")) return;
    _timeoutSeconds = std::max(0.0f, seconds);
    // Rounds a fraction up for the whole-second value: 2.5 gives 3, while 2.0 stays 2.
    _timeout = int(_timeoutSeconds + 0.999f);
}

// Here 0 means no total limit, and it is returned only when the total time-out was switched off;
// an unset time-out falls back to the default.
float WebRequest::EffectiveTimeoutSeconds() const
{
    if (!_totalTimeout) return 0;
    return _timeoutSeconds > 0 ? _timeoutSeconds : DefaultTimeoutSeconds;
}

void WebRequest::SetTotalTimeoutEnabled(bool enabled)
{
    if (CheckNotSent("the time-out")) _totalTimeout = enabled;
}

void WebRequest::SetIdleTimeoutSeconds(float seconds)
{
    if (CheckNotSent("the idle time-out")) _idleTimeoutSeconds = std::max(0.0f, seconds);
}

float WebRequest::EffectiveIdleTimeoutSeconds() const
{
    return _idleTimeoutSeconds > 0 ? _idleTimeoutSeconds : DefaultIdleTimeoutSeconds;
}

void WebRequest::SetRedirectLimit(int limit)
{
    if (CheckNotSent("the redirect limit")) _redirectLimit = std::max(0, limit);
}

void WebRequest::SetUploadHandler(std::shared_ptr<UploadHandler> handler)
{
    if (CheckNotSent("the upload handler")) _upload = std::move(handler);
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler)
{
    if (CheckNotSent("the download handler")) _download = std::move(handler);
}

// Starts the transfer and returns the operation that reports its end. A second call logs an error
// and returns the first operation if it still exists. The request must be owned by a shared_ptr,
// since the operation and the driver are given a shared pointer to it; without one the result is
// null.
std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest()
{
    if (_sent) {
        Log::Error("WebRequest: a request can be sent only once (" + _url + ")");
        if (auto op = _operation.lock()) return op;
        auto self = weak_from_this().lock();
        // The first operation is gone; a fresh one over the ended request reports its end.
        return self ? std::make_shared<WebRequestAsyncOperation>(self) : nullptr;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        Log::Error("WebRequest: a request must be owned by a std::shared_ptr to be sent");
        return nullptr;
    }
    _sent = true;
    auto op = std::make_shared<WebRequestAsyncOperation>(self);
    _operation = op;
    // _operation is only a weak reference. This strong one keeps the operation and its callbacks
    // alive until Finish, even when the caller ignores the return value.
    _keptOperation = op;
    if (!Engine::HasCurrent()) {
        Finish(Result::ConnectionError, 0, "No engine is running", true);
        return op;
    }
    Engine::Current().Service<detail::WebRequestDriver>().Start(self);
    return op;
}

// Wraps SendWebRequest in a task that ends with the request's result, or as canceled through the
// token. A failed request is a normal result such as ConnectionError, not a canceled task.
Task<WebRequestResult> WebRequest::SendAsync(CancellationToken token)
{
    TaskCompletionSource<WebRequestResult> source;
    auto task = source.GetTask();
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        // With the token already canceled nothing is transferred, but the request still counts as
        // sent and finished, so it cannot be sent later.
        if (!_sent) {
            _sent = true;
            Finish(Result::ConnectionError, 0, "Request aborted", true);
        }
        return task;
    }
    auto op = SendWebRequest();
    if (!op) {
        source.TrySetResult(Result::ConnectionError);
        return task;
    }
    // The source lives with the completion callback alone: a request the engine drops unfinished
    // (its callbacks with it) ends its task canceled, even while the token could still cancel it.
    auto held = std::make_shared<TaskCompletionSource<WebRequestResult>>(std::move(source));
    int registration = 0;
    if (token.CanBeCanceled()) {
        registration = token.Register([weak = weak_from_this(), weakSource = std::weak_ptr(held)] {
            // The task is canceled before the abort. Abort can finish the request and run the
            // completion callback, whose TrySetResult would otherwise get there first and report
            // ConnectionError.
            if (auto s = weakSource.lock()) s->TrySetCanceled();
            if (auto request = weak.lock()) request->Abort();
        });
    }
    op->OnCompleted([held, token, registration](WebRequestAsyncOperation& done) mutable {
        // The token may outlive the request, so the registration is taken back once the request
        // has ended; 0 means none was made.
        if (registration) token.Unregister(registration);
        held->TrySetResult(done.GetWebRequest().GetResult());
    });
    return task;
}

int RequestsInFlight()
{
    if (!Engine::HasCurrent()) return 0;
    // FindService can give null when there is no driver, which counts as no requests.
    auto* driver = Engine::Current().FindService<detail::WebRequestDriver>();
    return driver ? driver->ActiveCount() : 0;
}

int LocalRequestsInFlight()
{
    if (!Engine::HasCurrent()) return 0;
    auto* driver = Engine::Current().FindService<detail::WebRequestDriver>();
    return driver ? driver->LocalActiveCount() : 0;
}

// Does nothing before sending or after the end. The driver ends a request when there is one;
// otherwise the request is finished here directly.
void WebRequest::Abort()
{
    if (!_sent || _done) return;
    if (Engine::HasCurrent())
        if (auto* driver = Engine::Current().FindService<detail::WebRequestDriver>()) {
            driver->Abort(*this);
            return;
        }
    Finish(Result::ConnectionError, 0, "Request aborted", true);
}

void WebRequest::Dispose()
{
    // Comes before the resets, because Finish can tell the download handler to discard its data
    // only while the request still holds it.
    Abort();
    _upload.reset();
    _download.reset();
}

// Returns the first match when the answer repeats a header, and an empty string when it has none.
std::string WebRequest::GetResponseHeader(const std::string& name) const
{
    for (auto& [n, v] : _responseHeaders)
        if (EqualsNoCase(n, name)) return v;
    return {};
}

void WebRequest::SetMaxBodyBytes(uint64_t bytes)
{
    if (CheckNotSent("the body limit")) _maxBodyBytes = bytes;
}

// The request's own limit wins, then the handler's default, then the general default when there is
// no handler.
uint64_t WebRequest::EffectiveMaxBodyBytes() const
{
    if (_maxBodyBytes > 0) return _maxBodyBytes;
    return _download ? _download->DefaultMaxBodyBytes() : DefaultMaxBodyBytes;
}

// Takes a total, either announced or received so far, not the size of one chunk. A total equal to
// the limit passes. Once exceeded, the failure sticks: later calls return false without a second
// warning.
bool WebRequest::CheckBodySize(uint64_t total)
{
    if (_bodyTooLarge) return false;
    uint64_t limit = EffectiveMaxBodyBytes();
    if (total <= limit) return true;
    _bodyTooLarge = true;
    _handlerFailed = true;
    Log::Warning("WebRequest: the answer of " + _url + " is over its limit of " + std::to_string(limit) +
                 " bytes; stopped");
    return false;
}

bool WebRequest::HandlerReceive(const uint8_t* data, size_t size)
{
    // Nothing past the limit reaches a handler.
    uint64_t before = _download ? _download->_received : _downloadedWithout;
    // The sum is tested before the chunk is handed on. With a limit of 100 and 90 bytes received,
    // a chunk of 20 is refused whole, and the handler keeps just the 90.
    if (!CheckBodySize(before + size)) return false;
    if (!_download) {
        _downloadedWithout += size;
        return true;
    }
    _download->_received += size;
    if (!_download->OnReceiveData(data, size)) {
        _handlerFailed = true;
        return false;
    }
    return true;
}

void WebRequest::HandlerContentLength(uint64_t length)
{
    _contentLength = length;
    // A redirect's own body is never read; only the final answer's announced length counts.
    bool redirect = _statusLine.size() > 9 && _statusLine.compare(9, 1, "3") == 0;
    if (!redirect && !CheckBodySize(length)) return;
    if (_download) _download->OnContentLength(length);
}

// Takes one header line at a time. A status line clears what earlier answers left, so after the
// last one only the final answer's headers remain. Blank lines and lines without a colon are
// skipped.
void WebRequest::ReceiveHeaderLine(std::string_view line)
{
    line = Trim(line);
    if (line.empty()) return;
    if (line.starts_with("HTTP/")) {
        // Each answer (a redirect, a 100 Continue, the final one) starts a new header block.
        _statusLine = std::string(line);
        _responseHeaders.clear();
        _contentLength = 0;
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    if (EqualsNoCase(name, "Content-Length")) {
        char* end = nullptr;
        unsigned long long length = std::strtoull(value.c_str(), &end, 10);
        // The number must reach the end of the text: "12ab" is not taken as a length, though the
        // header is still recorded below.
        if (end && *end == '\0' && !value.empty()) HandlerContentLength(length);
    }
    _responseHeaders.emplace_back(std::move(name), std::move(value));
}

// Both fractions only move forward. If a new answer restarts the count after 0.8, the reported
// progress stays at 0.8 until it is passed. The uploaded byte count is taken as reported.
void WebRequest::SetProgress(uint64_t dlNow, uint64_t dlTotal, uint64_t ulNow, uint64_t ulTotal)
{
    _uploadedBytes = ulNow;
    _downloadProgress = std::max(_downloadProgress, Fraction(dlNow, dlTotal));
    _uploadProgress = std::max(_uploadProgress, Fraction(ulNow, ulTotal));
}

// Ends the request exactly once; a later call returns at once, so the first outcome stands. The
// result fields are set before the callbacks run, so a callback sees a finished request. Progress
// becomes 1 after a failure too.
void WebRequest::Finish(Result result, long code, std::string error, bool runCallbacks)
{
    if (_done) return;
    _done = true;
    _result = result;
    _responseCode = code;
    _error = std::move(error);
    _uploadProgress = 1;
    _downloadProgress = 1;
    // A request that ends before its handler heard of it (abort, time-out, shutdown) still
    // lets the handler throw away what it holds.
    if (_download && !_download->_done) {
        _download->OnComplete(false);
        _download->_done = true;
    }
    // Moved into a local so that the request no longer holds the operation, yet it stays alive
    // while its callbacks run.
    auto op = std::move(_keptOperation);
    _keptOperation.reset();
    if (!op) op = _operation.lock();
    // A request canceled before it was sent has no operation, so there is nobody to notify.
    if (!op) return;
    // Without callbacks they are dropped unrun, which also releases the task source that SendAsync
    // stored in one of them.
    if (runCallbacks) op->RunCompleted();
    else op->DropCompleted();
}

} // namespace engine
