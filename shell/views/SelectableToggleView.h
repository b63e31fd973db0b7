#pragma once
#include "shell/views/SelectableItemView.h"

namespace Velmora::UI {

// A selectable item whose click flips its state.
template <class T>
class SelectableToggleView : public SelectableItemView<T> {
protected:
    void OnClicked() override { this->SetOn(!this->IsOn); }
};

} // namespace Velmora::UI
