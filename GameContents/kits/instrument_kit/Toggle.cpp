/*
 * Runs two-picture buttons and the group that coordinates them. A click raises the button's
 * onClickedCallback, the group's OnButtonClicked decides which buttons to deselect and select, and
 * their events travel back through the group to its own listeners. Init makes these connections,
 * so the group answers no click before it. Pictures come either from fixed lists or from the lists
 * matching a switch's state.
 */
#include "GameContents/kits/instrument_kit/Toggle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::InstrumentKit {

void ToggleButton::init(int buttonIndex)
{
    image = GetComponent<engine::Image>();
    button = GetComponent<engine::Button>();
    // The pointer-down form stays unwired, or one press could report two clicks; _clickWired keeps
    // a repeated init from adding a second listener.
    if (auto* b = button.Get(); b && !clickOnPointerDown && !_clickWired) {
        _clickWired = true;
        b->OnClick().AddListener([this] { OnClicked(); });
    }
    index = buttonIndex;
    Deselect();
}

void ToggleButton::Select()
{
    ResetToSelectedState();
    // Raised after the state changes, so listeners already see isSelected as true. Selecting a
    // selected button raises it again.
    onSelected.Raise(this);
}

void ToggleButton::Deselect()
{
    ResetToDeselectedState();
    onDeselected.Raise(this);
}

void ToggleButton::ResetToSelectedState()
{
    isSelected = true;
    Show();
}

// Changes state and picture without raising onDeselected, unlike Deselect.
void ToggleButton::ResetToDeselectedState()
{
    isSelected = false;
    Show();
}

void ToggleButton::setSprites(SpritePtr defaultSprite, SpritePtr selectedSprite)
{
    defaultState = std::move(defaultSprite);
    selectedState = std::move(selectedSprite);
    Show();
}

void ToggleButton::Show()
{
    if (auto* img = image.Get()) img->SetSprite(isSelected ? selectedState : defaultState);
}

void ToggleButton::EnableInteraction(bool enable)
{
    if (auto* b = button.Get()) b->SetInteractable(enable);
}

void ToggleButton::OnPointerDown(engine::PointerEventData&)
{
    if (clickOnPointerDown) OnClicked();
}

void ToggleGroup::Start()
{
    if (initOnStart) Init();
}

void ToggleGroup::Init()
{
    // Start and InitAndHear can both call this. A second pass would add the listeners twice, and
    // one click would then select a button and, where canHaveNonSelectedButtons is true, deselect
    // it at once.
    if (_initialized) return;
    _initialized = true;
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = buttons[i].Get();
        if (!b) {
            engine::Log::Warning("[ToggleGroup] button " + std::to_string(i) + " is missing");
            continue;
        }
        // init ends in Deselect, which raises onDeselected; the group's listeners are added
        // afterwards so that this first reset is not reported.
        b->init(int(i));
        b->onClickedCallback.Add([this](ToggleButton* clicked) { OnButtonClicked(clicked); });
        b->onSelected.Add([this](ToggleButton* s) { OnSelectedClicked(s); });
        b->onDeselected.Add([this](ToggleButton* d) { OnDeselectedClicked(d); });
    }
    if (followsSwitch) FollowSwitcher();
    else if (setsSprites) HandOut(defaultButtonStates, pressedButtonStates, sharedStates);
    if (initiallySelectedButton.Get()) {
        initiallySelectedButton->Select();
    } else if (selectFirstByDefault && !buttons.empty() && buttons[0].Get()) {
        buttons[0]->Select();
    }
}

void ToggleGroup::HandOut(const std::vector<SpritePtr>& defaults, const std::vector<SpritePtr>& pressed, bool shared)
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = buttons[i].Get();
        if (!b) continue;
        size_t from = shared ? 0 : i;
        // Buttons beyond the list keep their pictures: with three buttons and two defaults, the
        // third is left as it was. When shared, `from` stays 0 and one entry serves all.
        if (from >= defaults.size()) break;
        // A short pressed list would be read past its end: keep the button's own picture.
        SpritePtr selected = from < pressed.size() ? pressed[from] : b->selectedState;
        b->setSprites(defaults[from], selected);
    }
}

void ToggleGroup::FollowSwitcher()
{
    auto* s = switcher.Get();
    if (!s) {
        engine::Log::Warning("[ToggleGroup] no switcher to follow: the buttons keep their pictures");
        return;
    }
    _followingSwitcher = true;
    s->OnSwitched.Add(this, &ToggleGroup::OnSwitched);
    // Called by hand once, because the event tells only of later switches and the buttons need
    // pictures for the present state.
    OnSwitched(s->isTurnedOn);
}

void ToggleGroup::OnSwitched(bool isOn)
{
    currentDefaultState = isOn ? defaultStates_ON : defaultStates_OFF;
    currentPressedState = isOn ? pressedStates_ON : pressedStates_OFF;
    HandOut(currentDefaultState, currentPressedState, false);
}

ToggleGroup::~ToggleGroup()
{
    // Unhooks only if FollowSwitcher hooked up, so that the switch does not call a destroyed
    // group.
    if (_followingSwitcher)
        if (auto* s = switcher.Get()) s->OnSwitched.Remove(this, &ToggleGroup::OnSwitched);
}

void ToggleGroup::OnButtonClicked(ToggleButton* b)
{
    if (!b) return;
    if (b->isSelected) {
        if (canHaveNonSelectedButtons) b->Deselect();
        return;
    }
    // Example with button 0 of three selected and button 2 clicked: DeselectFirstSelected reports
    // 0 deselected, then 2 selected; DeselectAll reports 0, 1 and 2 deselected, then 2 selected.
    for (auto& ref : buttons) {
        auto* other = ref.Get();
        if (!other) continue;
        if (clickRule == ToggleClickRule::DeselectAll) {
            other->Deselect();
        } else if (other->isSelected) {
            other->Deselect();
            break;
        }
    }
    b->Select();
}

void ToggleGroup::EnableInteraction(bool enable)
{
    for (auto& ref : buttons)
        if (auto* b = ref.Get()) b->EnableInteraction(enable);
}

void ToggleGroup::SelectInitialButton()
{
    if (auto* b = initiallySelectedButton.Get()) b->Select();
}

// Clears every button silently: the group's OnButtonDeselected is not raised.
void ToggleGroup::ResetToDeselectedState()
{
    for (auto& ref : buttons)
        if (auto* b = ref.Get()) b->ResetToDeselectedState();
}

void ToggleGroup::SelectButton(int buttonIndex)
{
    if (buttonIndex < 0 || size_t(buttonIndex) >= buttons.size() || !buttons[size_t(buttonIndex)].Get()) {
        engine::Log::Warning("[ToggleGroup] no button " + std::to_string(buttonIndex));
        return;
    }
    // Goes straight to the button without OnButtonClicked, so another selected button stays
    // selected.
    buttons[size_t(buttonIndex)]->Select();
}

int ToggleGroup::InitialSelectedButtonIndex() const
{
    auto* b = initiallySelectedButton.Get();
    // The index is itself -1 until init has numbered the button.
    return b ? b->index : -1;
}

} // namespace GameContents::InstrumentKit
