#pragma once

namespace engine {
class CanvasGroup;
}

namespace Velmora::Parents {

// The cross-fades of the tabs' sub-screens: 0.3 s, in-expo to show, out-expo to hide. A hidden
// screen is switched on while it fades out and off once it has.
struct TabFades {
    static constexpr float Seconds = 0.3f;
    static void ShowTab(engine::CanvasGroup* group);
    static void HideTab(engine::CanvasGroup* group);
};

} // namespace Velmora::Parents
