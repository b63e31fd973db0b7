#pragma once
#include "httx/Loggers/LogMasker.h"
#include "httx/Requests/Exceptions/HttpException.h"
#include "httx/Utils/Bytes.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class WebRequest;
class DownloadHandler;
} // namespace engine

namespace Httx::Requests::Extensions {

// The pieces between a resolved chain and the engine's web request.
struct KernWebRequestExtensions {
    using WebRequestPtr = std::shared_ptr<engine::WebRequest>;

    // Sets every real header (options skipped) as a request header, value in text form; for a
    // name given several times the last one is sent.
    static const WebRequestPtr& AppendHeaders(const WebRequestPtr& request, const HeaderList* headers);
    // 200-299 without an HTTP or a network error.
    static bool Success(const engine::WebRequest& request);
    static bool Redirect(const engine::WebRequest& request);
    static bool NotModified(const engine::WebRequest& request);
    // The request reads a local file ("file://").
    static bool LocalOrCached(const WebRequestPtr& request);
    // The request's failure as an HttpException, or none when it did not fail.
    static std::optional<Exceptions::HttpException> AsException(const WebRequestPtr& request);
    // The body in text form by the kind of download handler: text cut after `bodySize`
    // characters (with "..."), "AssetBundle(name)", "File()", "Texture(WxH)", or empty.
    static std::string AsStringBody(const engine::DownloadHandler* handler, int bodySize = 256);
    // The response as a JSON object for the log (code, url, error, headers, body), with
    // credentials and secrets masked.
    static std::string AsJson(const WebRequestPtr& request, int bodySize = 256,
                              const Loggers::LogMasker::Rules& rules = Loggers::LogMasker::DefaultRules());
    // The response headers as a name -> value table (a name given twice keeps its last value).
    static HeaderMap ResponseHeaderMap(const engine::WebRequest& request);
};

} // namespace Httx::Requests::Extensions
