// The disk cache's journal, as opening the cache reads it.
#include "fuzz/FuzzSupport.h"

#include "engine/core/Files.h"
#include "httx/Caches/Disk/DiskLruCache.h"
#include "httx/Caches/Disk/Editor.h"
#include "httx/Caches/Disk/Snapshot.h"

#include <exception>

using Httx::Caches::Disk::DiskLruCache;

namespace {

velmora_fuzz::Seeds JournalSeeds()
{
    auto dir = velmora_fuzz::FreshScratch() / "cache";
    {
        auto cache = DiskLruCache::Open(dir, 1, 1, 1 << 20);
        // The second "k1" edits an entry that already exists, so the journal also records a
        // rewrite.
        for (const char* key : {"k1", "k2", "k1"}) {
            auto editor = cache->Edit(key);
            editor->Put("value");
            editor->Commit();
        }
        cache->Get("k2");
        cache->Remove("k2");
        auto open = cache->Edit("k3"); // left open: a DIRTY record with no end
        // Order matters: the flush brings buffered records into the file, and the journal is read
        // before Abort() can close the edit of "k3".
        cache->Flush();
        velmora_fuzz::Seeds seeds{{"journal", engine::Files::Read(dir / "journal").value_or("")}};
        open->Abort();
        cache->Dispose();
        return seeds;
    }
}

} // namespace

VELMORA_FUZZ_SEEDS(JournalSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto dir = velmora_fuzz::FreshScratch() / "cache";
    std::filesystem::create_directories(dir);
    velmora_fuzz::WriteScratch(dir / "journal", velmora_fuzz::Text(data, size));
    // Gives the entry "k1" a value file, so that a journal naming it can lead Get to real bytes.
    velmora_fuzz::WriteScratch(dir / "k1.0", "value");
    try {
        // The same numbers as in JournalSeeds; with others the seeds' header would no longer match
        // the cache being opened.
        auto cache = DiskLruCache::Open(dir, 1, 1, 1 << 20);
        if (auto snapshot = cache->Get("k1")) (void)snapshot->StringValue();
        // The edit makes the cache write on top of whatever state it took from the input.
        if (auto editor = cache->Edit("k2")) {
            editor->Put("x");
            editor->Commit();
        }
        cache->Dispose();
    } catch (const std::exception&) {
        // Refusals are errors the caller sees; only crashes count here.
    }
    return 0;
}
