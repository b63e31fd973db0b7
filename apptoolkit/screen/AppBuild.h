#pragma once
#include "engine/core/Behaviour.h"

namespace PelloMi {

// Shows "ver <version> (<build code>)" on its text label.
class AppBuild : public engine::Behaviour {
public:
    const char* TypeName() const override { return "AppBuild"; }
    template <class V> void Fields(V&) {}

protected:
    void Start() override;
};

} // namespace PelloMi
