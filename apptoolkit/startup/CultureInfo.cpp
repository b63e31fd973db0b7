/*
 * Works out a three-letter language name, first from an override set by the program, then from the
 * locale variables in order, and at last falls back to "ivl". Each variable is cut down to its
 * language part and looked up; one that is unset, neutral or unknown passes the search to the
 * next. A mutex guards the override, the one piece of shared state that changes.
 */
#include "apptoolkit/startup/CultureInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

namespace KernUtils {

namespace {
std::mutex g_mutex;
std::string g_override;

std::string CultureLower(std::string text)
{
    // The unsigned char parameter matters because tolower is undefined for negative char values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
} // namespace

std::string CultureInfo::ThreeLetterNameOf(const std::string& languageCode)
{
    static const std::map<std::string, std::string> kThreeLetter = {
        {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"},
        {"en", "eng"}, {"es", "spa"}, {"et", "est"}, {"fi", "fin"}, {"fr", "fra"}, {"he", "heb"}, {"hi", "hin"},
        {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"lt", "lit"},
        {"lv", "lav"}, {"ms", "msa"}, {"nb", "nob"}, {"nl", "nld"}, {"no", "nor"}, {"pl", "pol"}, {"pt", "por"},
        {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"}, {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"},
        {"tl", "tgl"}, {"tr", "tur"}, {"uk", "ukr"}, {"vi", "vie"}, {"zh", "zho"}, {"ka", "kat"}, {"ml", "mal"},
    };
    std::string code = CultureLower(languageCode);
    // Any three-letter code is returned in lower case without a table check, so "FIL" gives "fil"
    // although the table doesn't hold it.
    if (code.size() == 3) return code;
    auto it = kThreeLetter.find(code);
    return it == kThreeLetter.end() ? std::string() : it->second;
}

void CultureInfo::SetCurrentThreeLetterISOLanguageName(std::string name)
{
    std::lock_guard lock(g_mutex);
    g_override = std::move(name);
}

std::string CultureInfo::CurrentThreeLetterISOLanguageName()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_override.empty()) return g_override;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string locale(value);
        // "fil_PH.UTF-8", "en_US", "de": the language is what comes before the region.
        locale = locale.substr(0, locale.find_first_of("_.@-"));
        // "C.UTF-8" is cut to "C", which names no language, so the next variable is tried.
        if (locale == "C" || locale == "POSIX" || locale.empty()) continue;
        std::string name = ThreeLetterNameOf(locale);
        if (!name.empty()) return name;
    }
    return "ivl";
}

} // namespace KernUtils
