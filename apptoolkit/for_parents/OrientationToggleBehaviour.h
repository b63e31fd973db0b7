#pragma once
#include "engine/core/SceneObject.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/variables/GameEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace PelloMi {
class GameEvent;
namespace UIKit {
class StateButton;
class FlipStateButton;
} // namespace UIKit
} // namespace PelloMi

namespace PelloMiUtils::VxToolkitUtilities::ForParents {

// The portrait and landscape buttons: the stored choice shows pressed; choosing the other one
// raises the orientation event (what it does is the host's).
class OrientationToggleBehaviour : public engine::Behaviour {
public:
    engine::Ref<PelloMi::UIKit::StateButton> _buttonVertical;
    engine::Ref<PelloMi::UIKit::StateButton> _buttonHorizontal;
    std::shared_ptr<PelloMi::GameEvent> _orientationEvent;

    void Toggle(PelloMi::UIKit::StateButton* button);

    const char* TypeName() const override { return "OrientationToggleBehaviour"; }
    template <class V>
    void Fields(V& v)
    {
        v("_buttonVertical", _buttonVertical)("_buttonHorizontal", _buttonHorizontal)("_orientationEvent", _orientationEvent);
    }

protected:
    void Start() override;
};

// A question row that opens and closes its answer; rows start open unless told otherwise.
class DropDownBehaviour : public engine::Behaviour {
public:
    engine::Ref<PelloMi::UIKit::FlipStateButton> _button;
    engine::Ref<engine::SceneObject> _paragraph;
    bool _isOpenOnAwake = true;

    void ShowHide();

    const char* TypeName() const override { return "DropDownBehaviour"; }
    template <class V>
    void Fields(V& v)
    {
        v("_button", _button)("_paragraph", _paragraph)("_isOpenOnAwake", _isOpenOnAwake);
    }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace PelloMiUtils::VxToolkitUtilities::ForParents
