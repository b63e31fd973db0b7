#pragma once
#include "engine/di/IInstaller.h"

namespace Velmora::Debug {

// Meant for the bindings of the variable handlers, the debug service and the console actions.
// As built it binds nothing: a build that wants the console hooks binds them itself.
class DebugToolsInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container&) override {}
};

} // namespace Velmora::Debug
