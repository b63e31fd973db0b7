// Bundle manifests, as a bundle carries them.
#include "fuzz/FuzzSupport.h"

#include "engine/net/AssetBundleManifest.h"
#include "engine/net/Hash128.h"

namespace {

velmora_fuzz::Seeds ManifestSeeds()
{
    engine::AssetBundleManifest manifest;
    // "a" and "b" depend on each other, so the seed leads straight to the case where collecting
    // all dependencies has to stop on a cycle.
    manifest.Add("a", engine::Hash128::Compute("a"), {"b", "c"});
    manifest.Add("b", engine::Hash128::Compute("b"), {"a"});
    manifest.Add("c", engine::Hash128::Compute("c"), {});
    return {{"manifest.json", manifest.ToJson()}};
}

} // namespace

VELMORA_FUZZ_SEEDS(ManifestSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto manifest = engine::AssetBundleManifest::Parse(velmora_fuzz::Text(data, size));
    if (!manifest) return 0;
    // Names from the manifest itself make the lookups hit, and ToJson then writes back what was
    // parsed.
    for (const auto& bundle : manifest->GetAllAssetBundles()) {
        (void)manifest->GetAssetBundleHash(bundle);
        (void)manifest->GetAllDependencies(bundle);
    }
    (void)manifest->ToJson();
    return 0;
}
