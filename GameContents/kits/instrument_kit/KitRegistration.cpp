/*
 * Ties component names to factories that add the component to a scene object and copy a module's
 * chosen form onto it. The factories for keys, toggles and note effects each hold their own copy
 * of the form, so later changes to the caller's form do not reach them. The touch listener has no
 * settings and is registered by name alone, while the idle hand is passed on to the board game kit
 * with adjusted settings.
 */
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "GameContents/kits/board_game_kit/KitRegistration.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::InstrumentKit {

void RegisterKey(engine::Registry::Module& module, const std::string& name, const KeyForm& form)
{
    // Captured by value: `form` is often a temporary such as KeyForm::Played(), gone by the time
    // the factory runs.
    module.RegisterComponent<TuneKey>(name, std::function<TuneKey*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                          auto* key = obj.AddComponent<TuneKey>();
                                          key->sounding = form.sounding;
                                          key->source = form.source;
                                          key->initOnStart = form.initOnStart;
                                          key->lockSeconds = form.lockSeconds;
                                          key->showsPressed = form.showsPressed;
                                          key->tap = form.tap;
                                          key->worldSkeleton = form.worldSkeleton;
                                          key->heardOnlyThroughListener = form.heardOnlyThroughListener;
                                          return key;
                                      }));
}

void RegisterToggles(engine::Registry::Module& module, const ToggleForm& form)
{
    module.RegisterComponent<ToggleButton>(
        "ToggleButton", std::function<ToggleButton*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
            auto* button = obj.AddComponent<ToggleButton>();
            // Must be set before ToggleButton::init, which reads it to decide whether to listen to
            // the engine button's click.
            button->clickOnPointerDown = form.clickOnPointerDown;
            return button;
        }));
    module.RegisterComponent<ToggleGroup>(
        "ToggleGroup", std::function<ToggleGroup*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
            auto* group = obj.AddComponent<ToggleGroup>();
            group->clickRule = form.clickRule;
            group->canHaveNonSelectedButtons = form.canHaveNonSelectedButtons;
            group->initOnStart = form.initOnStart;
            group->selectFirstByDefault = form.selectFirstByDefault;
            group->sharedStates = form.sharedStates;
            // Has no effect when followsSwitch is set, since Init then takes the pictures from the
            // switch's lists.
            group->setsSprites = form.setsSprites;
            // ToggleGroup::Fields visits the switcher and its ON and OFF lists only when this is
            // already true, so it has to be set here, before the fields are visited.
            group->followsSwitch = form.followsSwitch;
            return group;
        }));
}

void RegisterTuneFX(engine::Registry::Module& module, TuneFXForm form)
{
    module.RegisterComponent<TuneFX>("TuneFX", std::function<TuneFX*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                         auto* fx = obj.AddComponent<TuneFX>();
                                         fx->form = form;
                                         return fx;
                                     }));
}

void RegisterKeyInputListener(engine::Registry::Module& module)
{
    module.RegisterComponent<TuneBtnInputListener>("TuneBtnInputListener");
}

void RegisterHintShow(engine::Registry::Module& module, const std::string& name)
{
    // Settings not named below keep the board game kit's defaults.
    BoardGameKit::KitSettings settings;
    settings.hintTargets = BoardGameKit::HintTargetSource::List;
    settings.hintLoops = 3;
    settings.resetHidesHand = false;
    BoardGameKit::RegisterHint(module, name, settings);
}

} // namespace GameContents::InstrumentKit
