/*
 * Passes on a child's item as selected when its toggle turns on.
 */
#include "shell/parents/profiles/UIViewUser.h"

#include "engine/ui/Toggle.h"

namespace Velmora::Parents {

void UIViewUser::Start()
{
    if (auto* t = toggle.Get()) {
        t->OnValueChanged().RemoveAllListeners();
        t->OnValueChanged().AddListener(this, &UIViewUser::OnValueChanged);
    }
}

void UIViewUser::OnValueChanged(bool isOn)
{
    // Turning off raises nothing, so a change of child reports just the new one.
    if (isOn && !Selected.IsEmpty()) Selected.Raise(this);
}

} // namespace Velmora::Parents
