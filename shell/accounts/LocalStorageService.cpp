#include "shell/accounts/LocalStorageService.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace LocalStorageValue {

std::string Encode(bool value) { return nlohmann::json(value).dump(); }
std::string Encode(std::int64_t value) { return nlohmann::json(value).dump(); }
std::string Encode(const std::string& value)
{
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {
nlohmann::json ParseLocalStorageValue(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }
} // namespace

std::optional<bool> DecodeBool(const std::string& text)
{
    auto json = ParseLocalStorageValue(text);
    if (!json.is_boolean()) return std::nullopt;
    return json.get<bool>();
}

std::optional<std::int64_t> DecodeInteger(const std::string& text, std::int64_t min, std::int64_t max)
{
    auto json = ParseLocalStorageValue(text);
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (!json.is_number_integer()) return std::nullopt;
    auto value = json.get<std::int64_t>();
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<std::string> DecodeString(const std::string& text)
{
    auto json = ParseLocalStorageValue(text);
    if (!json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

bool IsNull(const std::string& text) { return ParseLocalStorageValue(text).is_null(); }

} // namespace LocalStorageValue

void ILocalStorageService::LogUnreadable(const std::string& key, const char* typeName)
{
    engine::Log::Error("[LocalStorageService] the value under '" + key + "' is not a " + typeName +
                       "; the default is used");
}

engine::Task<> LocalStorageService::RemoveItem(std::string key)
{
    engine::Preferences::DeleteKey(key);
    return engine::CompletedTask();
}

engine::Task<std::string> LocalStorageService::GetText(std::string key)
{
    return engine::FromResult(engine::Preferences::GetString(key, ""));
}

engine::Task<> LocalStorageService::SetText(std::string key, std::string json)
{
    engine::Preferences::SetString(key, json);
    return engine::CompletedTask();
}

} // namespace Velmora
