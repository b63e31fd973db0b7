/*
 * Wires up a form's fields once, after which Return works without further calls; the fields passed
 * in must not be null.
 */
#include "shell/login/ReturnKeys.h"

#include "engine/core/Ref.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Velmora::Login {

void ReturnKeys::MoveTo(engine::InputField* from, engine::InputField* to) { from->SetNextInputField(to); }

void ReturnKeys::Press(engine::InputField* field, engine::Button* button)
{
    // The listener can outlive the button, so it keeps a Ref and checks it on each submit.
    engine::Ref<engine::Button> target(button);
    field->OnSubmitText().AddListener([target](const std::string&) {
        if (auto* b = target.Get()) {
            engine::BaseEventData data(engine::EventSystem::Current());
            b->OnSubmit(data);
        }
    });
}

} // namespace Velmora::Login
