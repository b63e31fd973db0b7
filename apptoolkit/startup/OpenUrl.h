#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace KernUtils {

// A button handler that opens a link with the system.
class OpenUrl : public engine::Behaviour {
public:
    void OnUrlButtonPressed(const std::string& url);

    const char* TypeName() const override { return "OpenUrl"; }
    template <class V> void Fields(V&) {}
};

} // namespace KernUtils
