#pragma once
#include "engine/core/Behaviour.h"

namespace Velmora::Startup {

// A control's switch between Russian and English.
class LanguageService : public engine::Behaviour {
public:
    // From "Russian" to "English"; from any other language to "Russian".
    void SwitchLanguage();

    const char* TypeName() const override { return "LanguageService"; }
};

} // namespace Velmora::Startup
