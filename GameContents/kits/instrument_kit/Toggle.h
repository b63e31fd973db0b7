#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::InstrumentKit {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// How a group answers a click on a button that is not selected.
enum class ToggleClickRule {
    // Deselect the first selected button found, then select the clicked one.
    DeselectFirstSelected,
    // Deselect every button in order (each reports, selected or not), then select the clicked one.
    DeselectAll,
};

// A button that is selected or not, showing one of two pictures.
class ToggleButton : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    SpritePtr selectedState;
    SpritePtr defaultState;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Event<ToggleButton*> onClickedCallback;
    engine::Event<ToggleButton*> onSelected;
    engine::Event<ToggleButton*> onDeselected;
    bool isSelected = false;
    int index = -1;

    // Form: the click comes from a pointer going down on the button rather than its engine
    // button's click.
    bool clickOnPointerDown = false;

    template <class V>
    void Fields(V& v)
    {
        v("selectedState", selectedState)("defaultState", defaultState);
    }

    // Takes the image and engine button of its own object, stores the index and deselects.
    void init(int buttonIndex);
    void Select();
    void Deselect();
    void ResetToSelectedState();
    void ResetToDeselectedState();
    void setSprites(SpritePtr defaultSprite, SpritePtr selectedSprite);
    void OnClicked() { onClickedCallback.Raise(this); }
    void EnableInteraction(bool enable);

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    void Show();
    bool _clickWired = false;
};

// The on/off switch a group's switch form follows; a module's own switch derives from it and
// raises OnSwitched with its new state.
class ToggleSwitch : public engine::Behaviour {
public:
    engine::Event<bool> OnSwitched;
    bool isTurnedOn = false;
    bool IsTurnedOn() const { return isTurnedOn; }
};

// Keeps at most one of its buttons selected (as long as selection goes through clicks) and
// reports every selection and deselection.
class ToggleGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<ToggleButton>> buttons;
    engine::Ref<ToggleButton> initiallySelectedButton;
    std::vector<SpritePtr> defaultButtonStates;
    std::vector<SpritePtr> pressedButtonStates;
    bool canHaveNonSelectedButtons = true;
    engine::Event<ToggleButton*> OnButtonSelected;
    engine::Event<ToggleButton*> OnButtonDeselected;

    // Settings of the form a module carries.
    ToggleClickRule clickRule = ToggleClickRule::DeselectFirstSelected;
    // The group sets itself up when its object starts instead of waiting for its controller.
    bool initOnStart = false;
    // Without an initial button, Init selects the first.
    bool selectFirstByDefault = false;
    // One picture pair for every button (the first entries of the state arrays).
    bool sharedStates = false;
    // Whether Init hands the state pictures to the buttons at all.
    bool setsSprites = true;
    // Switch form: the buttons' pictures come from the on or the off lists, as `switcher` is.
    bool followsSwitch = false;
    engine::Ref<ToggleSwitch> switcher;
    std::vector<SpritePtr> defaultStates_ON;
    std::vector<SpritePtr> defaultStates_OFF;
    std::vector<SpritePtr> pressedStates_ON;
    std::vector<SpritePtr> pressedStates_OFF;
    std::vector<SpritePtr> currentDefaultState;
    std::vector<SpritePtr> currentPressedState;

    template <class V>
    void Fields(V& v)
    {
        v("buttons", buttons)("initiallySelectedButton", initiallySelectedButton)("defaultButtonStates",
                                                                                  defaultButtonStates)(
            "pressedButtonStates", pressedButtonStates)("canHaveNonSelectedButtons", canHaveNonSelectedButtons);
        if (followsSwitch)
            v("switcher", switcher)("defaultStates_ON", defaultStates_ON)("defaultStates_OFF", defaultStates_OFF)(
                "pressedStates_ON", pressedStates_ON)("pressedStates_OFF", pressedStates_OFF);
    }

    const std::vector<engine::Ref<ToggleButton>>& ToggleButtons() const { return buttons; }
    void Init();
    void OnButtonClicked(ToggleButton* b);
    void OnSelectedClicked(ToggleButton* b) { OnButtonSelected.Raise(b); }
    void OnDeselectedClicked(ToggleButton* b) { OnButtonDeselected.Raise(b); }
    void EnableInteraction(bool enable);
    void SelectInitialButton();
    void ResetToDeselectedState();
    void SelectButton(int buttonIndex);
    // The index of the initial button, or -1 without one.
    int InitialSelectedButtonIndex() const;
    // Switch form: gives every button the pictures of the switch's new state.
    void OnSwitched(bool isOn);

    ~ToggleGroup() override;

protected:
    void Start() override;

private:
    void HandOut(const std::vector<SpritePtr>& defaults, const std::vector<SpritePtr>& pressed, bool shared);
    void FollowSwitcher();
    bool _initialized = false;
    bool _followingSwitcher = false;
};

// Sets `group` up, then `owner` hears its selections and deselections: a button selected at
// the start shows but is not heard. No group, nothing.
template <class Owner>
void InitAndHear(ToggleGroup* group, Owner* owner)
{
    if (!group) return;
    group->Init();
    group->OnButtonSelected.Add(owner, &Owner::OnButtonSelected);
    group->OnButtonDeselected.Add(owner, &Owner::OnButtonDeselected);
}

} // namespace GameContents::InstrumentKit
