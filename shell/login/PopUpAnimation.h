#pragma once
#include <functional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Velmora::Login {

// The pop-ups' show and hide: the dimming backdrop fades, the dialog scales from and to nothing.
struct PopUpAnimation {
    static constexpr float BackdropAlpha = 0.5f;
    // Resets both at once, then fades and scales in; the screen is live from the start.
    static void In(engine::Image* backdrop, engine::RectTransform* dialog);
    // Fades and scales out; `onEnd` when the scaling ends.
    static void Out(engine::Image* backdrop, engine::RectTransform* dialog, std::function<void()> onEnd);
};

} // namespace Velmora::Login
