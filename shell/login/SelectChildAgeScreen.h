/*
 * Declares the screen that asks for an age range and reports the answer through events, leaving
 * the reaction to whoever listens. SetAgeRanges takes the ranges together with the one to start
 * from, and the row views can be read through Views. The choice is held both as a row reference
 * and as a copy of its data.
 */
#pragma once
#include "shell/accounts/onboarding/AgeRangeData.h"
#include "shell/screens/SlideScreen.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectPool.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace Velmora::UI {
class SelectableAgeRangeView;
template <class T>
class SelectableItemView;
} // namespace Velmora::UI

namespace Velmora::Login {

class KeyboardController;

// The child's age range: one row per range from a pool of rows; the row switched on last is
// the choice.
class SelectChildAgeScreen : public ScreenMgr::SlideScreen {
public:
    engine::Ref<engine::Button> _buttonSubmit;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSkip;
    engine::Ref<KeyboardController> _keyboardController;
    engine::Ref<engine::Transform> _content;
    engine::Ref<UI::SelectableAgeRangeView> _itemBlueprint;
    // The range arrives by reference, so a listener that needs it after the call has to copy it.
    engine::Event<const AgeRangeData&> AgeRangeUpdated;
    engine::Event<> SubmitClicked;
    engine::Event<> SkipClicked;
    engine::Event<> BackClicked;

    void SetAgeRanges(const std::vector<AgeRangeData>& ranges, const AgeRangeData& selected);
    // Raises the event and nothing more: _selectedView and _selectedAgeData are not touched here.
    void SelectAgeRange(const AgeRangeData& data) { AgeRangeUpdated.Raise(data); }
    const std::vector<engine::Ref<UI::SelectableAgeRangeView>>& Views() const { return _views; }

    const char* TypeName() const override { return "SelectChildAgeScreen"; }
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("_buttonSubmit", _buttonSubmit)("_buttonBack", _buttonBack)("_buttonSkip", _buttonSkip)(
            "_keyboardController", _keyboardController)("_content", _content)("_itemBlueprint", _itemBlueprint);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::ObjectPool<engine::Ref<UI::SelectableAgeRangeView>>& Pool();
    void OnRowSelected(UI::SelectableItemView<AgeRangeData>* view);

    std::vector<engine::Ref<UI::SelectableAgeRangeView>> _views;
    std::unique_ptr<engine::ObjectPool<engine::Ref<UI::SelectableAgeRangeView>>> _pool;
    engine::Ref<UI::SelectableAgeRangeView> _selectedView;
    // Held by value, so it does not depend on the vector passed to SetAgeRanges staying alive.
    AgeRangeData _selectedAgeData;
};

} // namespace Velmora::Login
