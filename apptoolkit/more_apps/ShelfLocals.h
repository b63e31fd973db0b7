#pragma once
#include <map>
#include <string>

namespace PelloMi::MoreApps {

// The texts of a shelf tile's button and label, by language code, English when a language has
// none.
class ShelfLocals {
public:
    static const std::map<std::string, std::string> openLocalization;
    static const std::map<std::string, std::string> getNowLocalization;
    static const std::map<std::string, std::string> featuredLocalization;

    static std::string GetDefaultLanguageOpen();
    static std::string GetDefaultLanguageGetNow();
    static std::string GetDefaultLanguageFeatured();
};

} // namespace PelloMi::MoreApps
