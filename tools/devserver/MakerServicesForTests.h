#pragma once
// The maker's services for a test that starts the app: a devserver serving the packed maker
// documents (build/maker: shelf, parents' pages, version, statistics) on an ephemeral port of
// 127.0.0.1. Header-only: for test programs that link devserver and engine_testing.
#include "tools/devserver/DevServer.h"

#include "engine/testing/TreePaths.h"

#include <memory>

namespace velmora::devserver {

inline std::unique_ptr<DevServer> StartMakerServices()
{
    DevServerOptions options;
    options.makerDir = (engine::testing::BinaryDir() / "maker").string();
    options.log = [](const std::string&) {};
    auto server = std::make_unique<DevServer>(options);
    server->Start();
    return server;
}

} // namespace velmora::devserver
