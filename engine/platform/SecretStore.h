#pragma once
#include "engine/platform/ISecretStore.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

class Engine;

// The desktop's secret store: "secrets.json" in the persistent data folder, readable and
// writable by its owner only (0600 from the moment it is created) and replaced atomically
// on every change. A file found readable by others is narrowed to owner-only (and logged), and
// one with another name (a hard link) written anew under its own name, the other left as it was;
// a damaged file is logged, kept aside (still owner-only) and the store starts empty. One this
// run may not read is left as it is (logged once) and the run's secrets live in memory. Log
// lines name keys, never values. Thread-safe. An engine service: SecretStore::Instance().
class SecretStore final : public ISecretStore {
public:
    static constexpr const char* FileName = "secrets.json";

    explicit SecretStore(Engine& engine);
    explicit SecretStore(std::filesystem::path file);
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    static SecretStore& Instance();

    bool Set(const std::string& key, const std::string& value) override;
    std::optional<std::string> Get(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    bool Remove(const std::string& key) override;
    bool Clear() override;

    const std::filesystem::path& Path() const { return _path; }

private:
    void EnsureLoaded() const;
    bool Write(const std::map<std::string, std::string>& values) const;
    void RemoveDamagedCopies() const;

    std::filesystem::path _path;
    mutable std::mutex _mutex;
    mutable bool _loaded = false;
    // The file could not be read (permissions): it is left as it is, changes stay in memory.
    mutable bool _unreadable = false;
    mutable std::map<std::string, std::string> _values;
};

} // namespace engine
