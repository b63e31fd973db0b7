/*
 * Ends text editing in its input fields on a tap or, when _forceUpdateAllInput is set, on a drag,
 * and points the content sizer at the current page.
 */
#include "shell/login/KeyboardController.h"

#include "shell/layout/SourceRectSizer.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Login {

void KeyboardController::SetSwitches()
{
    for (auto& field : _inputFields)
        if (auto* f = field.Get()) f->SetAlwaysEndEditOnDeselect(_forceUpdateAllInput);
}

void KeyboardController::EndEditingAll()
{
    for (auto& field : _inputFields)
        if (auto* f = field.Get(); f && f->IsFocused()) f->DeactivateInputField();
}

void KeyboardController::OnBeginDrag(engine::PointerEventData&)
{
    if (_forceUpdateAllInput) {
        EndEditingAll();
        SetSwitches();
    } else {
        // Makes OnPointerClick ignore a click that comes before the drag ends, so editing goes on.
        _isDrag = true;
    }
}

void KeyboardController::OnEndDrag(engine::PointerEventData&)
{
    _isDrag = false;
    if (_forceUpdateAllInput) {
        SetSwitches();
        EndEditingAll();
    }
}

void KeyboardController::OnPointerClick(engine::PointerEventData&)
{
    if (_isDrag) return;
    EndEditingAll();
    SetSwitches();
}

void KeyboardController::UpdateContent(engine::RectTransform* page)
{
    auto* sizer = _contentSizeFitter.Get();
    // A null page is ignored, so a caller may pass a failed cast.
    if (!sizer || !page) return;
    sizer->SetSource(page);
    sizer->Rebuild();
}

} // namespace Velmora::Login
