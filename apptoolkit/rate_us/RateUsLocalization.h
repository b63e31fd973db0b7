#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KernUtils {

// The rate prompt's four texts in 42 languages. "#" in a title stands for the app's name, "$"
// in a description for the store's name; a language without a row uses the English one.
class RateUsLocalization {
public:
    // The localisation term whose translation is the app's name.
    static constexpr const char* AppNameTerm = "app-name";

    static const std::map<std::string, std::string>& rateMeTitle();
    static const std::map<std::string, std::string>& rateMeDescription();
    static const std::map<std::string, std::string>& rateMeNow();
    static const std::map<std::string, std::string>& rateMeLater();
    // The row keys in their order.
    static const std::vector<std::string>& LanguageCodes();

    // The localisation system's current language code, taken at the first use.
    static const std::string& currentLanguageShortCode();
    // Takes the code again at the next use (a new run).
    static void Reset();

    static std::string GetDefaultLanguageRateUsTitle();
    static std::string GetDefaultLanguageRateUsDescription();
    static std::string GetDefaultLanguageRateUsNow();
    static std::string GetDefaultLanguageRateUsLater();

private:
    static inline std::optional<std::string> _currentLanguageShortCode;
};

} // namespace KernUtils
