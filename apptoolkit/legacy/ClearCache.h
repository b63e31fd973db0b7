#pragma once
#include "engine/core/Behaviour.h"

namespace KernUtils {

// A button handler that wipes the bundle cache and the persistent data folder.
class ClearCache : public engine::Behaviour {
public:
    void OnButtonClicked();

    const char* TypeName() const override { return "ClearCache"; }
    template <class V> void Fields(V&) {}
};

} // namespace KernUtils
