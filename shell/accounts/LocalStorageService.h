#pragma once
#include "shell/accounts/ILocalStorageService.h"

#include "engine/di/Deps.h"

namespace Velmora {

// The shell's key-value store: each value is kept as JSON text in the engine's preferences and
// every call completes at once. So far only the bool form; the other value types come with the
// accounts subsystem.
class LocalStorageService final : public ILocalStorageService {
public:
    using Interfaces = engine::di::Contracts<ILocalStorageService>;

    // A stored text that is not a JSON bool is logged and reads as `defaultValue`.
    engine::Task<bool> GetItem(std::string key, bool defaultValue) override;
    engine::Task<> SetItem(std::string key, bool value) override;
};

} // namespace Velmora
