#include "httx/Loggers/LogMasker.h"

#include "httx/Mappers/Utf8.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Httx::Loggers {

namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool Contains(const std::string& haystack, std::string_view needle) { return haystack.find(needle) != std::string::npos; }

void MaskJson(nlohmann::ordered_json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (LogMasker::IsSensitiveField(it.key()) && !it.value().is_null()) it.value() = LogMasker::Mask;
            else MaskJson(it.value());
        }
    } else if (value.is_array()) {
        for (auto& item : value) MaskJson(item);
    }
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

// Replaces the values of `"key": value` and `key=value` pairs whose key is sensitive; a value
// cut off by the end of the text is masked up to that end.
std::string ScanAndMask(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // "key" : value
        if (c == '"') {
            size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) {
                out.append(text.substr(i));
                break;
            }
            std::string_view key = text.substr(i + 1, end - i - 1);
            size_t j = end + 1;
            while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
            out.append(text.substr(i, end + 1 - i));
            if (j < text.size() && text[j] == ':' && LogMasker::IsSensitiveField(key)) {
                size_t k = j + 1;
                while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
                out.append(text.substr(end + 1, k - end - 1));
                if (k < text.size() && text[k] == '"') {
                    size_t close = k + 1;
                    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
                    out += std::string("\"") + LogMasker::Mask + "\"";
                    i = std::min(close + 1, text.size());
                } else {
                    size_t stop = k;
                    while (stop < text.size() && text[stop] != ',' && text[stop] != '}' && text[stop] != ']' &&
                           !std::isspace(static_cast<unsigned char>(text[stop])))
                        ++stop;
                    out += LogMasker::Mask;
                    i = stop;
                }
                continue;
            }
            i = end + 1;
            continue;
        }
        // key=value
        if (IsKeyChar(c) && (i == 0 || !IsKeyChar(text[i - 1]))) {
            size_t k = i;
            while (k < text.size() && IsKeyChar(text[k])) ++k;
            if (k < text.size() && text[k] == '=' && LogMasker::IsSensitiveField(text.substr(i, k - i))) {
                size_t stop = k + 1;
                while (stop < text.size() && text[stop] != '&' && text[stop] != ';' && text[stop] != '"' &&
                       !std::isspace(static_cast<unsigned char>(text[stop])))
                    ++stop;
                out.append(text.substr(i, k + 1 - i));
                out += LogMasker::Mask;
                i = stop;
                continue;
            }
            out.append(text.substr(i, k - i));
            i = k;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

} // namespace

bool LogMasker::IsSensitiveHeader(std::string_view name)
{
    std::string n = Lower(name);
    return n == "authorization" || n == "proxy-authorization" || n == "cookie" || n == "set-cookie" ||
           Contains(n, "token") || Contains(n, "secret") || Contains(n, "api-key") || Contains(n, "apikey") ||
           Contains(n, "password");
}

bool LogMasker::IsSensitiveField(std::string_view name)
{
    std::string n = Lower(name);
    static const char* exact[] = {"code", "pin", "otp", "pwd", "pass", "auth", "authorization", "cookie"};
    for (auto* e : exact)
        if (n == e) return true;
    static const char* parts[] = {"password", "passwd", "token", "secret", "credential", "confirmation", "verification",
                                  "apikey", "api_key", "api-key", "privatekey", "private_key", "sessionid", "session_id"};
    for (auto* p : parts)
        if (Contains(n, p)) return true;
    return false;
}

std::string LogMasker::MaskHeader(std::string_view name, std::string value)
{
    return IsSensitiveHeader(name) ? std::string(Mask) : std::move(value);
}

std::string LogMasker::MaskUrl(const std::string& url)
{
    size_t query = url.find('?');
    if (query == std::string::npos) return url;
    return url.substr(0, query) + ScanAndMask(std::string_view(url).substr(query));
}

std::string LogMasker::MaskBody(std::string_view text, int maxBytes)
{
    std::string masked;
    // Ordered, so the log shows the fields as they were sent.
    auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (!json.is_discarded() && (json.is_object() || json.is_array())) {
        MaskJson(json);
        masked = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        masked = ScanAndMask(text);
    }
    if (maxBytes >= 0 && masked.size() > size_t(maxBytes))
        return Mappers::DecodeUtf8(std::string_view(masked).substr(0, size_t(maxBytes))) + "...";
    return Mappers::DecodeUtf8(masked);
}

std::string LogMasker::MaskFragment(std::string_view text) { return ScanAndMask(text); }

} // namespace Httx::Loggers
