#include "httx/Requests/Extensions/KernWebRequestExtensions.h"

#include "httx/Loggers/LogMasker.h"
#include "httx/Mappers/Utf8.h"
#include "httx/Requests/Extensions/HttpExceptionExtensions.h"
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Utils/ObjectText.h"

#include "engine/net/AssetBundle.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace Httx::Requests::Extensions {

namespace {

// The first `count` characters (code points) of UTF-8 text, and whether anything was left.
std::pair<std::string, bool> FirstCharacters(const std::string& text, int count)
{
    size_t i = 0;
    int seen = 0;
    while (i < text.size() && seen < count) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t width = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        i = std::min(text.size(), i + width);
        ++seen;
    }
    return {text.substr(0, i), i < text.size()};
}

std::string BufferText(const engine::DownloadHandler& handler) { return Mappers::DecodeUtf8(AsTextView(handler.Data())); }

nlohmann::ordered_json MaskedHeaders(const std::vector<std::pair<std::string, std::string>>& headers,
                                     const Loggers::LogMasker::Rules& rules)
{
    auto object = nlohmann::ordered_json::object();
    for (auto& [name, value] : headers) object[name] = Loggers::LogMasker::MaskHeader(name, value, rules);
    return object;
}

} // namespace

const KernWebRequestExtensions::WebRequestPtr& KernWebRequestExtensions::AppendHeaders(const WebRequestPtr& request,
                                                                                       const HeaderList* headers)
{
    if (!headers || !request) return request;
    for (auto& pair : *headers) {
        if (InternalHeaders::IsInternalHeader(pair)) continue;
        request->SetRequestHeader(pair.first, Utils::ObjectText(pair.second));
    }
    return request;
}

bool KernWebRequestExtensions::Success(const engine::WebRequest& request)
{
    long code = request.ResponseCode();
    return code >= 200 && code <= 299 && !request.IsHttpError() && !request.IsNetworkError() &&
           request.GetResult() != engine::WebRequestResult::DataProcessingError;
}

bool KernWebRequestExtensions::Redirect(const engine::WebRequest& request)
{
    long code = request.ResponseCode();
    return code >= 300 && code < 400;
}

bool KernWebRequestExtensions::NotModified(const engine::WebRequest& request) { return request.ResponseCode() == 304; }

bool KernWebRequestExtensions::LocalOrCached(const WebRequestPtr& request)
{
    return request && !request->Url().empty() && request->Url().starts_with("file://");
}

std::optional<Exceptions::HttpException> KernWebRequestExtensions::AsException(const WebRequestPtr& request)
{
    if (!request) return std::nullopt;
    // A handler that could not process the answer fails the request too.
    bool failed = request->IsHttpError() || request->IsNetworkError() ||
                  request->GetResult() == engine::WebRequestResult::DataProcessingError;
    if (!failed) return std::nullopt;
    std::string body = AsStringBody(request->GetDownloadHandler().get(), 256);
    return Exceptions::HttpException(request->Url(), request->ResponseCode(), request->Error(), request->ResponseHeaders(),
                                     ByteVector(body.begin(), body.end()));
}

std::string KernWebRequestExtensions::AsStringBody(const engine::DownloadHandler* handler, int bodySize)
{
    if (!handler) return {};
    if (auto* bundle = dynamic_cast<const engine::DownloadHandlerAssetBundle*>(handler)) {
        if (handler->IsDone() && bundle->GetAssetBundle()) return "AssetBundle(" + bundle->GetAssetBundle()->GetName() + ")";
        return {};
    }
    if (dynamic_cast<const engine::DownloadHandlerFile*>(handler)) return "File()";
    if (auto* texture = dynamic_cast<const engine::DownloadHandlerTexture*>(handler)) {
        if (handler->IsDone() && texture->Width() > 0)
            return "Texture(" + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + ")";
        return {};
    }
    if (dynamic_cast<const engine::DownloadHandlerBuffer*>(handler)) {
        if (!handler->IsDone()) return {};
        auto [start, more] = FirstCharacters(BufferText(*handler), bodySize);
        return more ? start + "..." : start;
    }
    return {};
}

std::string KernWebRequestExtensions::AsJson(const WebRequestPtr& request, int bodySize,
                                             const Loggers::LogMasker::Rules& rules)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (!request) return json.dump();
    if (request->ResponseCode() != 0) json["code"] = request->ResponseCode();
    if (!request->Url().empty()) json["url"] = Loggers::LogMasker::MaskUrl(request->Url(), rules);
    if (!request->Error().empty()) json["error"] = request->Error();
    if (!request->ResponseHeaders().empty()) json["headers"] = MaskedHeaders(request->ResponseHeaders(), rules);
    auto* handler = request->GetDownloadHandler().get();
    std::string body;
    // Text is masked whole, before it is cut.
    if (dynamic_cast<const engine::DownloadHandlerBuffer*>(handler) && handler->IsDone())
        body = Loggers::LogMasker::MaskBody(BufferText(*handler), bodySize, rules);
    else
        body = AsStringBody(handler, bodySize);
    if (!body.empty()) json["body"] = body;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HeaderMap KernWebRequestExtensions::ResponseHeaderMap(const engine::WebRequest& request)
{
    HeaderMap map;
    for (auto& [name, value] : request.ResponseHeaders()) map[name] = value;
    return map;
}

std::string HttpExceptionExtensions::AsJson(const Exceptions::HttpException& e, const Loggers::LogMasker::Rules& rules)
{
    nlohmann::ordered_json json;
    json["url"] = Loggers::LogMasker::MaskUrl(e.Url(), rules);
    json["code"] = e.Code();
    if (!std::string(e.what()).empty()) json["message"] = e.what();
    if (!e.Headers().empty()) json["headers"] = MaskedHeaders(e.Headers(), rules);
    // The body is an excerpt already: it is scanned, not parsed.
    if (!e.Body().empty()) json["body"] = Loggers::LogMasker::MaskFragment(Mappers::DecodeUtf8(AsTextView(e.Body())), rules);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Httx::Requests::Extensions
