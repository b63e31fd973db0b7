#pragma once
#include <string>

namespace engine::LanguageTags {

// The language tag a device set to this language would report, for the English language
// names that Application::SystemLanguage() gives ("English" -> "en-US", "German" ->
// "de-DE", "ChineseTraditional" -> "zh-Hant-TW"). Unknown names give "en-US".
std::string ForSystemLanguage(const std::string& languageName);

// The language subtag of a tag ("zh" for "zh-Hant-TW"), lower case.
std::string LanguageOf(const std::string& tag);
// The region subtag ("TW" for "zh-Hant-TW"; "" when there is none), upper case.
std::string RegionOf(const std::string& tag);

} // namespace engine::LanguageTags
