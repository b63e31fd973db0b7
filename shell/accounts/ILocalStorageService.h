#pragma once
#include "shell/accounts/LocalStorageValue.h"

#include "engine/async/Task.h"

#include <string>
#include <utility>

namespace Velmora {

// The shell's key-value store: each value is kept as JSON text under its key. Every call
// completes at once. The value types are bool, integers, enumerations (by number), text,
// records that write their own JSON, and optionals of those (none is null).
class ILocalStorageService {
public:
    virtual ~ILocalStorageService() = default;

    // The stored value, or T's default when nothing is stored.
    template <class T>
    engine::Task<T> GetItem(std::string key)
    {
        return GetItem<T>(std::move(key), T{});
    }
    // The stored value, or `defaultValue` when nothing or an empty text is stored. A stored
    // text that is not JSON of that type is logged (by key only) and gives `defaultValue`.
    template <class T>
    engine::Task<T> GetItem(std::string key, T defaultValue);
    template <class T>
    engine::Task<> SetItem(std::string key, const T& value)
    {
        return SetText(std::move(key), LocalStorageValue::Codec<T>::Encode(value));
    }
    virtual engine::Task<> RemoveItem(std::string key) = 0;

    // The JSON text under the key; the empty text when there is none.
    virtual engine::Task<std::string> GetText(std::string key) = 0;
    virtual engine::Task<> SetText(std::string key, std::string json) = 0;

protected:
    static void LogUnreadable(const std::string& key, const char* typeName);
};

template <class T>
engine::Task<T> ILocalStorageService::GetItem(std::string key, T defaultValue)
{
    auto read = GetText(key);
    std::string text = co_await read;
    if (text.empty()) co_return defaultValue;
    auto value = LocalStorageValue::Codec<T>::Decode(text);
    if (!value) {
        LogUnreadable(key, LocalStorageValue::Codec<T>::Name);
        co_return defaultValue;
    }
    co_return std::move(*value);
}

} // namespace Velmora
