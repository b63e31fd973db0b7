#pragma once
#include "apptoolkit/screen/ISafeAreaService.h"

#include <map>
#include <string>

namespace PelloMi {

// Hands out the platform's safe area as it is at the moment of the call, and records the area
// of each orientation when initialised.
class SafeAreaService : public ISafeAreaService {
public:
    engine::Rect SafeArea() const override { return GetActualData(); }
    engine::Rect GetActualData() const;
    bool IsLandscape() const;
    // Records the current area under the current orientation (true: landscape).
    void Initialize() override;

    const std::map<bool, engine::Rect>& SafeAreas() const { return _safeAreas; }

private:
    std::map<bool, engine::Rect> _safeAreas;
};

// "(x:0.00, y:0.00, width:1920.00, height:1080.00)", the form the log lines show.
std::string FormatRect(const engine::Rect& rect);

} // namespace PelloMi
