#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace PelloMi {

// Short language codes with their names, the code chosen for this device (a stored choice, or
// one derived from the preferred language tag) and resource paths organised by language.
class Locale : public engine::Behaviour {
public:
    static constexpr const char* _shortCodeKey = "shord-code";
    static constexpr const char* defaultLanguage = "English";
    // Code to language name, in table order.
    static const std::vector<std::pair<std::string, std::string>> ShortCodeOfLanguage;

    // The stored code; else "zh-Hans", "zh-Hant", "pt-BR" or "fil" when the device tag holds
    // one (in that order); else the tag's first two characters.
    static std::string GetShortCode();
    // The lower-case name of GetShortCode(), or "english" for a code without a name.
    static std::string CurrentLanguage();
    // The device's whole preferred language tag.
    static std::string GetDeviceShortCode();
    static void SetShortCode(const std::string& code);
    // "localization/<current language>/<name>" when such a packed resource exists, else
    // "localization/English/<name>".
    static std::string LocalizedPathForResources(const std::string& nameOfFile);

    // The name for a code, or nothing.
    static const std::string* NameOf(const std::string& code);

    const char* TypeName() const override { return "Locale"; }
    template <class V> void Fields(V&) {}
};

} // namespace PelloMi
