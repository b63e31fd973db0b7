#pragma once
#include "shell/accounts/ILocalStorageService.h"

#include "engine/di/Deps.h"

namespace engine {
class ISecretStore;
}

namespace Velmora {

// The shell's key-value store over the engine's preferences, one preference per key. The
// sign-in token is the exception: it is kept in the device's secret store, never in the
// preferences file; a token that an older version left in the preferences is moved there once.
class LocalStorageService final : public ILocalStorageService {
public:
    using Interfaces = engine::di::Contracts<ILocalStorageService>;
    static constexpr const char* AuthTokenKey = "AuthToken";

    // Uses the engine's secret store.
    LocalStorageService();
    explicit LocalStorageService(engine::ISecretStore& secrets);

    engine::Task<> RemoveItem(std::string key) override;
    engine::Task<std::string> GetText(std::string key) override;
    engine::Task<> SetText(std::string key, std::string json) override;

private:
    engine::ISecretStore& Secrets();
    void MovePlainToken();

    engine::ISecretStore* _secrets = nullptr;
    bool _tokenMoved = false;
};

} // namespace Velmora
