#pragma once
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace GameContents::ListenAndShow {

class ButtonController;
class RootCore;

using ButtonList = std::vector<engine::Ref<engine::Button>>;
using ConfigList = std::vector<std::shared_ptr<ObjectFromGameConfig>>;

// Fills each answer button from its picture entry and lets them come in one after another.
class ButtonsActivator {
public:
    ButtonsActivator(const ButtonList& buttons, const ConfigList& config, ButtonController* buttonController);
    // Buttons without an entry stay as they are (said once).
    void SetupAndActivationButtons();

private:
    const ButtonList& _buttons;
    const ConfigList& _config;
    ButtonController* _buttonController;
};

// Draws the right button of each iteration among those never asked for.
class StartSettingsIteration {
public:
    StartSettingsIteration(const ButtonList& buttons, RootCore* root);
    // False (said in the log) when no button is left to ask for.
    bool StartIteraton();

private:
    const ButtonList& _buttons;
    RootCore* _root;
};

} // namespace GameContents::ListenAndShow
