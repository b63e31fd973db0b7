#pragma once
#include <vector>

namespace Velmora::Performance {

// Which ASTC block sizes (4 for 4x4 ... 12 for 12x12) the graphics device can sample. The
// desktop renderer samples none; a device build sets what its driver reports.
class GraphicsFormats {
public:
    static bool IsAstcSupported(int blockSize);
    static void SetSupportedAstcBlocks(std::vector<int> blockSizes);
};

} // namespace Velmora::Performance
