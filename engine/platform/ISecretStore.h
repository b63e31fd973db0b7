#pragma once
#include <optional>
#include <string>

namespace engine {

// Secrets kept on the device (sign-in tokens). Values never reach the log.
class ISecretStore {
public:
    virtual ~ISecretStore() = default;
    // False when the value could not be kept (it is then not stored at all).
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual bool Remove(const std::string& key) = 0;
    virtual bool Clear() = 0;
};

} // namespace engine
