// content-pack <content dir> <content server dir> <resources dir> [platform ...]
// CONTENT_PACK_THREADS=N packs on N threads (default: one per core it may use); the build sets it
// to its own job count when it knows one (VELMORA_PACK_JOBS, which scripts/build fills from
// VELMORA_JOBS).
#include "tools/content-pack/ContentPack.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <content dir> <content server dir> <resources dir> [platform ...]\n", argv[0]);
        return 2;
    }
    // Pictures are painted into buffers of megabytes on every thread at once. Left to itself the
    // allocator raises its threshold for giving such buffers their own pages after the first is
    // freed, and each thread's heap then keeps its largest picture's worth for good; with the
    // threshold fixed they go back to the system as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    velmora::tools::PackOptions options;
    options.contentDir = argv[1];
    options.serverDir = argv[2];
    options.resourcesDir = argv[3];
    if (argc > 4) options.platforms.assign(argv + 4, argv + argc);
    if (const char* threads = std::getenv("CONTENT_PACK_THREADS")) options.threads = unsigned(std::strtoul(threads, nullptr, 10));
    std::string error;
    if (!velmora::tools::PackContent(options, error)) {
        std::fprintf(stderr, "content-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
