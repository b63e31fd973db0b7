// Content catalogs, as a content server sends them.
#include "fuzz/FuzzSupport.h"

#include "engine/assets/ContentBase.h"
#include "engine/assets/ResourceLocator.h"

namespace {

// Numbers in a location are positions in the lists above it, and those in "dependencies" and in a
// key are positions in m_Locations. The key "notes" leads to location 2, whose internalId 2 is
// "Game/notes.txt" and which depends on location 0, the bundle.
velmora_fuzz::Seeds CatalogSeeds()
{
    // The shape the content packer writes (scripts/fuzz adds the packed catalogs too).
    return {{"catalog.json",
             R"({"m_LocatorId":"game","m_InternalIds":["{Base}/game_scenes.bundle","Game/Main.kern","Game/notes.txt"],)"
             R"("m_ProviderIds":["AssetBundleProvider","SceneProvider","BundledAssetProvider"],)"
             R"("m_ResourceTypes":["AssetBundle","Scene","TextAsset"],)"
             R"("m_Locations":[{"internalId":0,"provider":0,"type":0,"primaryKey":"game_scenes.bundle",)"
             R"("data":{"bundleName":"game_scenes.bundle","hash":"0123456789abcdef0123456789abcdef","crc":1,"bundleSize":10}},)"
             R"({"internalId":1,"provider":1,"type":1,"dependencies":[0]},{"internalId":2,"provider":2,"type":2,"dependencies":[0]}],)"
             R"("m_Keys":[{"key":"Main.kern","locations":[1]},{"key":"notes","locations":[2]}]})"},
            // Bundle numbers beyond their range: a checksum as a huge fraction, a negative size.
            {"catalog-numbers.json",
             R"({"m_InternalIds":["x.bundle"],"m_ProviderIds":["AssetBundleProvider"],"m_ResourceTypes":["AssetBundle"],)"
             R"("m_Locations":[{"internalId":0,"provider":0,"type":0,)"
             R"("data":{"bundleName":"x.bundle","crc":4.1418e+59,"bundleSize":-1}}],)"
             R"("m_Keys":[{"key":"x","locations":[0]}]})"}};
}

} // namespace

VELMORA_FUZZ_SEEDS(CatalogSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto locator = engine::ResourceLocator::Parse(velmora_fuzz::Text(data, size), "fuzz", &error);
    // Refused catalogs end here, before the static content base is touched.
    if (!locator) return 0;
    std::vector<std::shared_ptr<engine::ResourceLocation>> found;
    // The keys come from the catalog itself, so the lookups go on to its locations instead of
    // missing.
    for (const auto& key : locator->Keys()) locator->Locate(key, found);
    // The base is static and outlives this call. It is set for the check alone and replaced right
    // after, so that later inputs are not parsed under this address.
    engine::ContentBase::Set("http://127.0.0.1:1/content");
    (void)engine::ContentBase::CheckCatalog(*locator, &error);
    engine::ContentBase::Set("");
    return 0;
}
