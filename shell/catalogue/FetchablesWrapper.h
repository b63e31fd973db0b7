#pragma once
#include <string>

namespace PelloMi {

// The values the content catalogs' bundle addresses name as "{PelloMi.FetchablesWrapper.X}".
// Asset delivery reads them when it evaluates a location, so a change takes effect at the
// next catalog load (after its cached values are cleared). These six are the only names a
// catalog may use.
class FetchablesWrapper {
public:
    static inline std::string BASE_URL;
    static inline std::string GAME_ID = "Game2";
    static inline std::string MECHANICS_GAME = "shapes";
    static inline std::string BUILD_NUMBER = "NO BUILD NUMBER";
    static inline std::string BUILD_TARGET = "NO BUILD TARGET";
    static inline std::string BASE_LOCAL_URL;

    // Once per run, before the first catalog loads: the values that need the engine (the
    // content base, the local content cache, the build's number and target) and the
    // registration of the six names with asset delivery. Later calls do nothing.
    static void Initialize();
    // Names the six fields to asset delivery again, in place of any value set by hand.
    static void RegisterFields();
    static void UpdateBuildInfo();
    static std::string GetBuildNumber();
    static std::string GetBuildTarget();
    // The local content cache's folder under the persistent data folder.
    static constexpr const char* LocalCacheFolder = "LocalGamesCache";
    // What BASE_LOCAL_URL names: the local content cache's root under the persistent data folder,
    // with its trailing separator (the same folder `LocalGameCacheService` keeps).
    static std::string LocalCacheRoot();
    // Points BASE_LOCAL_URL at the local content cache of the data folder in use now, forgetting
    // what asset delivery had read of it before.
    static void UseLocalCacheRoot();

    // The placeholder text of a field, e.g. "{PelloMi.FetchablesWrapper.GAME_ID}".
    static std::string Placeholder(const std::string& field) { return "{" + Name(field) + "}"; }
    static std::string Name(const std::string& field) { return "PelloMi.FetchablesWrapper." + field; }
};

} // namespace PelloMi
