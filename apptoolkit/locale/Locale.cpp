/*
 * Turns the device's language into a language name and a resource path. A code stored in the
 * preferences wins over the device tag, so SetShortCode changes the later lookups, while
 * GetDeviceShortCode still returns the device's own tag. The path builder asks for the current
 * language, which asks for the short code and then looks up its name in the table.
 */
#include "apptoolkit/locale/Locale.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cctype>

namespace PelloMi {

const std::vector<std::pair<std::string, std::string>> Locale::ShortCodeOfLanguage = {
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},     {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},     {"et", "Estonian"},
    {"fil", "Fillipino"}, {"fi", "Finnish"},    {"fr", "French"},      {"de", "German"},
    {"el", "Greek"},      {"iw", "Hebrew"},     {"he", "Hebrew"},      {"hi", "Hindi"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},     {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},  {"ms", "Malay"},
    {"nb", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},  {"pt-BR", "Portuguese-Brazil"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"hr", "Croatian"},    {"sk", "Slovak"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"sr", "Serbian"},     {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},  {"zh", "Chinese-Simplified"},
    {"zh-Hans", "Chinese-Simplified"}, {"zh-Hant", "Chinese-Traditional"}, {"hu", "Hungarian"},
};

// Linear search for an exact, case-sensitive match. The pointer refers into the static table, so
// the caller must not free it; null means the code has no entry.
const std::string* Locale::NameOf(const std::string& code)
{
    for (const auto& [c, name] : ShortCodeOfLanguage)
        if (c == code) return &name;
    return nullptr;
}

std::string Locale::GetShortCode()
{
    if (engine::Preferences::HasKey(_shortCodeKey)) return engine::Preferences::GetString(_shortCodeKey);
    const std::string tag = MyNativeBindings::GetPrefferedLanguage();
    // These codes are longer than two characters, so they must be looked for before the cut below:
    // "zh-Hant-TW" gives "zh-Hant", where the cut alone would give "zh".
    for (const char* special : {"zh-Hans", "zh-Hant", "pt-BR", "fil"})
        if (tag.find(special) != std::string::npos) return special;
    // A tag shorter than two characters (none reported) is taken whole.
    return tag.substr(0, std::min<size_t>(2, tag.size()));
}

std::string Locale::CurrentLanguage()
{
    const std::string* name = NameOf(GetShortCode());
    // SetShortCode stores any text unchecked, so an unlisted code ends here as the default
    // language.
    std::string out = name ? *name : std::string(defaultLanguage);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string Locale::GetDeviceShortCode() { return MyNativeBindings::GetPrefferedLanguage(); }

void Locale::SetShortCode(const std::string& code) { engine::Preferences::SetString(_shortCodeKey, code); }

std::string Locale::LocalizedPathForResources(const std::string& nameOfFile)
{
    // With "fr" stored and the name "title" this is "localization/french/title".
    std::string path = "localization/" + CurrentLanguage() + "/" + nameOfFile;
    if (!engine::Resources::Find(path).empty()) return path;
    return "localization/English/" + nameOfFile;
}

} // namespace PelloMi
