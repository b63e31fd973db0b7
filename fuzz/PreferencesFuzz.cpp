// The preferences file, as a start-up reads it.
#include "fuzz/FuzzSupport.h"

#include "engine/core/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace {

velmora_fuzz::Seeds PreferencesSeeds()
{
    auto path = velmora_fuzz::FreshScratch() / "prefs.json";
    {
        engine::PreferencesStore store(path);
        // One value of each type, under the same names the fuzz entry reads with the matching
        // getter, so the unchanged seed exercises lookups that have something to find.
        store.SetInt("DEV", 1);
        store.SetFloat("MusicVolume", 0.8f);
        store.SetString("Language", "fr");
        store.Save();
    }
    // Read only after Save and the end of the store's scope; a file that cannot be read gives an
    // empty seed.
    return {{"prefs.json", engine::Files::Read(path).value_or("")}};
}

} // namespace

VELMORA_FUZZ_SEEDS(PreferencesSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::PreferencesStore store(velmora_fuzz::ScratchFile("prefs.json", data, size));
    (void)store.GetInt("DEV");
    (void)store.GetFloat("MusicVolume");
    (void)store.GetString("Language");
    (void)store.HasKey("x");
    return 0;
}
