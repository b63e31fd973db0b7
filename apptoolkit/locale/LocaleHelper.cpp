/*
 * Finds the supported language that fits the device's preferred tag and makes it the
 * localization's current language. Start drives the whole path: the tag is read and logged,
 * matched against the code list, turned into a member, and the member's table row gives the name
 * handed to the localization. Two tables carry this: one goes from code to member and is searched
 * in order, the other goes from member to names and is indexed by the enum's value. A tag that
 * matches nothing still yields a language, EnglishUS, so there is no failure result to handle.
 */
#include "apptoolkit/locale/LocaleHelper.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"

#include <algorithm>
#include <cctype>

namespace PelloMi {
namespace {
using L = SupportedLanguage;

// One row of names for a language: memberName is the enum spelling used in logs, languageName the
// one the localization is given.
struct LanguageInfo {
    SupportedLanguage member;
    const char* memberName;
    // Passed on as the current language, so changing this text changes what is selected there, not
    // just a label.
    const char* languageName;
};

// The position of a row is its lookup key: row i must hold the member whose value is i, from
// EnglishUS at 0 to Undefined at 42. Arabic has the value 2 and so sits in the third row.
// Inserting or moving a row without changing the enum would shift the names of the languages after
// it.
constexpr LanguageInfo kLanguages[] = {
    {L::EnglishUS, "EnglishUS", "English (United States)"},
    {L::Russian, "Russian", "Russian"},
    {L::Arabic, "Arabic", "Arabic"},
    {L::Bulgarian, "Bulgarian", "Bulgarian"},
    {L::Catalan, "Catalan", "Catalan"},
    {L::ChineseSimplified, "ChineseSimplified", "Chinese (Simplified)"},
    {L::ChineseTraditional, "ChineseTraditional", "Chinese (Traditional)"},
    {L::Croatian, "Croatian", "Croatian"},
    {L::Czech, "Czech", "Czech"},
    {L::Danish, "Danish", "Danish"},
    {L::Dutch, "Dutch", "Dutch"},
    {L::EnglishUK, "EnglishUK", "English (United Kingdom)"},
    {L::Estonian, "Estonian", "Estonian"},
    {L::Filipino, "Filipino", "Filipino"},
    {L::Finnish, "Finnish", "Finnish"},
    {L::French, "French", "French"},
    {L::German, "German", "German"},
    {L::Greek, "Greek", "Greek"},
    {L::Hebrew, "Hebrew", "Hebrew"},
    {L::Hindi, "Hindi", "Hindi"},
    {L::Hungarian, "Hungarian", "Hungarian"},
    {L::Indonesian, "Indonesian", "Indonesian"},
    {L::Italian, "Italian", "Italian"},
    {L::Japanese, "Japanese", "Japanese"},
    {L::Korean, "Korean", "Korean"},
    {L::Latvian, "Latvian", "Latvian"},
    {L::Lithuanian, "Lithuanian", "Lithuanian"},
    {L::Malay, "Malay", "Malay"},
    {L::Norwegian, "Norwegian", "Norwegian"},
    {L::Polish, "Polish", "Polish"},
    {L::PortuguesePT, "PortuguesePT", "Portuguese (Portugal)"},
    {L::PortugueseBR, "PortugueseBR", "Portuguese (Brazil)"},
    {L::Romanian, "Romanian", "Romanian"},
    {L::Serbian, "Serbian", "Serbian"},
    {L::Slovak, "Slovak", "Slovak"},
    {L::Slovenian, "Slovenian", "Slovenian"},
    {L::Spanish, "Spanish", "Spanish"},
    {L::Swedish, "Swedish", "Swedish"},
    {L::Thai, "Thai", "Thai"},
    {L::Turkish, "Turkish", "Turkish"},
    {L::Ukrainian, "Ukrainian", "Ukrainian"},
    {L::Vietnamese, "Vietnamese", "Vietnamese"},
    {L::Undefined, "Undefined", "English (United States)"},
};

// The sizes are compared first because std::equal reads b for as long as a lasts. The unsigned
// char parameters keep std::tolower defined for bytes above 127.
bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
} // namespace

const char* ToString(SupportedLanguage language)
{
    // A cast can give the enum a value without a row, so the index is checked; such a value yields
    // an empty string, not null.
    const int i = int(language);
    return i >= 0 && i <= int(L::Undefined) ? kLanguages[i].memberName : "";
}

// Several codes may lead to one member, as "no" and "nb" do for Norwegian. Codes are compared
// whole, so "fi" and "fil" cannot be taken for each other whatever their order.
const std::vector<std::pair<std::string, SupportedLanguage>> LocaleHelper::languageMapping = {
    {"en-US", L::EnglishUS},   {"ru", L::Russian},     {"ar", L::Arabic},        {"bg", L::Bulgarian},
    {"ca", L::Catalan},        {"zh-Hans", L::ChineseSimplified},                {"zh-Hant", L::ChineseTraditional},
    {"hr", L::Croatian},       {"cs", L::Czech},       {"da", L::Danish},        {"nl", L::Dutch},
    {"en-GB", L::EnglishUK},   {"et", L::Estonian},    {"fil", L::Filipino},     {"fi", L::Finnish},
    {"fr", L::French},         {"de", L::German},      {"el", L::Greek},         {"he", L::Hebrew},
    {"hi", L::Hindi},          {"hu", L::Hungarian},   {"id", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},       {"ko", L::Korean},      {"lv", L::Latvian},       {"lt", L::Lithuanian},
    {"ms", L::Malay},          {"no", L::Norwegian},   {"nb", L::Norwegian},     {"pl", L::Polish},
    {"pt", L::PortuguesePT},   {"pt-PT", L::PortuguesePT},                       {"pt-BR", L::PortugueseBR},
    {"ro", L::Romanian},       {"sr", L::Serbian},     {"sk", L::Slovak},        {"sl", L::Slovenian},
    {"es", L::Spanish},        {"sv", L::Swedish},     {"th", L::Thai},          {"tr", L::Turkish},
    {"uk", L::Ukrainian},      {"vi", L::Vietnamese},
};

SupportedLanguage LocaleHelper::SupportedLanguageOf(const std::string& tag, std::string* matchedCode)
{
    // Whole subtags only: a region code such as "CA" (Canada) must not be read as the
    // language code "ca" (Catalan). The tag is tried whole, then shortened subtag by subtag.
    std::string candidate = tag;
    // For "pt_AO" the first pass finds nothing, the tag is cut to "pt", and the second pass
    // returns PortuguesePT. An empty tag skips the loop and gets the fallback.
    while (!candidate.empty()) {
        for (const auto& [code, member] : languageMapping) {
            if (EqualsIgnoreCase(code, candidate)) {
                // Written only on a match and left untouched for the fallback;
                // GetSupportedLanguage relies on this to tell a listed language from the default.
                if (matchedCode) *matchedCode = code;
                return member;
            }
        }
        auto dash = candidate.find_last_of("-_");
        if (dash == std::string::npos) break;
        // The separator goes too, so the candidate shrinks on each pass and the loop must end.
        candidate.resize(dash);
    }
    return L::EnglishUS;
}

SupportedLanguage LocaleHelper::GetSupportedLanguage()
{
    const std::string tag = MyNativeBindings::GetPrefferedLanguage();
    engine::Log::Info("!!!MyNativeBindings.GetPrefferedLanguage(): " + tag);
    std::string code;
    SupportedLanguage language = SupportedLanguageOf(tag, &code);
    if (!code.empty()) engine::Log::Info("key: " + code + " : " + tag);
    return language;
}

std::string LocaleHelper::GetLanguageName(SupportedLanguage language)
{
    const int i = int(language);
    // EnglishUS (0) and Undefined (42) take this branch along with values outside the enum, which
    // keeps the index below inside the table.
    if (i < 1 || i > 41) return "English (United States)";
    return kLanguages[i].languageName;
}

void LocaleHelper::SetLingraLocalizationLanguage(SupportedLanguage language)
{
    auto& localization = engine::Localization::Instance();
    localization.SetCurrentLanguage(GetLanguageName(language));
    // The name is read back from the localization, so the log shows what it holds after the call
    // and not just what was asked for.
    engine::Log::Info("!!!LocalizationManager.CurrentLanguage: " + localization.CurrentLanguage());
}

void LocaleHelper::Start()
{
    SupportedLanguage language = GetSupportedLanguage();
    engine::Log::Info(std::string("!!!Language Detected: ") + ToString(language));
    SetLingraLocalizationLanguage(language);
}

} // namespace PelloMi
