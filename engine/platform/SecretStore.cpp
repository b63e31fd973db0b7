#include "engine/platform/SecretStore.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int SecretsFormatVersion = 1;
constexpr const char* SecretsOwner = "SecretStore";
constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// Text that JSON can carry unchanged (strict UTF-8).
bool IsText(const std::string& s)
{
    try {
        (void)json(s).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

} // namespace

SecretStore::SecretStore(Engine&) : _path(Application::PersistentDataPath() / FileName) {}

SecretStore::SecretStore(fs::path file) : _path(std::move(file)) {}

SecretStore& SecretStore::Instance() { return Engine::Current().Service<SecretStore>(); }

void SecretStore::EnsureLoaded() const
{
    if (_loaded) return;
    _loaded = true;
    _values.clear();
    // A save that was killed leaves its temporary file, which may hold tokens.
    Files::RemoveTemporaries(_path, true);
    // Narrowed through the file the layer opened, never through a link put in its place. A file
    // with another name is not this store's alone: narrowing it would narrow the other name too.
    // It is written anew under its own name once read.
    int error = 0;
    const auto narrowing = Files::NarrowToOwner(_path, error);
    if (narrowing == Files::Narrowing::Missing) return;
    const bool secondName = narrowing == Files::Narrowing::SecondName;
    if (narrowing == Files::Narrowing::Narrowed)
        Log::Warning(std::string(SecretsOwner) + ": " + _path.string() + " was readable by others; narrowed to its owner");
    else if (narrowing == Files::Narrowing::Failed && error != EACCES && error != EPERM)
        Log::Error(std::string(SecretsOwner) + ": " + _path.string() + " could not be narrowed to its owner: " + std::strerror(error));
    auto doc = platform_detail::LoadDocument(_path, SecretsOwner, false, &_unreadable);
    if (!doc) return;
    std::string problem;
    auto format = doc->find("format");
    auto secrets = doc->find("secrets");
    if (format == doc->end() || JsonInteger<int>(*format) != SecretsFormatVersion) problem = "unknown format";
    else if (secrets == doc->end() || !secrets->is_object()) problem = "no secrets";
    std::map<std::string, std::string> values;
    if (problem.empty()) {
        for (auto it = secrets->begin(); it != secrets->end(); ++it) {
            if (!it->is_string()) {
                problem = "the value of \"" + it.key() + "\" is not text";
                break;
            }
            values[it.key()] = it->get<std::string>();
        }
    }
    if (!problem.empty()) {
        Files::KeepAside(_path, SecretsOwner, problem);
        return;
    }
    _values = std::move(values);
    if (secondName && Write(_values))
        Log::Warning(std::string(SecretsOwner) + ": " + _path.string() +
                     " has another name (a hard link); it is written anew under its own name, readable by its owner only, "
                     "and the other name keeps what it held");
}

bool SecretStore::Write(const std::map<std::string, std::string>& values) const
{
    // A file this run cannot read is left as it is: the secrets live in memory until the run ends.
    if (_unreadable) return true;
    json secrets = json::object();
    for (const auto& [key, value] : values) secrets[key] = value;
    json doc = {{"format", SecretsFormatVersion}, {"secrets", std::move(secrets)}};
    if (Files::WriteAtomic(_path, doc.dump(2), OwnerOnly)) return true;
    Log::Error(std::string(SecretsOwner) + ": could not write " + _path.string());
    return false;
}

bool SecretStore::Set(const std::string& key, const std::string& value)
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    if (key.empty() || !IsText(key)) {
        Log::Error(std::string(SecretsOwner) + ": a secret needs a key of text");
        return false;
    }
    if (!IsText(value)) {
        Log::Error(std::string(SecretsOwner) + ": the value for \"" + key + "\" is not text; not stored");
        return false;
    }
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return true;
    auto next = _values;
    next[key] = value;
    if (!Write(next)) return false;
    _values = std::move(next);
    return true;
}

std::optional<std::string> SecretStore::Get(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

bool SecretStore::Has(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    return _values.count(key) > 0;
}

bool SecretStore::Remove(const std::string& key)
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    if (!_values.count(key)) return true;
    auto next = _values;
    next.erase(key);
    if (!Write(next)) return false;
    _values = std::move(next);
    return true;
}

bool SecretStore::Clear()
{
    std::lock_guard lock(_mutex);
    EnsureLoaded();
    // No old token may stay on disk: the file is zeroed in place before it is replaced (so
    // its old blocks are not left holding them), and the copies beside it go too, zeroed.
    Files::RemoveTemporaries(_path, true);
    RemoveDamagedCopies();
    if (_values.empty() && !Files::Exists(_path)) return true;
    if (!_unreadable) Files::WipeFile(_path); // what this run cannot read it does not know either
    _values.clear();
    if (Write({})) return true;
    return Files::Remove(_path, SecretsOwner);
}

void SecretStore::RemoveDamagedCopies() const
{
    const std::string prefix = _path.filename().string() + ".damaged-";
    for (const auto& name : Files::Names(_path.parent_path())) {
        if (name.rfind(prefix, 0) != 0) continue;
        const auto copy = _path.parent_path() / name;
        // Only a file is wiped and removed: a link's other end is not the store's.
        if (Files::WipeFile(copy) || Files::IsFile(copy)) Files::Remove(copy, SecretsOwner);
    }
}

} // namespace engine
