#pragma once
#include <functional>

namespace engine {
class RectTransform;
}

namespace Velmora::ScreenMgr {

// A sideways slide: forward steps bring the new screen in from the right and send the old one
// out to the left; after SetBackClicked() the next pair runs the other way.
class SlideScreenAnimation {
public:
    static constexpr float Duration = 0.3f;

    static bool IsBackClicked() { return s_isBackClicked; }
    static void SetBackClicked() { s_isBackClicked = true; }
    static void ResetBackClicked() { s_isBackClicked = false; }

    // Places the rect a width away, calls `onEnd` at once (the screen is live before it moves)
    // and slides it to the centre.
    static void DoInAnimation(engine::RectTransform* rect, std::function<void()> onEnd);
    // Slides the rect a width away; at the end calls `onEnd` and clears the back flag.
    static void DoOutAnimation(engine::RectTransform* rect, std::function<void()> onEnd);

private:
    static inline bool s_isBackClicked = false;
};

} // namespace Velmora::ScreenMgr
