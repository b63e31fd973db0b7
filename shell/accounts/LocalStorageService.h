#pragma once
#include "shell/accounts/ILocalStorageService.h"

#include "engine/di/Deps.h"

namespace Velmora {

// The shell's key-value store over the engine's preferences, one preference per key.
class LocalStorageService final : public ILocalStorageService {
public:
    using Interfaces = engine::di::Contracts<ILocalStorageService>;

    engine::Task<> RemoveItem(std::string key) override;
    engine::Task<std::string> GetText(std::string key) override;
    engine::Task<> SetText(std::string key, std::string json) override;
};

} // namespace Velmora
