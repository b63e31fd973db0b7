// bench-deps: engine_image velmora_stb
// Decoding the sample content's icons (the packed "<id>.png" pictures of the content server
// folder) through the libpng/libjpeg-turbo decoder against the stb_image decoder used before.
// Run from the repository root or the build folder after the content has been packed; set
// VELMORA_CONTENT_SERVER to use another folder.
#include "engine/image/ImageDecoder.h"

#include <stb/stb_image.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files are read once, on the first call, and kept in memory, so neither decoder's time
// includes the disk.
const std::vector<std::string>& Icons()
{
    static const std::vector<std::string> icons = [] {
        std::vector<std::string> out;
        std::vector<fs::path> roots;
        // The variable's folder is tried first, but one without icons falls through to the default
        // places, which are relative to the working folder.
        if (const char* env = std::getenv("VELMORA_CONTENT_SERVER")) roots.emplace_back(env);
        roots.insert(roots.end(), {"build/content-server", "content-server", "../content-server"});
        for (const fs::path& root : roots) {
            std::error_code ec;
            if (!fs::is_directory(root, ec)) continue;
            // An error ends the walk of this root without throwing; icons already read from it are
            // kept.
            for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                // Entries directly in the root have depth 0, so depth 2 means two folders down, as
                // in icons/icon_1/icon_1.png. Other pictures are passed over.
                if (it->path().extension() != ".png" || it.depth() != 2) continue;
                std::ifstream in(it->path(), std::ios::binary);
                out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            // The first root with icons wins, so one folder reachable by two paths is not counted
            // twice.
            if (!out.empty()) break;
        }
        return out;
    }();
    return icons;
}

void BM_IconsThroughImageDecoder(benchmark::State& state)
{
    // This call also loads the files before the timed loop begins.
    if (Icons().empty()) return state.SkipWithError("no packed icons found");
    for (auto _ : state)
        for (const std::string& bytes : Icons()) {
            engine::DecodedImage image;
            benchmark::DoNotOptimize(engine::ImageDecoder::Decode(bytes.data(), bytes.size(), image));
        }
    state.SetItemsProcessed(state.iterations() * int64_t(Icons().size()));
}
BENCHMARK(BM_IconsThroughImageDecoder);

void BM_IconsThroughStbImage(benchmark::State& state)
{
    if (Icons().empty()) return state.SkipWithError("no packed icons found");
    for (auto _ : state)
        for (const std::string& bytes : Icons()) {
            int w = 0, h = 0, n = 0;
            // The 4 asks for four channels per pixel whatever the file holds; n receives the
            // file's own count.
            stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                                                    &w, &h, &n, 4);
            benchmark::DoNotOptimize(pixels);
            // Freeing is part of the timed work here, as the image's destruction is in the other
            // benchmark.
            stbi_image_free(pixels);
        }
    state.SetItemsProcessed(state.iterations() * int64_t(Icons().size()));
}
BENCHMARK(BM_IconsThroughStbImage);

} // namespace

BENCHMARK_MAIN();
