#pragma once
#include "engine/di/SceneInstaller.h"

namespace Velmora {

// A scene installer kept on scenes that once bound the rate-us pieces; it binds nothing.
class RateUsInstaller : public engine::di::SceneInstaller {
public:
    void InstallBindings(engine::di::Container&) override {}
    const char* TypeName() const override { return "RateUsInstaller"; }
};

} // namespace Velmora
