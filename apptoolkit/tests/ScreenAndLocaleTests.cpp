/*
 * Checks how the shape and density of a screen, its safe area and the device's language tag turn
 * into layout values and language choices. The screen tests set values on Screen and read them
 * back through two parallel helper classes, whose enums must keep matching numbers. The language
 * tests put a tag on the simulated Android device and follow it down two separate paths: Locale
 * yields a short code and a resource folder name, while LocaleHelper yields an enum value and the
 * display name that selects a localization table. The two paths have their own maps and can answer
 * differently for the same tag.
 */
#include "apptoolkit/locale/Locale.h"
#include "apptoolkit/locale/LocaleHelper.h"
#include "apptoolkit/locale/LocalizationChecker.h"
#include "apptoolkit/screen/SafeAreaService.h"
#include "apptoolkit/screen/ScreenUtils.h"
#include "apptoolkit/screen/kern/DeviceInfo.h"
#include "apptoolkit/screen/kern/ScreenUtils.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"

#include <cmath>

namespace toolkit_test {
namespace {

using FullScreenUtils = PelloMiUtils::VxToolkitUtilities::ScreenUtils::ScreenUtils;
using FullType = PelloMiUtils::VxToolkitUtilities::ScreenUtils::ScreenType;
using KernScreenUtils = KernUtils::ScreenUtils;
using KernType = KernUtils::ScreenType;
using KernUtils::DeviceInfo;
using engine::Screen;

using ScreenHelpersTest = engine::test::EngineTest;

// The ratio is long side over short side, so turning the screen changes nothing: 1080x1920 still
// gives 1.778. A ratio of exactly 1.9 still counts as Phone.
TEST_F(ScreenHelpersTest, ScreenTypeComesFromTheAspectRatioInBothOrientations)
{
    struct Case {
        int w, h;
        FullType type;
    } cases[] = {
        {2048, 1536, FullType::Tablet},   // 1.333
        {2560, 1600, FullType::Phone},    // 1.6
        {1920, 1080, FullType::Phone},    // 1.778
        {1900, 1000, FullType::Phone},    // exactly 1.9
        {2400, 1080, FullType::LongPhone}, // 2.222
        {1000, 1000, FullType::Tablet},
    };
    for (const auto& c : cases) {
        for (bool portrait : {false, true}) {
            Screen::SetResolution(portrait ? c.h : c.w, portrait ? c.w : c.h);
            EXPECT_EQ(FullScreenUtils::GetScreenType(), c.type) << c.w << "x" << c.h << (portrait ? " portrait" : "");
            // The two enums are separate types and are compared by number, so reordering one alone
            // breaks this check.
            EXPECT_EQ(int(KernScreenUtils::GetScreenType()), int(c.type)) << "both classes agree";
            EXPECT_FLOAT_EQ(FullScreenUtils::GetAspectRatio(), float(c.w) / float(c.h));
            EXPECT_EQ(FullScreenUtils::IsTablet(), c.type == FullType::Tablet);
            EXPECT_EQ(KernScreenUtils::IsLongPhone(), c.type == FullType::LongPhone);
        }
    }
}

// Tablet needs both conditions. 1920x1080 at 10 inches fails on shape and 2048x1536 at 6 inches
// fails on size, while the same shape at 7 inches passes. The shape limit is looser than in
// GetScreenType: a ratio of 1.6 is a Phone there but can be a Tablet here.
TEST_F(ScreenHelpersTest, DeviceTypeNeedsALargeDiagonalAndATabletShape)
{
    // dpi chosen so that the diagonal is `inches`.
    struct Case {
        int w, h;
        float inches;
        FullType type;
    } cases[] = {
        {1600, 1000, 10, FullType::Tablet},
        {1920, 1080, 10, FullType::Phone},
        {2048, 1536, 6, FullType::Phone},
        {2048, 1536, 7, FullType::Tablet},
    };
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        // Density is the diagonal in pixels divided by the wanted inches. 2048x1536 has a diagonal
        // of 2560 pixels, so 6 inches needs about 427 dpi and 7 inches about 366.
        Screen::SetDpi(std::sqrt(float(c.w) * float(c.w) + float(c.h) * float(c.h)) / c.inches);
        EXPECT_NEAR(FullScreenUtils::DeviceDiagonalSizeInInches(), c.inches, 1e-3) << c.w << "x" << c.h;
        EXPECT_EQ(FullScreenUtils::GetDeviceType(), c.type) << c.w << "x" << c.h << " " << c.inches;
        EXPECT_EQ(FullScreenUtils::IsThisPhone(), c.type == FullType::Phone);
    }
    // Some devices report no density. Dividing by 0 makes the diagonal infinite, which passes any
    // size limit and leaves the ratio to decide: 1.333 is a Tablet, 1.778 a Phone.
    Screen::SetDpi(0);
    Screen::SetResolution(2048, 1536);
    EXPECT_TRUE(std::isinf(FullScreenUtils::DeviceDiagonalSizeInInches()));
    EXPECT_EQ(FullScreenUtils::GetDeviceType(), FullType::Tablet) << "the aspect test alone decides";
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(FullScreenUtils::GetDeviceType(), FullType::Phone);
}

// These checks go by resolution alone. The borders are the cases to watch: 1.6 still counts as an
// iPad shape, a square is not landscape because width must exceed height, and 2000x1000, exactly
// 2, is not bigger than 2.
TEST_F(ScreenHelpersTest, DeviceShapeChecks)
{
    struct Case {
        int w, h;
        bool ipad, landscape, longerThan2;
    } cases[] = {
        {2048, 1536, true, true, false},  {1536, 2048, true, false, false}, {2560, 1600, true, true, false},
        {1920, 1080, false, true, false}, {1000, 1000, true, false, false}, {2400, 1080, false, true, true},
        {2000, 1000, false, true, false},
    };
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        EXPECT_EQ(DeviceInfo::IsIpad(), c.ipad) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceInfo::IsDeviceLandscape(), c.landscape) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceInfo::IsDeviceRatioBiggerThan2(), c.longerThan2) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenHelpersTest, PixelsCanvasUnitsAndWorldUnits)
{
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(FullScreenUtils::ScreenSizeInPixels(), engine::Vector2(1920, 1080));
    EXPECT_EQ(FullScreenUtils::ScreenSizeUI(), engine::Vector2(1920, 1080));
    // The argument is the canvas height, and the width follows the aspect ratio: 540 x 1920 / 1080
    // = 960.
    EXPECT_EQ(FullScreenUtils::ScreenSizeUI(540), engine::Vector2(960, 540));
    EXPECT_FLOAT_EQ(FullScreenUtils::ScreenWidthUI(0.5f), 960);
    // A multiple of the canvas height: 2 x 1080 = 2160. The long phone padding below is 8 percent
    // of the same height, 86.4.
    EXPECT_FLOAT_EQ(FullScreenUtils::ConstantValueUI(2), 2160);
    EXPECT_FLOAT_EQ(FullScreenUtils::GetLongPhonePaddingUI(), 1080 * 0.08f);
    // Takes fractions of the screen: 0.5 x 1920 = 960 and 0.25 x 1080 = 270.
    EXPECT_EQ(FullScreenUtils::GetUIScreenPosition(0.5f, 0.25f), engine::Vector3(960, 270, 0));

    // Has to run before the camera is made. World sizes come from the main camera, and without one
    // the result is zero rather than a crash.
    EXPECT_EQ(FullScreenUtils::ScreenSize(), engine::Vector2(0, 0)) << "no main camera yet";

    // A camera of size 5 sees 5 units above and below its centre, so the view is 10 units high and
    // 10 x 1920 / 1080, about 17.78, wide.
    engine::test::MakeMainCamera({0, 0, -10}, 5);
    auto world = FullScreenUtils::ScreenSize();
    EXPECT_NEAR(world.x, 10.0f * 1920 / 1080, 1e-3);
    EXPECT_NEAR(world.y, 10.0f, 1e-4);
    EXPECT_NEAR(FullScreenUtils::ConstantValue(), 10.0f, 1e-4);
    // The camera is centred on x = 0 and y = 0, so the top right corner lies at half the world
    // size.
    auto corner = FullScreenUtils::GetScreenInWorldPoint(1, 1);
    EXPECT_NEAR(corner.x, world.x / 2, 1e-4);
    EXPECT_NEAR(corner.y, 5, 1e-4);
    // 1080 pixels over 10 units make 108 pixels per unit, the factor behind the conversions below:
    // 216 pixels are 2 units.
    EXPECT_NEAR(FullScreenUtils::PointsToPixels(1.0f), 108.0f, 1e-3);
    EXPECT_NEAR(FullScreenUtils::PixelsToPoints(216.0f), 2.0f, 1e-4);
    auto scaled = KernScreenUtils::PointsToPixels(engine::Vector2(1, 2));
    EXPECT_NEAR(scaled.y, 216.0f, 1e-3);
    // The factor applies to z as well: 324 / 108 = 3.
    auto back = KernScreenUtils::PixelsToPoint(engine::Vector3(108, 216, 324));
    EXPECT_NEAR(back.z, 3.0f, 1e-4);
    EXPECT_NEAR(FullScreenUtils::GetLongPhonePadding(), 0.8f, 1e-4);
}

// SafeArea() reads the screen on each call, while SafeAreas() keeps what Initialize() last
// recorded, keyed by true for landscape and false for portrait.
TEST_F(ScreenHelpersTest, SafeAreaIsReadLiveAndRecordedPerOrientation)
{
    PelloMi::SafeAreaService service;
    Screen::SetResolution(2400, 1080);
    Screen::SetSafeArea({80, 0, 2240, 1080});
    service.Initialize();
    // Called again on purpose: the same orientation reuses its key, so the map does not grow.
    service.Initialize();
    EXPECT_EQ(service.SafeAreas().size(), 1u) << "one entry per orientation";
    EXPECT_TRUE(service.IsLandscape());
    EXPECT_TRUE(log->Contains("[SAFE AREA] INITIALIZED True (x:80.00, y:0.00, width:2240.00, height:1080.00)"));

    // After the turn the recorded landscape area must stay as it was, although the live value has
    // already changed. Portrait gets its own entry only with the next Initialize().
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea({0, 80, 1080, 2240});
    EXPECT_EQ(service.SafeArea(), engine::Rect(0, 80, 1080, 2240)) << "live, before Initialize";
    EXPECT_EQ(service.SafeAreas().at(true), engine::Rect(80, 0, 2240, 1080));
    service.Initialize();
    EXPECT_EQ(service.SafeAreas().size(), 2u);
    EXPECT_EQ(service.SafeAreas().at(false), engine::Rect(0, 80, 1080, 2240));
}

class LocaleTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The languages set by Prefer() live on the Android device object, so the platform has to
        // be Android for them to be read.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::AndroidBridge::Instance().Device().sdkInt = 33;
    }
    // Replaces the whole list, so that one tag alone decides and nothing is left from an earlier
    // case.
    void Prefer(const std::string& tag) { engine::AndroidBridge::Instance().Device().preferredLanguages = {tag}; }
};

// The code keeps as much of the tag as the language map needs: zh-Hant-TW keeps its script, pt-BR
// its region, and de-AT is cut to de. A code without a language, such as sl, is still returned but
// gives english. The language string also serves as a folder name for resources, so its exact
// spelling matters, fillipino included.
TEST_F(LocaleTest, ShortCodeAndCurrentLanguage)
{
    struct Case {
        const char* tag;
        const char* code;
        const char* language;
    } cases[] = {
        {"zh-Hant-TW", "zh-Hant", "chinese-traditional"},
        {"zh-Hans-CN", "zh-Hans", "chinese-simplified"},
        {"zh-CN", "zh", "chinese-simplified"},
        {"ru-RU", "ru", "russian"},
        {"pt-BR", "pt-BR", "portuguese-brazil"},
        {"fil-PH", "fil", "fillipino"},
        {"de-AT", "de", "german"},
        {"en-CA", "en", "english"},
        {"sl-SI", "sl", "english"},
    };
    for (const auto& c : cases) {
        Prefer(c.tag);
        EXPECT_EQ(PelloMi::Locale::GetShortCode(), c.code) << c.tag;
        EXPECT_EQ(PelloMi::Locale::CurrentLanguage(), c.language) << c.tag;
        EXPECT_EQ(PelloMi::Locale::GetDeviceShortCode(), c.tag);
    }
    // A stored code wins over the device: the last tag was sl-SI, yet xx comes back. This has to
    // follow the loop, because a stored code would hide the tags tested there.
    PelloMi::Locale::SetShortCode("xx");
    // The key is part of the saved data. Changing its spelling would make codes stored by
    // installed apps unreadable.
    EXPECT_EQ(engine::Preferences::GetString("shord-code"), "xx");
    EXPECT_EQ(PelloMi::Locale::GetShortCode(), "xx");
    EXPECT_EQ(PelloMi::Locale::CurrentLanguage(), "english");
    // Pins the size of the map, so adding or removing a language means updating this number too.
    EXPECT_EQ(PelloMi::Locale::ShortCodeOfLanguage.size(), 43u);
}

TEST_F(LocaleTest, ATagTooShortForACodeGivesEnglish)
{
    Prefer("");
    EXPECT_EQ(PelloMi::Locale::GetShortCode(), "");
    EXPECT_EQ(PelloMi::Locale::CurrentLanguage(), "english");
}

// The localized path is returned only if a resource exists there. The English fallback is returned
// without such a check, as the first expectation shows: no file has been written yet. Its folder
// is spelled with a capital E, unlike the lower-case name from CurrentLanguage().
TEST_F(LocaleTest, LocalizedResourcePathsFallBackToTheEnglishFolder)
{
    engine::Resources::SetRootPath(dataDir / "res");
    Prefer("ru-RU");
    EXPECT_EQ(PelloMi::Locale::LocalizedPathForResources("parental_gate_title"), "localization/English/parental_gate_title");
    // The file carries an extension but the path comes back without one, which is the form used to
    // load a resource.
    engine::Files::WriteAtomic(dataDir / "res" / "localization" / "russian" / "parental_gate_title.png", "x");
    EXPECT_EQ(PelloMi::Locale::LocalizedPathForResources("parental_gate_title"), "localization/russian/parental_gate_title");
    EXPECT_EQ(PelloMi::Locale::LocalizedPathForResources("../../secret"), "localization/English/../../secret")
        << "a climbing name is never found";
}

// Guards against looking for a code anywhere in the tag. In fr-CA and en-CA the region must not be
// taken for Catalan, and fil-PH must not match fi for Finnish. Letter case is ignored, nb and no
// both give Norwegian, plain pt means Portugal, and an empty or unknown tag gives US English.
TEST_F(LocaleTest, SupportedLanguageMatchesWholeSubtagsNotRegionCodes)
{
    using S = PelloMi::SupportedLanguage;
    struct Case {
        const char* tag;
        S language;
    } cases[] = {
        {"en-GB", S::EnglishUK},          {"EN-gb", S::EnglishUK},     {"en-US", S::EnglishUS},
        {"ru-RU", S::Russian},            {"nb-NO", S::Norwegian},     {"no", S::Norwegian},
        {"en-CA", S::EnglishUS},          {"fr-CA", S::French},        {"en-AU", S::EnglishUS},
        {"pt-BR", S::PortugueseBR},       {"pt-PT", S::PortuguesePT},  {"pt", S::PortuguesePT},
        {"zh-Hans-CN", S::ChineseSimplified}, {"zh-Hant-TW", S::ChineseTraditional},
        {"fil-PH", S::Filipino},          {"fi-FI", S::Finnish},       {"sl-SI", S::Slovenian},
        {"ca-ES", S::Catalan},            {"", S::EnglishUS},          {"xx-YY", S::EnglishUS},
    };
    for (const auto& c : cases) {
        Prefer(c.tag);
        EXPECT_EQ(PelloMi::LocaleHelper::GetSupportedLanguage(), c.language) << c.tag;
    }
    Prefer("nb-NO");
    // The loop above has already logged nb-NO; clearing makes sure the lines checked below come
    // from the next call.
    log->Clear();
    PelloMi::LocaleHelper::GetSupportedLanguage();
    EXPECT_TRUE(log->Contains("!!!MyNativeBindings.GetPrefferedLanguage(): nb-NO"));
    EXPECT_TRUE(log->Contains("key: nb : nb-NO"));
    EXPECT_EQ(PelloMi::LocaleHelper::languageMapping.size(), 44u);
}

// These display names are also the table names used to switch language, so they have to match the
// localization data letter for letter. Undefined and a number outside the enum both give US
// English. ToString() returns the enumerator's own name instead.
TEST_F(LocaleTest, LanguageNames)
{
    using S = PelloMi::SupportedLanguage;
    using PelloMi::LocaleHelper;
    EXPECT_EQ(LocaleHelper::GetLanguageName(S::EnglishUS), "English (United States)");
    EXPECT_EQ(LocaleHelper::GetLanguageName(S::EnglishUK), "English (United Kingdom)");
    EXPECT_EQ(LocaleHelper::GetLanguageName(S::ChineseTraditional), "Chinese (Traditional)");
    EXPECT_EQ(LocaleHelper::GetLanguageName(S::PortugueseBR), "Portuguese (Brazil)");
    EXPECT_EQ(LocaleHelper::GetLanguageName(S::Vietnamese), "Vietnamese");
    EXPECT_EQ(LocaleHelper::GetLanguageName(S::Undefined), "English (United States)");
    EXPECT_EQ(LocaleHelper::GetLanguageName(S(99)), "English (United States)");
    EXPECT_STREQ(PelloMi::ToString(S::PortuguesePT), "PortuguesePT");
}

// The tag passes through the whole chain: ru-RU becomes the enum value Russian, then the name
// "Russian", which selects the table of that name. Tables are added first because the component
// does its work when it starts, in the stepped frame.
TEST_F(LocaleTest, TheHelperMakesTheDetectedLanguageCurrent)
{
    auto& localization = engine::Localization::Instance();
    localization.AddTable("English (United States)", "en-US", {});
    localization.AddTable("Russian", "ru", {});
    Prefer("ru-RU");
    engine::SceneObject::Create("Locale")->AddComponent<PelloMi::LocaleHelper>();
    Step(1);
    EXPECT_EQ(localization.CurrentLanguage(), "Russian");
    EXPECT_TRUE(log->Contains("!!!Language Detected: Russian"));
    EXPECT_TRUE(log->Contains("!!!LocalizationManager.CurrentLanguage: Russian"));
}

TEST_F(LocaleTest, TheCheckerStepsThroughTheLanguagesBothWays)
{
    auto& localization = engine::Localization::Instance();
    localization.AddTable("English", "en", {});
    localization.AddTable("French", "fr", {});
    localization.AddTable("German", "de", {});
    auto* checker = engine::SceneObject::Create("Checker")->AddComponent<PelloMi::LocalizationChecker>();
    // Called by hand because the checker removes itself in the first frame, as the end of this
    // test shows. Everything before that runs without a Step.
    checker->ReadLanguageCodes();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        checker->SwitchToNextLanguage();
        seen.push_back(checker->CurrentCodeIndex());
    }
    // A new checker has no position yet, so the first switch lands on 0. With three languages the
    // fourth switch wraps from 2 back to 0, which is English.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(localization.CurrentLanguage(), "English");

    // A second checker is needed to test going back from the unset position: the first step gives
    // 0 rather than the last language, and the next one wraps from 0 to 2.
    auto* other = engine::SceneObject::Create("Checker2")->AddComponent<PelloMi::LocalizationChecker>();
    other->ReadLanguageCodes();
    other->SwitchToPreviosLanguage();
    EXPECT_EQ(other->CurrentCodeIndex(), 0);
    other->SwitchToPreviosLanguage();
    EXPECT_EQ(other->CurrentCodeIndex(), 2);
    EXPECT_EQ(other->CurrentLanguage(), "German");

    Step(1);
    EXPECT_EQ(engine::SceneObject::Find("Checker"), nullptr) << "a development aid leaves the app's scenes";
}

// With an empty list there is no index to wrap to, so both switches must return early and the
// current language stays an empty string.
TEST_F(LocaleTest, TheCheckerWithoutLanguagesDoesNothing)
{
    auto* checker = engine::SceneObject::Create("Checker")->AddComponent<PelloMi::LocalizationChecker>();
    checker->SwitchToNextLanguage();
    checker->SwitchToPreviosLanguage();
    EXPECT_EQ(checker->CurrentLanguage(), "");
}

} // namespace
} // namespace toolkit_test
