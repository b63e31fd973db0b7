#pragma once
#include "apptoolkit/locale/SupportedLanguage.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace PelloMi {

// Maps the device's preferred language onto the localization's languages and makes it
// current when it starts.
class LocaleHelper : public engine::Behaviour {
public:
    // Language code to member, in match order.
    static const std::vector<std::pair<std::string, SupportedLanguage>> languageMapping;

    // The language of the device's preferred tag: the code equal to the whole tag, else to the
    // tag with its last subtags dropped one by one ("zh-Hans-CN", "zh-Hans", "zh"), ignoring
    // letter case; EnglishUS when none is listed.
    static SupportedLanguage GetSupportedLanguage();
    // The same for a given tag (no log line).
    static SupportedLanguage SupportedLanguageOf(const std::string& tag, std::string* matchedCode = nullptr);
    static void SetLingraLocalizationLanguage(SupportedLanguage language);
    // The localization's language name; "English (United States)" outside Russian..Vietnamese.
    static std::string GetLanguageName(SupportedLanguage language);

    const char* TypeName() const override { return "LocaleHelper"; }
    template <class V> void Fields(V&) {}

protected:
    void Start() override;
};

} // namespace PelloMi
