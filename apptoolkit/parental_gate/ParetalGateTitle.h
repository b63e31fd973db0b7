#pragma once
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace ParentalGateMathUtils {

// The gate's title in the user's language, with the Thai font for Thai.
class ParetalGateTitle : public engine::Behaviour {
public:
    std::shared_ptr<engine::Font> fontGeneral;
    std::shared_ptr<engine::Font> fontThai;

    // Language code to title; the Arabic and Hebrew texts are stored in display order.
    static const std::map<std::string, std::string> quitGameLocalization;

    void LocalizeTitle();
    // The title for the current language's code, or the English one.
    static std::string GetDefaultLanguageQuitTitle();

    const char* TypeName() const override { return "ParetalGateTitle"; }
    template <class V>
    void Fields(V& v)
    {
        v("fontGeneral", fontGeneral)("fontThai", fontThai);
    }
};

} // namespace ParentalGateMathUtils
