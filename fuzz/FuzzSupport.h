#pragma once
// What every fuzz target shares: a quiet log, an engine for the parsers that need one, a
// scratch folder of this process for the parsers that read files, and seeds written by the
// code under test into the corpus folder named by VELMORA_FUZZ_CORPUS (scripts/fuzz sets it).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora_fuzz {

using Seeds = std::vector<std::pair<std::string, std::string>>; // file name, bytes

// Called once from LLVMFuzzerInitialize.
void SetUp(const std::function<Seeds()>& seeds);
// An empty folder of this process, emptied again on each call.
const std::filesystem::path& FreshScratch();
// Writes `bytes` to `name` in a fresh scratch folder and returns its path.
std::filesystem::path ScratchFile(const std::string& name, const uint8_t* data, size_t size);
// A plain write, not forced to the disk.
void WriteScratch(const std::filesystem::path& path, std::string_view bytes);
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

} // namespace velmora_fuzz

#define VELMORA_FUZZ_SEEDS(seeds)                                                                                       \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                                                 \
    {                                                                                                                   \
        velmora_fuzz::SetUp(seeds);                                                                                     \
        return 0;                                                                                                       \
    }
