#include "httx/Loggers/LogMasker.h"

#include "httx/Mappers/Utf8.h"

#include "engine/core/JsonDepth.h"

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

void MaskJson(nlohmann::ordered_json& value, const LogMasker::Rules& rules)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (LogMasker::IsSensitiveField(it.key(), rules) && !it.value().is_null()) it.value() = rules.mask;
            else MaskJson(it.value(), rules);
        }
    } else if (value.is_array()) {
        for (auto& item : value) MaskJson(item, rules);
    }
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

// Replaces the values of `"key": value` and `key=value` pairs whose key is sensitive; a value
// cut off by the end of the text is masked up to that end.
std::string ScanAndMask(std::string_view text, const LogMasker::Rules& rules)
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
            if (j < text.size() && text[j] == ':' && LogMasker::IsSensitiveField(key, rules)) {
                size_t k = j + 1;
                while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
                out.append(text.substr(end + 1, k - end - 1));
                if (k < text.size() && text[k] == '"') {
                    size_t close = k + 1;
                    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
                    out += "\"" + rules.mask + "\"";
                    i = std::min(close + 1, text.size());
                } else {
                    size_t stop = k;
                    while (stop < text.size() && text[stop] != ',' && text[stop] != '}' && text[stop] != ']' &&
                           !std::isspace(static_cast<unsigned char>(text[stop])))
                        ++stop;
                    out += rules.mask;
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
            if (k < text.size() && text[k] == '=' && LogMasker::IsSensitiveField(text.substr(i, k - i), rules)) {
                size_t stop = k + 1;
                while (stop < text.size() && text[stop] != '&' && text[stop] != ';' && text[stop] != '"' &&
                       !std::isspace(static_cast<unsigned char>(text[stop])))
                    ++stop;
                out.append(text.substr(i, k + 1 - i));
                out += rules.mask;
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

bool IsLocalChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-'; }
bool IsDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

} // namespace

const LogMasker::Rules& LogMasker::DefaultRules()
{
    static const Rules rules;
    return rules;
}

std::string LogMasker::MaskEmails(std::string_view text, const Rules& rules)
{
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The at sign, also as it stands in a URL ("%40").
        size_t at = 0;
        if (text[i] == '@') at = 1;
        else if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == '4' && text[i + 2] == '0') at = 3;
        if (!at) continue;
        size_t start = i;
        while (start > copied && IsLocalChar(text[start - 1])) --start;
        // "%40" is part of what the local part may hold: it must not start the address.
        if (at == 3 && start == i) continue;
        size_t end = i + at;
        while (end < text.size() && IsDomainChar(text[end])) ++end;
        std::string_view domain = text.substr(i + at, end - i - at);
        while (!domain.empty() && (domain.back() == '.' || domain.back() == '-')) domain.remove_suffix(1);
        // A host name, or a cut text that ends inside one.
        bool host = !domain.empty() && (domain.find('.') != std::string_view::npos || end == text.size());
        if (start == i || !host) continue;
        out.append(text.substr(copied, start - copied));
        out += rules.mask;
        out.append(text.substr(i, at));
        out.append(domain);
        copied = i + at + domain.size();
        i = copied - 1;
    }
    out.append(text.substr(copied));
    return out;
}

bool LogMasker::IsSensitiveHeader(std::string_view name)
{
    std::string n = Lower(name);
    return n == "authorization" || n == "proxy-authorization" || n == "cookie" || n == "set-cookie" ||
           Contains(n, "token") || Contains(n, "secret") || Contains(n, "api-key") || Contains(n, "apikey") ||
           Contains(n, "password");
}

bool LogMasker::IsSensitiveField(std::string_view name, const Rules& rules)
{
    std::string n = Lower(name);
    for (auto& extra : rules.fields)
        if (n == Lower(extra)) return true;
    static const char* exact[] = {"code", "pin", "otp", "pwd", "pass", "auth", "authorization", "cookie"};
    for (auto* e : exact)
        if (n == e) return true;
    static const char* parts[] = {"password", "passwd", "token", "secret", "credential", "confirmation", "verification",
                                  "apikey", "api_key", "api-key", "privatekey", "private_key", "sessionid", "session_id"};
    for (auto* p : parts)
        if (Contains(n, p)) return true;
    return false;
}

std::string LogMasker::MaskHeader(std::string_view name, std::string value, const Rules& rules)
{
    return IsSensitiveHeader(name) ? rules.mask : MaskEmails(value, rules);
}

std::string LogMasker::MaskUrl(const std::string& url, const Rules& rules)
{
    size_t query = url.find('?');
    if (query == std::string::npos) return MaskEmails(url, rules);
    return MaskEmails(url.substr(0, query) + ScanAndMask(std::string_view(url).substr(query), rules), rules);
}

std::string LogMasker::MaskBody(std::string_view text, int maxBytes, const Rules& rules)
{
    std::string masked;
    // Ordered, so the log shows the fields as they were sent.
    // Text nested too deep for the recursive walk and dump only gets the flat scan.
    auto json = engine::JsonDepthWithin(text) ? nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false)
                                              : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    if (!json.is_discarded() && (json.is_object() || json.is_array())) {
        MaskJson(json, rules);
        masked = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        masked = ScanAndMask(text, rules);
    }
    masked = MaskEmails(masked, rules);
    if (maxBytes >= 0 && masked.size() > size_t(maxBytes))
        return Mappers::DecodeUtf8(std::string_view(masked).substr(0, size_t(maxBytes))) + "...";
    return Mappers::DecodeUtf8(masked);
}

std::string LogMasker::MaskFragment(std::string_view text, const Rules& rules)
{
    return MaskEmails(ScanAndMask(text, rules), rules);
}

} // namespace Httx::Loggers
