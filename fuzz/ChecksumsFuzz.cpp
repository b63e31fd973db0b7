// The bundle checksum list ("checksum.json"), as the content server sends it.
#include "fuzz/FuzzSupport.h"

#include "apptoolkit/legacy/AssetBundleManager.h"

namespace {

velmora_fuzz::Seeds ChecksumSeeds()
{
    return {{"checksum.json", R"([{"name":"menu","crc":"3735928559"},{"name":"game_scenes","crc":"12"}])"}};
}

} // namespace

VELMORA_FUZZ_SEEDS(ChecksumSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<KernUtils::AssetBundleManager::Data> list;
    (void)KernUtils::AssetBundleManager::ParseChecksums(std::string(velmora_fuzz::Text(data, size)), list);
    return 0;
}
