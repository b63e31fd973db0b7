#pragma once

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace GameContents::PaintBook {

// The trash button both books share: dim at rest, lit for a while after a first press, and what
// a second press within that while clears.
struct TrashButton {
    static constexpr float kDoublePress = 2.5f;
    static constexpr float kIdleAlpha = 0.65f;

    static void SetAlpha(engine::Button* button, float alpha);
    // Lights the button and dims it again `kDoublePress` seconds later, timed by a tween of `timer`.
    static void Arm(engine::Transform* timer, engine::Button* button);
    // Every paintable texture back to its start, without undo or redo states.
    static void ClearEveryPaintable();
};

} // namespace GameContents::PaintBook
