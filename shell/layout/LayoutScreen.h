#pragma once
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace Velmora::UI {

// What the interface layout follows: the current resolution (portrait when narrower than
// tall), a version that changes with every change of size or orientation, and the named screen
// tags layouts are chosen by. Tags belong to the current engine.
class LayoutScreen {
public:
    static engine::Vector2Int CurrentResolution();
    static bool IsPortrait();
    static int ResolutionVersion();

    static const std::vector<std::string>& ScreenTags();
    static void ClearScreenTags();
    static void AddScreenTag(const std::string& tag);
    // Changes with every change of the tags.
    static int TagsVersion();
    // Applies the tags to every live layout variant at once instead of at their next update.
    static void ForceUpdate();
};

} // namespace Velmora::UI
