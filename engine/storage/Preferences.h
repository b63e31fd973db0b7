#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The app's preferences, kept in "prefs.json" in Application::PersistentDataPath(). Values
// are written by Save(), at application quit and at exit. A change of the persistent data
// folder is noticed on the next call: pending values go to the old file, then the new file
// is read. Thread-safe; see PreferencesStore for the file form and type rules.
class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file without waiting for the disk (off the calling thread, atomically and
    // durably); a write that fails is logged and the values stay unsaved for the next save.
    // False when the values cannot be encoded.
    static bool Save();

    // Writes pending values and closes the store; the next call reads the file again, as a
    // restarted app would.
    static void Unload();
    // The file of the current persistent data folder.
    static std::filesystem::path FilePath();
};

} // namespace engine
