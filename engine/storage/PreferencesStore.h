#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A key-value preferences file: ints, floats and strings under text keys. A key holds one
// type at a time; reading it as another type gives the default. The file is read on first
// access and written (atomically) by Save(), and by AutoSave() at quit and destruction.
// Thread-safe.
//
// File form: a JSON object {"format": 1, "entries": [{"key", "type", "value"}...]}. Keys
// and string values that are not valid UTF-8 are kept as "keyHex" / "valueHex" (hex of the
// bytes), so any byte string survives. Non-finite floats are written as "NaN", "Infinity"
// and "-Infinity".
class PreferencesStore {
public:
    explicit PreferencesStore(std::filesystem::path file);
    // Writes unsaved values (see AutoSave).
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last write; false when writing failed
    // (the values stay unsaved and the next save tries again).
    bool Save();
    // Save as done without being asked (quit, destruction, a change of data folder). When the
    // folder that held the file at load has been removed since, the data was cleared from
    // outside: the unsaved values are dropped (and logged) rather than bringing it back.
    bool AutoSave();
    // Save without waiting for the disk: the file is written (atomically, durably) on the
    // writer thread; a write that fails is logged and leaves the values unsaved for the next
    // save. False only when the values cannot be encoded.
    bool SaveInBackground();
    bool IsDirty() const;
    // Forgets what was loaded and any unsaved change; the next access reads the file again.
    void Discard();

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    using Values = std::map<std::string, Value, std::less<>>;
    // What the store last read from or wrote to its file: another app on the same data folder may
    // write the file too, and the keys it changed since are kept at each write (shared with the
    // writer thread, which records a write once it is on the disk).
    struct Written {
        std::mutex mutex;
        Values values;
    };

    void EnsureLoaded() const;
    void Load() const;
    bool SaveLocked();
    // The file's text for `mine`: the keys this store changed since `written` set over the file's.
    static std::function<std::optional<std::string>(const std::optional<std::string>&)> MergeInto(
        Values mine, std::shared_ptr<Written> written);
    void Put(std::string_view key, Value value);

    std::filesystem::path _path;
    mutable std::mutex _mutex;
    mutable bool _loaded = false;
    mutable bool _folderExistedAtLoad = false;
    // The file could not be read (permissions): it is left as it is, the values stay in memory.
    mutable bool _unreadable = false;
    mutable Values _values;
    std::shared_ptr<Written> _written = std::make_shared<Written>();
    bool _dirty = false;
    // Set by a write in the background that failed (it may end after this store is gone).
    std::shared_ptr<std::atomic<bool>> _writeFailed = std::make_shared<std::atomic<bool>>(false);
};

} // namespace engine
