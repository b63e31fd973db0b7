/*
 * Connects the button's click to Load at wake; Load starts the fade to the chosen scene. With no
 * scene name or no fade object it logs a line and loads nothing.
 */
#include "shell/layout/LoadSceneButton.h"

#include "shell/scenes/CotaskManager.h"

#include "apptoolkit/transition/SceneTransition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Velmora {

void LoadSceneButton::Awake()
{
    // A button set in the editor is kept; otherwise the one on this object is used.
    if (!_button) _button = GetSceneObject()->GetComponent<engine::Button>();
    // An object without a button is left unconnected, but Load can still be called directly.
    if (auto* button = _button.Get()) button->OnClick().AddListener(this, &LoadSceneButton::Load);
}

void LoadSceneButton::OnEnable() { GetSceneObject()->SetActive(false); }

void LoadSceneButton::Load()
{
    std::string name = _scene.Name();
    if (name.empty()) {
        engine::Log::Warning("[LoadSceneButton] No scene is set for " + GetSceneObject()->Name());
        return;
    }
    auto* transition = PelloMi::SceneTransition::_instance();
    if (!transition) {
        engine::Log::Error("[LoadSceneButton] The scene fade is missing; " + name + " is not loaded");
        return;
    }
    // On the long-lived runner: the fade must go on when this button's scene is gone.
    CotaskManager::Start(transition->LoadSceneAsyncTransitionIn(name, FadeSeconds, true, nullptr));
}

} // namespace Velmora
