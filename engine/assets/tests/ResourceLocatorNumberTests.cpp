// A catalog's bundle numbers are whole numbers of their own range, or the catalog is refused.
#include "engine/assets/ResourceLocation.h"
#include "engine/assets/ResourceLocator.h"

#include <gmock/gmock.h>

#include <string>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// A one-bundle catalog whose bundle data holds `data` (the members inside the braces).
std::string CatalogWithBundleData(const std::string& data)
{
    // The data object already holds "bundleName" and a comma, so `data` must bring at least one
    // member and no comma of its own at either end; with nothing in it the comma would stand
    // before the brace, which JSON does not allow.
    return R"({"m_InternalIds":["x.bundle"],"m_ProviderIds":["AssetBundleProvider"],"m_ResourceTypes":["AssetBundle"],)"
           R"("m_Locations":[{"internalId":0,"provider":0,"type":0,"data":{"bundleName":"x.bundle",)" +
           data + R"(}}],"m_Keys":[{"key":"x","locations":[0]}]})";
}

TEST(ResourceLocatorNumbers, BundleChecksumsAndSizesOutsideTheirRangeRefuseTheCatalog)
{
    struct Case {
        const char* data;
        // Matched as a part of the error only. The first row of each field also carries "location
        // 0: ", so the place is checked once for "crc" and once for "bundleSize".
        const char* line;
    };
    // 4294967296 is 2^32, one past the top of "crc". 18446744073709551615 is 2^64-1: it fits an
    // unsigned 64-bit number but not the signed one a size is held in. The quoted "12" shows that
    // digits in a text are not converted.
    const Case refused[] = {
        {R"("crc":4.1418e+59)", R"(location 0: "crc" must be a whole number from 0 to 4294967295, not 4.1418e+59)"},
        {R"("crc":1.5)", R"("crc" must be a whole number from 0 to 4294967295, not 1.5)"},
        {R"("crc":-1)", R"("crc" must be a whole number from 0 to 4294967295, not -1)"},
        {R"("crc":4294967296)", R"("crc" must be a whole number from 0 to 4294967295, not 4294967296)"},
        {R"("crc":"12")", R"("crc" must be a whole number from 0 to 4294967295, not "12")"},
        {R"("bundleSize":1e300)", R"(location 0: "bundleSize" must be a whole number of bytes, not 1e+300)"},
        {R"("bundleSize":10.5)", R"("bundleSize" must be a whole number of bytes, not 10.5)"},
        {R"("bundleSize":-10)", R"("bundleSize" must be a whole number of bytes, not -10)"},
        {R"("bundleSize":18446744073709551615)", R"("bundleSize" must be a whole number of bytes, not 18446744073709551615)"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.data);
        // Fresh for each row, so a message left by an earlier row cannot satisfy the checks below.
        std::string error;
        EXPECT_EQ(ResourceLocator::Parse(CatalogWithBundleData(c.data), "game", &error), nullptr);
        EXPECT_THAT(error, HasSubstr("content catalog game: "));
        EXPECT_THAT(error, HasSubstr(c.line));
    }

    // The ends of both ranges, and a catalog that names neither, still read.
    std::string error;
    // Both are the highest values taken: 2^32-1 for "crc" and 2^63-1 for "bundleSize".
    auto locator = ResourceLocator::Parse(CatalogWithBundleData(R"("crc":4294967295,"bundleSize":9223372036854775807)"),
                                          "game", &error);
    ASSERT_NE(locator, nullptr) << error;
    std::vector<std::shared_ptr<ResourceLocation>> found;
    ASSERT_TRUE(locator->Locate("x", "", found));
    const AssetBundleRequestOptions* options = found[0]->Data.get();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Crc, 4294967295u);
    EXPECT_EQ(options->BundleSize, INT64_MAX);
    EXPECT_NE(ResourceLocator::Parse(CatalogWithBundleData(R"("hash":"")"), "game", &error), nullptr) << error;
}

} // namespace
} // namespace engine::test
