/*
 * Keeps the supported ASTC block sizes in one function-local static list, which the setter
 * replaces as a whole and the query searches; until it is set, no size counts as supported.
 */
#include "shell/services/performance/GraphicsFormats.h"

#include <algorithm>

namespace Velmora::Performance {

namespace {
std::vector<int>& Supported()
{
    static std::vector<int> blocks;
    return blocks;
}
} // namespace

bool GraphicsFormats::IsAstcSupported(int blockSize)
{
    auto& blocks = Supported();
    return std::find(blocks.begin(), blocks.end(), blockSize) != blocks.end();
}

void GraphicsFormats::SetSupportedAstcBlocks(std::vector<int> blockSizes) { Supported() = std::move(blockSizes); }

} // namespace Velmora::Performance
