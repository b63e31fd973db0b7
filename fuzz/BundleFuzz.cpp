// Zip bundles, as downloads and the bundle cache hand them over.
#include "fuzz/FuzzSupport.h"

#include "engine/core/Files.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/AssetBundleManifest.h"
#include "engine/net/Hash128.h"

#include <zip.h>

namespace {

velmora_fuzz::Seeds BundleSeeds()
{
    engine::AssetBundleManifest manifest;
    manifest.Add("game_scenes", engine::Hash128::Compute("scenes"), {"game_assets"});
    const std::string manifestText = manifest.ToJson();
    const std::string scene = R"({"objects": [{"name": "Hero"}]})";
    auto path = velmora_fuzz::FreshScratch() / "seed.bundle";
    int error = 0;
    // If the archive cannot be opened there is no file, and the seed comes out empty instead of
    // stopping the run.
    if (zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error)) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // `scene` and `manifestText` have to live until then.
        zip_file_add(zip, "Game/Main.kern", zip_source_buffer(zip, scene.data(), scene.size(), 0), ZIP_FL_OVERWRITE);
        zip_file_add(zip, engine::AssetBundleManifest::EntryName,
                     zip_source_buffer(zip, manifestText.data(), manifestText.size(), 0), ZIP_FL_OVERWRITE);
        zip_close(zip);
    }
    return {{"seed.bundle", engine::Files::Read(path).value_or("")}};
}

} // namespace

// SetUp makes the scratch folder before it calls BundleSeeds, which needs it for its archive.
VELMORA_FUZZ_SEEDS(BundleSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy the loader can take over; the archive check has to come first, as the bytes are moved
    // away after it.
    std::vector<uint8_t> bytes(data, data + size);
    (void)engine::AssetBundle::IsValidArchive(bytes);
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), "fuzz");
    if (!bundle) return 0;
    // Reading by the archive's own names reaches the entries' contents and not just the directory.
    for (const auto& name : bundle->GetAllAssetNames()) (void)bundle->ReadText(name);
    (void)bundle->GetAllScenePaths();
    (void)bundle->LoadAsset<engine::AssetBundleManifest>(engine::AssetBundleManifest::EntryName);
    bundle->Unload(true);
    return 0;
}
