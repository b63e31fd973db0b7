/*
 * Turns English language names into language tags and picks the language and region subtags out of
 * a tag. A name is reduced to lower-case letters and digits and looked up in a constant table,
 * built on the first call. The tag functions split the text at its separators and judge each part
 * by its shape alone, so a well-formed but unassigned region is still returned.
 */
#include "engine/platform/LanguageTags.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace engine::LanguageTags {
namespace {

std::string Simplified(const std::string& name)
{
    std::string out;
    // The unsigned type matters: std::isalnum and std::tolower are undefined for negative values
    // other than EOF.
    for (unsigned char c : name)
        if (std::isalnum(c)) out += char(std::tolower(c));
    return out;
}

// Gives at least one part even for an empty tag, which LanguageOf relies on when it takes front().
// Neighbouring separators give an empty part between them.
std::vector<std::string> Split(const std::string& tag)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

} // namespace

std::string ForSystemLanguage(const std::string& languageName)
{
    // Keys are the names with letters and digits only, lower case, so "Chinese (Simplified)"
    // and "ChineseSimplified" meet.
    static const std::map<std::string, std::string> tags = {
        {"afrikaans", "af-ZA"},  {"arabic", "ar-SA"},     {"basque", "eu-ES"},
        {"belarusian", "be-BY"}, {"bulgarian", "bg-BG"},  {"catalan", "ca-ES"},
        {"chinese", "zh-Hans-CN"}, {"chinesesimplified", "zh-Hans-CN"}, {"chinesetraditional", "zh-Hant-TW"},
        {"croatian", "hr-HR"},   {"czech", "cs-CZ"},      {"danish", "da-DK"},
        {"dutch", "nl-NL"},      {"english", "en-US"},    {"estonian", "et-EE"},
        {"faroese", "fo-FO"},    {"filipino", "fil-PH"},  {"finnish", "fi-FI"},
        {"french", "fr-FR"},     {"german", "de-DE"},     {"greek", "el-GR"},
        {"hebrew", "he-IL"},     {"hindi", "hi-IN"},      {"hungarian", "hu-HU"},
        {"icelandic", "is-IS"},  {"indonesian", "id-ID"}, {"italian", "it-IT"},
        {"japanese", "ja-JP"},   {"korean", "ko-KR"},     {"latvian", "lv-LV"},
        {"lithuanian", "lt-LT"}, {"malay", "ms-MY"},      {"norwegian", "nb-NO"},
        {"polish", "pl-PL"},     {"portuguese", "pt-PT"}, {"portuguesebrazil", "pt-BR"},
        {"romanian", "ro-RO"},   {"russian", "ru-RU"},    {"serbocroatian", "sr-RS"},
        {"serbian", "sr-RS"},    {"slovak", "sk-SK"},     {"slovenian", "sl-SI"},
        {"spanish", "es-ES"},    {"swedish", "sv-SE"},    {"thai", "th-TH"},
        {"turkish", "tr-TR"},    {"ukrainian", "uk-UA"},  {"vietnamese", "vi-VN"},
    };
    // "Portuguese (Brazil)" becomes "portuguesebrazil" and finds "pt-BR".
    auto it = tags.find(Simplified(languageName));
    return it != tags.end() ? it->second : "en-US";
}

std::string LanguageOf(const std::string& tag)
{
    std::string language = Split(tag).front();
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return language;
}

// Takes the first part after the language that looks like a region: two letters or three digits.
// In "zh-Hant-TW" the four-letter "Hant" is passed over and "TW" is returned; "es-419" gives
// "419".
std::string RegionOf(const std::string& tag)
{
    auto parts = Split(tag);
    // Starts at 1 because a two-letter language such as "zh" would itself pass the region test.
    for (size_t i = 1; i < parts.size(); ++i) {
        const auto& p = parts[i];
        bool alpha2 = p.size() == 2 && std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isalpha(c); });
        bool digits3 = p.size() == 3 && std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isdigit(c); });
        if (alpha2 || digits3) {
            std::string region = p;
            std::transform(region.begin(), region.end(), region.begin(), [](unsigned char c) { return char(std::toupper(c)); });
            return region;
        }
    }
    return {};
}

} // namespace engine::LanguageTags
