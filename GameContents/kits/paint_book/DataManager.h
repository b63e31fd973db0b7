#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace GameContents::PaintBook {

// The pictures an older release left in the data folder, by full path; kept while the app runs.
struct DataManager {
    static std::vector<std::string>& cindralCaches();
};

// Lists the older release's pictures (the drawing books': "drawing_pack_" in their names; the
// colouring books': "coloringpack_") directly in the data folder. It scans when it wakes, so the scan has run before any stage starts and adopts them.
class GetCache : public engine::Behaviour {
public:
    static constexpr const char* kDrawingPrefix = "drawing_pack_";
    static constexpr const char* kColoringPrefix = "coloringpack_";

    // The older release's file names hold this.
    std::string prefix = kDrawingPrefix;

    static void Scan(const std::string& prefix = kDrawingPrefix);
    void GetOldCache() { Scan(prefix); }

protected:
    void Awake() override { Scan(prefix); }
};

} // namespace GameContents::PaintBook
