// The secret store's file, as a start-up reads it.
#include "fuzz/FuzzSupport.h"

#include "engine/core/Files.h"
#include "engine/platform/SecretStore.h"

namespace {

velmora_fuzz::Seeds SecretSeeds()
{
    auto path = velmora_fuzz::FreshScratch() / "secrets.json";
    {
        // The scope ends the store's life before the file is read, so whatever it writes up to its
        // destruction is in the seed.
        engine::SecretStore store(path);
        store.Set("access_token", "eyJ.fuzz-seed");
        store.Set("refresh_token", "r-1");
    }
    return {{"secrets.json", engine::Files::Read(path).value_or("")}};
}

} // namespace

VELMORA_FUZZ_SEEDS(SecretSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input becomes the file first; the lookups then use the two names the seed stores.
    engine::SecretStore store(velmora_fuzz::ScratchFile("secrets.json", data, size));
    (void)store.Get("access_token");
    (void)store.Has("refresh_token");
    return 0;
}
