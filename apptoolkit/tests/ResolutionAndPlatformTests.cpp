/*
 * Checks how a value is chosen for a screen by its aspect ratio, and a few fixed platform answers.
 * Values are registered per resolution, SetResolution() makes the choice and GetData() returns it,
 * so the calls must come in that order. With interpolation the service blends the two neighbouring
 * aspects; without it the nearest entry is used.
 */
#include "apptoolkit/platform/Context.h"
#include "apptoolkit/screen/ResolutionDataService.h"

#include <gtest/gtest.h>

using namespace PelloMi;
using namespace PelloMi::Utils::Environment;

namespace {

struct Scale : IResolutionData<Scale> {
    float value = 0;
    Scale() = default;
    Scale(float v) : value(v) {}
    Scale Lerp(const Scale& other, float t) const override { return Scale(value + (other.value - value) * t); }
};

// Registers the entries in the order given, which decides between equal aspects.
ResolutionDataService<Scale> Make(bool lerp, std::vector<std::pair<DisplayResolution, float>> entries)
{
    ResolutionDataService<Scale> s(lerp);
    for (auto& [r, v] : entries) s.Register(DeviceData{r}, Scale(v));
    return s;
}

TEST(ResolutionDataServiceTest, PicksExactNearestOrBlendedValues)
{
    struct Case {
        const char* name;
        bool lerp;
        DisplayResolution screen;
        float expected;
    };
    const std::vector<std::pair<DisplayResolution, float>> table = {{{1296, 1080}, 10}, {{1920, 1080}, 20}};
    // The aspects are 1.2 and 1.778, and 1600 x 1080 is 1.481, so t = 0.2815 / 0.5778 = 0.487 and
    // the blend is about 14.87. Without interpolation 1.2 is nearer (0.2815 against 0.2963), hence
    // 10. Screens beyond either end take the end value and are not extrapolated.
    const float t = (1600.0f / 1080 - 1.2f) / (1920.0f / 1080 - 1.2f);
    std::vector<Case> cases = {
        {"exact", true, {1920, 1080}, 20},
        {"blend between enclosing aspects", true, {1600, 1080}, 10 + 10 * t},
        {"narrower than every entry", true, {1080, 1080}, 10},
        {"wider than every entry", true, {2400, 1080}, 20},
        {"nearest without interpolation", false, {1600, 1080}, 10},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Make(c.lerp, table);
        s.SetResolution(c.screen);
        EXPECT_NEAR(s.GetData().value, c.expected, 1e-4);
    }
    EXPECT_NEAR(t, 0.487f, 1e-3);
}

// All three resolutions are 16:9. Even with interpolation on, the first entry is returned
// unblended.
TEST(ResolutionDataServiceTest, EqualAspectsFavourTheFirstRegistered)
{
    auto s = Make(true, {{{1920, 1080}, 1}, {{1280, 720}, 2}});
    s.SetResolution({2560, 1440});
    EXPECT_FLOAT_EQ(s.GetData().value, 1);
}

TEST(ResolutionDataServiceTest, DuplicatesAndEmptyTablesAreRefused)
{
    auto s = Make(false, {{{1920, 1080}, 1}});
    EXPECT_THROW(s.Register(DeviceData{{1920, 1080}}, Scale(5)), std::invalid_argument);
    s.SetResolution({1920, 1080});
    EXPECT_FLOAT_EQ(s.GetData().value, 1) << "the first value stays";
    ResolutionDataService<Scale> empty(true);
    // An empty table fails in SetResolution() itself, before any value is asked for.
    EXPECT_THROW(empty.SetResolution({100, 100}), std::out_of_range);
}

TEST(ResolutionDataServiceTest, LibrarySeedsThreeDefaultsAndRegistersInOrder)
{
    ScriptableResolutionDataLibrary<Scale> library;
    library.OnValidate();
    ASSERT_EQ(library._resolutionData.size(), 3u);
    EXPECT_EQ(library._resolutionData[2].Device.Resolution, (DisplayResolution{2772, 1080}));
    ResolutionDataService<Scale> s(false);
    library.RegisterTo(s);
    s.SetResolution({2772, 1080});
    // The seeded entries carry a default Scale, whose value is 0.
    EXPECT_FLOAT_EQ(s.GetData().value, 0);
}

TEST(PlatformServicesTest, KeysAndConstants)
{
    EXPECT_EQ(PlatformsService(Platforms::iOS).PlatformKey(), "iOS");
    EXPECT_EQ(PlatformsService(Platforms::Unknown).PlatformKey(), "Unknown");
    EXPECT_EQ(KernPlatformsService().PlatformKey(), "Android");
    // Lower case here, unlike the "Android" key above; the two strings are not interchangeable.
    EXPECT_EQ(Context::PlatformString(), "android");
    EXPECT_EQ(Context::TargetStore, Store::STORE_GOOGLE_PLAY);
    EXPECT_GT(DesktopStorageService().GetFreeSpaceSize(), 0u);
    EXPECT_EQ(iOSStorageService().GetFreeSpaceSize(), 0u);
}

} // namespace
