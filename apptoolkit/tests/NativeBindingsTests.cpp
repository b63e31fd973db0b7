/*
 * Checks the Android bindings against a simulated device. The fixture selects the Android
 * platform; each test sets device fields or registers replacement Java methods, calls the static
 * bindings, and reads back the calls and activities the bridge recorded. Most tests also require
 * the live reference count to return to zero, so a binding that keeps a Java reference fails even
 * when its answer is right. Further tests cover the runtime config file and the behaviour on
 * another platform.
 */
#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/platform/AndroidStorageService.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/testing/EngineTest.h"

using PelloMi::MyNativeBindings;

namespace toolkit_test {
namespace {

class NativeBindingsTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The bindings choose between the Java path and their fallback by this platform. The
        // identifier set next is the package name expected in the intents.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Application::SetIdentifier("com.velmora.app");
    }
    engine::AndroidBridge& bridge() { return engine::AndroidBridge::Instance(); }
    engine::DesktopAndroidDevice& device() { return bridge().Device(); }
};

TEST_F(NativeBindingsTest, PreferredLanguageFollowsTheApiLevel)
{
    device().preferredLanguages = {"de-AT", "en-US"};
    // The levels sit on both sides of each switch: 20 joins language and country, 21 and 23 use
    // toLanguageTag on a single locale, and from 24 on the locale comes from LocaleList.
    struct Case {
        int sdk;
        const char* expected;
        bool fromList;
    } cases[] = {{20, "de-AT", false}, {21, "de-AT", false}, {23, "de-AT", false}, {24, "de-AT", true}, {33, "de-AT", true}};
    for (const auto& c : cases) {
        device().sdkInt = c.sdk;
        // Without this the record would still hold the previous level's calls, and the getCountry
        // call made at 20 would fail the check at 21.
        bridge().ClearRecord();
        EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), c.expected) << c.sdk;
        bool usedList = false, usedTag = false, usedParts = false;
        for (const auto& call : bridge().Calls()) {
            if (call.className == "android.os.LocaleList" && call.member == "getDefault") usedList = true;
            if (call.member == "toLanguageTag") usedTag = true;
            if (call.member == "getCountry") usedParts = true;
        }
        EXPECT_EQ(usedList, c.fromList) << c.sdk;
        EXPECT_EQ(usedTag, c.sdk >= 21) << c.sdk;
        EXPECT_EQ(usedParts, c.sdk < 21) << c.sdk;
        EXPECT_EQ(bridge().LiveReferences(), 0) << "every reference is released";
    }
    device().sdkInt = 20;
    device().preferredLanguages = {"en"};
    // Below level 21 the language, a hyphen and the country are joined as they are, so an empty
    // country leaves the hyphen at the end.
    EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "en-") << "a locale without country";
    device().sdkInt = 33;
    device().preferredLanguages = {"zh-Hant-TW"};
    // On the newer path the tag comes through whole, including the script part between language
    // and region.
    EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "zh-Hant-TW");
}

TEST_F(NativeBindingsTest, InstalledAppsAnswerTrueAndOthersFalse)
{
    device().installedPackages = {"com.other.game"};
    EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.other.game"));
    // The app's own package counts as installed although it is not in the list above.
    EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.velmora.app"));
    EXPECT_FALSE(MyNativeBindings::CanOpenApplication("com.not.installed"));
    EXPECT_EQ(bridge().LiveReferences(), 0);
}

TEST_F(NativeBindingsTest, NotificationSettingsDependOnTheApiLevel)
{
    device().sdkInt = 25;
    MyNativeBindings::OpenNotificationIntent();
    // Checked fatally before indexing, here and after each further launch, as the list grows by
    // one each time.
    ASSERT_EQ(bridge().StartedActivities().size(), 1u);
    auto details = bridge().StartedActivities()[0];
    EXPECT_EQ(details.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(details.data, "package:com.velmora.app");
    EXPECT_TRUE(details.HasCategory("android.intent.category.DEFAULT"));
    EXPECT_EQ(details.flags, engine::AndroidIntent::FlagActivityNewTask);

    // 26 is the first level with a notification page of its own; 25 above falls back to the app's
    // details page.
    device().sdkInt = 26;
    MyNativeBindings::OpenNotificationIntent();
    ASSERT_EQ(bridge().StartedActivities().size(), 2u);
    auto settings = bridge().StartedActivities()[1];
    EXPECT_EQ(settings.action, "android.settings.APP_NOTIFICATION_SETTINGS");
    EXPECT_EQ(settings.StringExtra("android.provider.extra.APP_PACKAGE"), "com.velmora.app");
    EXPECT_EQ(settings.flags, 0) << "no flags on this path";

    // The level is still 26, yet this call opens the details page, so it does not follow the
    // switch that OpenNotificationIntent makes.
    MyNativeBindings::openSettingIntent();
    ASSERT_EQ(bridge().StartedActivities().size(), 3u);
    EXPECT_EQ(bridge().StartedActivities()[2].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(bridge().LiveReferences(), 0);
}

TEST_F(NativeBindingsTest, FailuresOfTheSettingsPagesAreLoggedNotThrown)
{
    // Replaces the launch with one that throws, as happens on a device with no activity for the
    // intent.
    bridge().RegisterMethod("android.app.Activity", "startActivity",
                            [](engine::JavaObjectData&, const std::vector<engine::JavaValue>&) -> engine::JavaValue {
                                throw engine::AndroidJavaException("android.content.ActivityNotFoundException", "none");
                            });
    // 25 and 30 take the two different paths through OpenNotificationIntent, so both must catch
    // the exception.
    for (int sdk : {25, 30}) {
        device().sdkInt = sdk;
        EXPECT_NO_THROW(MyNativeBindings::OpenNotificationIntent());
    }
    EXPECT_NO_THROW(MyNativeBindings::openSettingIntent());
    // One log entry for each of the two levels in the loop and one for openSettingIntent.
    EXPECT_EQ(log->Count("ActivityNotFoundException"), 3);
    EXPECT_EQ(bridge().LiveReferences(), 0);
}

TEST_F(NativeBindingsTest, ApiLevelAndVersionCodes)
{
    device().sdkInt = 29;
    EXPECT_EQ(MyNativeBindings::GetAndroidApiLevel(), 29);
    EXPECT_EQ(MyNativeBindings::getSDKInt(), 29);
    EXPECT_EQ(MyNativeBindings::GetVersionCode("O"), 26);
    // An unknown name is reported by exception here, unlike the settings pages, so callers must be
    // ready to catch it.
    EXPECT_THROW(MyNativeBindings::GetVersionCode("NO_SUCH_CODE"), engine::AndroidJavaException)
        << "platform failures reach the caller";
    // The count includes the call that threw, so references must be released while the exception
    // unwinds too.
    EXPECT_EQ(bridge().LiveReferences(), 0);
}

TEST_F(NativeBindingsTest, BuildCodeComesFromTheRuntimeConfig)
{
    engine::Resources::SetRootPath(dataDir / "res");
    // Has to run before the loop below, which creates the file: a missing config gives an empty
    // code and an error in the log.
    EXPECT_EQ(MyNativeBindings::GetBuildCode(), "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "android-runtime-config is missing"));

    // A number and a string both come back as text. A missing key, a document cut short and an
    // array at the top level all give the empty string instead of an exception.
    struct Case {
        const char* document;
        const char* code;
    } cases[] = {
        {R"({"appVersionCode": 417})", "417"},
        {R"({"appVersionCode": "418"})", "418"},
        {R"({"other": 1})", ""},
        {R"({"appVersionCode": )", ""},
        {R"([417])", ""},
    };
    for (const auto& c : cases) {
        // Every pass overwrites the same file and expects the new code at once; an answer cached
        // from the first case would still say 417 in the second.
        engine::Files::WriteAtomic(dataDir / "res" / "android-runtime-config.json", c.document);
        EXPECT_EQ(MyNativeBindings::GetBuildCode(), c.code) << c.document;
        EXPECT_EQ(MyNativeBindings::GetBuildNumber(), c.code) << c.document;
    }
}

TEST_F(NativeBindingsTest, OffAndroidNothingCrossesTheBridge)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::Application::SetSystemLanguage("German");
    // Away from Android the tag is derived from the engine's system language name, and the
    // location code is its region part.
    EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "de-DE");
    EXPECT_EQ(MyNativeBindings::GetLocationCode(), "DE");
    EXPECT_FALSE(MyNativeBindings::CanOpenApplication("com.velmora.app"));
    EXPECT_EQ(MyNativeBindings::GetAndroidApiLevel(), 0);
    MyNativeBindings::OpenNotificationIntent();
    MyNativeBindings::openSettingIntent();
    // An empty record proves that the fallbacks are taken before any Java call, not after a failed
    // one.
    EXPECT_TRUE(bridge().Calls().empty());
    // The space in the address must arrive unescaped, so the URL is handed on exactly as given.
    MyNativeBindings::OpenURL("https://example.org/a b");
    ASSERT_FALSE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://example.org/a b");
}

TEST_F(NativeBindingsTest, AndroidFreeSpaceIsAvailableBlocksTimesBlockSize)
{
    bridge().RegisterMethod("android.os.StatFs", "getBlockSizeLong",
                            [](engine::JavaObjectData&, const std::vector<engine::JavaValue>&) {
                                return engine::JavaValue(std::int64_t(4096));
                            });
    bridge().RegisterMethod("android.os.StatFs", "getAvailableBlocksLong",
                            [](engine::JavaObjectData&, const std::vector<engine::JavaValue>&) {
                                return engine::JavaValue(std::int64_t(2'000'000));
                            });
    PelloMi::Utils::Environment::AndroidStorageService service;
    // 4096 * 2,000,000 is 8,192,000,000, beyond the 32-bit limit of 4,294,967,295, so a product
    // computed in 32 bits would fail here.
    EXPECT_EQ(service.GetFreeSpaceSize(), 8'192'000'000ull);
    EXPECT_EQ(bridge().LiveReferences(), 0);
}

} // namespace
} // namespace toolkit_test
