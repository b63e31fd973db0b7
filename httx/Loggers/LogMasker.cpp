#include "httx/Loggers/LogMasker.h"

#include "httx/Loggers/ValueShapes.h"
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

// Names that hold a secret's name but are another word ("tokenizer", "tokenise": a text splitter).
bool LookAlike(const std::string& haystack, size_t at, std::string_view needle)
{
    if (needle != "token") return false;
    const size_t after = at + needle.size();
    return haystack.compare(after, 2, "iz") == 0 || haystack.compare(after, 2, "is") == 0;
}

bool Contains(const std::string& haystack, std::string_view needle)
{
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        if (!LookAlike(haystack, at, needle)) return true;
    return false;
}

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

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Where an opening bracket's value ends (after its matching close, quoted text skipped), or
// the end of a text cut inside it.
size_t BalancedEnd(std::string_view text, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// Where an unquoted value ends. After a quoted name (JSON-like text) at a comma, a closing
// bracket, a backslash or a space. Otherwise (forms, queries, free text) at a separator, the
// end of the line, or a space before the next `name=` or `name:`: a value in free text may
// hold spaces.
size_t UnquotedValueEnd(std::string_view text, size_t from, bool afterQuotedName)
{
    size_t stop = from;
    while (stop < text.size()) {
        char c = text[stop];
        if (afterQuotedName) {
            if (c == ',' || c == '}' || c == ']' || c == '\\' || std::isspace(static_cast<unsigned char>(c))) break;
            ++stop;
            continue;
        }
        if (c == '&' || c == ';' || c == '"' || c == '\'' || c == '#' || c == '\n' || c == '\r' || c == '<' || c == '\\' ||
            c == '}' || c == ']')
            break;
        if (c == ',' && stop + 1 < text.size() && IsSpace(text[stop + 1])) break;
        if (IsSpace(c)) {
            size_t word = stop;
            while (word < text.size() && IsSpace(text[word])) ++word;
            size_t wordEnd = word;
            while (wordEnd < text.size() && IsKeyChar(text[wordEnd])) ++wordEnd;
            bool nextPair = wordEnd > word && wordEnd < text.size() && (text[wordEnd] == '=' || text[wordEnd] == ':');
            if (word == text.size() || wordEnd == word || nextPair) break;
            stop = wordEnd;
            continue;
        }
        ++stop;
    }
    return stop;
}

// Appends the mask in place of the value that begins at `k` (quoted, escaped-quoted, a
// bracketed array or object, or bare) and returns where the scan goes on.
size_t MaskValueAt(std::string_view text, size_t k, std::string_view mask, bool afterQuotedName, std::string& out)
{
    if (k + 1 < text.size() && text[k] == '\\' && text[k + 1] == '"') {
        size_t close = text.find("\\\"", k + 2);
        out += "\\\"" + std::string(mask) + "\\\"";
        return close == std::string_view::npos ? text.size() : close + 2;
    }
    if (k < text.size() && (text[k] == '"' || text[k] == '\'')) {
        char q = text[k];
        size_t close = k + 1;
        while (close < text.size() && text[close] != q) close += text[close] == '\\' ? 2 : 1;
        out += q + std::string(mask) + q;
        return std::min(close + 1, text.size());
    }
    out += mask;
    if (k < text.size() && (text[k] == '[' || text[k] == '{')) return BalancedEnd(text, k);
    return UnquotedValueEnd(text, k, afterQuotedName);
}

// `<name ...>value</name>` with a secret name: the value goes. Returns where the scan goes
// on, or 0 when `i` starts no such element.
size_t MaskElementAt(std::string_view text, size_t i, std::string_view mask, const LogMasker::Names& extra, std::string& out)
{
    size_t nameEnd = i + 1;
    while (nameEnd < text.size() && (IsKeyChar(text[nameEnd]) || text[nameEnd] == ':')) ++nameEnd;
    if (nameEnd == i + 1) return 0;
    std::string_view name = text.substr(i + 1, nameEnd - i - 1);
    if (auto colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1); // a namespace prefix
    if (name.empty() || !LogMaskerFieldIs(name, extra)) return 0;
    size_t close = text.find('>', nameEnd);
    if (close == std::string_view::npos || text[close - 1] == '/') return 0;
    size_t valueEnd = text.find('<', close + 1);
    if (valueEnd == std::string_view::npos) valueEnd = text.size();
    out.append(text.substr(i, close + 1 - i));
    if (valueEnd > close + 1) out += mask;
    return valueEnd;
}

// Replaces the values of `"key": value`, `'key': value`, `key=value`, `key: value` and
// `<key>value</key>` whose key is secret; a value cut off by the end of the text is masked up
// to that end.
std::string ScanAndMask(std::string_view text, std::string_view mask, const LogMasker::Names& extra)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // "key" : value, also with its quotes escaped (JSON inside a JSON string) or single.
        size_t quote = (c == '"' || c == '\'') ? 1 : (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') ? 2 : 0;
        if (quote) {
            char q = quote == 2 ? '"' : c;
            size_t end = quote == 1 ? text.find(q, i + 1) : text.find("\\\"", i + 2);
            if (end != std::string_view::npos && !(quote == 1 && text[end - 1] == '\\')) {
                std::string_view key = text.substr(i + quote, end - i - quote);
                size_t j = end + quote;
                while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
                if (j < text.size() && text[j] == ':') {
                    if (LogMaskerFieldIs(key, extra)) {
                        size_t k = j + 1;
                        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
                        out.append(text.substr(i, k - i));
                        i = MaskValueAt(text, k, mask, true, out);
                    } else {
                        out.append(text.substr(i, end + quote - i));
                        i = end + quote;
                    }
                    continue;
                }
            }
            // Not a name: the text inside the quotes is scanned like any other (it may be
            // free text holding pairs, or an apostrophe).
            out.append(text.substr(i, quote));
            i += quote;
            continue;
        }
        if (c == '<') {
            if (size_t next = MaskElementAt(text, i, mask, extra, out)) {
                i = next;
                continue;
            }
            out.push_back(c);
            ++i;
            continue;
        }
        // key=value, key: value
        if (IsKeyChar(c) && (i == 0 || !IsKeyChar(text[i - 1]))) {
            size_t k = i;
            while (k < text.size() && IsKeyChar(text[k])) ++k;
            size_t sep = k;
            if (sep < text.size() && text[sep] != '=')
                while (sep < text.size() && IsSpace(text[sep])) ++sep;
            bool pair = sep < text.size() && (text[sep] == '=' || (text[sep] == ':' && text.substr(sep, 3) != "://"));
            if (pair && LogMaskerFieldIs(text.substr(i, k - i), extra)) {
                size_t v = sep + 1;
                if (text[sep] == ':')
                    while (v < text.size() && IsSpace(text[v])) ++v;
                out.append(text.substr(i, v - i));
                i = MaskValueAt(text, v, mask, false, out);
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

// Parts of a multipart form ("Content-Disposition: form-data; name=\"password\"", a blank
// line, the value up to the next boundary line): a part whose name is secret loses its value.
// The part headers are left to the scan that follows.
std::string MaskMultipart(std::string_view text, std::string_view mask, const LogMasker::Names& extra)
{
    static constexpr std::string_view header = "content-disposition:";
    const std::string lowered = Lower(text);
    if (lowered.find(header) == std::string::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t at = lowered.find(header); at != std::string::npos; at = lowered.find(header, at + 1)) {
        if (at < copied) continue;
        size_t lineEnd = lowered.find('\n', at);
        if (lineEnd == std::string::npos) break;
        // The part's name, quoted or bare, from its disposition line.
        std::string_view line = std::string_view(lowered).substr(at, lineEnd - at);
        size_t nameAt = line.find("name=");
        while (nameAt != std::string_view::npos && nameAt > 0 && IsKeyChar(line[nameAt - 1]))
            nameAt = line.find("name=", nameAt + 1); // not "filename="
        if (nameAt == std::string_view::npos) continue;
        size_t from = at + nameAt + 5, to = from;
        if (to < text.size() && text[to] == '"') {
            to = text.find('"', ++from);
            if (to == std::string_view::npos || to > lineEnd) continue;
        } else {
            while (to < lineEnd && text[to] != ';' && text[to] != '\r' && !IsSpace(text[to])) ++to;
        }
        if (!LogMaskerFieldIs(text.substr(from, to - from), extra)) continue;
        // The value starts after the blank line that ends the part's headers.
        size_t blank = lowered.find("\n\r\n", lineEnd - 1), bare = lowered.find("\n\n", lineEnd - 1);
        size_t valueAt = std::string::npos;
        if (blank != std::string::npos && (bare == std::string::npos || blank < bare)) valueAt = blank + 3;
        else if (bare != std::string::npos) valueAt = bare + 2;
        if (valueAt == std::string::npos) {
            // Cut before the value: nothing of it to show.
            out.append(text.substr(copied));
            return out;
        }
        size_t valueEnd = lowered.find("\n--", valueAt);
        if (valueEnd == std::string::npos) valueEnd = text.size();
        else if (valueEnd > valueAt && text[valueEnd - 1] == '\r') --valueEnd;
        out.append(text.substr(copied, valueAt - copied));
        out += mask;
        copied = valueEnd;
    }
    out.append(text.substr(copied));
    return out;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A name as it reads once decoded: "%70assword" (also encoded twice), "pass\u0077ord" and
// "user%5Bpassword%5D" are "password" and "user[password]".
std::string DecodeName(std::string_view name)
{
    std::string text(name);
    for (int round = 0; round < 2; ++round) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
                out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
                i += 2;
                continue;
            }
            if (text[i] == '\\') {
                size_t j = i;
                while (j < text.size() && text[j] == '\\') ++j;
                if (j + 4 < text.size() && text[j] == 'u') {
                    int value = 0;
                    bool hex = true;
                    for (size_t h = j + 1; h <= j + 4; ++h) {
                        int d = HexValue(text[h]);
                        hex = hex && d >= 0;
                        value = value * 16 + std::max(d, 0);
                    }
                    if (hex && value > 0 && value < 0x80) {
                        out += char(value);
                        i = j + 4;
                        continue;
                    }
                }
                if (j < text.size() && text[j] == '/') {
                    out += '/';
                    i = j;
                    continue;
                }
            }
            out += text[i];
        }
        if (out == text) break;
        text = std::move(out);
    }
    return text;
}

// Words that make a name secret ("parentalPin", "X-Session", "parentalCode"). Those that
// also name counts and settings ("sessionCount", "pinLength") only at the end of the name or
// before "id", "code", "key", "token" or "cookie".
bool WordsAreSecret(const std::vector<std::string>& words)
{
    static const char* anywhere[] = {"otp", "jwt", "bearer", "passcode", "pincode", "passphrase"};
    static const char* atTheEnd[] = {"pin", "session", "sid"};
    static const char* before[] = {"id", "code", "key", "token", "cookie"};
    static const char* codeOf[] = {"parental", "parent", "pin", "pass", "auth", "access", "confirmation", "confirm",
                                   "verification", "verify", "reset", "security", "sms", "login", "gate", "secret"};
    auto in = [](const std::string& word, const auto& list) {
        for (const char* item : list)
            if (word == item) return true;
        return false;
    };
    for (size_t w = 0; w < words.size(); ++w) {
        if (in(words[w], anywhere)) return true;
        if (in(words[w], atTheEnd) && (w + 1 == words.size() || in(words[w + 1], before))) return true;
        if (w > 0 && words[w] == "code" && in(words[w - 1], codeOf)) return true;
    }
    return false;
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

// "2x.png", "1.5x.jpg": the scale suffix of a picture's file name ("star@2x.png"), not a host.
bool IsScaleSuffix(std::string_view domain)
{
    size_t i = 0;
    while (i < domain.size() && (std::isdigit(static_cast<unsigned char>(domain[i])) || (i > 0 && domain[i] == '.'))) ++i;
    return i > 0 && i + 1 < domain.size() && domain[i] == 'x' && domain[i + 1] == '.';
}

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
        bool host = !domain.empty() && (domain.find('.') != std::string_view::npos || end == text.size()) &&
                    !IsScaleSuffix(domain);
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
    const std::string decoded = DecodeName(name);
    std::string n = Lower(decoded);
    if (IsSensitiveFieldPart(n, extra)) return true;
    if (WordsAreSecret(ValueShapes::Words(decoded))) return true;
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

// A path segment after which the next one is a secret ("/password-reset/<token>",
// "/v1/token/<token>").
bool SegmentNamesSecret(std::string_view segment)
{
    static const char* names[] = {"password", "passwd", "pwd", "passcode", "token", "tokens", "secret", "secrets",
                                  "pin", "otp", "code", "codes", "session", "sessions", "sessionid", "apikey",
                                  "credential", "credentials", "confirm", "confirmation", "verify", "verification",
                                  "reset", "jwt"};
    for (const auto& word : ValueShapes::Words(DecodeName(segment)))
        for (auto* n : names)
            if (word == n) return true;
    return false;
}

// Everything before the query: the segment after one that names a secret goes, and
// `;name=value` parameters of segments are masked by name.
std::string MaskPath(const std::string& address, std::string_view mask)
{
    size_t scheme = address.find("://");
    size_t pathStart = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (pathStart == std::string::npos) return address;
    std::string out = address.substr(0, pathStart);
    bool secretNext = false;
    size_t i = pathStart;
    while (i < address.size()) {
        size_t slash = address.find('/', i + 1);
        if (slash == std::string::npos) slash = address.size();
        std::string_view segment = std::string_view(address).substr(i + 1, slash - i - 1);
        out += '/';
        if (secretNext && !segment.empty()) out += mask;
        else out += ScanAndMask(segment, mask, {});
        if (!segment.empty()) secretNext = SegmentNamesSecret(segment.substr(0, segment.find(';')));
        i = slash;
    }
    return out;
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
    if (WordsAreSecret(ValueShapes::Words(name))) return true;
    for (const auto& e : rules.fields)
        if (n == Lower(e)) return true;
    return false;
}

bool LogMasker::IsSensitiveField(std::string_view name, const Rules& rules) { return LogMaskerFieldIs(name, rules.fields); }

std::string LogMasker::MaskHeader(std::string_view name, std::string value, const Rules& rules)
{
    return IsSensitiveHeader(name, rules) ? rules.mask : MaskEmails(ValueShapes::Mask(value, rules.mask), rules);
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
    std::string address = MaskPath(masked.substr(0, params), mask);
    if (params != std::string::npos) address += ScanAndMask(std::string_view(masked).substr(params), mask, rules.fields);
    return MaskEmails(ValueShapes::Mask(address, mask), rules);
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
        // A credential the scan would leave behind a masked scheme word ("Authorization: Bearer
        // \"...\"": the word is the header's value) goes first.
        masked = ScanAndMask(ValueShapes::Mask(MaskMultipart(text, mask, rules.fields), mask), mask, rules.fields);
    }
    masked = MaskEmails(ValueShapes::Mask(masked, mask), rules);
    if (maxBytes >= 0 && masked.size() > size_t(maxBytes))
        return Mappers::DecodeUtf8(std::string_view(masked).substr(0, size_t(maxBytes))) + "...";
    return Mappers::DecodeUtf8(masked);
}

std::string LogMasker::MaskFragment(std::string_view text, const Rules& rules)
{
    const std::string parts = MaskMultipart(text, rules.mask, rules.fields);
    const std::string shaped = ValueShapes::Mask(parts, rules.mask); // as in MaskBody
    return MaskEmails(ValueShapes::Mask(ScanAndMask(shaped, rules.mask, rules.fields), rules.mask), rules);
}

} // namespace Httx::Loggers
