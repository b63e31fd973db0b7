#pragma once
#include <string>

namespace PelloMi {

// The toolkit's calls into Android through the engine's Java bridge. Every call obtains its
// Java objects afresh and releases them before it returns. Off Android the calls that need
// Java answer neutral values (false, 0) and open nothing.
class MyNativeBindings {
public:
    // True when a package with this id is installed.
    static bool CanOpenApplication(const std::string& bundle);
    // Starts the package's launch activity; false when it has none (or off Android).
    static bool LaunchApplication(const std::string& bundle);
    static void OpenURL(const std::string& url);
    // The most preferred language tag ("en-US", "zh-Hant-TW"); off Android the tag of the
    // engine's system language.
    static std::string GetPrefferedLanguage();
    // "appVersionCode" of the build resource "android-runtime-config" as text; "" (with an
    // error line) when the resource is missing or not such a document.
    static std::string GetBuildCode();
    static std::string GetBuildNumber() { return GetBuildCode(); }
    // Two-letter region of the runtime's current region setting.
    static std::string GetLocationCode();
    static int GetAndroidApiLevel();
    static int getSDKInt();
    // The value of android.os.Build$VERSION_CODES.<code> ("O" -> 26).
    static int GetVersionCode(const std::string& code);
    // This app's details page in the system settings.
    static void openSettingIntent();
    // This app's notification settings (the details page below API level 26).
    static void OpenNotificationIntent();

    // The packed text resource the build code is read from.
    static constexpr const char* RuntimeConfigResource = "android-runtime-config";
};

} // namespace PelloMi
