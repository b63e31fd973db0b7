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

bool ContainsAny(const std::string& lowered, const LogMasker::Names& names)
{
    for (const auto& n : names)
        if (!n.empty() && Contains(lowered, Lower(n))) return true;
    return false;
}

bool LogMaskerFieldIs(std::string_view name, const LogMasker::Names& extra);

// How deep string values that hold JSON are opened in turn.
constexpr int kMaxEmbeddedJson = 8;

std::string ScanAndMask(std::string_view text, std::string_view mask, const LogMasker::Names& extra);

// A string value that is itself JSON (or a form) gets masked inside; others stay.
bool MaskEmbedded(std::string& value, std::string_view mask, const LogMasker::Names& extra, int embedded);

// Walks the parsed value without recursion (its depth is bounded before parsing anyway).
void MaskJson(nlohmann::ordered_json& root, std::string_view mask, const LogMasker::Names& extra, int embedded)
{
    std::vector<nlohmann::ordered_json*> pending{&root};
    while (!pending.empty()) {
        auto* value = pending.back();
        pending.pop_back();
        if (value->is_object()) {
            for (auto it = value->begin(); it != value->end(); ++it) {
                if (LogMaskerFieldIs(it.key(), extra) && !it.value().is_null()) it.value() = std::string(mask);
                else pending.push_back(&it.value());
            }
        } else if (value->is_array()) {
            for (auto& item : *value) pending.push_back(&item);
        } else if (value->is_string()) {
            auto& text = value->get_ref<std::string&>();
            MaskEmbedded(text, mask, extra, embedded);
        }
    }
}

bool MaskEmbedded(std::string& value, std::string_view mask, const LogMasker::Names& extra, int embedded)
{
    if (embedded >= kMaxEmbeddedJson) {
        value = ScanAndMask(value, mask, extra);
        return true;
    }
    auto first = value.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (value[first] == '{' || value[first] == '[') && engine::JsonDepthWithin(value)) {
        auto inner = nlohmann::ordered_json::parse(value.begin(), value.end(), nullptr, false);
        if (!inner.is_discarded()) {
            MaskJson(inner, mask, extra, embedded + 1);
            value = inner.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return true;
        }
    }
    // Form-like or partial text: pairs with secret names lose their values.
    if (value.find('=') != std::string::npos || value.find(':') != std::string::npos)
        value = ScanAndMask(value, mask, extra);
    return true;
}

bool IsKeyChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '[' || c == ']' ||
           c == '%';
}

// Replaces the values of `"key": value` and `key=value` pairs whose key is sensitive; a value
// cut off by the end of the text is masked up to that end.
std::string ScanAndMask(std::string_view text, std::string_view mask, const LogMasker::Names& extra)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // "key" : value, also with its quotes escaped (JSON inside a JSON string)
        size_t quote = c == '"' ? 1 : (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') ? 2 : 0;
        if (quote) {
            size_t end = quote == 1 ? text.find('"', i + 1) : text.find("\\\"", i + 2);
            if (end == std::string_view::npos) {
                out.append(text.substr(i));
                break;
            }
            if (quote == 1 && text[end - 1] == '\\') {
                // The opening quote of a string that holds escaped quotes: look inside it.
                out.push_back(c);
                ++i;
                continue;
            }
            std::string_view key = text.substr(i + quote, end - i - quote);
            size_t j = end + quote;
            while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
            out.append(text.substr(i, end + quote - i));
            if (j < text.size() && text[j] == ':' && LogMaskerFieldIs(key, extra)) {
                size_t k = j + 1;
                while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
                out.append(text.substr(end + quote, k - end - quote));
                if (k + 1 < text.size() && text[k] == '\\' && text[k + 1] == '"') {
                    size_t close = text.find("\\\"", k + 2);
                    out += "\\\"" + std::string(mask) + "\\\"";
                    i = close == std::string_view::npos ? text.size() : close + 2;
                } else if (k < text.size() && text[k] == '"') {
                    size_t close = k + 1;
                    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
                    out += "\"" + std::string(mask) + "\"";
                    i = std::min(close + 1, text.size());
                } else {
                    size_t stop = k;
                    while (stop < text.size() && text[stop] != ',' && text[stop] != '}' && text[stop] != ']' &&
                           text[stop] != '\\' && !std::isspace(static_cast<unsigned char>(text[stop])))
                        ++stop;
                    out += mask;
                    i = stop;
                }
                continue;
            }
            i = end + quote;
            continue;
        }
        // key=value
        if (IsKeyChar(c) && (i == 0 || !IsKeyChar(text[i - 1]))) {
            size_t k = i;
            while (k < text.size() && IsKeyChar(text[k])) ++k;
            if (k < text.size() && text[k] == '=' && LogMaskerFieldIs(text.substr(i, k - i), extra)) {
                size_t stop = k + 1;
                while (stop < text.size() && text[stop] != '&' && text[stop] != ';' && text[stop] != '"' &&
                       text[stop] != '#' && !std::isspace(static_cast<unsigned char>(text[stop])))
                    ++stop;
                out.append(text.substr(i, k + 1 - i));
                out += mask;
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

// "user%5Bpassword%5D" reads as "user[password]".
std::string DecodeBrackets(std::string_view name)
{
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size()) {
            std::string hex = Lower(name.substr(i + 1, 2));
            if (hex == "5b") { out += '['; i += 2; continue; }
            if (hex == "5d") { out += ']'; i += 2; continue; }
            if (hex == "2e") { out += '.'; i += 2; continue; }
        }
        out += name[i];
    }
    return out;
}

bool IsSensitiveFieldPart(const std::string& n, const LogMasker::Names& extra)
{
    static const char* exact[] = {"code", "pin", "otp", "pwd", "pass", "auth", "authorization", "cookie"};
    for (auto* e : exact)
        if (n == e) return true;
    static const char* parts[] = {"password", "passwd", "token", "secret", "credential", "confirmation", "verification",
                                  "apikey", "api_key", "api-key", "privatekey", "private_key", "sessionid", "session_id",
                                  "access_key", "accesskey", "secret_key", "auth_code", "authcode"};
    for (auto* p : parts)
        if (Contains(n, p)) return true;
    for (const auto& e : extra)
        if (n == Lower(e)) return true;
    return false;
}

bool IsLocalChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-'; }
bool IsDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

} // namespace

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

namespace {

bool LogMaskerFieldIs(std::string_view name, const LogMasker::Names& extra)
{
    std::string n = Lower(DecodeBrackets(name));
    if (IsSensitiveFieldPart(n, extra)) return true;
    // Each part of "user[password]", "auth.token", "a[b][c]".
    size_t i = 0;
    while (i < n.size()) {
        size_t stop = n.find_first_of("[].", i);
        if (stop == std::string::npos) stop = n.size();
        if (stop > i && (i > 0 || stop < n.size()) && IsSensitiveFieldPart(n.substr(i, stop - i), extra)) return true;
        i = stop + 1;
    }
    return false;
}

} // namespace

const LogMasker::Rules& LogMasker::DefaultRules()
{
    static const Rules rules;
    return rules;
}

const LogMasker::Names& LogMasker::SensitiveHeaderParts()
{
    static const Names parts = {"password", "token", "secret", "key", "auth", "cookie", "code", "email", "e-mail"};
    return parts;
}

bool LogMasker::IsSensitiveHeader(std::string_view name, const Rules& rules)
{
    std::string n = Lower(name);
    if (ContainsAny(n, SensitiveHeaderParts())) return true;
    for (const auto& e : rules.fields)
        if (n == Lower(e)) return true;
    return false;
}

bool LogMasker::IsSensitiveField(std::string_view name, const Rules& rules) { return LogMaskerFieldIs(name, rules.fields); }

std::string LogMasker::MaskHeader(std::string_view name, std::string value, const Rules& rules)
{
    return IsSensitiveHeader(name, rules) ? rules.mask : MaskEmails(value, rules);
}

std::string LogMasker::MaskUrl(const std::string& url, const Rules& rules)
{
    const std::string_view mask = rules.mask;
    std::string masked = url;
    // "scheme://user:password@host": the password goes.
    if (auto scheme = masked.find("://"); scheme != std::string::npos) {
        size_t authorityEnd = masked.find_first_of("/?#", scheme + 3);
        size_t at = masked.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd);
        if (at != std::string::npos && at > scheme + 3) {
            size_t colon = masked.find(':', scheme + 3);
            if (colon != std::string::npos && colon < at) masked.replace(colon + 1, at - colon - 1, mask);
        }
    }
    size_t params = masked.find_first_of("?#");
    if (params == std::string::npos) return MaskEmails(masked, rules);
    return MaskEmails(masked.substr(0, params) + ScanAndMask(std::string_view(masked).substr(params), mask, rules.fields),
                      rules);
}

std::string LogMasker::MaskBody(std::string_view text, int maxBytes, const Rules& rules)
{
    const std::string_view mask = rules.mask;
    std::string masked;
    // Ordered, so the log shows the fields as they were sent.
    // Text nested too deep for the walk and dump only gets the flat scan.
    auto json = engine::JsonDepthWithin(text) ? nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false)
                                              : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    if (!json.is_discarded() && (json.is_object() || json.is_array() || json.is_string())) {
        MaskJson(json, mask, rules.fields, 0);
        masked = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        masked = ScanAndMask(text, mask, rules.fields);
    }
    masked = MaskEmails(masked, rules);
    if (maxBytes >= 0 && masked.size() > size_t(maxBytes))
        return Mappers::DecodeUtf8(std::string_view(masked).substr(0, size_t(maxBytes))) + "...";
    return Mappers::DecodeUtf8(masked);
}

std::string LogMasker::MaskFragment(std::string_view text, const Rules& rules)
{
    return MaskEmails(ScanAndMask(text, rules.mask, rules.fields), rules);
}

} // namespace Httx::Loggers
