#pragma once
#include "GameContents/kits/instrument_kit/Toggle.h"
#include "GameContents/kits/instrument_kit/TuneFX.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/core/Registry.h"

#include <string>

namespace GameContents::InstrumentKit {

// The form of a module's keys.
struct KeyForm {
    KeySounding sounding = KeySounding::Down;
    KeySource source = KeySource::Own;
    bool initOnStart = false;
    float lockSeconds = 0;
    bool showsPressed = false;
    KeyTap tap = KeyTap::None;
    bool worldSkeleton = false;
    bool heardOnlyThroughListener = false;

    // A key played by sliding a finger onto it, showing its pressed picture while touched.
    static KeyForm Played()
    {
        KeyForm f;
        f.sounding = KeySounding::Enter;
        f.showsPressed = true;
        return f;
    }
    // The same, heard only through its touch area: the key's own picture hears no finger.
    static KeyForm PlayedThroughListener()
    {
        KeyForm f = Played();
        f.heardOnlyThroughListener = true;
        return f;
    }
    // A string strummed by a finger passing onto it.
    static KeyForm Strummed()
    {
        KeyForm f;
        f.sounding = KeySounding::Enter;
        return f;
    }
    // A pad or bell struck by a touch landing or sliding on it, playing `tap` on its skeleton.
    static KeyForm Struck(KeyTap tap)
    {
        KeyForm f;
        f.sounding = KeySounding::EnterAndDown;
        f.tap = tap;
        return f;
    }
};

// The form of a module's toggle buttons and groups.
struct ToggleForm {
    ToggleClickRule clickRule = ToggleClickRule::DeselectFirstSelected;
    bool canHaveNonSelectedButtons = true;
    bool initOnStart = false;
    bool selectFirstByDefault = false;
    bool sharedStates = false;
    bool setsSprites = true;
    bool clickOnPointerDown = false;
    bool followsSwitch = false;

    static ToggleForm Full() { return {}; }
    // The buttons' pictures follow the module's on/off switch.
    static ToggleForm Switched()
    {
        ToggleForm f;
        f.followsSwitch = true;
        return f;
    }
    // The button clicks when a pointer goes down on it.
    static ToggleForm PointerDown()
    {
        ToggleForm f;
        f.clickOnPointerDown = true;
        return f;
    }
    // Every button gets the same picture pair.
    static ToggleForm SharedStates()
    {
        ToggleForm f;
        f.sharedStates = true;
        return f;
    }
    // Sets itself up on start; a click on the selected button deselects it, any other click
    // deselects every button first.
    static ToggleForm SlimSelfStarting()
    {
        ToggleForm f;
        f.clickRule = ToggleClickRule::DeselectAll;
        f.initOnStart = true;
        f.setsSprites = false;
        return f;
    }
    // Set up by its controller, the first button selected by default; a click on the selected
    // button does nothing.
    static ToggleForm SlimControllerStarted()
    {
        ToggleForm f;
        f.clickRule = ToggleClickRule::DeselectAll;
        f.canHaveNonSelectedButtons = false;
        f.selectFirstByDefault = true;
        f.setsSprites = false;
        return f;
    }
};

// Registers the kit's key under the module's own name for it, made in the module's form.
void RegisterKey(engine::Registry::Module& module, const std::string& name, const KeyForm& form);

// Registers `ToggleButton` and `ToggleGroup` in the module's form.
void RegisterToggles(engine::Registry::Module& module, const ToggleForm& form);

// Registers the note effect `TuneFX` in the module's form.
void RegisterTuneFX(engine::Registry::Module& module, TuneFXForm form);

// Registers the board games' idle hand as `HintShowController` (or the module's own name for
// it): targets from a list, three taps, a reset that leaves a showing hand alone.
void RegisterHintShow(engine::Registry::Module& module, const std::string& name = "HintShowController");

// Registers the touch listener a key may hear its pointer through, as `TuneBtnInputListener`.
void RegisterKeyInputListener(engine::Registry::Module& module);

} // namespace GameContents::InstrumentKit
