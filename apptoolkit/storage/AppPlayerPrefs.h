#pragma once
#include "apptoolkit/storage/AppSection.h"

#include <string>

namespace PelloMi {

// A typed front over the engine's preferences: every value lives under a key of the fixed
// scheme "PelloMi-[<product without spaces>]-[<section>]-[<key>]-[<version when debug>]".
class AppPlayerPrefs {
public:
    static std::string GetKey(AppSection section, AppStorageKey key);

    static void SetInt(AppSection section, AppStorageKey key, int value);
    static int GetInt(AppSection section, AppStorageKey key, int defaultValue);
    static void SetFloat(AppSection section, AppStorageKey key, float value);
    static float GetFloat(AppSection section, AppStorageKey key, float defaultValue);
    static void SetString(AppSection section, AppStorageKey key, const std::string& value);
    static std::string GetString(AppSection section, AppStorageKey key, const std::string& defaultValue);
    // Appends `partValue` and a "," to the stored text (so "x" then "y" leaves "x,y,").
    static void AddString(AppSection section, AppStorageKey key, const std::string& partValue,
                          const std::string& defaultValue);

    static void EnableLogs();
    static void DisableLogs();
    static bool IsLogEnabled();
    static bool IsDebug();
};

} // namespace PelloMi
