#pragma once
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace Pellomi::kern_utils::QuitGameTitle {

// Writes the quit question in the user's language, with the Thai font for Thai.
class QuitGameTitle : public engine::Behaviour {
public:
    std::shared_ptr<engine::Font> fontGeneral;
    std::shared_ptr<engine::Font> fontThai;

    // Language code to question; the Arabic and Hebrew texts are stored in visual order, for a
    // label without right-to-left shaping.
    static const std::map<std::string, std::string> quitGameLocalization;

    // The question for the current language's code, or the English one.
    static std::string GetDefaultLanguageQuitTitle();

    const char* TypeName() const override { return "QuitGameTitle"; }
    template <class V>
    void Fields(V& v)
    {
        v("fontGeneral", fontGeneral)("fontThai", fontThai);
    }

protected:
    void Start() override;
};

} // namespace Pellomi::kern_utils::QuitGameTitle
