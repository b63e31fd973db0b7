/*
 * Stores typed settings in the engine's preferences under keys built from the product, section and
 * key names. The typed getters and setters build their key with GetKey, make one engine call and
 * then log key and value through LogValue; AddString reads and writes without logging. The log
 * switch is one flag shared by the whole process.
 */
#include "apptoolkit/storage/AppPlayerPrefs.h"

#include "apptoolkit/Format.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace PelloMi {
namespace {
// Nothing in the app turns debug keys on: every key ends in an empty version segment.
constexpr bool kIsDebug = false;
bool s_isLogEnabled = true;

void LogValue(const char* op, const std::string& key, const std::string& value)
{
    if (s_isLogEnabled) engine::Log::Info(std::string("AppPlayerPrefs =[") + op + "]= Key: " + key + " value: " + value);
}
} // namespace

// These texts become part of stored keys and, lower-cased, folder names, so changing one loses
// touch with what was saved under the old text.
const char* ToString(AppSection section)
{
    switch (section) {
    case AppSection::Core: return "Core";
    case AppSection::Gameplay: return "Gameplay";
    case AppSection::Parental: return "Parental";
    }
    return "";
}

const char* ToString(AppStorageKey key)
{
    switch (key) {
    case AppStorageKey::Meta: return "Meta";
    case AppStorageKey::Data: return "Data";
    case AppStorageKey::ImagesMd5: return "ImagesMd5";
    case AppStorageKey::MusicVolume: return "MusicVolume";
    case AppStorageKey::SfxVolume: return "SfxVolume";
    case AppStorageKey::ThematicMode: return "ThematicMode";
    case AppStorageKey::ParentalGate: return "ParentalGate";
    case AppStorageKey::Orientation: return "Orientation";
    }
    // Reached only when the value matches no enumerator, for instance after a cast from an
    // integer.
    return "";
}

std::string AppPlayerPrefs::GetKey(AppSection section, AppStorageKey key)
{
    std::string product = engine::Application::ProductName();
    // std::remove moves the kept characters forward and erase cuts the leftover tail. Only the
    // space character goes: "My App" becomes "MyApp", while a tab would stay.
    product.erase(std::remove(product.begin(), product.end(), ' '), product.end());
    std::string version = kIsDebug ? engine::Application::Version() : std::string();
    // For product "My App", section Core and key MusicVolume the result is
    // "PelloMi-[MyApp]-[Core]-[MusicVolume]-[]". The empty last segment keeps the key the same
    // from one app version to the next.
    return "PelloMi-[" + product + "]-[" + ToString(section) + "]-[" + ToString(key) + "]-[" + version + "]";
}

void AppPlayerPrefs::SetInt(AppSection section, AppStorageKey key, int value)
{
    auto k = GetKey(section, key);
    engine::Preferences::SetInt(k, value);
    LogValue("SetInt", k, std::to_string(value));
}

int AppPlayerPrefs::GetInt(AppSection section, AppStorageKey key, int defaultValue)
{
    auto k = GetKey(section, key);
    int value = engine::Preferences::GetInt(k, defaultValue);
    LogValue("GetInt", k, std::to_string(value));
    return value;
}

void AppPlayerPrefs::SetFloat(AppSection section, AppStorageKey key, float value)
{
    auto k = GetKey(section, key);
    engine::Preferences::SetFloat(k, value);
    LogValue("SetFloat", k, FormatFloat(value));
}

float AppPlayerPrefs::GetFloat(AppSection section, AppStorageKey key, float defaultValue)
{
    auto k = GetKey(section, key);
    float value = engine::Preferences::GetFloat(k, defaultValue);
    LogValue("GetFloat", k, FormatFloat(value));
    return value;
}

void AppPlayerPrefs::SetString(AppSection section, AppStorageKey key, const std::string& value)
{
    auto k = GetKey(section, key);
    engine::Preferences::SetString(k, value);
    LogValue("SetString", k, value);
}

std::string AppPlayerPrefs::GetString(AppSection section, AppStorageKey key, const std::string& defaultValue)
{
    auto k = GetKey(section, key);
    std::string value = engine::Preferences::GetString(k, defaultValue);
    LogValue("GetString", k, value);
    return value;
}

void AppPlayerPrefs::AddString(AppSection section, AppStorageKey key, const std::string& partValue,
                               const std::string& defaultValue)
{
    auto k = GetKey(section, key);
    // The default is the starting text when nothing is stored, and it is then saved along with the
    // part. A non-empty default needs its own trailing comma: "a," with part "b" saves "a,b,", but
    // "a" saves "ab,".
    std::string current = engine::Preferences::GetString(k, defaultValue);
    engine::Preferences::SetString(k, current + partValue + ",");
}

void AppPlayerPrefs::EnableLogs() { s_isLogEnabled = true; }
void AppPlayerPrefs::DisableLogs() { s_isLogEnabled = false; }
bool AppPlayerPrefs::IsLogEnabled() { return s_isLogEnabled; }
bool AppPlayerPrefs::IsDebug() { return kIsDebug; }

} // namespace PelloMi
