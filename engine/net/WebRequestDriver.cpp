/*
 * Runs web requests on one curl multi handle, a slice per frame, from a callback in the engine's
 * Async phase. Start puts a request on the transfer list, or on the immediate list when its
 * download handler needs no transfer. Step moves bytes, completes what curl reports as ended and
 * checks time-outs; curl's callbacks hand headers and body to the request meanwhile. Complete goes
 * on to the next redirect hop or sets the outcome. Ended transfers are only marked finished and
 * stay listed until Sweep erases them, which keeps the raw Transfer pointers held by curl and Step
 * valid.
 */
#include "engine/net/WebRequestDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <string_view>
#include <strings.h>

namespace engine::detail {

namespace {

void GlobalInit()
{
    // Static, so curl's global set-up runs once per process however many drivers are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsFileUrl(const std::string& url)
{
    return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// An address this machine answers: a file, or a loopback host (the name or the addresses).
bool IsLocalUrl(const std::string& url)
{
    if (IsFileUrl(url)) return true;
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool local = false;
    char* host = nullptr;
    // A URL that curl cannot parse counts as not local. Curl returns an IPv6 host with its
    // brackets, hence "[::1]" below.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view h(host);
        local = strcasecmp(host, "localhost") == 0 || h == "[::1]" || h.starts_with("127.");
    }
    // The text belongs to curl; it is still null when parsing failed, which curl_free accepts.
    curl_free(host);
    curl_url_cleanup(parsed);
    return local;
}

// Gives common curl codes a fixed text. For the rest, the detail curl wrote for this transfer
// comes before the general text of the code, and an empty detail is passed over.
std::string ConnectionErrorText(CURLcode code, const char* detail)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM: return "Unable to complete SSL connection";
    case CURLE_FILE_COULDNT_READ_FILE: return "Cannot read file";
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING: return "Connection lost";
    default: break;
    }
    return (detail && *detail) ? std::string(detail) : std::string(curl_easy_strerror(code));
}

// Other 3xx codes, such as 304, stay the result of the request.
bool IsFollowedRedirect(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

bool Iequals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Tries each position where the needle still fits: "X-Api-Key" holds "key" at position 6.
bool ContainsNoCase(std::string_view haystack, std::string_view needle)
{
    if (needle.size() > haystack.size()) return false;
    for (size_t i = 0; i + needle.size() <= haystack.size(); ++i)
        if (strncasecmp(haystack.data() + i, needle.data(), needle.size()) == 0) return true;
    return false;
}

// Credentials: a request holding them is never redirected to another origin.
bool IsAuthorizationHeader(std::string_view name)
{
    return Iequals(name, "Authorization") || Iequals(name, "Proxy-Authorization");
}

// Headers that identify the user or the app to a server: never sent on to another host.
bool IsCredentialHeader(std::string_view name)
{
    // Partial matches catch custom names such as "X-Session-Id". These headers are dropped on the
    // way to another origin, while an authorization header stops such a redirect altogether.
    return IsAuthorizationHeader(name) || Iequals(name, "Cookie") || ContainsNoCase(name, "key") ||
           ContainsNoCase(name, "token") || ContainsNoCase(name, "secret") || ContainsNoCase(name, "auth") ||
           ContainsNoCase(name, "password") || ContainsNoCase(name, "session");
}

// Parts of an absolute URL made ready for comparison: the host is in lower case and the port is
// filled in even when the URL names none.
struct UrlParts {
    std::string url, scheme, host, port;
};

// `location` resolved against `base`; nullopt when it does not make a URL.
std::optional<UrlParts> Resolve(const std::string& base, const std::string& location)
{
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<UrlParts> out;
    // Copies one part out and frees curl's text; on false, `into` is left as it was.
    auto part = [&](CURLUPart which, std::string& into, unsigned flags) {
        char* text = nullptr;
        if (curl_url_get(u, which, &text, flags) != CURLUE_OK || !text) return false;
        into = text;
        curl_free(text);
        return true;
    };
    UrlParts parts;
    if (curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(u, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK && part(CURLUPART_URL, parts.url, 0) &&
        part(CURLUPART_SCHEME, parts.scheme, 0)) {
        part(CURLUPART_HOST, parts.host, 0);
        part(CURLUPART_PORT, parts.port, CURLU_DEFAULT_PORT);
        std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        out = std::move(parts);
    }
    curl_url_cleanup(u);
    return out;
}

std::string Origin(const UrlParts& p) { return p.scheme + "://" + p.host + ":" + p.port; }

} // namespace

// The state of one request across its hops. Curl keeps raw pointers to this object and its error
// buffer, so it must not move or be destroyed while `easy` is set; the list holds it by unique_ptr
// for that reason.
struct WebRequestDriver::Transfer {
    std::shared_ptr<WebRequest> request;
    // The current hop: redirects may change the address, turn the method into GET and drop
    // the body, and drop credential headers.
    std::string url;
    std::string method;
    bool sendBody = true;
    // Once set it holds for later hops too, even for one that leads back to the first host.
    bool stripCredentials = false;
    int redirects = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errors[CURL_ERROR_SIZE] = {};
    double frameElapsed = 0;
    // Set in Start and not reset by a redirect, so the total time-out spans all hops.
    std::chrono::steady_clock::time_point started;
    // Since the last byte moved either way.
    double frameIdle = 0;
    std::chrono::steady_clock::time_point lastByte;
    // The sum of dlNow and ulNow when it was last seen to change.
    curl_off_t lastBytes = 0;
    curl_off_t dlNow = 0, dlTotal = 0, ulNow = 0, ulTotal = 0;
    bool finished = false; // ended; waiting to be swept
    bool local = false;    // the current hop is answered by this machine
};

// Curl calls this inside curl_multi_perform. A return value other than the byte count ends the
// transfer with CURLE_WRITE_ERROR, whose cause Complete reads from the request's flags.
size_t WebRequestDriver::WriteCallback(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<WebRequestDriver::Transfer*>(user);
    size_t bytes = size * count;
    // The body of a redirect that is going to be followed is nobody's answer.
    long code = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
    // The same test as in Complete. If the two differed, a redirect's body could reach the
    // handler, or the body of a final 3xx answer could be lost.
    if (t->request->_redirectLimit > 0 && IsFollowedRedirect(code) && !t->request->GetResponseHeader("Location").empty())
        return bytes;
    // For an empty chunk 0 would equal the byte count and pass as success, so failure is 1 there.
    if (!t->request->HandlerReceive(reinterpret_cast<const uint8_t*>(data), bytes)) return bytes == 0 ? 1 : 0;
    return bytes;
}

// Curl hands over one header line per call without a closing zero, so its length must go along.
size_t WebRequestDriver::HeaderCallback(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<WebRequestDriver::Transfer*>(user);
    size_t bytes = size * count;
    t->request->ReceiveHeaderLine(std::string_view(data, bytes));
    // An announced length over the limit ends the transfer before the body.
    return t->request->_bodyTooLarge ? 0 : bytes;
}

namespace {

// Only stores the counters; Step passes them to the request later. A return value of 0 lets the
// transfer continue.
int ProgressCallback(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* t = static_cast<WebRequestDriver::Transfer*>(user);
    t->dlTotal = dlTotal;
    t->dlNow = dlNow;
    t->ulTotal = ulTotal;
    t->ulNow = ulNow;
    return 0;
}

} // namespace

WebRequestDriver::WebRequestDriver(Engine& engine) : _engine(engine)
{
    GlobalInit();
    _multi = curl_multi_init();
    // The callback captures `this`, so the destructor removes it before it tears down anything
    // else.
    _phaseId = _engine.AddPhaseCallback(FramePhase::Async, [this] { Step(); });
}

WebRequestDriver::~WebRequestDriver()
{
    _engine.RemovePhaseCallback(_phaseId);
    // Whatever is still running ends here: as aborted, its handle released, its callbacks
    // dropped (the scenes they might touch are gone); tasks over them end canceled.
    auto transfers = std::move(_transfers);
    _transfers.clear();
    for (auto& t : transfers) {
        if (!t->finished) {
            t->finished = true;
            Release(*t);
            t->request->Finish(WebRequestResult::ConnectionError, 0, "Request aborted", false);
        }
    }
    auto immediate = std::move(_immediate);
    for (auto& r : immediate) r->Finish(WebRequestResult::ConnectionError, 0, "Request aborted", false);
    // Comes last, after the easy handles have been taken out of it.
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

// May be called again on the same transfer, since null marks what is already gone. The easy handle
// must leave the multi handle before its own clean-up, and the header list goes after both because
// curl uses it without copying.
void WebRequestDriver::Release(Transfer& t)
{
    if (t.easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
}

void WebRequestDriver::Start(const std::shared_ptr<WebRequest>& request)
{
    WebRequest& r = *request;
    if (r._download && r._download->TryCompleteWithoutTransfer()) {
        // The next Step ends it, so no completion callback runs inside this call.
        _immediate.push_back(request);
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->started = std::chrono::steady_clock::now();
    t->lastByte = t->started;
    t->url = r._url;
    t->method = r._method;
    // A failed Begin leaves no handles behind, so the transfer can simply go out of scope. Here
    // the callbacks do run inside this call.
    if (!_multi || !Begin(*t)) {
        r.Finish(WebRequestResult::ConnectionError, 0, "Cannot start the request", true);
        return;
    }
    _transfers.push_back(std::move(t));
}

// Builds a new easy handle for the current hop and adds it to the multi handle. `easy` and
// `headers` must be null on entry, and they are null again when it returns false.
bool WebRequestDriver::Begin(Transfer& transfer)
{
    Transfer* t = &transfer;
    WebRequest& r = *t->request;
    t->local = IsLocalUrl(t->url);
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    t->easy = easy;
    // Text left by an earlier hop must not be reported for this one.
    t->errors[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, t->redirects > 0 ? "http,https" : "http,https,file");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Ending a transfer (an abort, the engine going away at exit) never waits for a name lookup
    // still running on curl's resolver thread: the thread is left to finish on its own.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host; the option before it checks the chain
    // of issuers. Neither replaces the other.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errors);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ProgressCallback);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t);
    // Curl calls the progress callback only with this set to 0. Otherwise the byte counters would
    // stay at 0 and the idle time-out would end transfers that are moving.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Redirects are followed here, hop by hop (FollowRedirect), so that each one is checked.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);

    // Null means no body at all; an empty upload is still a body and keeps its content type.
    const std::vector<uint8_t>* body = r._upload && t->sendBody ? &r._upload->Data() : nullptr;
    const std::string& method = t->method;
    if (method == WebRequest::kHttpVerbHEAD) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (body) {
        // The upload handler lives as long as the request, which the transfer holds.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
        // Curl reads the body in place. An empty vector may give a null pointer, which would make
        // curl ask a read callback for the data, so "" is passed instead.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->empty() ? "" : reinterpret_cast<const char*>(body->data()));
        // Post fields make the request a POST; this replaces just the verb, so a PUT still carries
        // its body.
        if (method != WebRequest::kHttpVerbPOST) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == WebRequest::kHttpVerbPOST) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    } else if (method != WebRequest::kHttpVerbGET) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    bool hasContentType = false;
    for (auto& [name, value] : r._requestHeaders) {
        if (t->stripCredentials && IsCredentialHeader(name)) continue;
        // After a redirect without a body the type describes nothing. On the first hop the header
        // is sent as it was set.
        if (!body && Iequals(name, "Content-Type") && t->redirects > 0) continue;
        // Curl sends "Name;" as a header with an empty value, while "Name:" with nothing after it
        // removes curl's own header. The bare Content-Type and Expect lines below use the second
        // form.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
        if (Iequals(name, "Content-Type")) hasContentType = true;
    }
    // A Content-Type set on the request wins over the upload handler's.
    if (body && !hasContentType && !r._upload->ContentType().empty())
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + r._upload->ContentType()).c_str());
    // A POST without a body says nothing of a body type (curl would add a form type).
    if (!body && !hasContentType) t->headers = curl_slist_append(t->headers, "Content-Type:");
    // No waiting for "100 Continue" before a body.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

    // The handle never joined the multi handle, so it is cleaned up here without the removal that
    // Release does.
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        t->easy = nullptr;
        curl_slist_free_all(t->headers);
        t->headers = nullptr;
        return false;
    }
    return true;
}

// Checks a redirect and moves the transfer to its next hop on a new handle. False means the
// request has already been finished and its callbacks have run, so the caller must not finish it
// again.
bool WebRequestDriver::FollowRedirect(Transfer& t, long code)
{
    WebRequest& r = *t.request;
    // Ends the transfer with the 3xx kept as its response code. The download handler is completed
    // before Finish, so callbacks find it done.
    auto refuse = [&](const std::string& error, const std::string& why) {
        Log::Warning("WebRequest: redirect of a " + t.method + " request refused: " + why);
        t.finished = true;
        Release(t);
        if (r._download) {
            r._download->OnComplete(false);
            r._download->_done = true;
        }
        r.Finish(WebRequestResult::ConnectionError, code, error, true);
        return false;
    };
    // Counts the hops already taken: with a limit of 2 the first two redirects are followed and
    // the third is refused.
    if (t.redirects >= r._redirectLimit) return refuse("Redirect limit exceeded", "more than " + std::to_string(r._redirectLimit) + " redirects");
    // Resolving the current address against itself brings it into the same form as the target, so
    // their parts can be compared.
    auto from = Resolve(t.url, t.url);
    auto to = Resolve(t.url, r.GetResponseHeader("Location"));
    if (!from || !to) return refuse("Malformed URL", "the Location is no URL");
    if (!Iequals(to->scheme, "http") && !Iequals(to->scheme, "https"))
        return refuse("Unsupported protocol", "to " + to->scheme + ":");

    // 303, and 301/302 after a POST, go on as a GET without the body, as browsers do.
    std::string method = t.method;
    bool sendBody = t.sendBody;
    // A 302 after a POST becomes a GET, a 307 keeps the POST and its body, and a 301 after a PUT
    // stays a PUT.
    if ((code == 303 && method != WebRequest::kHttpVerbHEAD) ||
        ((code == 301 || code == 302) && method == WebRequest::kHttpVerbPOST)) {
        method = WebRequest::kHttpVerbGET;
        sendBody = false;
    }
    bool carriesBody = sendBody && r._upload && !r._upload->Data().empty();
    // A user name or password written into the address counts as credentials, like the headers
    // checked next.
    bool carriesCredentials = t.url.find('@') != std::string::npos && from->url.find('@') != std::string::npos;
    // Headers stripped on an earlier hop are no longer sent, so they do not hold back this one.
    for (auto& [name, value] : r._requestHeaders)
        if (IsAuthorizationHeader(name) && !t.stripCredentials) carriesCredentials = true;
    bool otherHost = to->host != from->host;
    bool downgrade = Iequals(from->scheme, "https") && Iequals(to->scheme, "http");
    bool otherPort = to->port != from->port;
    if ((carriesBody || carriesCredentials) && (otherHost || downgrade || otherPort))
        return refuse("Redirect refused", "it carries " + std::string(carriesBody ? "a body" : "credentials") +
                                              " and would go from " + Origin(*from) + " to " + Origin(*to));

    // Begin needs both pointers null. The handle can be removed here because Complete runs after
    // curl_multi_perform has returned.
    Release(t);
    t.url = to->url;
    t.method = method;
    t.sendBody = sendBody;
    // Another port or scheme may be another server as well.
    t.stripCredentials = t.stripCredentials || otherHost || otherPort || !Iequals(to->scheme, from->scheme);
    ++t.redirects;
    r._effectiveUrl = t.url;
    if (!Begin(t)) {
        t.finished = true;
        r.Finish(WebRequestResult::ConnectionError, 0, "Cannot start the request", true);
        return false;
    }
    return true;
}

// Looks among the transfers, then the immediate requests, and otherwise finishes the request
// directly, for example one that Step has already taken off the immediate list. Each loop returns
// right after Finish, since callbacks may start requests and reallocate the list being walked.
void WebRequestDriver::Abort(WebRequest& request)
{
    for (auto& t : _transfers) {
        if (t->request.get() != &request || t->finished) continue;
        t->finished = true;
        // Inside a transfer callback the handle cannot leave the multi handle; the sweep after
        // the transfer step releases it.
        if (!_inPerform) Release(*t);
        auto keep = t->request;
        keep->Finish(WebRequestResult::ConnectionError, 0, "Request aborted", true);
        return;
    }
    for (auto& r : _immediate)
        if (r.get() == &request) {
            auto keep = r;
            // The entry stays on the list; Step skips it because it is done.
            keep->Finish(WebRequestResult::ConnectionError, 0, "Request aborted", true);
            return;
        }
    request.Finish(WebRequestResult::ConnectionError, 0, "Request aborted", true);
}

void WebRequestDriver::Complete(Transfer& t, int curlCode)
{
    auto request = t.request;
    WebRequest& r = *request;
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    if (CURLcode(curlCode) == CURLE_OK && r._redirectLimit > 0 && IsFollowedRedirect(code) &&
        !r.GetResponseHeader("Location").empty()) {
        FollowRedirect(t, code);
        return;
    }
    char* effective = nullptr;
    // The text belongs to the easy handle, so it is copied before Release.
    if (curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        r._effectiveUrl = effective;
    // Passes on the last counts, since the progress loop in Step skips finished transfers.
    r.SetProgress(uint64_t(t.dlNow), uint64_t(t.dlTotal), uint64_t(t.ulNow), uint64_t(t.ulTotal));
    auto result = WebRequestResult::Success;
    std::string error;
    auto rc = CURLcode(curlCode);
    // Both the size limit and a failing handler stop curl with the same write error; the flags
    // tell them apart, and the limit is checked first.
    if (rc == CURLE_WRITE_ERROR && r._bodyTooLarge) {
        result = WebRequestResult::DataProcessingError;
        error = "Body too large";
    } else if (rc == CURLE_WRITE_ERROR && r._handlerFailed) {
        result = WebRequestResult::DataProcessingError;
        error = r._download ? r._download->Error() : "Data processing error";
    } else if (rc != CURLE_OK) {
        result = WebRequestResult::ConnectionError;
        error = ConnectionErrorText(rc, t.errors);
        code = rc == CURLE_FILE_COULDNT_READ_FILE ? 0 : code;
    } else {
        // A file read has no HTTP status, so its success is reported as 200.
        if (code == 0 && IsFileUrl(r._url)) code = 200;
        if (code >= 400) {
            result = WebRequestResult::ProtocolError;
            error = r._statusLine.empty() ? "HTTP/1.1 " + std::to_string(code) : r._statusLine;
        }
    }
    // Marked and released before the handler and callbacks run, so the transfer loop in Abort
    // passes over it if one of them aborts this request.
    t.finished = true;
    Release(t);
    if (r._download) {
        bool ok = r._download->OnComplete(result == WebRequestResult::Success);
        r._download->_done = true;
        // The handler can still turn success into failure: a 200 whose data it cannot process ends
        // as DataProcessingError with the code still 200.
        if (!ok && result == WebRequestResult::Success) {
            result = WebRequestResult::DataProcessingError;
            error = r._download->Error().empty() ? "Data processing error" : r._download->Error();
        }
    }
    r.Finish(result, code, std::move(error), true);
}

// Goes by the current hop, so a redirect can move a transfer in or out of the count. Ended
// transfers count until they are swept.
int WebRequestDriver::LocalActiveCount() const
{
    return int(std::count_if(_transfers.begin(), _transfers.end(), [](const auto& t) { return t->local; }));
}

void WebRequestDriver::Sweep()
{
    // Needed for transfers aborted inside a curl callback, which still hold their handles; for
    // those already released it does nothing.
    for (auto& t : _transfers)
        if (t->finished) Release(*t);
    // Destroys the Transfer objects, so no raw pointer to a finished one may be used afterwards.
    // Step sweeps before taking its snapshots and again at its end.
    std::erase_if(_transfers, [](const std::unique_ptr<Transfer>& t) { return t->finished; });
}

void WebRequestDriver::Step()
{
    if (!_immediate.empty()) {
        // Taken off the list first, so a request added by a callback waits for the next Step.
        auto immediate = std::move(_immediate);
        _immediate.clear();
        for (auto& r : immediate) {
            // The callback of an earlier request may have aborted this one.
            if (r->IsDone()) continue;
            bool ok = r->_download->OnComplete(true);
            r->_download->_done = true;
            std::string error = ok ? std::string() : r->_download->Error();
            r->Finish(ok ? WebRequestResult::Success : WebRequestResult::DataProcessingError, ok ? 200 : 0,
                      std::move(error), true);
        }
    }
    // Checked after the immediate requests, so a transfer started by one of their callbacks joins
    // this step.
    if (_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    // While this is set, Abort leaves handles attached, because curl does not allow their removal
    // from inside its callbacks.
    _inPerform = true;
    curl_multi_perform(multi, &running);
    _inPerform = false;
    Sweep();

    // Finished transfers: completion callbacks may start or abort other requests, so work on
    // a snapshot of what ended.
    std::vector<std::pair<Transfer*, CURLcode>> ended;
    int left = 0;
    // A message does not outlive the removal of its handle, so the result code is copied now and
    // the completing waits.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& t : _transfers)
            if (t->easy == msg->easy_handle && !t->finished) ended.emplace_back(t.get(), msg->data.result);
    }
    // Checked again because the completion of one transfer may have aborted another in the
    // snapshot.
    for (auto& [t, rc] : ended)
        if (!t->finished) Complete(*t, rc);

    // Progress and time-outs of the rest. The time-out counts frame time and wall time and
    // fires when both passed it: stepping faster than real time (tests) does not cut a request
    // short, and a stalled frame loop does not either.
    double dt = Time::UnscaledDeltaTime();
    auto now = std::chrono::steady_clock::now();
    std::vector<Transfer*> expired;
    for (auto& t : _transfers) {
        if (t->finished) continue;
        t->request->SetProgress(uint64_t(t->dlNow), uint64_t(t->dlTotal), uint64_t(t->ulNow), uint64_t(t->ulTotal));
        t->frameElapsed += dt;
        curl_off_t bytes = t->dlNow + t->ulNow;
        // Tests for a difference, not growth: a new hop counts from 0 again, and a lower sum is
        // movement too.
        if (bytes != t->lastBytes) {
            t->lastBytes = bytes;
            t->frameIdle = 0;
            t->lastByte = now;
        } else {
            t->frameIdle += dt;
        }
        float limit = t->request->EffectiveTimeoutSeconds();
        double wall = std::chrono::duration<double>(now - t->started).count();
        float idleLimit = t->request->EffectiveIdleTimeoutSeconds();
        double wallIdle = std::chrono::duration<double>(now - t->lastByte).count();
        // With a limit of 30, 40 s of frame time within 5 s of wall time does not expire the
        // request, nor does the reverse.
        if (limit > 0 && t->frameElapsed >= limit && wall >= limit) {
            expired.push_back(t.get());
        } else if (idleLimit > 0 && t->frameIdle >= idleLimit && wallIdle >= idleLimit) {
            // Adding a half rounds to the nearest second, so 2.5 is logged as 3.
            Log::Warning("WebRequest: no byte moved for " + std::to_string(int(idleLimit + 0.5f)) +
                         " s; the request timed out");
            expired.push_back(t.get());
        }
    }
    // Kept apart from the loop above because callbacks may add to the transfer list while it is
    // being walked. One of them may also abort a later entry, hence the check.
    for (auto* t : expired) {
        if (t->finished) continue;
        t->finished = true;
        Release(*t);
        auto request = t->request;
        request->Finish(WebRequestResult::ConnectionError, 0, "Request timeout", true);
    }
    Sweep();
}

} // namespace engine::detail
