/*
 * Turns scalar values into JSON text and back, and keeps such texts by key. Ordinary keys go to
 * the preferences, while the sign-in token goes to the secret store. Each operation on the token
 * first calls MovePlainToken, so a copy still in the preferences is dealt with before the secret
 * store is read or changed.
 */
#include "shell/accounts/LocalStorageService.h"

#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"
#include "engine/platform/SecretStore.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace LocalStorageValue {

std::string Encode(bool value) { return nlohmann::json(value).dump(); }
std::string Encode(std::int64_t value) { return nlohmann::json(value).dump(); }
std::string Encode(const std::string& value)
{
    // With the default handler dump throws on bytes that are not valid UTF-8; replace writes
    // U+FFFD in their place, so such a text can still be stored.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {
// With exceptions off, bad text gives a discarded value. That is neither boolean, string nor null,
// so the type checks below refuse it without a separate test.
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
    auto value = engine::JsonInteger<std::int64_t>(json);
    // Both bounds are inclusive: with -128 and 127, "127" is accepted and "128" gives nothing.
    if (!value || *value < min || *value > max) return std::nullopt;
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

LocalStorageService::LocalStorageService() = default;
LocalStorageService::LocalStorageService(engine::ISecretStore& secrets) : _secrets(&secrets) {}

// A store passed to the constructor is not owned and must outlive the service; otherwise the
// shared instance is looked up at each call.
engine::ISecretStore& LocalStorageService::Secrets()
{
    return _secrets ? *_secrets : engine::SecretStore::Instance();
}

void LocalStorageService::MovePlainToken()
{
    if (_tokenMoved) return;
    // Set before the work, so one service object tries the move once, even if it fails.
    _tokenMoved = true;
    if (!engine::Preferences::HasKey(AuthTokenKey)) return;
    const std::string plain = engine::Preferences::GetString(AuthTokenKey, "");
    auto& secrets = Secrets();
    // A token already in the secret store wins over the plain one, and an empty plain one is not
    // copied. Only a failed Set returns early, which leaves the plain copy for a later service
    // object to move.
    if (!plain.empty() && !secrets.Has(AuthTokenKey) && !secrets.Set(AuthTokenKey, plain)) {
        engine::Log::Error("[LocalStorageService] the stored sign-in could not be moved to the secret store");
        return;
    }
    engine::Preferences::DeleteKey(AuthTokenKey);
    engine::Preferences::Save();
    engine::Log::Info("[LocalStorageService] the stored sign-in moved to the secret store");
}

engine::Task<> LocalStorageService::RemoveItem(std::string key)
{
    if (key == AuthTokenKey) {
        MovePlainToken();
        Secrets().Remove(key);
    }
    // Reached for the token as well, which clears a plain copy left behind by a failed move.
    engine::Preferences::DeleteKey(key);
    return engine::CompletedTask();
}

engine::Task<std::string> LocalStorageService::GetText(std::string key)
{
    if (key == AuthTokenKey) {
        MovePlainToken();
        return engine::FromResult(Secrets().Get(key).value_or(std::string()));
    }
    return engine::FromResult(engine::Preferences::GetString(key, ""));
}

engine::Task<> LocalStorageService::SetText(std::string key, std::string json)
{
    if (key == AuthTokenKey) {
        MovePlainToken();
        // A refused write shows only in the log; the task completes as it does after a success.
        if (!Secrets().Set(key, json)) engine::Log::Error("[LocalStorageService] the sign-in could not be kept on this device");
        return engine::CompletedTask();
    }
    engine::Preferences::SetString(key, json);
    return engine::CompletedTask();
}

} // namespace Velmora
