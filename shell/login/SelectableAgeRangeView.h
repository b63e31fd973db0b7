/*
 * Writes an age range into a row's two texts when the model changes and turns a click into a
 * selection.
 */
#pragma once
#include "shell/accounts/onboarding/AgeRangeData.h"
#include "shell/views/SelectableItemView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Velmora::UI {

// A row of the age question: the range and its description; a click picks it.
class SelectableAgeRangeView : public SelectableItemView<AgeRangeData> {
public:
    engine::Ref<engine::Text> _rangeText;
    engine::Ref<engine::Text> _descriptionText;

    const char* TypeName() const override { return "SelectableAgeRangeView"; }
    template <class V>
    void Fields(V& v)
    {
        SelectableItemView<AgeRangeData>::Fields(v);
        v("_rangeText", _rangeText)("_descriptionText", _descriptionText);
    }

protected:
    void OnModelUpdated(AgeRangeData model) override
    {
        // The two texts are independent: if one is not assigned, the other is still filled.
        if (auto* text = _rangeText.Get()) text->SetText(model.ToString());
        if (auto* text = _descriptionText.Get()) text->SetText(model.Description);
    }
    // Switches on and never toggles, so clicking a chosen row again does not clear it.
    void OnClicked() override { SetOn(true); }
};

} // namespace Velmora::UI
