/*
 * Drives a simulated Android device through the handle types an app would use, and checks what it
 * answers, what it records and how its errors surface. The fixture's static helpers are written as
 * app code that reaches Java through AndroidJavaClass and AndroidJavaObject, while the tests
 * prepare the device and read back its record through AndroidBridge. Both sides meet in the bridge
 * singleton, so a test sets the API level, languages or packages before the helper call that reads
 * them. Recorded calls, started activities and the count of live references then show what the
 * helper caused.
 */
#include "engine/core/Application.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidJavaClass.h"
#include "engine/testing/EngineTest.h"

#include <filesystem>

using namespace engine;

namespace {

class AndroidBridgeTest : public test::EngineTest {
protected:
    AndroidBridge& Bridge() { return AndroidBridge::Instance(); }

    static AndroidJavaObject CurrentActivity()
    {
        // This class handle ends with the function, so the returned object has to hold a reference
        // of its own.
        AndroidJavaClass player(AndroidBridge::PlayerClass);
        return player.GetStatic<AndroidJavaObject>("currentActivity");
    }

    // The preferred-language lookup as an app on the phone makes it.
    static std::string PreferredLanguage()
    {
        // Names given with slashes turn up in the bridge's record with dots, which is why the test
        // compares with "java.util.Locale".
        AndroidJavaClass locale("java/util/Locale");
        AndroidJavaClass localeList("android/os/LocaleList");
        int api = AndroidJavaClass("android/os/Build$VERSION").GetStatic<int>("SDK_INT");
        // From 24 up the locale is the first entry of a list; below that the class answers a
        // single locale. Just one arm is evaluated, so each lookup leaves one getDefault in the
        // record.
        AndroidJavaObject current = api >= 24 ? localeList.CallStatic<AndroidJavaObject>("getDefault").Call<AndroidJavaObject>("get", 0)
                                              : locale.CallStatic<AndroidJavaObject>("getDefault");
        if (api >= 21) return current.Call<std::string>("toLanguageTag");
        // Joining the two parts loses the script, so zh-Hant-TW comes out as zh-TW, and a locale
        // without a country leaves the hyphen at the end.
        return current.Call<std::string>("getLanguage") + "-" + current.Call<std::string>("getCountry");
    }

    static bool CanOpenApplication(const std::string& bundle)
    {
        // Outside the try on purpose of scope: a failure to get the manager reaches the test
        // instead of reading as "not installed".
        auto manager = CurrentActivity().Call<AndroidJavaObject>("getPackageManager");
        try {
            // The answer lies in whether this throws; the package info itself is dropped. Any Java
            // exception from the lookup counts as not installed.
            manager.Call<AndroidJavaObject>("getPackageInfo", bundle, 0);
            return true;
        } catch (const AndroidJavaException&) {
            return false;
        }
    }

    static void OpenApplicationDetails()
    {
        auto activity = CurrentActivity();
        auto package = activity.Call<std::string>("getPackageName");
        // The three parts are scheme, scheme-specific part and fragment. With a null fragment the
        // uri is "package:" and the package name, with nothing after it.
        auto uri = AndroidJavaClass("android.net.Uri").CallStatic<AndroidJavaObject>("fromParts", "package", package, nullptr);
        AndroidJavaObject intent("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
        // Builder calls change `intent` itself and answer another handle to it, so dropping the
        // result gives back a reference and loses no setting.
        intent.Call<AndroidJavaObject>("addCategory", "android.intent.category.DEFAULT");
        // 268435456 is 0x10000000, the value the test knows as AndroidIntent::FlagActivityNewTask.
        intent.Call<AndroidJavaObject>("setFlags", 268435456);
        activity.Call("startActivity", intent);
    }

    static void OpenNotificationSettings()
    {
        int api = AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT");
        // Up to 25 the details screen takes over, and returning here keeps it to one started
        // activity.
        if (api <= 25) return OpenApplicationDetails();
        auto activity = CurrentActivity();
        AndroidJavaObject intent("android.content.Intent", "android.settings.APP_NOTIFICATION_SETTINGS");
        auto package = activity.Call<std::string>("getPackageName");
        // The notification screen learns the package from an extra, where the details screen finds
        // it in the data uri.
        if (api >= AndroidJavaClass("android.os.Build$VERSION_CODES").GetStatic<int>("O"))
            intent.Call<AndroidJavaObject>("putExtra", "android.provider.extra.APP_PACKAGE", package);
        activity.Call("startActivity", intent);
    }
};

TEST_F(AndroidBridgeTest, PreferredLanguageFollowsTheApiLevelsPath)
{
    // The first language is the one to be found; a lookup that took the second would answer de-AT.
    Bridge().Device().preferredLanguages = {"zh-Hant-TW", "de-AT"};
    struct Case {
        int api;
        std::string expected;
        const char* source;
    };
    // 24 and 23 lie on either side of the switch to the list, and 20 lies below the level that has
    // language tags, so the three rows take the three paths. The first two give the same text, and
    // only the recorded class tells them apart.
    for (const Case& c : {Case{24, "zh-Hant-TW", "android.os.LocaleList"}, Case{23, "zh-Hant-TW", "java.util.Locale"},
                          Case{20, "zh-TW", "java.util.Locale"}}) {
        SCOPED_TRACE(c.api);
        Bridge().Device().sdkInt = c.api;
        // Without this the getDefault of the pass before would still be in the record and could
        // decide `sawSource`.
        Bridge().ClearRecord();
        EXPECT_EQ(PreferredLanguage(), c.expected);
        bool sawSource = false;
        for (const auto& call : Bridge().Calls())
            if (call.kind == JavaCall::Kind::CallStatic && call.member == "getDefault") sawSource = call.className == c.source;
        EXPECT_TRUE(sawSource);
    }
    Bridge().Device().preferredLanguages = {"en"};
    Bridge().Device().sdkInt = 20;
    EXPECT_EQ(PreferredLanguage(), "en-") << "a locale without a country";
    EXPECT_EQ(Bridge().LiveReferences(), 0) << "every reference the calls made is released";
}

TEST_F(AndroidBridgeTest, DeviceLanguageDefaultsToTheSystemLanguage)
{
    // No preferred languages are set here, so the device falls back on the application's language.
    // Changing it between two lookups shows that it is read anew each time.
    Application::SetSystemLanguage("German");
    EXPECT_EQ(PreferredLanguage(), "de-DE");
    Application::SetSystemLanguage("ChineseTraditional");
    EXPECT_EQ(PreferredLanguage(), "zh-Hant-TW");
}

TEST_F(AndroidBridgeTest, InstalledApplicationsAndLaunchIntents)
{
    Bridge().Device().installedPackages = {"com.example.other"};
    EXPECT_TRUE(CanOpenApplication("com.example.other"));
    // The app's own package counts as installed without being listed. That is also why the package
    // list further down has two entries, with the listed one at index 1.
    EXPECT_TRUE(CanOpenApplication(Application::Identifier()));
    EXPECT_FALSE(CanOpenApplication("com.example.missing"));

    auto manager = CurrentActivity().Call<AndroidJavaObject>("getPackageManager");
    auto launch = manager.Call<AndroidJavaObject>("getLaunchIntentForPackage", "com.example.other");
    ASSERT_FALSE(launch.IsNull());
    CurrentActivity().Call("startActivity", launch);
    ASSERT_EQ(Bridge().StartedActivities().size(), 1u);
    EXPECT_EQ(Bridge().StartedActivities()[0].package, "com.example.other");
    EXPECT_TRUE(Bridge().StartedActivities()[0].HasCategory("android.intent.category.LAUNCHER"));
    // A missing package gives a null handle here and no exception, unlike getPackageInfo, so
    // callers must test IsNull().
    EXPECT_TRUE(manager.Call<AndroidJavaObject>("getLaunchIntentForPackage", "com.example.missing").IsNull());

    auto packages = manager.Call<AndroidJavaObject>("getInstalledPackages", 0);
    ASSERT_EQ(packages.Call<int>("size"), 2);
    EXPECT_EQ(packages.Call<AndroidJavaObject>("get", 1).Get<std::string>("packageName"), "com.example.other");
    EXPECT_THROW(packages.Call<AndroidJavaObject>("get", 2), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, SettingsScreensByApiLevel)
{
    // 25 and 26 are the two sides of the helper's switch, so one run of each yields both kinds of
    // intent in a known order.
    Bridge().Device().sdkInt = 25;
    OpenNotificationSettings();
    Bridge().Device().sdkInt = 26;
    OpenNotificationSettings();
    const auto& started = Bridge().StartedActivities();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(started[0].data, "package:" + Application::Identifier());
    EXPECT_TRUE(started[0].HasCategory("android.intent.category.DEFAULT"));
    EXPECT_EQ(started[0].flags, AndroidIntent::FlagActivityNewTask);
    EXPECT_EQ(started[1].action, "android.settings.APP_NOTIFICATION_SETTINGS");
    EXPECT_EQ(started[1].flags, 0);
    EXPECT_EQ(started[1].StringExtra("android.provider.extra.APP_PACKAGE"), Application::Identifier());
    EXPECT_TRUE(log->Contains("Android: start activity action=android.settings.APP_NOTIFICATION_SETTINGS"));
}

TEST_F(AndroidBridgeTest, FreeSpaceIsMeasuredOnTheRealFileSystemAndHandlersCanBeReplaced)
{
    // The device's data directory is the application's own persistent folder, a real path that
    // StatFs can measure.
    auto path = AndroidJavaClass("android.os.Environment").CallStatic<AndroidJavaObject>("getDataDirectory").Call<std::string>("getPath");
    EXPECT_EQ(std::filesystem::path(path), Application::PersistentDataPath());
    AndroidJavaObject stat("android.os.StatFs", path);
    auto blockSize = stat.Call<long long>("getBlockSizeLong");
    auto available = stat.Call<long long>("getAvailableBlocksLong");
    // The tolerance below is one percent plus 64 MiB: with 10,000,000,000 bytes free it comes to
    // 167,108,864 bytes.
    auto real = std::filesystem::space(path).available;
    EXPECT_GT(blockSize, 0);
    // The file system may change a little between the two readings.
    EXPECT_NEAR(double(available * blockSize), double(real), double(real) * 0.01 + 64.0 * 1024 * 1024);
    EXPECT_THROW(AndroidJavaObject("android.os.StatFs", "/no/such/folder/here"), AndroidJavaException);

    // A device with 2,000,000 free blocks of 4096 bytes.
    Bridge().RegisterConstructor("android.os.StatFs", [](JavaObjectData&, const std::vector<JavaValue>&) {});
    // A registered handler takes the place of the built-in one for that class and member. The
    // replaced constructor measures nothing, so the getters must answer from their own constants.
    Bridge().RegisterMethod("android.os.StatFs", "getBlockSizeLong",
                            [](JavaObjectData&, const std::vector<JavaValue>&) { return JavaValue(std::int64_t(4096)); });
    Bridge().RegisterMethod("android.os.StatFs", "getAvailableBlocksLong", [](JavaObjectData&, const std::vector<JavaValue>&) {
        return JavaValue(std::int64_t(2'000'000));
    });
    AndroidJavaObject fake("android.os.StatFs", path);
    // 4096 * 2,000,000 is 8,192,000,000, which no 32-bit int can hold, so both factors are read as
    // long long.
    EXPECT_EQ(fake.Call<long long>("getBlockSizeLong") * fake.Call<long long>("getAvailableBlocksLong"), 8'192'000'000LL);
}

TEST_F(AndroidBridgeTest, JavaErrorsReachTheCaller)
{
    AndroidJavaClass version("android/os/Build$VERSION");
    EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 33);
    EXPECT_EQ(AndroidJavaClass("android.os.Build$VERSION_CODES").GetStatic<int>("O"), 26);

    // Turns the outcome of a call into text, so that each case is one comparison. Exceptions other
    // than AndroidJavaException pass through and fail the test.
    auto javaClassOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const AndroidJavaException& e) {
            return e.JavaClassName();
        }
        return "nothing thrown";
    };
    EXPECT_EQ(javaClassOf([&] { version.GetStatic<int>("NOPE"); }), "java.lang.NoSuchFieldError");
    EXPECT_EQ(javaClassOf([&] { version.CallStatic("nothing"); }), "java.lang.NoSuchMethodError");
    // The field exists but holds an int, so this is a failed cast and not a missing field as in
    // the first case.
    EXPECT_EQ(javaClassOf([&] { version.GetStatic<std::string>("SDK_INT"); }), "java.lang.ClassCastException");
    EXPECT_EQ(javaClassOf([] { AndroidJavaObject("com.example.Missing"); }), "java.lang.ClassNotFoundException");
    EXPECT_EQ(javaClassOf([] { AndroidJavaObject().Call("anything"); }), "java.lang.NullPointerException");
    // An intent that names nothing to open is a valid argument with no activity to match; the
    // number passed in the next case is no intent at all and finds no such method.
    EXPECT_EQ(javaClassOf([] {
                  AndroidJavaObject intent("android.content.Intent");
                  CurrentActivity().Call("startActivity", intent);
              }),
              "android.content.ActivityNotFoundException");
    EXPECT_EQ(javaClassOf([] { CurrentActivity().Call("startActivity", 5); }), "java.lang.NoSuchMethodError");
    EXPECT_EQ(javaClassOf([&] {
                  // A C++ exception thrown by a handler is turned into a Java RuntimeException, so
                  // callers need to catch just the one C++ type.
                  Bridge().RegisterStaticMethod("com.example.Thrower", "go", [](const std::vector<JavaValue>&) -> JavaValue {
                      throw std::runtime_error("boom");
                  });
                  AndroidJavaClass("com.example.Thrower").CallStatic("go");
              }),
              "java.lang.RuntimeException");

    // Away from Android even opening a class is refused. The platform is shared state, so it is
    // set back as soon as the case is done.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(javaClassOf([] { AndroidJavaClass("java.util.Locale"); }), "java.lang.UnsupportedOperationException");
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Bridge().LiveReferences(), 1) << "only `version` is still held";
}

TEST_F(AndroidBridgeTest, HandlesCountTheirReferencesAndCallsAreRecorded)
{
    {
        auto activity = CurrentActivity();
        // A copy takes a reference of its own; Dispose() gives back that one and makes that handle
        // null, while `activity` stays usable.
        auto copy = activity;
        EXPECT_EQ(Bridge().LiveReferences(), 2);
        copy.Dispose();
        EXPECT_TRUE(copy.IsNull());
        EXPECT_EQ(Bridge().LiveReferences(), 1);
        AndroidJavaObject intent("android.content.Intent", "android.intent.action.VIEW");
        // The handles the chain passes along end with this statement, so `activity` and `intent`
        // are the two references left.
        intent.Call<AndroidJavaObject>("putExtra", "count", 3).Call<AndroidJavaObject>("addFlags", 1);
        EXPECT_EQ(intent.Call<int>("getFlags"), 1) << "builder calls answer the same intent";
        EXPECT_EQ(Bridge().LiveReferences(), 2);
    }
    EXPECT_EQ(Bridge().LiveReferences(), 0);
    const auto& calls = Bridge().Calls();
    ASSERT_GE(calls.size(), 3u);
    // Opening a class leaves no entry: CurrentActivity() makes its class handle first, yet the
    // static read heads the record. Copying and disposing leave none either, as the intent comes
    // next.
    EXPECT_EQ(calls[0].kind, JavaCall::Kind::GetStatic);
    EXPECT_EQ(calls[0].member, "currentActivity");
    EXPECT_EQ(calls[1].kind, JavaCall::Kind::New);
    // Arguments are recorded as text, strings within quotes and numbers without, so the text "3"
    // and the number 3 stay apart.
    EXPECT_EQ(calls[1].arguments, std::vector<std::string>{"\"android.intent.action.VIEW\""});
    EXPECT_EQ(calls[2].member, "putExtra");
    EXPECT_EQ(calls[2].arguments, (std::vector<std::string>{"\"count\"", "3"}));
}

} // namespace
