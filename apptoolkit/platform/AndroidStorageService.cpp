/*
 * Asks Android through its Java classes how many bytes are still available on the data partition.
 */
#include "apptoolkit/platform/AndroidStorageService.h"

#include "engine/platform/AndroidJavaClass.h"
#include "engine/platform/AndroidJavaObject.h"

namespace PelloMi::Utils::Environment {

uint64_t AndroidStorageService::GetFreeSpaceSize()
{
    engine::AndroidJavaClass environment("android.os.Environment");
    auto dataDirectory = environment.CallStatic<engine::AndroidJavaObject>("getDataDirectory");
    auto path = dataDirectory.Call<std::string>("getPath");
    engine::AndroidJavaObject statFs("android.os.StatFs", path);
    const auto blockSize = statFs.Call<long long>("getBlockSizeLong");
    const auto availableBlocks = statFs.Call<long long>("getAvailableBlocksLong");
    // Java longs are signed, so the check comes before the casts: a negative value would turn into
    // a huge unsigned size. 4096-byte blocks with 1000 available give 4096000.
    if (blockSize <= 0 || availableBlocks <= 0) return 0;
    return uint64_t(blockSize) * uint64_t(availableBlocks);
}

} // namespace PelloMi::Utils::Environment
