/*
 * Runs the orientation button pair and the question rows. The pair shows the stored choice on
 * start, then a click on the unpressed button changes both and raises the event; the choice is
 * read here but not written. A question row changes its button and its answer together on each
 * click.
 */
#include "apptoolkit/for_parents/OrientationToggleBehaviour.h"

#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/variables/GameEvent.h"
#include "engine/core/SceneObject.h"

namespace PelloMiUtils::VxToolkitUtilities::ForParents {

void OrientationToggleBehaviour::Start()
{
    const std::string stored =
        PelloMi::AppPlayerPrefs::GetString(PelloMi::AppSection::Core, PelloMi::AppStorageKey::Orientation, "horizontal");
    // Any stored text other than "horizontal" selects the vertical button; with nothing stored,
    // the default given above selects the horizontal one.
    auto* selected = stored == "horizontal" ? _buttonHorizontal.Get() : _buttonVertical.Get();
    // ChangeState takes no target state, so a button that is already pressed must be left alone.
    if (selected && !selected->IsPressedState()) selected->ChangeState();
    engine::Ref<OrientationToggleBehaviour> self(this);
    for (auto* button : {_buttonVertical.Get(), _buttonHorizontal.Get()}) {
        if (!button) continue;
        engine::Ref<PelloMi::UIKit::StateButton> target(button);
        // Holds Refs rather than pointers and looks them up at click time, so a click after the
        // behaviour is gone does nothing.
        button->OnClick().AddListener([self, target] {
            if (auto* behaviour = self.Get()) behaviour->Toggle(target.Get());
        });
    }
}

void OrientationToggleBehaviour::Toggle(PelloMi::UIKit::StateButton* button)
{
    // A click on the current choice is ignored. Otherwise both buttons change at once, which
    // relies on the pair being in opposite states.
    if (!button || button->IsPressedState()) return;
    if (auto* vertical = _buttonVertical.Get()) vertical->ChangeState();
    if (auto* horizontal = _buttonHorizontal.Get()) horizontal->ChangeState();
    if (_orientationEvent) _orientationEvent->Invoke();
}

void DropDownBehaviour::Awake()
{
    if (auto* button = _button.Get()) button->OnClick().AddListener(this, &DropDownBehaviour::ShowHide);
}

void DropDownBehaviour::Start()
{
    // After every object of the row woke: the button shows its state only once awake.
    if (!_isOpenOnAwake) ShowHide();
}

void DropDownBehaviour::ShowHide()
{
    if (auto* button = _button.Get()) button->ChangeState();
    // Inverted rather than set, so the answer matches the button only if the two started in step.
    if (auto* answer = _paragraph.Get()) answer->SetActive(!answer->ActiveSelf());
}

} // namespace PelloMiUtils::VxToolkitUtilities::ForParents
