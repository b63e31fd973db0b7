#pragma once

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Velmora::Login {

// What Return does in a form's fields: move to the next field, or press the form's button.
struct ReturnKeys {
    // Return in `from` moves on to `to`.
    static void MoveTo(engine::InputField* from, engine::InputField* to);
    // Return in a form's last field presses its button, as a tap would (nothing while the
    // button is not interactable).
    static void Press(engine::InputField* field, engine::Button* button);
};

} // namespace Velmora::Login
