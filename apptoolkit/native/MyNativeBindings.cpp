/*
 * Asks Android about the device and opens system screens by calling Java classes through the
 * engine's bridge. Methods that need Java test the platform first and leave early elsewhere, while
 * the language query then falls back on the engine's own setting. Work that goes through an intent
 * or the package manager starts from the current activity, fetched anew for each call. The build
 * code takes another path: it is read from a packed JSON resource and needs no Java.
 */
#include "apptoolkit/native/MyNativeBindings.h"

#include "engine/core/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidJavaClass.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/LanguageTags.h"

#include <nlohmann/json.hpp>

namespace PelloMi {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

constexpr int kFlagActivityNewTask = 268435456; // 0x10000000

bool OnAndroid() { return engine::Application::Platform() == engine::RuntimePlatform::Android; }

// Makes no platform check of its own, so callers must have ruled out other platforms before they
// get here.
AndroidJavaObject CurrentActivity()
{
    AndroidJavaClass player(engine::AndroidBridge::PlayerClass);
    return player.GetStatic<AndroidJavaObject>("currentActivity");
}

void OpenApplicationDetails()
{
    auto activity = CurrentActivity();
    auto packageName = activity.Call<std::string>("getPackageName");
    AndroidJavaClass uriClass("android.net.Uri");
    // Builds a URI such as "package:com.example.app", from which the settings screen learns whose
    // details to show; the null is the URI's unused fragment part.
    auto uri = uriClass.CallStatic<AndroidJavaObject>("fromParts", "package", packageName, nullptr);
    AndroidJavaObject intent("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
    intent.Call("addCategory", "android.intent.category.DEFAULT");
    intent.Call("setFlags", kFlagActivityNewTask);
    activity.Call("startActivity", intent);
}

std::optional<std::string> ReadTextResource(const std::string& name)
{
    auto asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset) return std::nullopt;
    return asset->Text();
}

} // namespace

bool MyNativeBindings::CanOpenApplication(const std::string& bundle)
{
    if (!OnAndroid()) return false;
    auto activity = CurrentActivity();
    auto packageManager = activity.Call<AndroidJavaObject>("getPackageManager");
    // Android reports an unknown package by throwing, not by returning null, so the exception is
    // the "no" answer here. The package info itself is dropped; flags of 0 ask for no extra data.
    try {
        packageManager.Call<AndroidJavaObject>("getPackageInfo", bundle, 0);
        return true;
    } catch (const engine::AndroidJavaException&) {
        return false; // no package with that id
    }
}

bool MyNativeBindings::LaunchApplication(const std::string& bundle)
{
    if (!OnAndroid()) return false;
    auto activity = CurrentActivity();
    auto packageManager = activity.Call<AndroidJavaObject>("getPackageManager");
    auto intent = packageManager.Call<AndroidJavaObject>("getLaunchIntentForPackage", bundle);
    // Android hands back null both for a package that is not installed and for one with nothing to
    // launch, so a caller may try this without asking CanOpenApplication first.
    if (!intent) return false;
    activity.Call("startActivity", intent);
    return true;
}

void MyNativeBindings::OpenURL(const std::string& url) { engine::Application::OpenURL(url); }

std::string MyNativeBindings::GetPrefferedLanguage()
{
    if (!OnAndroid()) return engine::LanguageTags::ForSystemLanguage(engine::Application::SystemLanguage());
    AndroidJavaClass localeClass("java/util/Locale");
    AndroidJavaClass localeListClass("android/os/LocaleList");
    const int apiLevel = GetAndroidApiLevel();
    AndroidJavaObject locale;
    if (apiLevel >= 24) {
        auto list = localeListClass.CallStatic<AndroidJavaObject>("getDefault");
        locale = list.Call<AndroidJavaObject>("get", 0);
    } else {
        locale = localeClass.CallStatic<AndroidJavaObject>("getDefault");
    }
    // From API level 21 Java writes the whole tag, script included. Below that the tag is joined
    // by hand from language and country, so a script is lost: "zh-Hant-TW" would come out as
    // "zh-TW".
    if (apiLevel >= 21) return locale.Call<std::string>("toLanguageTag");
    return locale.Call<std::string>("getLanguage") + "-" + locale.Call<std::string>("getCountry");
}

std::string MyNativeBindings::GetBuildCode()
{
    auto text = ReadTextResource(RuntimeConfigResource);
    if (!text) {
        engine::Log::Error(std::string("MyNativeBindings: the resource ") + RuntimeConfigResource + " is missing");
        return "";
    }
    // With exceptions turned off, broken JSON yields a discarded value that is not an object, so
    // it ends in the same error branch as a document without the key.
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object() || !document.contains("appVersionCode")) {
        engine::Log::Error(std::string("MyNativeBindings: the resource ") + RuntimeConfigResource +
                           " holds no \"appVersionCode\"");
        return "";
    }
    const auto& code = document["appVersionCode"];
    if (code.is_string()) return code.get<std::string>();
    // Text and whole numbers are both accepted: "42" and 42 each give "42", while 42.5 falls
    // through to the error below.
    if (code.is_number_integer()) return std::to_string(code.get<long long>());
    engine::Log::Error(std::string("MyNativeBindings: \"appVersionCode\" of ") + RuntimeConfigResource +
                       " is neither text nor a whole number");
    return "";
}

std::string MyNativeBindings::GetLocationCode()
{
    // The region is taken out of the tag for the engine's system language, so this works on every
    // platform without a Java call.
    return engine::LanguageTags::RegionOf(engine::LanguageTags::ForSystemLanguage(engine::Application::SystemLanguage()));
}

int MyNativeBindings::GetAndroidApiLevel()
{
    if (!OnAndroid()) return 0;
    AndroidJavaClass version("android/os/Build$VERSION");
    return version.GetStatic<int>("SDK_INT");
}

int MyNativeBindings::getSDKInt()
{
    if (!OnAndroid()) return 0;
    AndroidJavaClass version("android.os.Build$VERSION");
    return version.GetStatic<int>("SDK_INT");
}

int MyNativeBindings::GetVersionCode(const std::string& code)
{
    if (!OnAndroid()) return 0;
    AndroidJavaClass codes("android.os.Build$VERSION_CODES");
    return codes.GetStatic<int>(code);
}

void MyNativeBindings::openSettingIntent()
{
    if (!OnAndroid()) return;
    // A failure while opening the screen, such as a refused startActivity, ends as a log line
    // instead of reaching the caller.
    try {
        OpenApplicationDetails();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Exception: ") + e.what());
    }
}

void MyNativeBindings::OpenNotificationIntent()
{
    if (!OnAndroid()) return;
    try {
        // The app notification screen exists from API level 26. Level 25 therefore goes to the
        // general details page, and level 26 goes on to the intent below.
        if (getSDKInt() <= 25) {
            OpenApplicationDetails();
            return;
        }
        auto activity = CurrentActivity();
        AndroidJavaObject intent("android.content.Intent", "android.settings.APP_NOTIFICATION_SETTINGS");
        auto packageName = activity.Call<std::string>("getPackageName");
        // This extra tells the settings screen whose notifications to show, as the intent carries
        // no package URI.
        if (getSDKInt() >= GetVersionCode("O")) intent.Call("putExtra", "android.provider.extra.APP_PACKAGE", packageName);
        activity.Call("startActivity", intent);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Exception: ") + e.what());
    }
}

} // namespace PelloMi
