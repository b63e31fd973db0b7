/*
 * Prepares the answer buttons of a game, then picks the one each iteration asks for.
 * ButtonsActivator assigns the sprite and clips of the picture entries to the BtnScript
 * components, matching both lists by index; StartSettingsIteration reads those clips back and
 * hands them to the root. The set-up has to run before the first draw, or the root gets whatever
 * clips the scripts held until then. Both classes keep references to the caller's lists, which
 * must outlive them.
 */
#include "GameContents/kits/listen_and_show_base/ButtonsActivator.h"

#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/ButtonController.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ListenAndShow {

ButtonsActivator::ButtonsActivator(const ButtonList& buttons, const ConfigList& config, ButtonController* buttonController)
    : _buttons(buttons), _config(config), _buttonController(buttonController)
{
}

void ButtonsActivator::SetupAndActivationButtons()
{
    if (_config.size() < _buttons.size())
        engine::Log::Warning("[ButtonsActivator] " + std::to_string(_config.size()) + " picture entries for " +
                             std::to_string(_buttons.size()) + " buttons: the buttons without one stay as they are");
    for (size_t i = 0; i < _buttons.size(); ++i) {
        auto* button = _buttons[i].Get();
        if (!button) continue;
        button->GetSceneObject()->SetActive(true);
        auto* script = button->GetSceneObject()->GetComponent<BtnScript>();
        if (script && i < _config.size() && _config[i]) {
            const auto& entry = _config[i]->ObjectGame();
            if (script->ImageObject) script->ImageObject->SetSprite(entry.SpriteObject);
            script->AudioClipItemBtn = entry.AudioClipItem;
            script->AudioClipTaskBtn = entry.AudioClipTask;
        }
        // The value grows by 0.25 per list position: 0.25 for the first button, 0.5 for the
        // second. A null slot still uses up its position, so the button after it keeps its own
        // entry and its own step.
        if (_buttonController) _buttonController->AppearObject(button->GetSceneObject(), 0.25f * float(i + 1));
    }
}

StartSettingsIteration::StartSettingsIteration(const ButtonList& buttons, RootCore* root) : _buttons(buttons), _root(root) {}

bool StartSettingsIteration::StartIteraton()
{
    // Drawn among the free ones: a redraw until a free one turns up never ends once none is left.
    std::vector<BtnScript*> free;
    for (auto& b : _buttons) {
        auto* script = b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
        if (script && !script->IsUsed) free.push_back(script);
    }
    if (free.empty()) {
        engine::Log::Warning("[StartSettingsIteration] no button is left to ask for");
        return false;
    }
    auto* found = free[size_t(engine::Random::Range(0, int(free.size())))];
    found->IsRight = true;
    // This flag keeps the button out of later draws: with three usable buttons and no reset, the
    // fourth call returns false.
    found->IsUsed = true;
    if (_root) _root->GetCurrentRightBtnSound(found->AudioClipItemBtn, found->AudioClipTaskBtn);
    return true;
}

} // namespace GameContents::ListenAndShow
