// content-pack <content dir> <content server dir> <resources dir> [platform ...]
#include "tools/content-pack/ContentPack.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <content dir> <content server dir> <resources dir> [platform ...]\n", argv[0]);
        return 2;
    }
    velmora::tools::PackOptions options;
    options.contentDir = argv[1];
    options.serverDir = argv[2];
    options.resourcesDir = argv[3];
    if (argc > 4) options.platforms.assign(argv + 4, argv + argc);
    std::string error;
    if (!velmora::tools::PackContent(options, error)) {
        std::fprintf(stderr, "content-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
