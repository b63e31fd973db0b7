#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace GameContents::PaintBook {

// The pictures an older release left in the data folder, by full path; kept while the app runs.
struct DataManager {
    static std::vector<std::string>& cindralCaches();
};

// Lists the older release's pictures ("drawing_pack_" in their names) directly in the data
// folder. It scans when it wakes, so the scan has run before any stage starts and adopts them.
class GetCache : public engine::Behaviour {
public:
    static void Scan();

protected:
    void Awake() override { Scan(); }
};

} // namespace GameContents::PaintBook
