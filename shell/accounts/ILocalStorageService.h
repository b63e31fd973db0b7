#pragma once
#include "engine/async/Task.h"

#include <string>

namespace Velmora {

// The shell's key-value store (JSON texts in the engine's preferences). Each call completes at
// once. The other value types come with the accounts subsystem.
class ILocalStorageService {
public:
    virtual ~ILocalStorageService() = default;
    // The value stored under `key`, or `defaultValue` when nothing or an empty text is stored.
    virtual engine::Task<bool> GetItem(std::string key, bool defaultValue) = 0;
    virtual engine::Task<> SetItem(std::string key, bool value) = 0;
};

} // namespace Velmora
