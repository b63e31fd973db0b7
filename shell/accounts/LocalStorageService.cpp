#include "shell/accounts/LocalStorageService.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

namespace Velmora {

engine::Task<bool> LocalStorageService::GetItem(std::string key, bool defaultValue)
{
    const std::string text = engine::Preferences::GetString(key, "");
    if (text.empty()) return engine::FromResult(defaultValue);
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_boolean()) {
        engine::Log::Error("[LocalStorageService] the value under '" + key + "' is not a bool; the default is used");
        return engine::FromResult(defaultValue);
    }
    return engine::FromResult(json.get<bool>());
}

engine::Task<> LocalStorageService::SetItem(std::string key, bool value)
{
    engine::Preferences::SetString(key, nlohmann::json(value).dump());
    return engine::CompletedTask();
}

} // namespace Velmora
